/*
 * Turns raw signal levels into gated display values. noiseFloor takes the 10th percentile of the
 * last 60 values, gateLevel maps a value above that floor plus a margin onto 0.06..1, and
 * normalise applies the same mapping to a whole wave, using the 10th percentile of its positive
 * entries as the floor. recentRange reports the lowest and highest of the last 20 values.
 */
#include "kelvane/app/sound/signal_gating.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace kelvane::ui {
namespace {

constexpr std::size_t kFloorWindow = 60;
constexpr std::size_t kRecentWindow = 20;
constexpr double kGateMargin = 1.0 / 30;  // two decibels on the level scale
constexpr double kFloorCap = 0.85;
constexpr double kFullAt = 0.9;
constexpr double kLeast = 0.06;

template <typename T>
void normalise(std::span<T> values) {
    std::vector<double> above;
    for (const T v : values)
        if (v > 0) above.push_back(static_cast<double>(v));
    if (above.empty()) return;
    // Zero and negative entries are left out of the floor estimate but are still mapped, and they
    // gate to 0.
    const auto at = above.begin() + static_cast<std::ptrdiff_t>(above.size() / 10);
    std::nth_element(above.begin(), at, above.end());
    const double floor = *at;
    if (floor <= 0) return;
    for (T& v : values) v = static_cast<T>(gateLevel(static_cast<double>(v), floor));
}

}  // namespace

// Non-positive values gate to 0 and anything else to at least 0.06. The cap of 0.85 keeps the
// divisor at least 0.05. Example: floor 0.2 gives a threshold of 0.2333, so value 0.5 gives r =
// 0.2667 / 0.6667 = 0.4 and a result of 0.436.
double gateLevel(double value, double floor) {
    if (value <= 0) return 0;
    const double f = std::min(std::clamp(floor, 0.0, 1.0) + kGateMargin, kFloorCap);
    const double r = (value - f) / (kFullAt - f);
    return kLeast + (1 - kLeast) * std::clamp(r, 0.0, 1.0);
}

double noiseFloor(std::span<const double> values) {
    if (values.empty()) return 0;
    const std::size_t count = std::min(values.size(), kFloorWindow);
    // On the stack: the tick calls this sixty-odd times a second.
    std::array<double, kFloorWindow> window{};
    std::copy(values.end() - static_cast<std::ptrdiff_t>(count), values.end(), window.begin());
    const auto end = window.begin() + static_cast<std::ptrdiff_t>(count);
    const auto at = window.begin() + static_cast<std::ptrdiff_t>(count / 10);
    std::nth_element(window.begin(), at, end);
    return *at;
}

std::pair<double, double> recentRange(std::span<const double> values) {
    const std::size_t count = std::min(values.size(), kRecentWindow);
    // An empty span returns least 1 and most 0.
    double least = 1;
    double most = 0;
    for (const double v : values.last(count)) {
        least = std::min(least, v);
        most = std::max(most, v);
    }
    return {least, most};
}

void normaliseWave(std::span<double> values) { normalise(values); }
void normaliseWave(std::span<float> values) { normalise(values); }

}  // namespace kelvane::ui
