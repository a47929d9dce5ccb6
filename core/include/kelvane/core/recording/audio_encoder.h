#pragma once

#include <cstdint>
#include <span>

#include "kelvane/core/recording/encoder_status.h"

namespace kelvane::core {

struct EncoderSettings {
    std::uint32_t sampleRate = 16000;  // of the input, and of the file written
    std::uint32_t channels = 2;        // 1 or 2
    std::int32_t kbpsPerChannel = 32;  // average; the file's target is this times the channels
};

// Writes one or two channels of 16-bit audio into a file. Driven by one thread at a time.
class IAudioEncoder {
public:
    virtual ~IAudioEncoder() = default;

    // One block of each channel. A one-channel encoder reads only `first`; a two-channel one encodes
    // silence on the second channel when `second` is shorter than `first`.
    virtual EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) = 0;
    // Ends the stream and closes the file; a second call answers ok.
    virtual EncoderStatus finish() = 0;
    // Bytes written so far; the size of the file once finished.
    virtual std::uint64_t bytes() const = 0;
};

}  // namespace kelvane::core
