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

// Decoded a piece at a time, as the whole decode reads the file.
constexpr std::size_t kPieceSamples = std::size_t{1} << 16;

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

// Sums of squares are whole numbers below 2^53, so the double that levelOf takes holds them exactly,
// whichever way they were added up.
struct Sums {
    std::uint64_t near = 0;
    std::uint64_t far = 0;
};

// The levels of a recording while it is decoded, bucket by bucket, when its length is known ahead
// and each frame falls in exactly one bucket; otherwise it is left to the whole decode.
class StreamedLevels {
public:
    StreamedLevels(std::uint64_t frames, unsigned channels, unsigned sampleRate)
        : frames_(frames),
          channels_(channels),
          buckets_(sampleRate == 0 ? 0 : waveformBucketsFor(frames * 1000 / sampleRate)) {
        if (!usable()) return;
        out_.near.assign(buckets_, 0);
        out_.far.assign(buckets_, 0);
        end_ = frames_ / buckets_;
    }

    bool usable() const {
        return channels_ > 0 && channels_ <= carry_.size() && buckets_ > 0 && frames_ >= buckets_;
    }

    // Interleaved samples; a frame split between two pieces is put together first.
    void add(const std::int16_t* samples, std::size_t count) {
        if (carried_ > 0) {
            while (carried_ < channels_ && count > 0) {
                carry_[carried_++] = *samples++;
                --count;
            }
            if (carried_ < channels_) return;
            addFrames(carry_.data(), 1);
            carried_ = 0;
        }
        const std::size_t whole = count / channels_;
        addFrames(samples, whole);
        for (std::size_t i = whole * channels_; i < count; ++i) carry_[carried_++] = samples[i];
    }

    // The levels when exactly the frames the length said were added (a part frame at the end counts
    // for nothing, as in the whole decode).
    bool finish(Waveform& out) {
        if (frame_ != frames_) return false;
        close();
        out = std::move(out_);
        return true;
    }

private:
    void addFrames(const std::int16_t* samples, std::uint64_t count) {
        while (count > 0) {
            if (frame_ == end_) close();
            if (bucket_ == buckets_) {  // more frames than the length said
                frame_ += count;
                return;
            }
            const std::uint64_t run = std::min(count, end_ - frame_);
            for (std::uint64_t i = 0; i < run; ++i) {
                const std::int64_t n = samples[i * channels_];
                sums_.near += static_cast<std::uint64_t>(n * n);
            }
            if (channels_ > 1)
                for (std::uint64_t i = 0; i < run; ++i) {
                    const std::int64_t f = samples[i * channels_ + 1];
                    sums_.far += static_cast<std::uint64_t>(f * f);
                }
            samples += run * channels_;
            count -= run;
            frame_ += run;
        }
    }

    void close() {
        if (bucket_ == buckets_) return;
        const std::uint64_t from = bucket_ * frames_ / buckets_;
        out_.near[bucket_] = levelOf(double(sums_.near), end_ - from);
        out_.far[bucket_] = channels_ > 1 ? levelOf(double(sums_.far), end_ - from) : out_.near[bucket_];
        sums_ = {};
        ++bucket_;
        end_ = (bucket_ + 1) * frames_ / buckets_;
    }

    std::uint64_t frames_;
    unsigned channels_;
    std::uint64_t buckets_;
    Waveform out_;
    Sums sums_;
    std::uint64_t bucket_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t end_ = 0;  // the first frame past the current bucket
    std::array<std::int16_t, 2> carry_{};
    unsigned carried_ = 0;
};

enum class Streamed { levels, unreadable, leftToWholeDecode };

// Decodes without holding the whole recording, which for an hour is 230 MB of samples.
Streamed streamedLevels(const std::filesystem::path& recording, Waveform& out) {
    Mp3Decoder decoder;
    if (decoder.open(recording) != DecoderStatus::ok) return Streamed::unreadable;
    const Mp3Info& stream = decoder.info();
    StreamedLevels levels(stream.frames, stream.channels, stream.sampleRate);
    if (!levels.usable()) return Streamed::leftToWholeDecode;
    std::vector<std::int16_t> piece(kPieceSamples);
    while (const auto read = decoder.read(piece)) levels.add(piece.data(), read);
    return levels.finish(out) ? Streamed::levels : Streamed::leftToWholeDecode;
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
        Sums sums;
        // Frames past the end count in the divisor only, as a short recording's buckets overlap.
        for (std::uint64_t f = from; f < std::min(to, frames); ++f) {
            const std::int64_t n = samples[f * channels];
            sums.near += static_cast<std::uint64_t>(n * n);
            if (channels > 1) {
                const std::int64_t s = samples[f * channels + 1];
                sums.far += static_cast<std::uint64_t>(s * s);
            }
        }
        out.near[j] = levelOf(double(sums.near), to - from);
        out.far[j] = channels > 1 ? levelOf(double(sums.far), to - from) : out.near[j];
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
    try {
        const Streamed streamed = streamedLevels(recording, out);
        if (streamed == Streamed::unreadable) return false;
        // A length the stream did not keep to, or buckets sharing frames: the decoded samples decide.
        if (streamed == Streamed::leftToWholeDecode) {
            std::vector<std::int16_t> samples;
            Mp3Info info;
            if (!succeeded(decodeMp3(recording, samples, info))) return false;
            out = waveformOf(samples, info.channels, info.sampleRate);
        }
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    if (out.empty()) return false;
    writeCache(recording, out);
    return true;
}

}  // namespace kelvane::media
