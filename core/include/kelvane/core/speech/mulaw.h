#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::core {

// ITU-T G.711 mu-law of one 16-bit sample (bias 132, clip 32635); silence is 0xFF.
std::uint8_t asMulaw(std::int16_t sample);
// Appends one mu-law byte per sample.
void toMulaw(std::span<const std::int16_t> samples, std::vector<std::uint8_t>& out);

}  // namespace kelvane::core
