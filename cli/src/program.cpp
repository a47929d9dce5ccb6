#include "kelvane/cli/program.h"

#include <iostream>

#include "kelvane/cli/options.h"
#include "kelvane/cli/store/store_command.h"

namespace kelvane::cli {

bool isSubcommand(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    const std::string& first = arguments.front();
    return first == "contacts" || first == "history" || first == "recordings";
}

int runProgram(const std::vector<std::string>& arguments) {
    if (isSubcommand(arguments)) {
        return runStoreCommand(arguments, std::cout, std::cerr);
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
