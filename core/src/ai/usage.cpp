#include "kelvane/core/ai/usage.h"

#include <limits>

namespace kelvane::core {

std::int64_t costMicros(const LlmUsage& usage, std::int64_t inPriceMicros, std::int64_t outPriceMicros) {
    if (inPriceMicros <= 0 && outPriceMicros <= 0) return 0;
    // A token count times a price can pass 64 bits; in 128 the sum cannot, and the cost is held at the
    // ends of the range rather than wrapping (a wrapped cost could pass a spending ceiling).
    using Wide = __int128;
    const Wide cost = (Wide{usage.inputTokens} * inPriceMicros + Wide{usage.outputTokens} * outPriceMicros + 500000) /
                      1000000;
    constexpr Wide kHighest = std::numeric_limits<std::int64_t>::max();
    constexpr Wide kLowest = std::numeric_limits<std::int64_t>::min();
    if (cost > kHighest) return std::numeric_limits<std::int64_t>::max();
    if (cost < kLowest) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(cost);
}

}  // namespace kelvane::core
