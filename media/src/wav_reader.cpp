/*
 * Reads RIFF WAVE files into interleaved 16-bit samples. readHeader walks the chunks to the fmt
 * and data chunks and records the layout. bytesPresent bounds the audio by what the file really
 * holds, and sampleAt turns one integer PCM, float, A-law or mu-law sample into 16 bits.
 * inspectWav only counts frames, while decodeWav reads them in blocks of at least 64 KiB.
 */
#include "kelvane/media/wav_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

namespace kelvane::media {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint64_t kMostFrames = 691'200'000;  // four hours at 48 kHz

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

bool readBytes(std::istream& in, unsigned char* into, std::size_t count) {
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    // True only when every requested byte arrived; a short read at the end of the file counts as a
    // failure.
    return static_cast<std::size_t>(in.gcount()) == count;
}

// What the header says and where the audio begins.
struct Layout {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
    std::uint64_t dataBytes = 0;  // as declared
    std::uint64_t dataStart = 0;

    // Bits round up to whole bytes: 24 bits give 3, and 12 bits give 2.
    std::uint32_t sampleBytes() const { return (bits + 7u) / 8u; }
    std::uint64_t frameBytes() const { return std::uint64_t{channels} * sampleBytes(); }
};

// Only the listed pairs of format and bit depth pass, and a zero channel count, rate or depth
// fails.
bool accepted(const Layout& layout) {
    if (layout.channels == 0 || layout.sampleRate == 0 || layout.bits == 0) return false;
    switch (layout.format) {
        case kPcm:
            return layout.bits == 8 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32;
        case kFloat:
            return layout.bits == 32 || layout.bits == 64;
        case kALaw:
        case kMuLaw:
            return layout.bits == 8;
        default:
            return false;
    }
}

bool readFormat(std::istream& in, std::uint32_t size, Layout& layout) {
    if (size < 16) return false;
    std::array<unsigned char, 16> fmt{};
    if (!readBytes(in, fmt.data(), fmt.size())) return false;
    // The byte rate and block align at offsets 8 and 12 are not read; the frame size is derived
    // from channels and bits instead.
    layout.format = le16(&fmt[0]);
    layout.channels = le16(&fmt[2]);
    layout.sampleRate = le32(&fmt[4]);
    layout.bits = le16(&fmt[14]);
    // An extensible chunk with 23 or fewer extra bytes keeps its own tag, which accepted then
    // rejects.
    std::uint64_t rest = size - 16u;
    // Extension size, valid bits and channel mask come first; the sub-format's first word is the tag.
    if (layout.format == kExtensible && rest > 23) {
        std::array<unsigned char, 10> extension{};
        if (!readBytes(in, extension.data(), extension.size())) return false;
        layout.format = le16(&extension[8]);
        rest -= extension.size();
    }
    // Skips the rest of the chunk plus the pad byte that follows an odd size. Example: an
    // extensible chunk of 40 leaves 24, reads 10 and skips 14, while a chunk of 18 skips 2.
    in.seekg(static_cast<std::streamoff>(rest + (size & 1u)), std::ios::cur);
    return static_cast<bool>(in);
}

DecoderStatus readHeader(std::istream& in, Layout& layout) {
    std::array<unsigned char, 12> riff{};
    // The RIFF size field is not checked; only the two tags must match.
    if (!readBytes(in, riff.data(), riff.size())) return DecoderStatus::malformed;
    if (std::memcmp(&riff[0], "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0)
        return DecoderStatus::malformed;

    bool haveFormat = false;
    for (;;) {
        std::array<unsigned char, 8> chunk{};
        // Running out of chunks before a data chunk makes the file malformed.
        if (!readBytes(in, chunk.data(), chunk.size())) return DecoderStatus::malformed;
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        const std::uint32_t size = le32(&chunk[4]);
        if (id == "fmt ") {
            if (!readFormat(in, size, layout)) return DecoderStatus::malformed;
            haveFormat = true;
        } else if (id == "data") {
            // The format chunk must come before the data, since the data chunk ends the walk.
            if (!haveFormat) return DecoderStatus::malformed;
            layout.dataBytes = size;
            layout.dataStart = static_cast<std::uint64_t>(in.tellg());
            break;
        } else {
            in.seekg(static_cast<std::streamoff>(std::uint64_t{size} + (size & 1u)), std::ios::cur);
            if (!in) return DecoderStatus::malformed;
        }
    }
    return accepted(layout) ? DecoderStatus::ok : DecoderStatus::malformed;
}

// The audio bytes the file really holds, at most what the header declares.
std::uint64_t bytesPresent(std::istream& in, const Layout& layout) {
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which is taken as an empty file.
    const auto end = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    // Leaves the stream at the first audio byte, where decodeWav goes on reading.
    in.seekg(static_cast<std::streamoff>(layout.dataStart), std::ios::beg);
    const std::uint64_t left = end > layout.dataStart ? end - layout.dataStart : 0;
    // Example: 1,000,000 declared bytes with only 600,000 left in the file gives 600,000.
    return std::min(left, layout.dataBytes);
}

// Expands one 8-bit companded code to a 16-bit sample from its segment and step bits, and the top
// bit of the adjusted code chooses the sign.
std::int16_t expandMuLaw(unsigned char code) {
    code = static_cast<unsigned char>(~code);
    int magnitude = (((code & 0x0F) << 3) + 0x84) << ((code & 0x70) >> 4);
    return static_cast<std::int16_t>((code & 0x80) ? 0x84 - magnitude : magnitude - 0x84);
}

std::int16_t expandALaw(unsigned char code) {
    code ^= 0x55;
    int magnitude = (code & 0x0F) << 4;
    const int segment = (code & 0x70) >> 4;
    if (segment == 0)
        magnitude += 8;
    else
        magnitude = (magnitude + 0x108) << (segment - 1);
    return static_cast<std::int16_t>((code & 0x80) ? magnitude : -magnitude);
}

std::int16_t fromFloat(double value) {
    if (std::isnan(value)) return 0;
    // Full scale 1.0 gives 32767. Values past the range clamp, infinities included, and NaN gives
    // silence.
    return static_cast<std::int16_t>(std::round(std::clamp(value * 32767.0, -32768.0, 32767.0)));
}

std::int16_t sampleAt(const Layout& layout, const unsigned char* p) {
    switch (layout.format) {
        case kALaw:
            return expandALaw(*p);
        case kMuLaw:
            return expandMuLaw(*p);
        case kFloat:
            if (layout.bits == 32) {
                float value;
                const std::uint32_t bitsOf = le32(p);
                // The bytes are assembled little-endian and then copied into the float, so neither
                // host byte order nor alignment matters.
                std::memcpy(&value, &bitsOf, sizeof value);
                return fromFloat(value);
            } else {
                double value;
                const std::uint64_t bitsOf = le32(p) | (std::uint64_t{le32(p + 4)} << 32);
                std::memcpy(&value, &bitsOf, sizeof value);
                return fromFloat(value);
            }
        default:
            // Integer PCM keeps its two most significant bytes; 8-bit is unsigned.
            if (layout.bits == 8) return static_cast<std::int16_t>((p[0] - 128) * 256);
            // Example: 24-bit samples read bytes 1 and 2, 32-bit samples bytes 2 and 3, and 16-bit
            // samples bytes 0 and 1. For 8-bit samples, 0, 128 and 255 give -32768, 0 and 32512.
            return static_cast<std::int16_t>(le16(p + layout.sampleBytes() - 2));
    }
}

DecoderStatus openWav(const std::filesystem::path& file, std::ifstream& in, Layout& layout) {
    in.open(file, std::ios::binary);
    if (!in.is_open()) return DecoderStatus::missing;
    return readHeader(in, layout);
}

}  // namespace

DecoderStatus inspectWav(const std::filesystem::path& file, WavInfo& info) {
    // The info is cleared first, so a failure leaves it empty.
    info = {};
    std::ifstream in;
    Layout layout;
    if (const auto status = openWav(file, in, layout); status != DecoderStatus::ok) return status;
    // Only whole frames count; a trailing part frame is ignored.
    const std::uint64_t frames = bytesPresent(in, layout) / layout.frameBytes();
    if (frames == 0) return DecoderStatus::malformed;
    info = {layout.sampleRate, layout.channels, frames};
    return DecoderStatus::ok;
}

DecoderStatus decodeWav(const std::filesystem::path& file, std::vector<std::int16_t>& samples, WavInfo& info) {
    samples.clear();
    info = {};
    std::ifstream in;
    Layout layout;
    if (const auto status = openWav(file, in, layout); status != DecoderStatus::ok) return status;

    // Sized by what the file holds, never by the declared size alone.
    const std::uint64_t frameBytes = layout.frameBytes();
    const std::uint64_t frames = std::min(bytesPresent(in, layout) / frameBytes, kMostFrames);
    if (frames == 0) return DecoderStatus::malformed;
    samples.resize(frames * layout.channels);

    const std::size_t sampleBytes = layout.sampleBytes();
    // The block holds at least 64 KiB and at least one frame. Example: two-channel 24-bit frames
    // of 6 bytes fit 10922 to a block.
    std::vector<unsigned char> chunk(std::max<std::size_t>(std::size_t{1} << 16, frameBytes));
    const std::size_t framesPerChunk = chunk.size() / frameBytes;
    std::uint64_t framesRead = 0;
    std::size_t next = 0;
    while (framesRead < frames) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(frames - framesRead, framesPerChunk));
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(want * frameBytes));
        // A part frame at the end of a short read is dropped, and the short read ends the loop.
        const auto got = static_cast<std::size_t>(in.gcount()) / frameBytes;
        for (std::size_t i = 0; i < got * layout.channels; ++i)
            samples[next++] = sampleAt(layout, chunk.data() + i * sampleBytes);
        framesRead += got;
        if (got < want) break;
    }
    if (framesRead == 0) {
        samples.clear();
        return DecoderStatus::malformed;
    }
    // Trims to what was actually read, in case the file ended early.
    samples.resize(framesRead * layout.channels);
    info = {layout.sampleRate, layout.channels, framesRead};
    return DecoderStatus::ok;
}

}  // namespace kelvane::media
