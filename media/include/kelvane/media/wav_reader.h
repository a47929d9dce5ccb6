#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "kelvane/media/decoder_status.h"

namespace kelvane::media {

struct WavInfo {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;  // samples per channel
};

// RIFF/WAVE files of integer PCM (8, 16, 24, 32 bits), IEEE float (32, 64 bits), A-law and µ-law
// (8 bits), plain or in the extensible form. Anything else is malformed; a file that cannot be
// opened is missing. Only the audio actually in the file counts, whatever the header declares.

// The format and the frames present, without reading the audio.
DecoderStatus inspectWav(const std::filesystem::path& file, WavInfo& info);
// Every frame (at most four hours at 48 kHz) as interleaved 16-bit samples.
DecoderStatus decodeWav(const std::filesystem::path& file, std::vector<std::int16_t>& samples, WavInfo& info);

}  // namespace kelvane::media
