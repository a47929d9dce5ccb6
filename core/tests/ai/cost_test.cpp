#include "kelvane/core/ai/usage.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kelvane::core;

TEST(ChatCost, PricesPerMillionTokensRoundedHalfUp) {
    struct Case {
        std::string_view name;
        std::int32_t input;
        std::int32_t output;
        std::int64_t inPrice;
        std::int64_t outPrice;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"both prices", 1000, 500, 3000000, 15000000, 10500},
        {"a half goes up", 1, 0, 500000, 0, 1},
        {"just under a half", 1, 0, 499999, 0, 0},
        {"no prices", 123456, 654321, 0, 0, 0},
        {"no positive price", 1000, 1000, -5, 0, 0},
        {"output only", 1000, 2000, 0, 1000000, 2000},
        {"no tokens", 0, 0, 3000000, 15000000, 0},
        {"largest counts at ordinary prices", std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max(), 100000000, 100000000, 429496729400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(costMicros(LlmUsage{c.input, c.output}, c.inPrice, c.outPrice), c.expected) << c.name;
}

TEST(ChatCost, ACostBeyondSixtyFourBitsIsHeldAtTheTop) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int32_t kMostTokens = std::numeric_limits<std::int32_t>::max();
    // 2^31 tokens at 2^63 micro-units each overflow 64 bits many times over; wrapped, they could turn negative.
    EXPECT_EQ(costMicros(LlmUsage{kMostTokens, kMostTokens}, kMost, kMost), kMost);
    EXPECT_EQ(costMicros(LlmUsage{0, kMostTokens}, 0, kMost), kMost);
    // The product passes 64 bits while the cost does not: the exact figure stands, one step further is held.
    EXPECT_EQ(costMicros(LlmUsage{kMostTokens, 0}, 4294967298000000, 0), 9223372036854775806);
    EXPECT_EQ(costMicros(LlmUsage{kMostTokens, 0}, 4294967299000000, 0), kMost);
    // Negative counts are nobody's usage, but they are held at the bottom end rather than wrapped either.
    EXPECT_EQ(costMicros(LlmUsage{-kMostTokens - 1, 0}, kMost, 0), std::numeric_limits<std::int64_t>::min());
}
