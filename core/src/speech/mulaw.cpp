/*
 * Encodes 16-bit linear samples as 8-bit companded bytes made of a sign bit, a 3-bit segment and a
 * 4-bit mantissa, all inverted. toMulaw appends one byte per sample after whatever out already
 * holds.
 */
#include "kelvane/core/speech/mulaw.h"

#include <bit>

namespace kelvane::core {

std::uint8_t asMulaw(std::int16_t sample) {
    const std::int32_t x = sample;
    std::int32_t magnitude = x < 0 ? -x : x;  // 32768 for -32768
    // Sample 0 gives magnitude 132, segment 0, mantissa 0 and byte 0xFF. -32768 clamps to 32767,
    // segment 7, mantissa 15 and byte 0x00.
    magnitude = magnitude < 32636 ? magnitude + 132 : 32767;
    // The segment is the highest set bit among bits 14 down to 7.
    const int highest = std::bit_width(static_cast<std::uint32_t>(magnitude) >> 7);
    const int exponent = highest == 0 ? 0 : highest - 1;
    const int sign = x < 0 ? 0x80 : 0;
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

void toMulaw(std::span<const std::int16_t> samples, std::vector<std::uint8_t>& out) {
    out.reserve(out.size() + samples.size());
    for (const std::int16_t sample : samples) out.push_back(asMulaw(sample));
}

}  // namespace kelvane::core
