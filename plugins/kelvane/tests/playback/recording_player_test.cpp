#include "kelvane/plugins/kelvane/playback/recording_player.h"

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace kelvane::plugins::kelvane {
namespace {

using core::LogLevel;
using testing::PlayerFixture;

class RecordingPlayerTest : public PlayerFixture {};

TEST_F(RecordingPlayerTest, OpenedWithoutAutoplayStandsUntilResumed) {
    player.playRecording(first, false, "A");
    drain();
    EXPECT_EQ(lines.count(LogLevel::info, "opened for playback: first.mp3, 2000 ms, for A, standing at the beginning"),
              1u);
    // A few playhead periods pass without a report.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    drain();
    auto seen = reportsSoFar();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].playing);
    EXPECT_FALSE(seen[0].finished);
    EXPECT_EQ(seen[0].positionMs, 0u);
    EXPECT_EQ(seen[0].durationMs, 2000u);
    EXPECT_EQ(seen[0].key, "A");
    EXPECT_TRUE(device.givenRates().empty());

    player.resumePlaying("A");
    ASSERT_TRUE(waitForReports([](const auto& r) { return r.size() >= 3 && r.back().positionMs > 0; }));
    seen = reportsSoFar();
    EXPECT_TRUE(seen[1].playing);
    EXPECT_EQ(seen[1].key, "A");
    EXPECT_TRUE(device.playing());
}

}  // namespace
}  // namespace kelvane::plugins::kelvane
