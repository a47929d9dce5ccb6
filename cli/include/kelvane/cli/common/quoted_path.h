#pragma once

#include <filesystem>
#include <string>

namespace kelvane::cli {

// The path's bytes in double quotes, each backslash and double quote inside preceded by a backslash.
std::string quotedPath(const std::filesystem::path& path);

}  // namespace kelvane::cli
