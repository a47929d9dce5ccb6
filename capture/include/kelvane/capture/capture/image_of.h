#pragma once

#include <string>

namespace kelvane::capture::posix {

// The file name of a process's executable, lower-cased (extension kept), else its command name;
// "" for 0 or when neither can be read. Only ever a name: never a path to open or run.
std::string imageOf(unsigned long processId);

}  // namespace kelvane::capture::posix
