#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "kelvane/sip/bridge/bridge_port.h"
#include "kelvane/sip/bridge/sample_ring.h"

namespace kelvane::sip {

// A call's slot: what the far end sends comes in from the call's sound card, what the call sends
// goes out to it. The card and the bridge run on clocks paced alike, so a small ring per direction
// suffices: silence on underrun, trimmed at a high-water mark.
class CallPort final : public BridgePort {
public:
    CallPort();

    // The card's writer: audio from the far end.
    void fromFarEnd(const std::int16_t* samples, std::size_t count);
    // The card's reader: what the call sends, silence where the bridge had nothing yet.
    void toFarEnd(std::int16_t* into, std::size_t count);
    // Around the card reader's life (a re-INVITE restarts it): while no reader is live the bridge
    // sends nothing, and a new reader starts from an empty ring rather than stale audio.
    void openReader();
    void closeReader();

    bool produce(std::int16_t* frame) override;
    void consume(std::uint64_t clock, const std::int16_t* mix) override;

    std::size_t receiveWaiting() const { return received_.waiting(); }
    std::size_t sendWaiting() const { return sent_.waiting(); }
    std::uint64_t sendDropped() const { return sent_.dropped(); }

private:
    SampleRing received_;
    SampleRing sent_;
    std::atomic<bool> readerLive_{false};
    std::atomic<bool> freshReader_{false};
};

}  // namespace kelvane::sip
