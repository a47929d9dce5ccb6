/*
 * Tests RealtimePurse, which charges a session for listening time and model spend and judges both
 * against monthly ceilings. The verdict is fine, modelOnly or stop. Listening is charged from the
 * total session time passed to listenedFor, at the per-minute price in force. Earlier monthly
 * amounts come from thisMonth, and settle swaps ceilings and price while keeping what was spent. A
 * ceiling of 0 sets no limit. Sums hold at the int64 maximum instead of wrapping.
 */
#include "kelvane/core/speech/realtime_spend.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// The arguments are in the settings' field order: recogniser ceiling, model ceiling, then price
// per minute.
RealtimeSpendSettings ceilings(std::int64_t recogniser, std::int64_t model, std::int64_t perMinute = 0) {
    return {recogniser, model, perMinute};
}

// A session of `ticks` reader ticks of 50 ms.
void listenTicks(RealtimePurse& purse, int ticks, std::chrono::milliseconds from = 0ms) {
    // Each tick passes the total elapsed time, so tick 20 reports from + 1000 ms.
    for (int tick = 1; tick <= ticks; ++tick) purse.listenedFor(from + 50ms * tick);
}

TEST(RealtimePurse, ListeningIsChargedAtThePricePerMinute) {
    RealtimePurse purse(ceilings(0, 0, 6000));
    // listenedFor takes total time, not an increment. Repeating 60000 ms charges nothing more, and
    // 90000 ms adds half a minute, 3000.
    purse.listenedFor(60000ms);
    EXPECT_EQ(purse.spent().recogniserThisSession, 6000);
    purse.listenedFor(60000ms);
    EXPECT_EQ(purse.spent().recogniserThisSession, 6000);
    purse.listenedFor(30000ms);  // earlier: nothing, and the minute already charged stays charged
    purse.listenedFor(90000ms);
    EXPECT_EQ(purse.spent().recogniserThisSession, 9000);

    // A price of 0 charges nothing, so even a ceiling of 1 stays fine after an hour.
    RealtimePurse free(ceilings(1, 0, 0));
    free.listenedFor(3600000ms);
    EXPECT_EQ(free.spent().recogniserThisSession, 0);
    EXPECT_EQ(free.verdict(), RealtimeSpend::fine);
}

TEST(RealtimePurse, SmallTicksAddUpToTheWholeMinute) {
    const std::int64_t prices[] = {600, 1199, 1200, 7700, 60001};
    for (const std::int64_t price : prices) {
        RealtimePurse purse(ceilings(0, 0, price));
        // 1200 ticks of 50 ms total exactly 60000 ms. Each price comes out whole, showing the
        // charge is worked from the accumulated time rather than rounded per tick.
        listenTicks(purse, 1200);  // one minute
        EXPECT_EQ(purse.spent().recogniserThisSession, price) << price;
    }
    // A hundred ticks at 600 µ/min are 5000 ms: 50 µ, where charging each tick alone gives nothing.
    RealtimePurse purse(ceilings(0, 0, 600));
    listenTicks(purse, 100);
    EXPECT_EQ(purse.spent().recogniserThisSession, 50);
}

TEST(RealtimePurse, EachStretchIsChargedAtThePriceInForce) {
    RealtimePurse purse(ceilings(0, 0, 6000));
    listenTicks(purse, 600);  // 30 s at 6000
    purse.settle(ceilings(0, 0, 600));
    // 30 s at 6000 per minute is 3000, and the next 30 s at 600 is 300. The new price applies only
    // from the settle on.
    listenTicks(purse, 600, 30000ms);  // 30 s at 600
    EXPECT_EQ(purse.spent().recogniserThisSession, 3000 + 300);
}

TEST(RealtimePurse, VerdictsFollowTheCeilings) {
    RealtimePurse unlimited(ceilings(0, 0, 6000));
    // Both ceilings are 0, so even the largest monthly amounts stay fine.
    unlimited.thisMonth(kMost, kMost);
    unlimited.listenedFor(3600000ms);
    EXPECT_EQ(unlimited.verdict(), RealtimeSpend::fine);
    EXPECT_EQ(unlimited.trouble(), "");

    RealtimePurse both(ceilings(100, 100));
    // Spending that equals the ceiling already counts as reached. When both are reached, the
    // recogniser ceiling is the one reported.
    both.thisMonth(100, 100);
    EXPECT_EQ(both.verdict(), RealtimeSpend::stop);
    EXPECT_EQ(both.trouble(), "recogniser-ceiling");

    RealtimePurse model(ceilings(0, 500000));
    model.thisMonth(0, 400000);
    model.modelSpent(50000);
    EXPECT_EQ(model.verdict(), RealtimeSpend::fine);
    // 400000 from earlier plus 100000 this session reaches the 500000 model ceiling, which allows
    // only the recogniser to go on.
    model.modelSpent(50000);
    EXPECT_EQ(model.verdict(), RealtimeSpend::modelOnly);
    EXPECT_EQ(model.trouble(), "model-ceiling");
    model.modelSpent(-70000);
    // RealtimeSpent is in the order session recogniser, session model, month recogniser, month
    // model. The negative model amount left the session's 100000 unchanged.
    EXPECT_EQ(model.spent(), (RealtimeSpent{0, 100000, 0, 400000}));

    // New ceilings keep what was spent and rule at once.
    model.settle(ceilings(0, 600000));
    EXPECT_EQ(model.verdict(), RealtimeSpend::fine);
    model.settle(ceilings(50, 0));
    model.thisMonth(60, 0);
    EXPECT_EQ(model.verdict(), RealtimeSpend::stop);
    // settle kept the session's model spend, and thisMonth replaced both monthly amounts.
    EXPECT_EQ(model.spent(), (RealtimeSpent{0, 100000, 60, 0}));
}

TEST(RealtimePurse, NegativeEarlierAmountsCountAsNothing) {
    RealtimePurse purse(ceilings(1, 1));
    purse.thisMonth(-5, -7);
    EXPECT_EQ(purse.spent(), (RealtimeSpent{0, 0, 0, 0}));
    EXPECT_EQ(purse.verdict(), RealtimeSpend::fine);
}

TEST(RealtimePurse, UnreadAmountsStopOnlyWhereACeilingIsSet) {
    struct Case {
        std::int64_t recogniserCeiling, modelCeiling;
        std::optional<std::int64_t> recogniser, model;
        RealtimeSpend verdict;
        std::string_view trouble;
    } cases[] = {
        {1000, 1000, std::nullopt, 0, RealtimeSpend::stop, "recogniser-ceiling"},
        {0, 1000, std::nullopt, 0, RealtimeSpend::fine, ""},
        {1000, 1000, 0, std::nullopt, RealtimeSpend::modelOnly, "model-ceiling"},
        {1000, 0, 0, std::nullopt, RealtimeSpend::fine, ""},
        {1000, 1000, std::nullopt, std::nullopt, RealtimeSpend::stop, "recogniser-ceiling"},
        {0, 0, std::nullopt, std::nullopt, RealtimeSpend::fine, ""},
    };
    // An unread monthly amount counts as reaching its ceiling when that ceiling is set. With a
    // ceiling of 0 it changes nothing, and it is recorded as 0 either way.
    for (const auto& c : cases) {
        RealtimePurse purse(ceilings(c.recogniserCeiling, c.modelCeiling));
        purse.thisMonth(c.recogniser, c.model);
        EXPECT_EQ(purse.verdict(), c.verdict) << c.recogniserCeiling << " " << c.modelCeiling;
        EXPECT_EQ(purse.trouble(), c.trouble);
        EXPECT_EQ(purse.spent(), (RealtimeSpent{0, 0, c.recogniser.value_or(0), c.model.value_or(0)}));
    }
    // Read again later, the amounts rule once more.
    RealtimePurse purse(ceilings(1000, 0));
    purse.thisMonth(std::nullopt, 0);
    // A later read replaces the unread recogniser amount, and 10 is below the ceiling of 1000.
    purse.thisMonth(10, 0);
    EXPECT_EQ(purse.verdict(), RealtimeSpend::fine);
}

TEST(RealtimePurse, HugeAmountsHoldAtTheTopInsteadOfWrapping) {
    RealtimePurse earlier(ceilings(1000, 1000, 6000));
    earlier.thisMonth(kMost, kMost);
    earlier.listenedFor(60000ms);
    earlier.modelSpent(kMost);
    EXPECT_EQ(earlier.verdict(), RealtimeSpend::stop);
    // Month plus session would overflow, yet the verdict is still stop. Each field stays at its
    // own value, capped at the maximum.
    EXPECT_EQ(earlier.spent(), (RealtimeSpent{6000, kMost, kMost, kMost}));

    RealtimePurse dear(ceilings(kMost, 0, kMost));
    dear.listenedFor(std::chrono::milliseconds{kMost});
    EXPECT_EQ(dear.spent().recogniserThisSession, kMost);
    EXPECT_EQ(dear.verdict(), RealtimeSpend::stop);
    dear.settle(ceilings(kMost, 0, 1));
    // Even at 1 per minute this much time holds the charge at the maximum instead of wrapping.
    dear.listenedFor(std::chrono::milliseconds{kMost});
    EXPECT_EQ(dear.spent().recogniserThisSession, kMost);

    RealtimePurse model(ceilings(0, kMost));
    model.modelSpent(kMost - 1);
    model.modelSpent(kMost - 1);
    // Two additions of kMost − 1 stop at kMost. Reaching the model ceiling gives modelOnly, not
    // stop.
    EXPECT_EQ(model.spent().modelThisSession, kMost);
    EXPECT_EQ(model.verdict(), RealtimeSpend::modelOnly);
}

TEST(RealtimePurse, SpendTexts) {
    EXPECT_EQ(toString(RealtimeSpend::fine), "fine");
    EXPECT_EQ(toString(RealtimeSpend::modelOnly), "model-only");
    EXPECT_EQ(toString(RealtimeSpend::stop), "stop");
    // A value outside the three enumerators is named "fine".
    EXPECT_EQ(toString(static_cast<RealtimeSpend>(3)), "fine");
}

}  // namespace
}  // namespace kelvane::core
