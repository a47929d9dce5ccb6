#pragma once

// The small per-user JSON state files ("telemetry.json", "progress.json"): read whole, written whole.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core::state_file {

// The file's bytes; nothing when it cannot be opened (a missing file included).
std::optional<std::string> readWhole(const std::filesystem::path& file);

// Whether anything stands at the path (a dangling link included).
bool present(const std::filesystem::path& file);

// Writes the document indented by two blanks with one final newline, through "<file>.new" created
// owner-only and renamed over the file; the file's folder is made first. On failure the old file stays
// and `failure` is logged at debug level under `source`.
void write(const std::filesystem::path& file, const nlohmann::json& document, std::string_view source,
           std::string_view failure);

}  // namespace kelvane::core::state_file
