#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kelvane::media {

// The level envelope of a recording for drawing: per bucket and side, the RMS level from -60 dBFS
// (0) to full scale (255). A one-channel recording repeats its levels in `far`.
struct Waveform {
    std::vector<std::uint8_t> near;
    std::vector<std::uint8_t> far;

    bool empty() const { return near.empty(); }
};

// One bucket per 40 ms, rounded up, kept between 2000 and 90000.
std::uint32_t waveformBucketsFor(std::uint64_t durationMs);
// Empty for no channels or no samples.
Waveform waveformOf(const std::vector<std::int16_t>& samples, unsigned channels, unsigned sampleRate);

// The recording's path with ".peaks" appended.
std::filesystem::path waveformCacheFor(const std::filesystem::path& recording);
// The cached levels when the cache is valid and not older than the recording.
bool cachedWaveform(const std::filesystem::path& recording, Waveform& out);
// The cached levels, or the levels of the recording decoded whole (summed piece by piece as it is
// decoded, never holding all its samples) and its cache (re)written. False for a recording that is
// missing, no MP3 or holds no audio.
bool waveformFor(const std::filesystem::path& recording, Waveform& out);

}  // namespace kelvane::media
