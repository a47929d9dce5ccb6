#include "kelvane/sip/bridge/signal_level.h"

#include <cmath>
#include <cstdlib>

namespace kelvane::sip {

std::uint8_t signalLevel(const std::int16_t* samples, std::size_t count) {
    if (samples == nullptr || count == 0) return 0;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += std::abs(static_cast<int>(samples[i]));
    const double a = static_cast<double>(sum) / static_cast<double>(count) / 32768.0;
    const double level = 255.0 * std::log1p(255.0 * a) / std::log(256.0);
    return static_cast<std::uint8_t>(std::lround(std::fmin(level, 255.0)));
}

}  // namespace kelvane::sip
