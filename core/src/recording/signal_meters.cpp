/*
 * Turns a stream of 16-bit samples into display values: a level meter, a held peak, a trail of
 * recent levels and, on request, a spectrum. SignalChannel::poll drains its ring into a pending
 * buffer and, for each 50 ms of time passed in, measures one slice of pending samples and feeds
 * every display from it. A clear asked for from another thread is only flagged, and the next poll
 * carries it out.
 */
#include "kelvane/core/recording/signal_meters.h"

#include <algorithm>
#include <cmath>

namespace kelvane::core {
namespace {

constexpr std::int64_t kSliceMs = 50;
constexpr std::int64_t kMostCarriedMs = 500;
constexpr double kMeterFall = 0.06;
constexpr std::uint32_t kPeakHoldSlices = 18;
constexpr double kPeakFall = 0.02;

}  // namespace

double signalLevel(std::span<const std::int16_t> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const std::int16_t sample : samples) {
        const double x = sample / 32768.0;
        sum += x * x;
    }
    // RMS relative to full scale, mapped from -60..0 dB onto 0..1: an RMS of 0.1 is -20 dB and
    // reads 0.667; at or below -60 dB it reads 0.
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    if (rms <= 0) return 0;
    const double db = 20 * std::log10(rms);
    if (db <= -60) return 0;
    return std::clamp(1 + db / 60, 0.0, 1.0);
}

void LevelMeter::observe(std::uint32_t peak) {
    // Rises at once to a louder peak but falls by at most 0.06 per observation.
    level = std::max(level - kMeterFall, std::min<std::uint32_t>(peak, 255) / 255.0);
}

void SignalTrail::push(double value) {
    std::move(values_.begin() + 1, values_.end(), values_.begin());
    values_.back() = std::clamp(value, 0.0, 1.0);
}

void SignalTrail::clear() {
    values_.fill(0);
}

SignalChannel::SignalChannel(std::uint32_t rate)
    : rate(rate == 0 ? 16000 : rate), spectrum_(this->rate), scratch(SignalRing::kCapacity) {
    pending.reserve(2 * slice());
}

std::uint64_t SignalChannel::poll(std::chrono::milliseconds step, bool wantSpectrum) {
    if (clearWanted.exchange(false, std::memory_order_acq_rel)) restart();
    const std::uint64_t got = ring_.read(scratch.data(), scratch.size());
    pending.insert(pending.end(), scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(got));
    if (slice() == 0) return 0;

    // Time is capped at 500 ms, so a long stall yields at most ten slices; a 120 ms step from
    // nothing gives two slices and carries 20 ms.
    carriedMs = std::min(carriedMs + step.count(), kMostCarriedMs);
    std::uint64_t slices = 0;
    while (carriedMs >= kSliceMs) {
        carriedMs -= kSliceMs;
        ++slices;
        // With too few samples the slice is shorter, and with none its level is 0.
        const std::size_t n = std::min<std::size_t>(slice(), pending.size());
        const std::span<const std::int16_t> part(pending.data(), n);
        const double level = signalLevel(part);
        meter_.observe(static_cast<std::uint32_t>(level * 255));
        trail_.push(level);
        if (meter_.reading() >= peakHold_) {
            peakHold_ = meter_.reading();
            holdSlices = 0;
        } else if (++holdSlices > kPeakHoldSlices) {
            peakHold_ = std::max(peakHold_ - kPeakFall, meter_.reading());
        }
        if (wantSpectrum) {
            spectrum_.observe(part);
            spectrum_.refresh();
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const std::size_t keep = 2 * slice();
    // Only two slices' worth is kept, so a backlog cannot grow between polls.
    if (pending.size() > keep) pending.erase(pending.begin(), pending.end() - static_cast<std::ptrdiff_t>(keep));
    return slices;
}

void SignalChannel::requestClear() {
    ring_.requestClear();
    clearWanted.store(true, std::memory_order_release);
}

void SignalChannel::clear() {
    ring_.clear();
    restart();
}

void SignalChannel::restart() {
    pending.clear();
    meter_ = LevelMeter{};
    peakHold_ = 0;
    holdSlices = 0;
    carriedMs = 0;
    trail_.clear();
    spectrum_.clear();
}

}  // namespace kelvane::core
