/*
 * Resamples 16-bit mono audio block by block with linear interpolation, carrying a ResampleState
 * between calls so consecutive blocks join without a seam. The read position is a 32.32
 * fixed-point index into the input, and each output sample advances it by from/to. When lowering
 * the rate, each input is first averaged with the previous smoothed value.
 */
#include "kelvane/core/speech/resample.h"

#include <algorithm>

namespace kelvane::core {

namespace {

// 1.0 in 32.32 fixed point.
constexpr std::uint64_t kOne = std::uint64_t{1} << 32;

}  // namespace

void resample(ResampleState& state, std::span<const std::int16_t> in, std::uint32_t from, std::uint32_t to,
              std::vector<std::int16_t>& out) {
    if (in.empty()) return;
    // Equal rates or a zero rate copy the input unchanged.
    if (from == to || from == 0 || to == 0) {
        out.insert(out.end(), in.begin(), in.end());
        return;
    }
    // For example, 48000 to 16000 gives a step of 3·2^32, so one output is made per three inputs.
    const auto step = static_cast<std::uint64_t>(double(from) / double(to) * double(kOne));
    // The first block seeds history with its own first sample, so interpolation starts flat.
    if (!state.started) {
        state.started = true;
        state.last = in.front();
        state.smooth = in.front();
        state.position = 0;
    }

    // Each input sample is taken once, in order, so smoothing needs no copy of the block.
    const bool lowering = to < from;
    const std::uint64_t n = in.size();
    std::int64_t previous = state.last;
    for (std::uint64_t i = 0; i < n; ++i) {
        std::int64_t current = in[i];
        if (lowering) {
            state.smooth = static_cast<std::int32_t>((current + state.smooth) / 2);
            current = state.smooth;
        }
        // Emits every output whose position falls before the next input; f is the fraction between
        // previous and current.
        for (; state.position < (i + 1) * kOne; state.position += step) {
            const auto f = static_cast<std::int64_t>(state.position & (kOne - 1));
            const std::int64_t value = previous + ((f * (current - previous)) >> 32);
            out.push_back(static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767)));
        }
        previous = current;
    }
    state.last = static_cast<std::int16_t>(previous);
    // Rebases the position onto the next block, keeping the fraction left over.
    state.position -= n * kOne;
}

std::uint64_t resampledLength(std::uint64_t samples, std::uint32_t from, std::uint32_t to) {
    if (from == 0 || to == 0 || from == to) return samples;
    // An estimate that rounds down; resample can emit slightly more.
    return samples * to / from;
}

}  // namespace kelvane::core
