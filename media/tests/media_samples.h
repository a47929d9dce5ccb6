#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kelvane/media/mp3_encoder.h"
#include "test_folder.h"

namespace kelvane::media::testing {

// A chord that moves, so every MP3 frame has something to code; one channel per call.
inline std::vector<std::int16_t> chord(std::size_t frames, std::uint32_t rate, double pitch = 1.0,
                                       double level = 0.4) {
    std::vector<std::int16_t> out(frames);
    const double pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(2 * pi * 220 * pitch * t) + 0.5 * std::sin(2 * pi * 330 * pitch * t) +
                         0.25 * std::sin(2 * pi * (440 + 200 * std::sin(2 * pi * t)) * pitch * t);
        out[i] = static_cast<std::int16_t>(std::lround(v / 1.75 * level * 32767));
    }
    return out;
}

// An MP3 file of the given channels (`second` empty for one channel), written in blocks of 320
// frames, as the recorder writes.
inline void writeMp3Of(const std::filesystem::path& file, std::uint32_t rate, const std::vector<std::int16_t>& first,
                       const std::vector<std::int16_t>& second = {}) {
    const std::uint32_t channels = second.empty() ? 1 : 2;
    const std::size_t frames = first.size();
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(file, {rate, channels, 32}), core::EncoderStatus::ok);
    for (std::size_t at = 0; at < frames; at += 320) {
        const std::size_t n = std::min<std::size_t>(320, frames - at);
        const auto secondBlock = second.empty() ? std::span<const std::int16_t>{}
                                                : std::span<const std::int16_t>(second.data() + at, n);
        ASSERT_EQ(encoder.write(std::span<const std::int16_t>(first.data() + at, n), secondBlock),
                  core::EncoderStatus::ok);
    }
    ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
}

// An MP3 file of `frames` frames of moving chords, a different one on the second channel.
inline void writeMp3(const std::filesystem::path& file, std::uint32_t rate, std::uint32_t channels,
                     std::size_t frames) {
    writeMp3Of(file, rate, chord(frames, rate),
               channels == 2 ? chord(frames, rate, 1.5) : std::vector<std::int16_t>{});
}

inline std::string quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

inline std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Samples that differ from the reference by more than one step.
inline std::size_t farApart(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 1) ++count;
    return count;
}

inline int peak(const std::vector<std::int16_t>& samples) {
    int most = 0;
    for (auto s : samples) most = std::max(most, std::abs(int(s)));
    return most;
}

}  // namespace kelvane::media::testing
