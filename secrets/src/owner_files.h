#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::secrets {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

enum class CreateOutcome { created, exists, failed };

// Creates a new file of mode 0600 holding the content, synced with its folder; never replaces one.
CreateOutcome createOwnerOnly(const std::filesystem::path& file, std::string_view content);

// Renames the file to its name followed by ".refused." and a UTC time stamp; the new path, or nothing.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

}  // namespace kelvane::secrets
