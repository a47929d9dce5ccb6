#pragma once

#include <atomic>
#include <cstdint>

namespace kelvane::sip {

// One slot of the audio bridge. The bridge's clock thread calls `produce` and then `consume` once
// per tick, one 20 ms frame each way; neither may block, lock or allocate.
class BridgePort {
public:
    virtual ~BridgePort() = default;

    // Clock thread: fills `frame` (kBridgeFrame samples) with what the port delivers into the
    // bridge, before its gain; false when it has no audio this tick.
    virtual bool produce(std::int16_t* frame);
    // Clock thread: the mix the bridge delivers to the port, stamped with the bridge's sample
    // clock; null when nothing it listens to had audio (the clock still advances).
    virtual void consume(std::uint64_t clock, const std::int16_t* mix);

    // The gain on what the port delivers into the bridge: 1 unchanged, 0 silent. Any thread.
    void setGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
    float gain() const { return gain_.load(std::memory_order_relaxed); }

    // Levels of the latest tick (see signalLevel): what the port delivered, after its gain, and
    // what the bridge delivered to it. 0 for a frame without audio.
    std::uint8_t receiveLevel() const { return receiveLevel_.load(std::memory_order_relaxed); }
    std::uint8_t transmitLevel() const { return transmitLevel_.load(std::memory_order_relaxed); }

private:
    friend class AudioBridge;
    std::atomic<float> gain_{1.0f};
    std::atomic<std::uint8_t> receiveLevel_{0};
    std::atomic<std::uint8_t> transmitLevel_{0};
};

}  // namespace kelvane::sip
