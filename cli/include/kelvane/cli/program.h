#pragma once

#include <string>
#include <vector>

namespace kelvane::cli {

// The whole program: the process arguments after its name in, the exit status out.
int runProgram(const std::vector<std::string>& arguments);

}  // namespace kelvane::cli
