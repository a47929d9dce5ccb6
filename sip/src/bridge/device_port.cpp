#include "kelvane/sip/bridge/device_port.h"

#include <algorithm>
#include <array>

#include "drift_resampler.h"
#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

namespace {

constexpr std::size_t kDevicePortRingSize = 32 * kBridgeFrame;
// Two frames each way: the card delivers and takes 20 ms at a time, at moments of its own.
constexpr std::size_t kTarget = 2 * kBridgeFrame;

}  // namespace

DevicePort::DevicePort()
    : captureRing_(kDevicePortRingSize),
      playbackRing_(kDevicePortRingSize),
      captureResampler_(std::make_unique<DriftResampler>(kTarget)),
      playbackResampler_(std::make_unique<DriftResampler>(kTarget)) {}

DevicePort::~DevicePort() = default;

void DevicePort::captured(const std::int16_t* samples, std::size_t count) { captureRing_.push(samples, count); }

void DevicePort::playable(std::int16_t* into, std::size_t count) {
    const std::size_t waiting = playbackRing_.waiting();
    if (waiting > playbackRing_.capacity() / 2) playbackRing_.trimTo(kTarget);
    // Silence until the bridge has filled the ring to its target, after a start or an underrun:
    // played from a near-empty ring, reads come up short whenever the card's moments and the
    // clock's shift, until the slow drift control has built the fill up.
    if (!playbackPrimed_.load(std::memory_order_relaxed)) {
        std::fill(into, into + count, std::int16_t{0});
        if (waiting >= kTarget) playbackPrimed_.store(true, std::memory_order_relaxed);
        return;
    }
    const std::size_t got = playbackRing_.pop(into, count);
    std::fill(into + got, into + count, std::int16_t{0});
    if (got < count) {
        playbackShort_.fetch_add(1, std::memory_order_relaxed);
        playbackPrimed_.store(false, std::memory_order_relaxed);
    }
}

void DevicePort::setRunning(bool running) {
    if (running && !running_.load(std::memory_order_relaxed)) restart_.store(true, std::memory_order_release);
    running_.store(running, std::memory_order_release);
}

void DevicePort::restartOnClock() {
    if (!restart_.exchange(false, std::memory_order_acquire)) return;
    captureRing_.trimTo(0);
    captureResampler_->reset();
    playbackResampler_->reset();
    capturePrimed_ = false;
    playbackPrimed_.store(false, std::memory_order_relaxed);
}

bool DevicePort::produce(std::int16_t* frame) {
    if (!running()) return false;
    restartOnClock();
    // Not yet captured up to the target (the first read of a card blocks a while, and a card
    // delivers at moments of its own): no audio rather than frames patched with silence.
    if (!capturePrimed_) {
        if (captureRing_.waiting() < kTarget) return false;
        capturePrimed_ = true;
    }
    const std::size_t got = captureResampler_->pull(captureRing_, frame, kBridgeFrame);
    if (got < kBridgeFrame) {
        captureShort_.fetch_add(1, std::memory_order_relaxed);
        capturePrimed_ = false;
    }
    return true;
}

void DevicePort::consume(std::uint64_t, const std::int16_t* mix) {
    if (!running()) return;
    restartOnClock();
    static constexpr std::array<std::int16_t, kBridgeFrame> kSilence{};
    playbackResampler_->push(mix != nullptr ? mix : kSilence.data(), kBridgeFrame, playbackRing_);
}

}  // namespace kelvane::sip
