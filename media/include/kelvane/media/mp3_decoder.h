#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "kelvane/media/decoder_status.h"

namespace kelvane::media {

struct Mp3Info {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;  // samples per channel
};

// Reads an MP3 file as 16-bit samples, gapless (the encoder's delay and padding cut off as LAME's
// tag says) and with exact seeking. Belongs to one thread at a time.
class Mp3Decoder {
public:
    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // missing when the path does not exist, malformed when it holds no MP3 stream (or is no regular
    // file). A file without LAME's tag, or whose tag claims more than the file can hold, is read
    // through once here, so its length and seeking are exact too. Throws the standard file-system
    // error only when the system will not say whether a path that failed to open exists.
    DecoderStatus open(const std::filesystem::path& file);
    // Interleaved samples of every channel; fewer than asked at the end, 0 past it or when closed.
    std::uint64_t read(std::span<std::int16_t> samples);
    // To a frame (a sample of every channel). Past the end is no error: reads then give nothing.
    DecoderStatus seek(std::uint64_t frame);

    const Mp3Info& info() const { return info_; }
    bool isOpen() const;
    void close();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    Mp3Info info_;
};

// The whole file, interleaved; `info.frames` counts what was read.
DecoderStatus decodeMp3(const std::filesystem::path& file, std::vector<std::int16_t>& samples, Mp3Info& info);
// One channel of the whole file; failed for a channel the file lacks. `info` keeps the file's channels.
DecoderStatus decodeMp3Channel(const std::filesystem::path& file, unsigned channel, std::vector<std::int16_t>& samples,
                               Mp3Info& info);

}  // namespace kelvane::media
