#include "kelvane/capture/gate/conversation_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kelvane::capture {
namespace {

using Move = ConversationGate::Move;
using namespace std::chrono_literals;

std::chrono::steady_clock::time_point at(std::int64_t ms) {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms));
}

struct Signs {
    bool held;
    bool output;
    bool playing;
};

// Feeds readings every 250 ms from `from` up to `until` (exclusive); returns the time of the first
// reading that is not `stays`, with that move.
std::optional<std::pair<std::int64_t, Move>> feed(ConversationGate& gate, std::int64_t from, std::int64_t until,
                                                  const std::function<Signs(std::int64_t)>& signs) {
    for (std::int64_t t = from; t < until; t += 250) {
        const auto s = signs(t);
        if (const auto move = gate.saw(s.held, s.output, s.playing, at(t)); move != Move::stays) {
            return std::make_pair(t, move);
        }
    }
    return std::nullopt;
}

TEST(ConversationGate, BeginningTimings) {
    const struct {
        const char* what;
        std::function<Signs(std::int64_t)> signs;
        std::optional<std::int64_t> begins;
    } cases[] = {
        {"all signs from the start: exactly settle is enough", [](auto) { return Signs{true, true, true}; }, 3000},
        {"sound only from 4000 ms", [](auto t) { return Signs{true, true, t >= 4000}; }, 4000},
        {"output missing once at 2000 ms", [](auto t) { return Signs{true, t != 2000, true}; }, 5250},
        {"sound while nobody holds the microphone", [](auto) { return Signs{false, true, true}; }, std::nullopt},
        {"a holder without an output of its own", [](auto) { return Signs{true, false, true}; }, std::nullopt},
        {"sound heard once early in the run",
         [](auto t) { return Signs{true, true, t == 250}; }, 3000},
        {"sound heard before the run was broken",
         [](auto t) { return Signs{t != 1000, true, t == 250}; }, std::nullopt},
    };
    for (const auto& c : cases) {
        ConversationGate gate{DetectorSettings{}};
        const auto move = feed(gate, 0, 20000, c.signs);
        if (c.begins) {
            ASSERT_TRUE(move) << c.what;
            EXPECT_EQ(move->first, *c.begins) << c.what;
            EXPECT_EQ(move->second, Move::begins) << c.what;
            EXPECT_TRUE(gate.talking()) << c.what;
        } else {
            EXPECT_FALSE(move) << c.what;
            EXPECT_FALSE(gate.talking()) << c.what;
        }
    }
}

TEST(ConversationGate, EndsAfterHoldOffAndReturningSignsCancel) {
    ConversationGate gate{DetectorSettings{}};
    ASSERT_EQ(feed(gate, 0, 60000, [](auto) { return Signs{true, true, true}; })->second, Move::begins);
    // The far side falls silent: nothing ends.
    EXPECT_FALSE(feed(gate, 3250, 60000, [](auto) { return Signs{true, true, false}; }));

    auto ended = feed(gate, 60000, 80000, [](auto) { return Signs{false, false, false}; });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->first, 66000);
    EXPECT_EQ(ended->second, Move::ends);

    ConversationGate again{DetectorSettings{}};
    feed(again, 0, 3250, [](auto) { return Signs{true, true, true}; });
    ASSERT_TRUE(again.talking());
    // The pair comes back once at 65000 ms, so the end is timed afresh from 65250 ms.
    ended = feed(again, 60000, 80000, [](auto t) { return Signs{t == 65000, t == 65000, false}; });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->first, 71250);
}

TEST(ConversationGate, AlreadyTalkingOnlyEnds) {
    DetectorSettings settings;
    settings.alreadyTalking = true;
    ConversationGate gate(settings);
    EXPECT_TRUE(gate.talking());
    EXPECT_FALSE(feed(gate, 0, 5000, [](auto) { return Signs{true, true, true}; }));
    const auto ended = feed(gate, 5000, 20000, [](auto) { return Signs{true, false, true}; });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->first, 11000);
    EXPECT_EQ(ended->second, Move::ends);
}

TEST(ConversationGate, NewSettleAppliesToAPendingBeginning) {
    ConversationGate gate{DetectorSettings{}};
    EXPECT_EQ(gate.saw(true, true, true, at(0)), Move::stays);
    EXPECT_EQ(gate.saw(true, true, true, at(1000)), Move::stays);
    DetectorSettings quicker;
    quicker.settle = 1500ms;
    gate.setSettings(quicker);
    EXPECT_EQ(gate.saw(true, true, true, at(1250)), Move::stays);
    EXPECT_EQ(gate.saw(true, true, true, at(1500)), Move::begins);
}

}  // namespace
}  // namespace kelvane::capture
