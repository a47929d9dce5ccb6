#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kelvane::sip {

// A sound file read whole, as the bridge plays it: 16 kHz mono.
struct WaveClip {
    std::shared_ptr<const std::vector<std::int16_t>> samples;  // null when the file would not open
    std::string error;
};

// What the ringtone check accepts: RIFF/WAVE of 16-bit PCM, A-law or µ-law, one or two channels.
WaveClip readWaveClip(const std::filesystem::path& path);

}  // namespace kelvane::sip
