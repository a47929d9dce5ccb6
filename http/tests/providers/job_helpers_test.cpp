/*
 * Checks small helpers used by job-based providers with tables of cases and direct calls, and no
 * server. The helpers pick a named parameter from an endpoint, turn seconds into a deadline,
 * percent-encode text, and sleep in slices that a cancel predicate can cut short.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "kelvane/http/providers/endpoint_knob.h"
#include "kelvane/http/providers/job_polling.h"

namespace kelvane::http {
namespace {

using std::chrono::milliseconds;

TEST(EndpointKnob, TheFirstParameterOfExactlyThatName) {
    core::AsrEndpoint endpoint;
    endpoint.params = {{"Max_bytes", "1"}, {"max_bytes", ""}, {"max_bytes", "7"}, {"other", "x"}};
    // The first exact-name match wins even when it is empty, so the later "7" is never returned,
    // and "Max_bytes" does not match because matching is case-sensitive.
    EXPECT_EQ(endpointKnob(endpoint, "max_bytes"), "");
    EXPECT_EQ(endpointKnob(endpoint, "Max_bytes"), "1");
    EXPECT_EQ(endpointKnob(endpoint, "other"), "x");
    // No knob list: a setting the parameters lack is empty, whatever its default elsewhere.
    EXPECT_EQ(endpointKnob(endpoint, "diarisation"), "");
    EXPECT_EQ(endpointKnob(core::AsrEndpoint{}, "max_bytes"), "");
}

TEST(JobDeadline, SecondsInMillisecondsWithoutOverflow) {
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t seconds;
        std::int64_t ms;
    } cases[] = {{1200, 1200000},
                 {0, 0},
                 {-5, 0},
                 {std::numeric_limits<std::int64_t>::min(), 0},
                 {highest / 1000, highest / 1000 * 1000},
                 {highest / 1000 + 1, highest},
                 {highest, highest}};
    for (const auto& c : cases) EXPECT_EQ(jobDeadline(c.seconds).count(), c.ms) << c.seconds;
}

TEST(PercentEncoded, KeepsTheUnreservedAndEncodesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"5f3c-9a1b_x.y~Z", "5f3c-9a1b_x.y~Z"},   {"a/../b?x#y", "a%2F..%2Fb%3Fx%23y"},
        {"100% sure\r\n", "100%25%20sure%0D%0A"}, {"\xc3\xa9\xff", "%C3%A9%FF"},
        {std::string("a\0b", 3), "a%00b"},        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(percentEncoded(c.text), c.encoded);
}

TEST(SleepUnlessCancelled, SleepsTheWaitOrEndsOnCancel) {
    // An empty predicate never cancels, so false comes back.
    EXPECT_FALSE(sleepUnlessCancelled(milliseconds(0), {}));
    EXPECT_FALSE(sleepUnlessCancelled(milliseconds(250), [] { return false; }));
    EXPECT_TRUE(sleepUnlessCancelled(milliseconds(0), [] { return true; }));

    // Asked before every slice of at most 100 ms: a predicate true on its third question ends a 60 s wait.
    std::atomic<int> asked{0};
    EXPECT_TRUE(sleepUnlessCancelled(milliseconds(60000), [&] { return ++asked == 3; }));
    // Exactly three questions are asked, and the wait ends at the one that returns true.
    EXPECT_EQ(asked.load(), 3);
}

}  // namespace
}  // namespace kelvane::http
