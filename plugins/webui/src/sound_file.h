#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "kelvane/core/services/api_records.h"

namespace kelvane::plugins::webui {

// The sound file a recording's stored path names, with its links followed, when it lies inside the
// recordings directory (its links followed too); nothing otherwise. The stored path is data from the
// database, and anyone on this machine may ask for the sound without a token.
std::optional<std::filesystem::path> soundFileIn(const std::filesystem::path& directory,
                                                 std::string_view stored);

// The content type for a recording's format, compared exactly.
std::string_view soundTypeOf(std::string_view format);

// The file's size when it opens as a regular file for reading; nothing when it does not.
std::optional<std::uint64_t> soundSize(const std::filesystem::path& file);

// Slices of the file, each read from a fresh opening; a slice that reads nothing says so.
core::ApiBodySlice soundSlices(std::filesystem::path file);

}  // namespace kelvane::plugins::webui
