#pragma once

#include <string>
#include <vector>

namespace kelvane::cli {

// The whole program: the process arguments after its name in, the exit status out.
int runProgram(const std::vector<std::string>& arguments);

// Whether the arguments name a subcommand over the store rather than a run.
bool isSubcommand(const std::vector<std::string>& arguments);

}  // namespace kelvane::cli
