#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/provider_config.h"

// The small rules a live prompter session is opened with, apart from the session so that they can be
// checked on their own.
namespace kelvane::ui {

// A turn knob's value: empty text 0; a base-10 number read from the start of the text, or the fallback
// when none can be read or it does not fit; anything below 1 gives 0.
std::int64_t prompterKnob(std::string_view text, std::int64_t fallback);

// The language model a prompt asks: the enabled one it names, else the enabled default, else the first
// enabled one, else none.
std::optional<core::ProviderConfig> prompterModelFor(const std::vector<core::ProviderConfig>& models,
                                                     const std::string& modelId);

// The name of a rehearsal's converted copy: FNV-1a of the path's UTF-8 bytes, mixed with the file's size
// (all bits set when unreadable) and its write time in file-clock ticks (INT64_MIN when unreadable).
std::uint64_t rehearsalCacheKey(std::string_view pathUtf8, std::uint64_t size, std::int64_t ticks);

// "rehearsals/<key>.mp3" in the cache folder, for the file as it is now.
std::filesystem::path rehearsalCacheFile(const std::filesystem::path& file);

}  // namespace kelvane::ui
