#pragma once

#include <cstddef>
#include <cstdint>

namespace kelvane::sip {

// The level of one frame, 0..255: the mean absolute sample as a fraction a of full scale (32768),
// compressed like mu-law, 255 * ln(1 + 255a) / ln(256). Silence is 0, a full-scale square wave 255,
// a full-scale sine about 234, a sine at -40 dBFS about 44.
std::uint8_t signalLevel(const std::int16_t* samples, std::size_t count);
// The same in two steps, for the bridge, which sums the samples while it makes them.
std::uint64_t absoluteSum(const std::int16_t* samples, std::size_t count);
std::uint8_t signalLevelOfSum(std::uint64_t absoluteSum, std::size_t count);

}  // namespace kelvane::sip
