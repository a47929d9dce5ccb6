#include "kelvane/sip/bridge/signal_level.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvane::sip {

namespace {

// The mean absolute sample, as a fraction of full scale, from which each level on counts: the
// scale's logarithm is worked out once instead of every frame of every port.
const std::array<double, 255> kLevelStarts = [] {
    std::array<double, 255> starts{};
    for (std::size_t n = 0; n < starts.size(); ++n)
        starts[n] = std::expm1((static_cast<double>(n) + 0.5) * std::log(256.0) / 255.0) / 255.0;
    return starts;
}();

}  // namespace

std::uint64_t absoluteSum(const std::int16_t* samples, std::size_t count) {
    std::uint64_t sum = 0;
    // 32-bit partial sums (2^15 samples of at most 2^15 each) let the compiler use vector adds.
    constexpr std::size_t kBlock = std::size_t{1} << 15;
    for (std::size_t at = 0; at < count; at += kBlock) {
        const std::size_t end = std::min(count, at + kBlock);
        std::uint32_t block = 0;
        for (std::size_t i = at; i < end; ++i) {
            const std::int32_t value = samples[i];
            block += static_cast<std::uint32_t>(value < 0 ? -value : value);
        }
        sum += block;
    }
    return sum;
}

std::uint8_t signalLevelOfSum(std::uint64_t sum, std::size_t count) {
    if (count == 0) return 0;
    const double a = static_cast<double>(sum) / static_cast<double>(count) / 32768.0;
    return static_cast<std::uint8_t>(std::upper_bound(kLevelStarts.begin(), kLevelStarts.end(), a) -
                                     kLevelStarts.begin());
}

std::uint8_t signalLevel(const std::int16_t* samples, std::size_t count) {
    if (samples == nullptr || count == 0) return 0;
    return signalLevelOfSum(absoluteSum(samples, count), count);
}

}  // namespace kelvane::sip
