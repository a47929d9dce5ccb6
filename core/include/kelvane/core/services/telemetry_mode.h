#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane::core {

// How much the usage report tells.
enum class TelemetryMode : std::int32_t { basic = 0, extended = 1, off = 2 };

// "basic", "extended", "off"; "off" for any value outside the table.
std::string_view toString(TelemetryMode mode);

// Consent is never guessed: exactly "basic" or "extended" give those, every other text (the empty one,
// capitals, unknown words) gives off.
TelemetryMode parseTelemetryMode(std::string_view text);

// Whether the value is one of the table's three.
bool isTelemetryMode(TelemetryMode mode);

}  // namespace kelvane::core
