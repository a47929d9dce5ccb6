#include <gtest/gtest.h>

#include "kelvane/capture/gate/conversation_gate.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHeader =
    "# trail: settle 3000 ms, hold-off 6000 ms; H held, P playing, D the holder's own output, T talking\n";

TEST(SignalTrail, KeepsChangesUpToItsCapacity) {
    SignalTrail trail(200);
    for (std::int64_t i = 0; i < 201; ++i) trail.saw({i * 10, i % 2 == 0, false, false, false});
    ASSERT_EQ(trail.readings().size(), 200u);
    EXPECT_EQ(trail.readings().front().at, 10);
    EXPECT_EQ(trail.readings().back().at, 2000);

    trail.saw({99999, true, false, false, false});  // the same four flags as the last kept
    EXPECT_EQ(trail.readings().back().at, 2000);

    SignalTrail tiny(0);
    tiny.saw({1, true, false, false, false});
    tiny.saw({2, false, false, false, false});
    ASSERT_EQ(tiny.readings().size(), 1u);
    EXPECT_EQ(tiny.readings().front().at, 2);

    trail.forget();
    EXPECT_EQ(trail.render(3000ms, 6000ms), kHeader);
}

TEST(SignalTrail, RendersAndParsesBack) {
    SignalTrail trail(200);
    trail.saw({0, false, false, false, false});
    trail.saw({3500, true, false, false, false});
    trail.saw({4000, true, true, true, true});
    trail.saw({-5, false, true, false, true});
    const auto text = trail.render(3000ms, 6000ms);
    EXPECT_EQ(text, std::string(kHeader) + "0 ....\n3500 H...\n4000 HPDT\n-5 .P.T\n");
    const auto parsed = SignalTrail::parse(text);
    // A negative time is written but never read back: a sign makes the word fail.
    ASSERT_EQ(parsed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parsed[i].at, trail.readings()[i].at);
        EXPECT_TRUE(parsed[i].sameAs(trail.readings()[i]));
    }
}

TEST(SignalTrail, ParsesOnlyTimeAndPatternPairs) {
    const struct {
        const char* text;
        std::size_t count;
    } cases[] = {
        {"2026-12-14 info capture: began, trail 1500 H.DT", 1},
        {"1500\tH.DT\r\n", 1},
        {"1500 h.DT", 0},
        {"+1500 H.DT", 0},
        {"15a0 H.DT", 0},
        {"1500\nH.DT", 0},
        {"H.DT", 0},
        {"99999999999999999999 H.DT", 0},
        {"99999999999999999999 H.DT 12 ....", 1},
        {"1 HPDT 2 ....", 1},
        {"1500 HPDTX", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SignalTrail::parse(c.text).size(), c.count) << c.text;
    const auto one = SignalTrail::parse("x y 1500 H.DT");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].at, 1500);
    EXPECT_TRUE(one[0].held);
    EXPECT_FALSE(one[0].playing);
    EXPECT_TRUE(one[0].holdersOutput);
    EXPECT_TRUE(one[0].talking);
    EXPECT_EQ(SignalTrail::parse("99999999999999999999 H.DT 12 ....")[0].at, 12);
}

TEST(SignalTrail, ReplayShowsWhatOtherTimingsDecide) {
    const std::vector<Reading> readings = {{0, true, true, true, false}, {5000, true, true, true, false}};
    const auto replayed = replay(readings, 3000ms, 6000ms, 250ms);
    ASSERT_EQ(replayed.size(), 2u);
    EXPECT_EQ(replayed[0].at, 0);
    EXPECT_TRUE(replayed[0].held && replayed[0].playing && replayed[0].holdersOutput);
    EXPECT_FALSE(replayed[0].talking);
    EXPECT_EQ(replayed[1].at, 3000);
    EXPECT_TRUE(replayed[1].talking);

    EXPECT_TRUE(replay(readings, 3000ms, 6000ms, 0ms).empty());
    EXPECT_TRUE(replay({}, 3000ms, 6000ms, 250ms).empty());
    // With a long settle the same readings never begin.
    const auto slow = replay(readings, 10000ms, 6000ms, 250ms);
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_FALSE(slow[0].talking);
}

}  // namespace
}  // namespace kelvane::capture
