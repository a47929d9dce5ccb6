/*
 * Lists the bundled ringtones and checks whether a ringtone file is a WAVE file in a format the
 * player accepts. inspectRingtoneFile returns the first fault it finds: missing, not a regular
 * file, unreadable, not a WAVE, silent, or an unsupported format. It reads the RIFF header, then
 * walks the chunks up to the data chunk, reading the format chunk along the way.
 */
#include "kelvane/core/audio/ringtones.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace kelvane::core {

namespace {
// The first entry is the default ringtone.
constexpr std::array<BundledRingtone, 5> kRingtones{{
    {"classic", "ring-classic.wav"},
    {"bell", "ring-bell.wav"},
    {"soft", "ring-soft.wav"},
    {"digital", "ring-digital.wav"},
    {"insistent", "ring-insistent.wav"},
}};

// WAVE format tags for the codings that playable() accepts.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;

std::uint32_t little32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::uint16_t little16(const unsigned char* bytes) {
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

bool tagIs(const unsigned char* bytes, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(bytes), 4) == tag;
}

// Reads exactly `count` bytes; false when the file ends before.
bool readAll(std::ifstream& in, unsigned char* into, std::size_t count) {
    in.read(reinterpret_cast<char*>(into), std::streamsize(count));
    return in.gcount() == std::streamsize(count);
}

struct WaveFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;

    // Accepts 16-bit PCM, or 8-bit A-law or mu-law, in mono or stereo.
    bool playable() const {
        const bool coding =
            (tag == kPcm && bitsPerSample == 16) || ((tag == kALaw || tag == kMuLaw) && bitsPerSample == 8);
        return coding && (channels == 1 || channels == 2);
    }
};
}  // namespace

std::span<const BundledRingtone> bundledRingtones() {
    return kRingtones;
}

std::string_view bundledRingtoneFile(std::string_view name) {
    for (const auto& ringtone : kRingtones)
        if (ringtone.name == name) return ringtone.file;
    // An unknown name gives an empty view.
    return {};
}

std::string_view defaultRingtone() {
    return kRingtones.front().name;
}

RingtoneFault inspectRingtoneFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return RingtoneFault::missing;
    std::error_code error;
    const auto status = fs::status(path, error);
    // Any status error counts as missing, not as unreadable.
    if (error || !fs::exists(status)) return RingtoneFault::missing;
    if (!fs::is_regular_file(status)) return RingtoneFault::notAFile;
    const auto fileSize = fs::file_size(path, error);
    if (error) return RingtoneFault::unreadable;

    std::ifstream in(path, std::ios::binary);
    if (!in) return RingtoneFault::unreadable;

    unsigned char head[12];
    // Twelve bytes: "RIFF", a size that is not checked, then "WAVE".
    if (!readAll(in, head, sizeof head) || !tagIs(head, "RIFF") || !tagIs(head + 8, "WAVE"))
        return RingtoneFault::notWave;

    // at tracks the stream offset and is checked against the file size, so a chunk size cannot
    // move it past the end.
    std::uintmax_t at = sizeof head;
    std::optional<WaveFormat> format;
    // Each pass moves at forward by at least the eight-byte chunk header, and a read or seek past
    // the end returns notWave, so the walk always ends.
    for (;;) {
        unsigned char chunk[8];
        if (!readAll(in, chunk, sizeof chunk)) return RingtoneFault::notWave;
        at += sizeof chunk;
        const std::uint32_t size = little32(chunk + 4);
        const std::uintmax_t left = fileSize - std::min(at, fileSize);
        if (tagIs(chunk, "data")) {
            // A data chunk before any format chunk gives nothing to judge the sound by.
            if (!format) return RingtoneFault::notWave;
            // A file cut right after the header holds no sound whatever the size says.
            if (size == 0 || left == 0) return RingtoneFault::silent;
            return format->playable() ? RingtoneFault::none : RingtoneFault::unsupportedFormat;
        }
        // RIFF chunks are padded to an even size, so an odd size skips one extra byte.
        std::uintmax_t skip = size + (size & 1u);
        if (tagIs(chunk, "fmt ")) {
            unsigned char fields[16];
            // Only the first 16 bytes of the format chunk are read: the tag at offset 0, the
            // channels at 2 and the bits per sample at 14. The rest of the chunk is skipped below.
            if (size < sizeof fields || !readAll(in, fields, sizeof fields)) return RingtoneFault::notWave;
            format = WaveFormat{little16(fields), little16(fields + 2), little16(fields + 14)};
            at += sizeof fields;
            skip -= sizeof fields;
        }
        // A chunk that claims more bytes than the file holds means the file is not a valid WAVE.
        if (skip > fileSize - std::min(at, fileSize)) return RingtoneFault::notWave;
        at += skip;
        if (!in.seekg(std::streamoff(at))) return RingtoneFault::notWave;
    }
}

}  // namespace kelvane::core
