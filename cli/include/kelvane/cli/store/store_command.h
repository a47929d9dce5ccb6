#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "kelvane/cli/store/subcommand.h"

namespace kelvane::cli {

// A subcommand over the profile's own database and settings document (the main program's): opens the
// database (read-only for a command that writes nothing, unless the database must first be made,
// raised or given a collection), declares the collections, reads the settings document without writing
// it (the retention limits and the recordings library of its "recording" section), runs the command and
// returns the exit status. The arguments are those after the program's name and begin with "contacts", "history" or
// "recordings", or with "--recordings-in <dir>" and one of them, that directory then being the recordings
// library (`parseSubcommand` tells); a database that will not open ends with 2 whatever they say.
int runStoreCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

// The "recording" section of the stored configuration, or nothing when the settings document holds no
// configuration that loads; the document is only read.
std::optional<std::string> storedRecordingSection();

}  // namespace kelvane::cli
