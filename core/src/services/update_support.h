#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane::core {

inline constexpr std::string_view kUpdatesSource = "updates";

// The name a package is saved under: the address's last segment before any "?" or "#", only ASCII
// letters, digits, "+", "-", "." and "_" kept; "kelvane-update" when nothing but dots is left.
std::string downloadFileName(std::string_view url);

// Equal when both are the same apart from ASCII case; an empty text matches nothing.
bool sameDigest(std::string_view taken, std::string_view signedDigest);

// Removes every entry of the directory with all it holds; links are removed, never followed. An entry
// that cannot be removed stays; a failure to list the directory ends the emptying.
void emptyDirectory(const std::filesystem::path& directory);

// Writes a copy of `file` to `fresh` (created owner-only, never through a link), synced, then gives it
// the image's permission bits and the owner's execute bit and renames it over `image`. On failure the
// copy is removed and `why` says what went wrong.
bool replaceImageWith(const std::filesystem::path& file, const std::filesystem::path& image, std::string& why);

}  // namespace kelvane::core
