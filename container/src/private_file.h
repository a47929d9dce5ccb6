#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::container {

// Writes a new file readable and writable by its owner only from the first moment (mode 0600), after
// removing whatever stood at the path; refuses to follow a link there. The text is flushed to the disk before
// the answer. On failure nothing is left at the path.
bool writePrivateFile(const std::filesystem::path& path, std::string_view text);

// Creates the directory and its missing parents, the new levels with mode 0700 whatever the umask;
// existing levels are left as they are. True when the path is a directory afterwards.
bool makePrivateDirectories(const std::filesystem::path& directory);

// Moves `from` over `to` and makes the change durable; false when the rename failed.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace kelvane::container
