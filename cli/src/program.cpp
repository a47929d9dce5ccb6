#include "kelvane/cli/program.h"

#include <iostream>

#include "kelvane/cli/options.h"

namespace kelvane::cli {

namespace {

// A subcommand over the store is named by the first argument; anything else is a run.
bool namesSubcommand(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    const std::string& first = arguments.front();
    return first == "contacts" || first == "history" || first == "recordings";
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments) {
    if (namesSubcommand(arguments)) {
        std::cerr << "kelvane-cli: the " << arguments.front() << " subcommand comes with the next part\n";
        return 1;
    }
    const auto options = parseOptions(arguments);
    if (!options) {
        const bool asked = !arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h" ||
                                                  arguments.front() == "--version");
        return asked ? 0 : 1;
    }
    std::cerr << "the run comes with the next part\n";
    return 1;
}

}  // namespace kelvane::cli
