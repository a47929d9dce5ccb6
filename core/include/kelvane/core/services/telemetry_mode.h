#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane::core {

// How much the usage report tells.
enum class TelemetryMode : std::int32_t { basic = 0, extended = 1, off = 2 };

// "basic", "extended", "off"; "extended" for any value but basic and off.
std::string_view toString(TelemetryMode mode);

// Never empty: exactly "basic" or "off" give those, every other text (the empty one too) gives extended.
TelemetryMode parseTelemetryMode(std::string_view text);

}  // namespace kelvane::core
