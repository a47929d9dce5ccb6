#include "kelvane/core/speech/speech_spans.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// One level per 100 ms of a ten-second track: 0 for quiet, `loud` for the listed stretches.
std::vector<std::uint8_t> track(std::initializer_list<std::pair<int, int>> speech, std::uint8_t loud = 100) {
    std::vector<std::uint8_t> levels(100, 0);
    for (auto [from, to] : speech)
        for (int i = from; i < to; ++i) levels[std::size_t(i)] = loud;
    return levels;
}

TEST(SpeechSpans, FoundInAToneAndSilencePattern) {
    // Speech at 2.0-3.0 s and 3.5-4.0 s (500 ms apart: one span), 4.6-5.0 s (600 ms later: a new one),
    // and at both ends of the track, where the margin stops.
    const auto levels = track({{0, 3}, {20, 30}, {35, 40}, {46, 50}, {98, 100}});
    const std::vector<SpeechSpan> expected{
        {1u, 0ms, 500ms}, {1u, 1800ms, 4200ms}, {1u, 4400ms, 5200ms}, {1u, 9600ms, 10000ms}};
    EXPECT_EQ(speechIn(levels, 10s, 1u), expected);
    const auto untagged = speechIn(levels, 10s);
    ASSERT_EQ(untagged.size(), 4u);
    EXPECT_EQ(untagged[1].channel, std::nullopt);
}

TEST(SpeechSpans, SpeechIsTwentyFiveAboveTheTenthPercentile) {
    // A floor of 40 from the quiet majority: 64 is not speech, 65 is.
    std::vector<std::uint8_t> levels(100, 40);
    levels[10] = 64;
    levels[50] = 65;
    const std::vector<SpeechSpan> expected{{std::nullopt, 4800ms, 5300ms}};
    EXPECT_EQ(speechIn(levels, 10s), expected);
}

TEST(SpeechSpans, NoneWithoutAQuietPart) {
    EXPECT_TRUE(speechIn(std::vector<std::uint8_t>(100, 120), 10s).empty());  // all equal
    EXPECT_TRUE(speechIn(std::vector<std::uint8_t>(100, 231), 10s).empty());  // all loud
    EXPECT_TRUE(speechIn({}, 10s).empty());
    EXPECT_TRUE(speechIn(track({{20, 30}}), 0ms).empty());
    EXPECT_TRUE(speechIn(track({{20, 30}}), -5ms).empty());
    // A floor of 230 itself still allows speech.
    std::vector<std::uint8_t> loud(100, 230);
    loud[40] = 255;
    EXPECT_EQ(speechIn(loud, 10s).size(), 1u);
}

}  // namespace
}  // namespace kelvane::core
