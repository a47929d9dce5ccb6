/*
 * Wraps the readable form of a path in double quotes, putting a backslash before each backslash or
 * double quote inside it.
 */
#include "kelvane/cli/common/quoted_path.h"

#include "kelvane/core/runtime/paths.h"

namespace kelvane::cli {

std::string quotedPath(const std::filesystem::path& path) {
    std::string quoted = "\"";
    for (const char c : core::readablePath(path)) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace kelvane::cli
