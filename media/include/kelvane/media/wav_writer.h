#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace kelvane::media {

// A plain 16-bit PCM WAV file: the 44-byte header, then the interleaved samples, little-endian.
// False when the stream fails, or when the samples would not fit the header's 32-bit sizes.
bool writeWav(std::ostream& out, std::uint32_t sampleRate, std::uint32_t channels,
              std::span<const std::int16_t> samples);

}  // namespace kelvane::media
