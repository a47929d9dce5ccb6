#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "kelvane/core/recording/audio_encoder.h"

namespace kelvane::media {

// Average-bit-rate MP3 through LAME, the two channels coded apart (never joint stereo), with LAME's
// tag frame written back over the first frame at `finish` so readers learn the exact length.
//
// The file keeps the input's sample rate when MP3 has it (8000 to 48000 Hz in the usual steps);
// LAME resamples any other rate to one of MP3's, chosen by itself.
//
// `bytes` counts LAME's reserved tag frame from the first write on: LAME hands it out with the
// first block.
class Mp3Encoder final : public core::IAudioEncoder {
public:
    Mp3Encoder();
    ~Mp3Encoder() override;  // closes what is open without finishing: the file lacks its tail and tag
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    // Creates the file (and its missing folders) and sets LAME up. unwritable when the file cannot be
    // made; failed for a channel count other than 1 or 2, a rate of 0 or settings LAME refuses.
    // A second open starts a new file with the same object. The file is locked (flock) until it is
    // finished or the encoder goes, so other processes can tell a file still being written.
    core::EncoderStatus open(const std::filesystem::path& file, const core::EncoderSettings& settings);

    core::EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) override;
    core::EncoderStatus finish() override;
    std::uint64_t bytes() const override { return bytes_; }

private:
    struct Codec;

    core::EncoderStatus put(int produced);

    std::unique_ptr<Codec> codec_;
    std::filesystem::path path_;
    std::uint64_t bytes_ = 0;
    std::vector<unsigned char> output_;
    std::vector<std::int16_t> silence_;
    bool finished_ = false;
};

}  // namespace kelvane::media
