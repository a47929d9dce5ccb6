#include <csignal>
#include <string>
#include <vector>

#include "kelvane/cli/program.h"

int main(int argc, char** argv) {
    // A peer may close a TLS socket we still write to.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return kelvane::cli::runProgram(arguments);
}
