#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kelvane::core::minutes_text {

// "m:ss" of the whole seconds in `ms`, minutes unbounded; a negative time counts as 0.
inline std::string minutesAndSeconds(std::int64_t ms) {
    const long long seconds = ms < 0 ? 0 : ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

}  // namespace kelvane::core::minutes_text
