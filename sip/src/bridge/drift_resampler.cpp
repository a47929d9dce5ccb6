#include "drift_resampler.h"

#include <algorithm>
#include <cmath>

namespace kelvane::sip {

namespace {

// Gains in ppm per sample of fill error (and per tick for the integral): drift of ±1000 ppm moves
// the fill by a third of a sample per tick, and this loop catches it within a few seconds without
// overshooting the ring.
constexpr double kProportional = 20.0;
constexpr double kIntegral = 0.05;
constexpr double kLimit = 3000.0;

}  // namespace

DriftResampler::DriftResampler(std::size_t target) : target_(target) {}

void DriftResampler::reset() {
    integral_ = 0;
    correction_ = 0;
    buffer_[0] = 0;
    held_ = 1;
    position_ = 1;
}

void DriftResampler::steer(std::size_t fill) {
    const double error = static_cast<double>(fill) - static_cast<double>(target_);
    integral_ = std::clamp(integral_ + kIntegral * error, -kLimit, kLimit);
    correction_ = std::clamp(kProportional * error + integral_, -kLimit, kLimit);
}

std::size_t DriftResampler::interpolate(std::int16_t* out, std::size_t room) {
    const double step = 1 + correction_ * 1e-6;
    std::size_t made = 0;
    while (made < room) {
        const auto i = static_cast<std::size_t>(position_);
        if (i + 2 >= held_) break;
        const double t = position_ - static_cast<double>(i);
        const double x0 = buffer_[i - 1], x1 = buffer_[i], x2 = buffer_[i + 1], x3 = buffer_[i + 2];
        const double y = x1 + 0.5 * t * (x2 - x0 + t * (2 * x0 - 5 * x1 + 4 * x2 - x3 + t * (3 * (x1 - x2) + x3 - x0)));
        // Rounded half away from zero as lround does, without its call per sample.
        const double clamped = std::clamp(y, -32768.0, 32767.0);
        out[made++] = static_cast<std::int16_t>(clamped + (clamped < 0 ? -0.5 : 0.5));
        position_ += step;
    }
    // Keep from the sample before the next position on.
    const std::size_t drop = std::min(static_cast<std::size_t>(position_) - 1, held_);
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(drop), buffer_.begin() + static_cast<std::ptrdiff_t>(held_),
              buffer_.begin());
    held_ -= drop;
    position_ -= static_cast<double>(drop);
    return made;
}

std::size_t DriftResampler::pull(SampleRing& from, std::int16_t* out, std::size_t count) {
    // A card that starts with a burst (its first read blocks, then everything arrives at once)
    // would otherwise keep that latency for good.
    if (from.waiting() > from.capacity() / 2) from.trimTo(target_);
    steer(from.waiting());
    const double step = 1 + correction_ * 1e-6;
    const auto needed = static_cast<std::size_t>(std::ceil(position_ + static_cast<double>(count) * step)) + 3;
    const std::size_t wanted = needed > held_ ? std::min(needed - held_, buffer_.size() - held_) : 0;
    held_ += from.pop(buffer_.data() + held_, wanted);
    const std::size_t made = interpolate(out, count);
    std::fill(out + made, out + count, std::int16_t{0});
    return made;
}

void DriftResampler::push(const std::int16_t* in, std::size_t count, SampleRing& to) {
    steer(to.waiting());
    count = std::min(count, buffer_.size() - held_);
    std::copy(in, in + count, buffer_.begin() + static_cast<std::ptrdiff_t>(held_));
    held_ += count;
    std::array<std::int16_t, 2 * kBridgeFrame> out;
    to.push(out.data(), interpolate(out.data(), out.size()));
}

}  // namespace kelvane::sip
