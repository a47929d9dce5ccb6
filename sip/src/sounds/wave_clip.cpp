/*
 * Reads a RIFF/WAVE file into 16 kHz mono samples for the bridge: it walks the chunks, takes the
 * format from fmt, decodes the data chunk from 16-bit PCM, A-law or µ-law, averages two channels
 * into one and resamples linearly when the rate differs. Every failure returns a null clip with a
 * short reason.
 */
#include "sounds/wave_clip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before its shift so a set high bit cannot overflow a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Expands one G.711 A-law byte to a linear sample.
std::int16_t fromAlaw(unsigned char a) {
    a ^= 0x55;
    int t = (a & 0x0f) << 4;
    const int seg = (a & 0x70) >> 4;
    t = seg == 0 ? t + 8 : seg == 1 ? t + 0x108 : (t + 0x108) << (seg - 1);
    return static_cast<std::int16_t>((a & 0x80) ? t : -t);
}

// Expands one G.711 µ-law byte to a linear sample.
std::int16_t fromUlaw(unsigned char u) {
    u = static_cast<unsigned char>(~u);
    int t = ((u & 0x0f) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    return static_cast<std::int16_t>((u & 0x80) ? 0x84 - t : t - 0x84);
}

WaveClip failed(std::string why) {
    return {nullptr, std::move(why)};
}

}  // namespace

WaveClip readWaveClip(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed("cannot open the file");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return failed("not a WAVE file");
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    // Each chunk is an eight-byte header of id and little-endian size followed by its body.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // A chunk whose size runs past the file is cut to the bytes present.
        const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
            format = le16(&bytes[body]);
            channels = le16(&bytes[body + 2]);
            rate = le32(&bytes[body + 4]);
            bits = le16(&bytes[body + 14]);
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // The format chunk must come before the data.
            if (!haveFormat) return failed("not a WAVE file");
            const bool pcm = format == 1 && bits == 16;
            const bool law = (format == 6 || format == 7) && bits == 8;
            if (!(pcm || law) || channels < 1 || channels > 2 || rate == 0) return failed("unsupported format");
            const std::size_t width = pcm ? 2 : 1;
            // A trailing partial frame is dropped: 101 bytes of 16-bit stereo give 25 frames.
            const std::size_t frames = (end - body) / (width * channels);
            if (frames == 0) return failed("the file holds no sound");
            std::vector<std::int16_t> mono(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                int sum = 0;
                for (std::size_t c = 0; c < channels; ++c) {
                    const unsigned char* p = &bytes[body + (i * channels + c) * width];
                    sum += pcm ? static_cast<std::int16_t>(le16(p)) : format == 6 ? fromAlaw(*p) : fromUlaw(*p);
                }
                // Two channels are averaged; one channel divides by one.
                mono[i] = static_cast<std::int16_t>(sum / channels);
            }
            if (rate == kBridgeRate) return {std::make_shared<const std::vector<std::int16_t>>(std::move(mono)), {}};
            // Linear interpolation: good enough for rings and notices.
            const std::size_t count = std::max<std::size_t>(1, frames * kBridgeRate / rate);
            std::vector<std::int16_t> out(count);
            for (std::size_t i = 0; i < count; ++i) {
                // Output sample 3 from 8000 Hz sits at position 1.5, halfway between mono[1] and
                // mono[2].
                const double position = static_cast<double>(i) * rate / kBridgeRate;
                const auto left = std::min(static_cast<std::size_t>(position), frames - 1);
                // Near the end both neighbours clamp to the last frame.
                const auto right = std::min(left + 1, frames - 1);
                const double part = position - static_cast<double>(left);
                out[i] = static_cast<std::int16_t>(mono[left] + (mono[right] - mono[left]) * part);
            }
            return {std::make_shared<const std::vector<std::int16_t>>(std::move(out)), {}};
        }
        // A body of odd size is followed by a pad byte.
        at = body + size + (size & 1);
    }
    // Reached when no data chunk is found.
    return failed("not a WAVE file");
}

}  // namespace kelvane::sip
