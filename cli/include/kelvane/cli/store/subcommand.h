#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/retention.h"

namespace kelvane::cli {

enum class SubcommandKind : std::int32_t {
    none = 0,  // not a subcommand: the arguments are a run
    usage = 1,
    contactsList = 2,
    contactsAdd = 3,
    contactsRemove = 4,
    historyList = 5,
    historyForget = 6,
    historyClear = 7,
    recordingsList = 8,
    recordingsForget = 9,
    recordingsLog = 10,
    recordingsPin = 11,
    recordingsUnpin = 12,
    recordingsSweep = 13,
};

// One command over the stored contacts, call history or recordings, as read from the arguments.
struct Subcommand {
    SubcommandKind kind = SubcommandKind::none;
    std::string name;        // contacts add
    std::string number;      // contacts add
    std::string address;     // contacts add: the line to call the contact on
    std::string identifier;  // remove, forget, log, pin, unpin
    core::CallLogQuery historyQuery;          // limit 100
    core::RecordingQuery recordingsQuery;     // limit 0: all
    core::RetentionPolicy retention;          // recordings sweep
    std::string recordingsIn;  // a leading "--recordings-in <dir>": the library the recording files lie in
    std::string error;  // an error code when the arguments are wrong; empty otherwise
};

// The arguments after the program's name. The kind is none when there is no argument or the first is
// not "contacts", "history" or "recordings"; a leading "--recordings-in <dir>" is taken first, as a run
// takes it, when the word after it is one of the three.
Subcommand parseSubcommand(std::span<const std::string> arguments);
// The arguments after "history" and after "recordings".
Subcommand parseHistory(std::span<const std::string> arguments);
Subcommand parseRecordings(std::span<const std::string> arguments);

// The usage text of the subcommands, ending with one line feed.
std::string_view subcommandUsage();

}  // namespace kelvane::cli
