/*
 * Pure helpers for the prompter: they parse a numeric setting, choose the chat model for a prompt,
 * and name the cache file for a rehearsal source. The cache name comes from the path, size and
 * modification time, so a changed file gets a different name.
 */
#include "kelvane/app/prompter/prompter_rules.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

std::int64_t prompterKnob(std::string_view text, std::int64_t fallback) {
    // Empty text yields 0, not the fallback.
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc{}) return fallback;  // no digit first, or beyond 64 bits
    // Parsing stops at the first non-digit without error: "12ms" gives 12, "abc" gives the
    // fallback, and "0" or "-5" give 0.
    return value < 1 ? 0 : value;
}

std::optional<core::ProviderConfig> prompterModelFor(const std::vector<core::ProviderConfig>& models,
                                                     const std::string& modelId) {
    // An enabled model with the exact id wins at once. Otherwise the first enabled default is
    // used, then the first enabled model. With none enabled, the result is nullopt.
    const core::ProviderConfig* isDefault = nullptr;
    const core::ProviderConfig* first = nullptr;
    for (const auto& model : models) {
        if (!model.enabled) continue;
        if (model.id == modelId) return model;
        if (model.isDefault && isDefault == nullptr) isDefault = &model;
        if (first == nullptr) first = &model;
    }
    if (isDefault != nullptr) return *isDefault;
    if (first != nullptr) return *first;
    return std::nullopt;
}

std::uint64_t rehearsalCacheKey(std::string_view pathUtf8, std::uint64_t size, std::int64_t ticks) {
    // 64-bit FNV-1a over the path's bytes, then XORed with the size and the write time.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : pathUtf8) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash ^ size ^ static_cast<std::uint64_t>(ticks);
}

std::filesystem::path rehearsalCacheFile(const std::filesystem::path& file) {
    std::error_code error;
    std::uint64_t size = std::filesystem::file_size(file, error);
    // An unreadable size or time takes an extreme sentinel instead of failing. The cache name is
    // still produced.
    if (error) size = std::numeric_limits<std::uint64_t>::max();
    std::int64_t ticks = std::numeric_limits<std::int64_t>::min();
    const auto written = std::filesystem::last_write_time(file, error);
    if (!error) ticks = static_cast<std::int64_t>(written.time_since_epoch().count());
    // For example, <cache>/rehearsals/<decimal key>.mp3.
    return core::cacheDirectory() / "rehearsals" /
           (std::to_string(rehearsalCacheKey(file.string(), size, ticks)) + ".mp3");
}

}  // namespace kelvane::ui
