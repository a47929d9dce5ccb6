/*
 * Writes interleaved 16-bit PCM as a WAV file: a fixed 44-byte header, then the samples as
 * little-endian bytes in batches of 8192.
 */
#include "kelvane/media/wav_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace kelvane::media {

namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kSamplesPerWrite = 8192;

// The low byte goes first, and bits above 16 are dropped.
void put16(unsigned char* at, std::uint32_t value) {
    at[0] = static_cast<unsigned char>(value & 0xff);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xff);
}

void put32(unsigned char* at, std::uint32_t value) {
    put16(at, value & 0xffff);
    put16(at + 2, value >> 16);
}

}  // namespace

bool writeWav(std::ostream& out, std::uint32_t sampleRate, std::uint32_t channels,
              std::span<const std::int16_t> samples) {
    // A longer piece would wrap the RIFF size and read back as a short, damaged file.
    if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - 36) / 2) return false;
    const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());

    std::array<unsigned char, kHeaderBytes> header{};
    std::memcpy(&header[0], "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    put32(&header[4], 36 + dataBytes);
    std::memcpy(&header[8], "WAVE", 4);
    std::memcpy(&header[12], "fmt ", 4);
    put32(&header[16], 16);
    put16(&header[20], 1);
    put16(&header[22], channels);
    put32(&header[24], sampleRate);
    // Byte rate and block align. Example: 16 kHz with two channels gives 64000 and 4.
    put32(&header[28], sampleRate * channels * 2);
    put16(&header[32], channels * 2);
    put16(&header[34], 16);
    std::memcpy(&header[36], "data", 4);
    put32(&header[40], dataBytes);
    out.write(reinterpret_cast<const char*>(header.data()), kHeaderBytes);

    std::vector<unsigned char> bytes(2 * kSamplesPerWrite);
    // Stops at the first failed write instead of writing the rest.
    for (std::size_t at = 0; at < samples.size() && out; at += kSamplesPerWrite) {
        const std::size_t n = std::min(kSamplesPerWrite, samples.size() - at);
        for (std::size_t i = 0; i < n; ++i) put16(&bytes[2 * i], static_cast<std::uint16_t>(samples[at + i]));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(2 * n));
    }
    out.flush();
    // True only if the header, every batch and the flush all succeeded.
    return static_cast<bool>(out);
}

}  // namespace kelvane::media
