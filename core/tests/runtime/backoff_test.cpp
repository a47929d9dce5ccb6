/*
 * Tests backoffDelay, which turns a policy of initial delay, ceiling, growth factor and jitter
 * fraction into the wait before a given attempt. A value u in [0, 1] picks where in the jitter
 * range the wait lands, and u = 0.5 gives the plain delay. defaultJitterSource supplies such
 * values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

TEST(Backoff, DelayDoublesUpToTheMaximum) {
    const BackoffPolicy policy{2000ms, 300000ms, 2.0, 0.2};
    // 2000 × 2^attempt, until 2000 × 2^8 = 512000 passes the 300000 ceiling.
    const std::vector<long> expected = {2000,  4000,   8000,   16000,  32000,
                                        64000, 128000, 256000, 300000, 300000};
    for (unsigned attempt = 0; attempt < expected.size(); ++attempt)
        EXPECT_EQ(backoffDelay(policy, attempt, 0.5).count(), expected[attempt]) << "attempt " << attempt;
}

TEST(Backoff, JitterSpreadsButNeverPassesTheBounds) {
    const BackoffPolicy policy{2000ms, 300000ms, 2.0, 0.2};
    struct Case {
        unsigned attempt;
        double u;
        long expected;
    };
    // Jitter scales the delay by 1 + 0.2 × (2u − 1), and then the ceiling applies again. Attempt 3
    // is 16000, and u = 0.75 gives 16000 × 1.1 = 17600. Attempt 8 at u = 1 would be 360000, capped
    // at 300000, while u = 0 gives 240000. A u outside [0, 1] is clamped, and NaN gives no jitter.
    const Case cases[] = {
        {0, 0.0, 1600},   {0, 1.0, 2400},
        {8, 1.0, 300000}, {8, 0.0, 240000},
        {0, -3.0, 1600},  {0, 7.0, 2400},
        {3, 0.75, 17600}, {0, std::numeric_limits<double>::quiet_NaN(), 2000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backoffDelay(policy, c.attempt, c.u).count(), c.expected) << c.attempt << " " << c.u;
}

TEST(Backoff, CapsWithoutJitterAndForLargeStarts) {
    const BackoffPolicy webhook{500ms, 10000ms, 2.0, 0.0};
    // 500 × 2^5 = 16000 is over the ceiling. Attempts 40 and the largest unsigned attempt land on
    // the same 10000.
    EXPECT_EQ(backoffDelay(webhook, 5, 0.5).count(), 10000);
    EXPECT_EQ(backoffDelay(webhook, 40, 0.5).count(), 10000);
    EXPECT_EQ(backoffDelay(webhook, std::numeric_limits<unsigned>::max(), 0.5).count(), 10000);

    // An initial delay above the ceiling starts from the ceiling, so u = 0 gives 10000 × 0.8 =
    // 8000.
    const BackoffPolicy big{20000ms, 10000ms, 2.0, 0.2};
    for (unsigned attempt : {0u, 1u, 9u}) {
        EXPECT_EQ(backoffDelay(big, attempt, 0.5).count(), 10000);
        EXPECT_EQ(backoffDelay(big, attempt, 0.0).count(), 8000);
        EXPECT_EQ(backoffDelay(big, attempt, 1.0).count(), 10000);
    }
}

TEST(Backoff, DegeneratePoliciesStayInBoundsAndReturnAtOnce) {
    const unsigned many = std::numeric_limits<unsigned>::max();
    // A factor of 1 never grows, and an initial delay of 0 stays 0. A factor of 0.5 shrinks to 0
    // over many attempts, and a negative ceiling gives 0. A jitter of 5 at u = 0 scales the delay
    // by −4, and the result is held at 0.
    EXPECT_EQ(backoffDelay({1000ms, 60000ms, 1.0, 0.0}, many, 0.5).count(), 1000);
    EXPECT_EQ(backoffDelay({0ms, 60000ms, 2.0, 0.5}, many, 1.0).count(), 0);
    EXPECT_EQ(backoffDelay({1000ms, 60000ms, 0.5, 0.0}, many, 0.5).count(), 0);
    EXPECT_EQ(backoffDelay({1000ms, -5ms, 2.0, 0.2}, 3, 0.5).count(), 0);
    EXPECT_EQ(backoffDelay({1000ms, 60000ms, 2.0, 5.0}, 0, 0.0).count(), 0);
}

TEST(Backoff, DefaultJitterSourceGivesDistinctValuesInTheUnitInterval) {
    std::vector<std::vector<double>> perThread(4);
    std::vector<std::thread> threads;
    for (auto& values : perThread)
        threads.emplace_back([&values] {
            auto source = defaultJitterSource();
            for (int i = 0; i < 1000; ++i) values.push_back(source());
        });
    for (auto& t : threads) t.join();
    std::set<double> all;
    for (const auto& values : perThread)
        for (double v : values) {
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
            all.insert(v);
        }
    // Four thousand distinct values show that sources made in separate threads do not repeat each
    // other.
    EXPECT_EQ(all.size(), 4000u);
}
