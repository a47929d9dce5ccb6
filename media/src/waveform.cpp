#include "kelvane/media/waveform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "kelvane/core/runtime/files.h"
#include "kelvane/media/mp3_decoder.h"

namespace kelvane::media {

namespace {

constexpr std::array<char, 4> kMagic{'2', 'K', 'E', 'P'};
constexpr std::uint32_t kFewestBuckets = 2000;
constexpr std::uint32_t kMostBuckets = 90000;

std::uint8_t levelOf(double sumOfSquares, std::uint64_t count) {
    const double x = std::sqrt(sumOfSquares / double(count)) / 32768.0;
    if (x <= 0) return 0;
    const double v = std::clamp((20.0 * std::log10(x) + 60.0) / 60.0, 0.0, 1.0);
    return static_cast<std::uint8_t>(v * 255.0);
}

void putLe32(std::array<char, 8>& header, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t getLe32(const std::array<char, 8>& header) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(header[4 + i])) << (8 * i);
    return value;
}

void writeCache(const std::filesystem::path& recording, const Waveform& waveform) {
    std::array<char, 8> header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    putLe32(header, static_cast<std::uint32_t>(waveform.near.size()));
    std::string bytes(header.data(), header.size());
    bytes.append(waveform.near.begin(), waveform.near.end());
    bytes.append(waveform.far.begin(), waveform.far.end());
    // The levels show when someone spoke: as private as the recording itself.
    const core::OpenedFile out =
        core::openOwnerOnly(waveformCacheFor(recording), core::OwnerOnlyOpen::truncate);
    if (out.file.valid()) core::writeAll(out.file, bytes);
}

}  // namespace

std::uint32_t waveformBucketsFor(std::uint64_t durationMs) {
    const std::uint64_t buckets = durationMs / 40 + (durationMs % 40 != 0 ? 1 : 0);
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(buckets, kFewestBuckets, kMostBuckets));
}

Waveform waveformOf(const std::vector<std::int16_t>& samples, unsigned channels, unsigned sampleRate) {
    Waveform out;
    if (channels == 0 || sampleRate == 0) return out;
    const std::uint64_t frames = samples.size() / channels;
    if (frames == 0) return out;
    const std::uint32_t buckets = waveformBucketsFor(frames * 1000 / sampleRate);
    out.near.assign(buckets, 0);
    out.far.assign(buckets, 0);
    for (std::uint64_t j = 0; j < buckets; ++j) {
        const std::uint64_t from = j * frames / buckets;
        const std::uint64_t to = std::max(from + 1, (j + 1) * frames / buckets);
        double nearSum = 0;
        double farSum = 0;
        // Frames past the end count in the divisor only, as a short recording's buckets overlap.
        for (std::uint64_t f = from; f < std::min(to, frames); ++f) {
            const double n = samples[f * channels];
            nearSum += n * n;
            if (channels > 1) {
                const double s = samples[f * channels + 1];
                farSum += s * s;
            }
        }
        out.near[j] = levelOf(nearSum, to - from);
        out.far[j] = channels > 1 ? levelOf(farSum, to - from) : out.near[j];
    }
    return out;
}

std::filesystem::path waveformCacheFor(const std::filesystem::path& recording) {
    std::filesystem::path cache = recording;
    cache += ".peaks";
    return cache;
}

bool cachedWaveform(const std::filesystem::path& recording, Waveform& out) {
    out.near.clear();
    out.far.clear();
    const auto cache = waveformCacheFor(recording);
    std::error_code error;
    if (!std::filesystem::exists(cache, error) || error) return false;
    if (!std::filesystem::exists(recording, error) || error) return false;
    const auto recordingTime = std::filesystem::last_write_time(recording, error);
    const auto recordingWritten = error ? std::filesystem::file_time_type::min() : recordingTime;
    const auto cacheTime = std::filesystem::last_write_time(cache, error);
    const auto cacheWritten = error ? std::filesystem::file_time_type::min() : cacheTime;
    if (cacheWritten < recordingWritten) return false;

    std::ifstream in(cache, std::ios::binary);
    std::array<char, 8> header{};
    if (!in.read(header.data(), header.size())) return false;
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return false;
    const std::uint32_t buckets = getLe32(header);
    if (buckets < kFewestBuckets || buckets > kMostBuckets) return false;
    std::vector<std::uint8_t> levels(2 * std::size_t(buckets));
    if (!in.read(reinterpret_cast<char*>(levels.data()), std::streamsize(levels.size()))) return false;
    out.near.assign(levels.begin(), levels.begin() + buckets);
    out.far.assign(levels.begin() + buckets, levels.end());
    return true;
}

bool waveformFor(const std::filesystem::path& recording, Waveform& out) {
    if (cachedWaveform(recording, out)) return true;
    std::vector<std::int16_t> samples;
    Mp3Info info;
    try {
        if (!succeeded(decodeMp3(recording, samples, info))) return false;
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    out = waveformOf(samples, info.channels, info.sampleRate);
    if (out.empty()) return false;
    writeCache(recording, out);
    return true;
}

}  // namespace kelvane::media
