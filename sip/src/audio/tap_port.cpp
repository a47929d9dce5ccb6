/*
 * Hands each bridge frame to the rings that are set. The signal ring skips frames without audio,
 * while the others take every frame with its clock.
 */
#include "audio/tap_port.h"

#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

void TapPort::consume(std::uint64_t clock, const std::int16_t* mix) {
    if (signal_ != nullptr && mix != nullptr) signal_->write(mix, kBridgeFrame);
    if (recording_ != nullptr) recording_->write(clock, mix, kBridgeFrame);
    if (core::RealtimeRing* ring = listening_.load(std::memory_order_acquire)) ring->write(clock, mix, kBridgeFrame);
}

}  // namespace kelvane::sip
