#pragma once

#include <speex/speex_echo.h>

#include <cstdint>
#include <vector>

#include "kelvane/capture/session/echo_cancelling_encoder.h"

namespace kelvane::capture {

// libspeexdsp's echo canceller, without its preprocessor: that one's residual echo suppression only works
// together with its noise suppression, which also takes steady sounds off the near side.
class SpeexCanceller final : public IEchoCanceller {
public:
    SpeexCanceller(std::uint32_t sampleRate, std::uint32_t frameLength);
    ~SpeexCanceller() override;
    SpeexCanceller(const SpeexCanceller&) = delete;
    SpeexCanceller& operator=(const SpeexCanceller&) = delete;

    void cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) override;
    std::uint32_t frameSamples() const override { return frameLength; }
    const char* name() const override { return state != nullptr ? "speexdsp" : "none"; }

private:
    std::uint32_t frameLength;
    SpeexEchoState* state = nullptr;
    std::vector<std::int16_t> cleaned;
};

}  // namespace kelvane::capture
