/*
 * Adapts libspeexdsp's echo canceller to IEchoCanceller, with an echo tail of a fifth of the
 * sample rate. The constructor sets up the state and the destructor frees it. cancel overwrites
 * the near frame with the cleaned one. If setup is refused, cancel leaves samples unchanged.
 */
#include "session/speex_canceller.h"

#include <algorithm>
#include <limits>

namespace kelvane::capture {
namespace {

constexpr std::uint32_t kTailDivisor = 5;  // 200 ms of samples

}  // namespace

SpeexCanceller::SpeexCanceller(std::uint32_t sampleRate, std::uint32_t frameLength) : frameLength(frameLength) {
    // libspeexdsp divides by the frame length and the tail; either at 0 would kill the process.
    const std::uint32_t tail = sampleRate / kTailDivisor;
    constexpr auto most = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    // Values beyond int's range are refused because the library takes int sizes.
    if (frameLength == 0 || tail == 0 || frameLength > most || sampleRate > most) return;
    state = speex_echo_state_init(static_cast<int>(frameLength), static_cast<int>(tail));
    if (state == nullptr) return;
    int rate = static_cast<int>(sampleRate);
    speex_echo_ctl(state, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    cleaned.resize(frameLength);
}

SpeexCanceller::~SpeexCanceller() {
    if (state != nullptr) speex_echo_state_destroy(state);
}

void SpeexCanceller::cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) {
    if (state == nullptr || near.size() != frameLength || far.size() != frameLength) return;
    speex_echo_cancellation(state, near.data(), far.data(), cleaned.data());
    // The library writes into a separate buffer, which is copied back so the caller's near span
    // carries the result.
    std::copy(cleaned.begin(), cleaned.end(), near.begin());
}

std::unique_ptr<IEchoCanceller> makeEchoCanceller(std::uint32_t sampleRate, std::uint32_t frameLength) {
    return std::make_unique<SpeexCanceller>(sampleRate, frameLength);
}

}  // namespace kelvane::capture
