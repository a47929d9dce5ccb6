#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::core {

// Where one resampled stream stands between its blocks. Zero when made; one per stream.
struct ResampleState {
    std::uint64_t position = 0;  // 32.32 fixed point, from the previous block's last sample
    std::int16_t last = 0;       // the previous block's last (smoothed) sample
    std::int32_t smooth = 0;     // the low-pass filter's memory when lowering the rate
    bool started = false;
};

// Linear interpolation in 32.32 fixed point, appended to `out`. Lowering the rate first smooths the
// input (each sample averaged with the previous smoothed one) against aliasing. Equal rates, or a
// rate of 0, copy the input. Blocks of one stream may be of any length: the fraction is carried in
// the state.
void resample(ResampleState& state, std::span<const std::int16_t> in, std::uint32_t from, std::uint32_t to,
              std::vector<std::int16_t>& out);

// samples × to ÷ from, rounded down, when both rates are set and differ; else `samples`. For
// reserving room: a stream's output may run one sample either side of it.
std::uint64_t resampledLength(std::uint64_t samples, std::uint32_t from, std::uint32_t to);

}  // namespace kelvane::core
