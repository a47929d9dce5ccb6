#pragma once

// Shared by the store commands: the message prefix, the count line, the list field, the two usual failures.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "kelvane/cli/common/printable.h"
#include "kelvane/cli/store/subcommand.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/contacts/contact_store.h"
#include "kelvane/core/recording/recording_store.h"

namespace kelvane::cli {

inline constexpr std::string_view kPrefix = "kelvane-cli: ";

// "1 call", "0 calls", "2 calls".
inline std::string countLine(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A field of a tab-separated list row as written: printable, so a tab, line break or carriage return inside
// it becomes a backslash and t, n or r, and a backslash two, and a stored text can neither add columns nor
// start rows nor reach the terminal.
inline std::string listField(std::string_view text) {
    return printable(text);
}

inline int complain(std::ostream& err, std::string_view what, core::StoreStatus status, int exitStatus) {
    err << kPrefix << what << core::toString(status) << '\n';
    return exitStatus;
}

inline int noSuch(std::ostream& err, std::string_view thing, const std::string& id) {
    err << kPrefix << "no " << thing << ' ' << printable(id) << '\n';
    return 1;
}

// The recordings commands of runSubcommand; the list names the far ends as the history does, from
// `contacts` where it knows them.
int runRecordingsCommand(const Subcommand& command, core::IRecordingStore& store, core::IContactStore& contacts,
                         const std::filesystem::path& directory, std::ostream& out, std::ostream& err);

}  // namespace kelvane::cli
