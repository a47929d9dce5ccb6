#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kelvane/core/recording/audio_encoder.h"

namespace kelvane::capture {

// Removes from the microphone what it heard of the loudspeakers, one frame at a time. Used by one thread.
class IEchoCanceller {
public:
    virtual ~IEchoCanceller() = default;
    // Both spans one frame long; `near` is replaced by itself without the echo of `far`.
    virtual void cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) = 0;
    virtual std::uint32_t frameSamples() const = 0;
    // "speexdsp", or "none" when no canceller could be made and frames pass untouched.
    virtual const char* name() const = 0;
};

// The machine's canceller (libspeexdsp, a 200 ms tail). A rate or a frame length of 0 gives one named
// "none" that still reports its frame length. Empty only when memory runs out.
std::unique_ptr<IEchoCanceller> makeEchoCanceller(std::uint32_t sampleRate, std::uint32_t frameLength);

// An encoder that cleans the first channel (near) of the second's (far) echo before handing both to the
// inner encoder; the far channel is written as heard. Audio is cut into the canceller's frames; what is
// left over waits for the next write, and `finish` writes it uncancelled.
class EchoCancellingEncoder final : public core::IAudioEncoder {
public:
    // Either may be empty: without an inner encoder nothing can be written, without a canceller every write
    // passes straight through.
    EchoCancellingEncoder(std::unique_ptr<core::IAudioEncoder> inner, std::unique_ptr<IEchoCanceller> canceller);

    // Spans of unequal length (a one-channel write) reach the inner encoder at once and unchanged.
    core::EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) override;
    core::EncoderStatus finish() override;
    std::uint64_t bytes() const override;

    // The canceller's name, "none" without one.
    const char* canceller() const;

private:
    bool frames() const;
    core::EncoderStatus drain(bool final);

    std::unique_ptr<core::IAudioEncoder> inner;
    std::unique_ptr<IEchoCanceller> canceller_;
    std::vector<std::int16_t> pendingNear;
    std::vector<std::int16_t> pendingFar;
    std::vector<std::int16_t> nearFrame;
    std::vector<std::int16_t> farFrame;
};

}  // namespace kelvane::capture
