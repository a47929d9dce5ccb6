#include "kelvane/cli/program.h"

#include <iostream>

#include "kelvane/cli/options.h"
#include "kelvane/cli/run/run.h"
#include "kelvane/cli/store/store_command.h"
#include "kelvane/cli/store/subcommand.h"

namespace kelvane::cli {

int runProgram(const std::vector<std::string>& arguments) {
    // A subcommand over the store is named by the first argument, or by the third after a leading
    // "--recordings-in <dir>"; anything else is a run.
    if (parseSubcommand(arguments).kind != SubcommandKind::none) return runStoreCommand(arguments, std::cout, std::cerr);
    const auto options = parseOptions(arguments);
    if (!options) {
        const bool asked = !arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h" ||
                                                  arguments.front() == "--version");
        return asked ? 0 : 1;
    }
    // Runs are piped to scripts and logs, which must see each line as it happens.
    std::cout << std::unitbuf;
    return runCommandLine(*options, std::cout, std::cerr);
}

}  // namespace kelvane::cli
