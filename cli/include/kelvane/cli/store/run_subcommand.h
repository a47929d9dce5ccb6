#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "kelvane/cli/store/subcommand.h"
#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/contacts/contact_store.h"
#include "kelvane/core/recording/recording_store.h"

namespace kelvane::cli {

// Carries the command out over the store's faces and returns the exit status: 0 done, 1 usage or no
// such row, 2 the store would not answer. Rows go to `out`, messages with "kelvane-cli: " to `err`.
// Recording files named relative to the store are found in `recordingsDirectory`.
int runSubcommand(const Subcommand& command, core::IContactStore& contacts, core::ICallLog& calls,
                  core::IRecordingStore& recordings, const std::filesystem::path& recordingsDirectory,
                  std::ostream& out, std::ostream& err);

// The local time as "%Y-%m-%d %H:%M", e.g. "2024-03-09 14:05".
std::string shortTime(std::chrono::system_clock::time_point time);

}  // namespace kelvane::cli
