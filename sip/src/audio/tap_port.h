#pragma once

#include <atomic>
#include <cstdint>

#include "kelvane/core/recording/recording_ring.h"
#include "kelvane/core/recording/signal_ring.h"
#include "kelvane/core/speech/realtime_ring.h"
#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip {

// A sink on the bridge that copies every frame it hears into rings of the recording side: a
// drawing's signal ring (audio frames only), a recording ring and a listening ring (every frame,
// stamped with the bridge's clock, so that a frame without audio still moves their clocks on).
class TapPort final : public BridgePort {
public:
    TapPort(core::SignalRing* signal, core::RecordingRing* recording) : signal_(signal), recording_(recording) {}

    // Engine thread; the clock thread takes the new ring from its next frame on. Null stops it.
    void setListening(core::RealtimeRing* ring) { listening_.store(ring, std::memory_order_release); }
    core::RealtimeRing* listening() const { return listening_.load(std::memory_order_acquire); }

    void consume(std::uint64_t clock, const std::int16_t* mix) override;

private:
    core::SignalRing* const signal_;
    core::RecordingRing* const recording_;
    std::atomic<core::RealtimeRing*> listening_{nullptr};
};

}  // namespace kelvane::sip
