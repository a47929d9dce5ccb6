#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kelvane/sip/bridge/bridge_format.h"
#include "kelvane/sip/bridge/sample_ring.h"

namespace kelvane::sip {

// Carries 16 kHz audio between the bridge's clock and a sound card's clock. The rate ratio follows
// the ring's fill with a slow proportional-integral control, so the fill settles at `target` and
// the card neither starves nor overflows however far the two clocks drift apart. The ratio stays
// within a few parts per thousand of 1, where four-point cubic interpolation is transparent for
// speech; libspeexdsp's fractional resampler crashed when its ratio was steered every tick.
class DriftResampler {
public:
    explicit DriftResampler(std::size_t target);

    // From the card into the bridge: exactly `count` samples (at most a frame) out of `from`;
    // returns how many were audio (the rest is silence).
    std::size_t pull(SampleRing& from, std::int16_t* out, std::size_t count);
    // From the bridge out to the card: `count` samples (at most a frame) resampled into `to`.
    void push(const std::int16_t* in, std::size_t count, SampleRing& to);
    // Forgets the control state and the samples carried over, for a card that starts again.
    void reset();

    // The ratio applied, in parts per million off 1 (positive: more input per output).
    int correction() const { return static_cast<int>(correction_); }

private:
    void steer(std::size_t fill);
    // Interpolates from buffer_[0, held_) into `out` until either runs out; keeps the tail the
    // next call needs.
    std::size_t interpolate(std::int16_t* out, std::size_t room);

    std::size_t target_;
    double integral_ = 0;
    double correction_ = 0;
    std::array<std::int16_t, 4 * kBridgeFrame> buffer_{};
    std::size_t held_ = 1;
    double position_ = 1;  // in buffer_, of the next output sample
};

}  // namespace kelvane::sip
