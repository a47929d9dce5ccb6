#include "kelvane/sip/bridge/call_port.h"

#include <algorithm>
#include <array>

#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

namespace {

// The stack's ticker writes 10 ms at a time and the bridge takes 20 ms, so two frames of fill is
// normal; beyond five the ring has slipped and is cut back to two.
constexpr std::size_t kRingSize = 16 * kBridgeFrame;
constexpr std::size_t kHighWater = 5 * kBridgeFrame;
constexpr std::size_t kKeep = 2 * kBridgeFrame;

}  // namespace

CallPort::CallPort() : received_(kRingSize), sent_(kRingSize) {}

void CallPort::fromFarEnd(const std::int16_t* samples, std::size_t count) { received_.push(samples, count); }

void CallPort::toFarEnd(std::int16_t* into, std::size_t count) {
    if (freshReader_.exchange(false, std::memory_order_acquire)) sent_.trimTo(0);
    if (sent_.waiting() > kHighWater) sent_.trimTo(kKeep);
    const std::size_t got = sent_.pop(into, count);
    std::fill(into + got, into + count, std::int16_t{0});
}

void CallPort::openReader() {
    freshReader_.store(true, std::memory_order_release);
    readerLive_.store(true, std::memory_order_release);
}

void CallPort::closeReader() { readerLive_.store(false, std::memory_order_release); }

bool CallPort::produce(std::int16_t* frame) {
    if (received_.waiting() > kHighWater) received_.trimTo(kKeep);
    const std::size_t got = received_.pop(frame, kBridgeFrame);
    if (got == 0) return false;
    std::fill(frame + got, frame + kBridgeFrame, std::int16_t{0});
    return true;
}

void CallPort::consume(std::uint64_t, const std::int16_t* mix) {
    if (!readerLive_.load(std::memory_order_acquire)) return;
    static constexpr std::array<std::int16_t, kBridgeFrame> kSilence{};
    sent_.push(mix != nullptr ? mix : kSilence.data(), kBridgeFrame);
}

}  // namespace kelvane::sip
