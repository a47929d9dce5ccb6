#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kelvane/sip/bridge/bridge_port.h"
#include "kelvane/sip/bridge/sample_ring.h"

namespace kelvane::sip {

class DriftResampler;

// Slot 0, the sound device, and the ringer's own device (which only plays). The card keeps its own
// clock, so each direction passes a resampler that tracks the drift between the card and the
// bridge. Until the card runs, the port is silent.
class DevicePort final : public BridgePort {
public:
    DevicePort();
    ~DevicePort() override;

    // The card's threads: 16 kHz samples, in chunks of any size, at the card's own pace.
    void captured(const std::int16_t* samples, std::size_t count);
    void playable(std::int16_t* into, std::size_t count);

    // Whether the card runs; a card that starts again starts from empty rings.
    void setRunning(bool running);
    bool running() const { return running_.load(std::memory_order_acquire); }

    bool produce(std::int16_t* frame) override;
    void consume(std::uint64_t clock, const std::int16_t* mix) override;

    // Ticks that found too little captured audio, and card reads that found too little to play;
    // samples lost to full rings. Each direction starts, and starts again after a shortfall, once
    // its ring holds two frames.
    std::uint64_t captureShort() const { return captureShort_.load(std::memory_order_relaxed); }
    std::uint64_t playbackShort() const { return playbackShort_.load(std::memory_order_relaxed); }
    std::uint64_t overruns() const { return captureRing_.dropped() + playbackRing_.dropped(); }
    std::size_t captureWaiting() const { return captureRing_.waiting(); }
    std::size_t playbackWaiting() const { return playbackRing_.waiting(); }

private:
    void restartOnClock();

    SampleRing captureRing_;
    SampleRing playbackRing_;
    std::unique_ptr<DriftResampler> captureResampler_;
    std::unique_ptr<DriftResampler> playbackResampler_;
    std::atomic<bool> running_{false};
    std::atomic<bool> restart_{false};
    std::atomic<std::uint64_t> captureShort_{0};
    std::atomic<std::uint64_t> playbackShort_{0};
    std::atomic<bool> playbackPrimed_{false};
    bool capturePrimed_ = false;  // the clock thread's own
};

}  // namespace kelvane::sip
