/*
 * Computes retry delays that grow by a factor on each attempt up to a ceiling, with a random
 * spread around them. It also supplies a per-thread source of uniform numbers in [0, 1) for that
 * spread.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "kelvane/core/runtime/event_loop.h"
#include "seeding.h"

namespace kelvane::core {

std::chrono::milliseconds backoffDelay(const BackoffPolicy& policy, unsigned int attempt, double u) {
    double wait = static_cast<double>(policy.initialDelay.count());
    const double maximum = static_cast<double>(policy.maximumDelay.count());
    // Example: initial 100 ms, factor 2 and attempt 3 give 800 ms. Growth stops early once the
    // wait reaches the maximum.
    for (unsigned int i = 0; i < attempt && wait < maximum; ++i) {
        const double grown = wait * policy.factor;
        if (grown == wait || std::isnan(grown))
            break;  // nothing more would change; spare huge attempt counts
        wait = grown;
    }
    if (std::isnan(u)) u = 0.5;
    u = std::clamp(u, 0.0, 1.0);
    // With jitter 0.2, u = 0 gives 80% of the capped wait and u = 1 gives 120%, which is then
    // capped at the maximum again.
    double spread = std::min(maximum, wait) * (1.0 + policy.jitter * (2.0 * u - 1.0));
    spread = std::min(spread, maximum);
    if (!(spread > 0.0)) spread = 0.0;  // also catches NaN
    return std::chrono::milliseconds(static_cast<std::int64_t>(spread));
}

std::function<double()> defaultJitterSource() {
    return [] {
        thread_local std::mt19937 generator = seededGenerator<std::mt19937>();
        const std::uint32_t high = generator() >> 5;  // 27 bits
        const std::uint32_t low = generator() >> 6;   // 26 bits
        // The 27 high bits times 2^26 plus the 26 low bits form a 53-bit integer. Scaling by 2^-53
        // maps it into [0, 1).
        return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) *
               (1.0 / 9007199254740992.0);
    };
}

}  // namespace kelvane::core
