#pragma once

#include <string>
#include <string_view>

namespace kelvane::plugins::capture {

// The program a process text names, as policies compare it: the part after the last "/", lower-cased,
// without ".exe".
std::string bareName(std::string_view process);

}  // namespace kelvane::plugins::capture
