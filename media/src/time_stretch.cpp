/*
 * Changes the speed of 16-bit audio without changing its pitch, by overlap-adding Hann-windowed 30
 * ms pieces of the input. write appends samples, and grind lays as many windows as the buffered
 * input allows, each picked near its nominal place where it best continues the last one. read
 * hands out only output that no later window will add to, and finish releases the rest. Near speed
 * 1 the samples pass straight through. Both buffers are trimmed as they go, and every stored
 * position shifts with them.
 */
#include "kelvane/media/time_stretch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane::media {

TimeStretch::TimeStretch(std::uint32_t sampleRate) : rate_(sampleRate == 0 ? 16000 : sampleRate) {
    // Example at 16 kHz: a 480-sample window (rounded down to even), a 240-sample hop and a
    // 160-sample search either way.
    window_ = std::max<std::int64_t>(2, std::int64_t(rate_) * 30 / 1000) / 2 * 2;
    hop_ = window_ / 2;
    search_ = std::max<std::int64_t>(2, std::int64_t(rate_) * 10 / 1000);
    hann_.resize(std::size_t(window_));
    for (std::int64_t i = 0; i < window_; ++i)
        hann_[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(window_)));
    tail_.assign(std::size_t(hop_), 0);
}

void TimeStretch::setSpeed(double speed) {
    speed_ = std::clamp(speed, 0.25, 4.0);
}

void TimeStretch::reset() {
    input_.clear();
    output_.clear();
    nominal_ = lastChosen_ = 0;
    readAt_ = layAt_ = ready_ = 0;
    std::fill(tail_.begin(), tail_.end(), 0);
    first_ = true;
    inputEnded_ = false;
}

void TimeStretch::write(std::span<const std::int16_t> samples) {
    input_.insert(input_.end(), samples.begin(), samples.end());
    grind();
}

void TimeStretch::finish() {
    inputEnded_ = true;
    grind();
    ready_ = std::int64_t(output_.size());
}

std::uint64_t TimeStretch::read(std::span<std::int16_t> into) {
    // Output past ready_ still waits for the next window's overlap, so it is not handed out.
    const std::int64_t n = std::min<std::int64_t>(std::int64_t(into.size()), ready_ - readAt_);
    if (n <= 0) return 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const float v = std::clamp(output_[std::size_t(readAt_ + i)], -32768.0f, 32767.0f);
        into[std::size_t(i)] = static_cast<std::int16_t>(v);
    }
    readAt_ += n;
    // Read output is erased only once more than eight hops have piled up, and every position into
    // output_ shifts with it.
    if (readAt_ > 8 * hop_) {
        output_.erase(output_.begin(), output_.begin() + readAt_);
        layAt_ -= readAt_;
        ready_ -= readAt_;
        readAt_ = 0;
    }
    return std::uint64_t(n);
}

void TimeStretch::passThrough() {
    // What a window left half-laid is let out as it stands before the plain samples follow.
    output_.insert(output_.end(), input_.begin(), input_.end());
    layAt_ = ready_ = std::int64_t(output_.size());
    input_.clear();
    first_ = true;
    nominal_ = lastChosen_ = 0;
}

std::int64_t TimeStretch::bestPosition(std::int64_t nominal) const {
    const std::int64_t size = std::int64_t(input_.size());
    std::int64_t best = nominal;
    double bestScore = 0;
    bool any = false;
    for (std::int64_t i = std::max<std::int64_t>(0, nominal - search_); i <= nominal + search_ && i + window_ <= size;
         ++i) {
        double cross = 0;
        double energy = 0;
        for (std::int64_t k = 0; k < hop_; ++k) {
            const double x = input_[std::size_t(i + k)];
            cross += double(tail_[std::size_t(k)]) * x;
            energy += x * x;
        }
        // The previous window's continuation is correlated with the candidate's first hop and
        // divided by the candidate's loudness. Near-silent candidates score 0, and ties keep the
        // earliest.
        const double score = energy > 1 ? cross / std::sqrt(energy) : 0.0;
        if (!any || score > bestScore) {
            best = i;
            bestScore = score;
            any = true;
        }
    }
    return best;
}

void TimeStretch::lay(std::int64_t chosen) {
    if (std::int64_t(output_.size()) < layAt_ + window_) output_.resize(std::size_t(layAt_ + window_), 0.0f);
    for (std::int64_t k = 0; k < window_; ++k)
        output_[std::size_t(layAt_ + k)] += float(input_[std::size_t(chosen + k)]) * hann_[std::size_t(k)];
    const std::int64_t size = std::int64_t(input_.size());
    for (std::int64_t k = 0; k < hop_; ++k) {
        const std::int64_t at = chosen + hop_ + k;
        // Keeps the hop that follows this window's first half, the samples that would naturally
        // come next, as the pattern the next window is matched to; past the input's end it is
        // zero.
        tail_[std::size_t(k)] = at < size ? input_[std::size_t(at)] : std::int16_t(0);
    }
    layAt_ += hop_;
    // The hop just laid now has both of its overlapping halves, so it becomes readable.
    ready_ = layAt_;
}

void TimeStretch::grind() {
    if (std::abs(speed_ - 1.0) < 0.001) {
        passThrough();
        return;
    }
    // Example: a hop of 240 at speed 1.5 steps 360 input samples for every 240 output samples.
    const std::int64_t analysisHop = std::llround(double(hop_) * speed_);
    for (;;) {
        const std::int64_t size = std::int64_t(input_.size());
        // Until the input ends, a search range of slack is kept past the window so bestPosition
        // can look on both sides.
        const std::int64_t needed = nominal_ + window_ + (inputEnded_ ? 0 : search_);
        if (size < needed) break;
        const std::int64_t chosen = first_ ? nominal_ : bestPosition(nominal_);
        if (size < chosen + window_) break;
        lay(chosen);
        nominal_ += analysisHop;
        lastChosen_ = chosen;
        first_ = false;
        const std::int64_t drop = std::min(nominal_, chosen) - search_;
        if (drop > 4 * window_) {
            input_.erase(input_.begin(), input_.begin() + drop);
            nominal_ -= drop;
            lastChosen_ -= drop;
        }
    }
}

}  // namespace kelvane::media
