#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "kelvane/core/recording/signal_ring.h"

namespace kelvane::core {

// Levels run from 0 (−60 dBFS and below) to 1 (full scale).

// The level of a block: its RMS in dBFS mapped linearly from −60..0 onto 0..1; 0 when empty.
double signalLevel(std::span<const std::int16_t> samples);

// A level that jumps up at once and falls by 0.06 per observation.
class LevelMeter {
public:
    // `peak` on the 0..255 scale; more counts as 255.
    void observe(std::uint32_t peak);
    double reading() const { return level; }

private:
    double level = 0;
};

// The last 140 levels, oldest first.
class SignalTrail {
public:
    static constexpr std::size_t kLength = 140;

    void push(double value);  // clamped to 0..1
    void clear();
    const std::array<double, kLength>& values() const { return values_; }

private:
    std::array<double, kLength> values_{};
};

// 22 bands spaced logarithmically from 120 Hz to min(rate / 2, 7800 Hz), over a Hann-windowed
// 512-point transform of the latest samples. A band jumps up at once and falls to 72 % per refresh.
class Spectrum {
public:
    static constexpr std::size_t kPoints = 512;
    static constexpr std::size_t kBands = 22;

    explicit Spectrum(std::uint32_t rate);  // 0 means 16000

    void observe(std::span<const std::int16_t> samples);
    void refresh();
    void clear();
    const std::array<float, kBands>& bands() const { return bands_; }

private:
    void transform();

    std::uint32_t rate;
    std::array<float, kPoints> history{};
    std::uint64_t head = 0;  // the oldest entry, the next to be overwritten
    std::array<float, kPoints> real{};
    std::array<float, kPoints> imaginary{};
    std::array<float, kBands> bands_{};
    std::array<float, kPoints / 2> twiddleCos{};
    std::array<float, kPoints / 2> twiddleSin{};
};

// One side's drawing: the audio thread writes `ring()`; the drawing thread polls on its timer, which
// cuts what arrived into 50 ms slices and moves the meter, trail, held peak and spectrum on.
// `poll` and `clear` belong to the drawing thread and must not overlap; another thread asks for a
// clearing with `requestClear`, which the next `poll` carries out first.
class SignalChannel {
public:
    explicit SignalChannel(std::uint32_t rate);  // 0 means 16000

    SignalRing& ring() { return ring_; }

    // `step` is the time since the previous poll; at most 500 ms of it counts, so a poll works off
    // ten slices at most. Answers the slices processed.
    std::uint64_t poll(std::chrono::milliseconds step, bool wantSpectrum);
    void clear();
    // Any thread: the next poll starts the meters afresh and drops what was written until now.
    void requestClear();

    const LevelMeter& meter() const { return meter_; }
    const SignalTrail& trail() const { return trail_; }
    double peakHold() const { return peakHold_; }
    const Spectrum& spectrum() const { return spectrum_; }

private:
    std::uint64_t slice() const { return rate / 20; }
    void restart();  // everything but the ring

    std::uint32_t rate;
    SignalRing ring_;
    LevelMeter meter_;
    SignalTrail trail_;
    Spectrum spectrum_;
    std::vector<std::int16_t> pending;
    std::int64_t carriedMs = 0;
    double peakHold_ = 0;
    std::uint32_t holdSlices = 0;
    std::vector<std::int16_t> scratch;
    std::atomic<bool> clearWanted{false};
};

}  // namespace kelvane::core
