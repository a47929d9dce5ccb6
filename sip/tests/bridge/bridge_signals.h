/*
 * Test helpers for the bridge. toneAmplitude measures how strong one frequency is in a run of
 * samples. Tone writes a sine that continues from one call to the next. FakeParty is a BridgePort
 * that says a Tone and records every consume call. Frequencies are in Hz against kBridgeRate.
 */
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "kelvane/sip/bridge/bridge_format.h"
#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip::test {

// Amplitude of `frequency` in `samples`, by the Goertzel filter.
inline double toneAmplitude(std::span<const std::int16_t> samples, double frequency) {
    // w is the tone's step in radians per sample.
    const double w = 2 * std::numbers::pi * frequency / kBridgeRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (const std::int16_t x : samples) {
        const double s = x + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    // Scaling by 2/N turns the Goertzel magnitude into the amplitude of a tone centred on its bin;
    // max keeps a slightly negative power, caused by rounding, out of sqrt.
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Endless sine, continuous across calls.
class Tone {
public:
    Tone(double frequency, double amplitude) : step_(2 * std::numbers::pi * frequency / kBridgeRate), amplitude_(amplitude) {}
    void fill(std::int16_t* into, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            into[i] = static_cast<std::int16_t>(std::lround(amplitude_ * std::sin(phase_)));
            // Wrapping the phase at 2π keeps it small, so the sine stays precise over long runs.
            phase_ = std::fmod(phase_ + step_, 2 * std::numbers::pi);
        }
    }

private:
    double step_;
    double amplitude_;
    double phase_ = 0;
};

// A party on the bridge: says a tone (or nothing) and keeps the last frame it heard.
class FakeParty final : public BridgePort {
public:
    // A frequency of 0 makes the party silent, and produce then returns false.
    explicit FakeParty(double frequency = 0, double amplitude = 8000) : tone_(frequency, amplitude), says_(frequency > 0) {}

    bool produce(std::int16_t* frame) override {
        if (!says_) return false;
        tone_.fill(frame, kBridgeFrame);
        return true;
    }
    void consume(std::uint64_t clock, const std::int16_t* mix) override {
        clocks.push_back(clock);
        heardAudio.push_back(mix != nullptr);
        // heard is cleared to zeros even when the mix is null, so a silent tick replaces the frame
        // from the tick before.
        heard.assign(kBridgeFrame, 0);
        if (mix != nullptr) heard.assign(mix, mix + kBridgeFrame);
    }

    std::vector<std::int16_t> heard;
    std::vector<std::uint64_t> clocks;
    std::vector<bool> heardAudio;

private:
    Tone tone_;
    bool says_;
};

}  // namespace kelvane::sip::test
