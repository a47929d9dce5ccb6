/*
 * Drives RecordingPlayer through PlayerFixture. Each recording is opened for a key, and the tests
 * check the Playback reports, the failures, the "ui" log lines and what the device was given. When
 * another key's recording is opened, the player keeps where the left key stood and reopens from
 * there on resume. A stop, a finished play or a failed open forgets that place. The last test runs
 * over device rates.
 */
#include "kelvane/plugins/kelvane/playback/recording_player.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    // Only the opening report exists: a recording standing still makes no playhead reports.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].playing);
    EXPECT_FALSE(seen[0].finished);
    EXPECT_EQ(seen[0].positionMs, 0u);
    EXPECT_EQ(seen[0].durationMs, 2000u);
    EXPECT_EQ(seen[0].key, "A");
    // The device was never given a source, so opening alone starts no audio.
    EXPECT_TRUE(device.givenRates().empty());

    player.resumePlaying("A");
    // This needs at least the opening, the resume and one playhead report with a moved position.
    ASSERT_TRUE(waitForReports([](const auto& r) { return r.size() >= 3 && r.back().positionMs > 0; }));
    seen = reportsSoFar();
    EXPECT_TRUE(seen[1].playing);
    EXPECT_EQ(seen[1].key, "A");
    EXPECT_TRUE(device.playing());
}

TEST_F(RecordingPlayerTest, PlaysToTheEndAndIsRememberedAtTheBeginning) {
    // The first recording is remembered at 1.5 s without being open, then played from there.
    player.playRecording(first, false, "A");
    // Opening B leaves A, so A is not open when the seek arrives and 1500 ms is stored for it.
    player.playRecording(second, false, "B");
    player.seekPlayback(1500, "A");
    player.resumePlaying("A");
    ASSERT_TRUE(waitForReports(lastIsFinished));
    EXPECT_EQ(lines.count(LogLevel::info, "the player goes to A, from B"), 1u);
    EXPECT_EQ(lines.count(LogLevel::info, "opened for playback: first.mp3, 2000 ms, for A, from 1500 ms, playing"),
              1u);

    const auto seen = reportsSoFar();
    const auto& last = seen.back();
    EXPECT_FALSE(last.playing);
    // The finished report stands at position 0, the beginning rather than the end.
    EXPECT_EQ(last.positionMs, 0u);
    EXPECT_EQ(last.durationMs, 2000u);
    EXPECT_EQ(last.key, "A");
    EXPECT_FALSE(device.playing());
    std::size_t whilePlaying = 0;
    // Skipping the two openings and the finished report, every report between them is playing from
    // 1500 ms onward.
    for (std::size_t i = 2; i + 1 < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].playing);
        EXPECT_FALSE(seen[i].finished);
        EXPECT_GE(seen[i].positionMs, 1500u);
        ++whilePlaying;
    }
    EXPECT_GE(whilePlaying, 1u);

    // Once it is closed, coming back to it starts at the beginning.
    loop.post([this] { player.stopHere(); });
    player.resumePlaying("A");
    drain();
    EXPECT_EQ(lines.count(LogLevel::info, "the player goes to A, from nobody"), 1u);
    // The line has no "from" part, because a recording opened at its beginning names no position.
    EXPECT_EQ(lines.count(LogLevel::info, "opened for playback: first.mp3, 2000 ms, for A, playing"), 1u);
}

TEST_F(RecordingPlayerTest, SwitchingRecordingsKeepsWhereTheFirstStood) {
    player.playRecording(first, true, "A");
    ASSERT_TRUE(waitForReports([](const auto& r) { return !r.empty() && r.back().positionMs > 0; }));
    player.pausePlaying("A");
    player.seekPlayback(700, "A");
    // A is paused and moved to 700 ms before B is opened, so 700 ms is what A keeps.
    player.playRecording(second, true, "B");
    ASSERT_TRUE(waitForReports(
        [](const auto& r) { return !r.empty() && r.back().key == "B" && r.back().playing && r.back().positionMs > 0; }));
    // Paused, so it cannot reach its end before it is left.
    player.pausePlaying("B");

    // Resuming A leaves B, keeping B's place, and reopens A from 700 ms.
    player.resumePlaying("A");
    ASSERT_TRUE(waitForReports([](const auto& r) { return !r.empty() && r.back().key == "A" && r.back().playing; }));
    EXPECT_EQ(lines.count(LogLevel::info, "the player goes to A, from B"), 1u);
    EXPECT_EQ(lines.count(LogLevel::info, "opened for playback: first.mp3, 2000 ms, for A, from 700 ms, playing"), 1u);
    EXPECT_GE(reportsSoFar().back().positionMs, 700u);

    // And back again to where the second one was when it was left.
    player.pausePlaying("A");
    player.resumePlaying("B");
    drain();
    EXPECT_EQ(lines.count(LogLevel::info, "the player goes to B, from A"), 1u);
    // B's kept position depends on timing, so only the prefix of the line is matched.
    EXPECT_EQ(lines.countStartingWith("opened for playback: second.mp3, 2000 ms, for B, from "), 1u);
}

TEST_F(RecordingPlayerTest, SeekingWhilePausedMovesWithoutPlaying) {
    player.playRecording(first, true, "A");
    ASSERT_TRUE(waitForReports([](const auto& r) { return !r.empty() && r.back().positionMs > 0; }));
    player.pausePlaying("A");
    drain();
    auto seen = reportsSoFar();
    EXPECT_FALSE(seen.back().playing);
    EXPECT_FALSE(device.playing());

    // Clearing the reports leaves only what the seek itself produces.
    forgetReports();
    player.seekPlayback(1200, "A");
    // 150 ms allows many device pulls, yet a paused seek must still give a single report and no
    // device source.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    drain();
    seen = reportsSoFar();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].playing);
    EXPECT_EQ(seen[0].positionMs, 1200u);
    EXPECT_FALSE(device.playing());

    // Seeking while playing goes on playing from there.
    player.resumePlaying("A");
    player.seekPlayback(300, "A");
    drain();
    // Index 0 is the paused seek's report at 1200 ms, which the search below skips.
    seen = reportsSoFar();
    // Before the seek it plays on from 1.2 s, so an earlier place is the seek's.
    EXPECT_TRUE(std::any_of(seen.begin() + 1, seen.end(),
                            [](const auto& r) { return r.playing && r.positionMs >= 300 && r.positionMs < 1200; }));
    // From 300 ms at ten times speed the recording may already have reached its end, and that case
    // passes too.
    EXPECT_TRUE(device.playing() || lastIsFinished(seen));
}

TEST_F(RecordingPlayerTest, KeysThatAreNotOpenOnlyLeaveALine) {
    // An empty key appears as "nobody" in the log lines.
    player.pausePlaying("");
    player.pausePlaying("A");
    player.resumePlaying("A");
    player.resumePlaying("");
    drain();
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to pause for nobody"), 1u);
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to pause for A"), 1u);
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to play yet for A"), 1u);
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to play yet for nobody"), 1u);
    EXPECT_TRUE(reportsSoFar().empty());
}

TEST_F(RecordingPlayerTest, StoppingAnotherKeyForgetsItAndPlaysOn) {
    player.playRecording(second, false, "B");
    player.playRecording(first, true, "A");
    // Stopping B, which is not the open key, forgets B's stored place while A goes on.
    player.stopPlaying("B");
    player.resumePlaying("B");
    // The second one's opening, the first one's, then the playhead's on the first one.
    ASSERT_TRUE(waitForReports([](const auto& r) { return r.size() >= 3; }));
    drain();
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to play yet for B"), 1u);
    const auto seen = reportsSoFar();
    // Index 0 is B's opening, and every later report belongs to A.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].key, "A");

    player.stopPlaying("A");
    // A closed player reports an empty key with zero position and duration.
    ASSERT_TRUE(waitForReports([](const auto& r) { return r.back().key.empty(); }));
    const auto closed = reportsSoFar().back();
    EXPECT_FALSE(closed.playing);
    EXPECT_EQ(closed.positionMs, 0u);
    EXPECT_EQ(closed.durationMs, 0u);
    EXPECT_FALSE(device.playing());
    player.resumePlaying("A");
    drain();
    EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to play yet for A"), 1u);
}

TEST_F(RecordingPlayerTest, ARecordingThatWillNotOpenIsReportedAndForgotten) {
    const auto missing = folder / "missing.mp3";
    const auto notAudio = folder / "notes.mp3";
    writeText(notAudio, "these are notes, not sound\n");
    struct Case {
        std::string key;
        std::filesystem::path file;
        bool remembered;  // opened through a remembered entry rather than directly
    };
    // A speed for a key never opened remembers it with no file.
    player.setPlaybackSpeed(1.5, "never");
    // The remembered case has an empty path, so its warning ends right after the colon and its
    // failure carries an empty path.
    const Case cases[] = {{"missing", missing, false}, {"notes", notAudio, false}, {"never", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each round first opens A playing, so the failed open must also close what was playing.
        player.playRecording(first, true, "A");
        if (c.remembered)
            player.resumePlaying(c.key);
        else
            player.playRecording(c.file, true, c.key);
        drain();
        EXPECT_EQ(lines.count(LogLevel::warning, "the recording would not open: " + c.file.string()), 1u);
        const auto last = reportsSoFar().back();
        EXPECT_FALSE(last.playing);
        EXPECT_EQ(last.durationMs, 0u);
        EXPECT_TRUE(last.key.empty());
        ASSERT_FALSE(failuresSoFar().empty());
        EXPECT_EQ(failuresSoFar().back(), c.file);
        EXPECT_FALSE(device.playing());
        // What stood where for the key is forgotten.
        player.resumePlaying(c.key);
        drain();
        // Each key is distinct, so exactly one such line exists per round.
        EXPECT_EQ(lines.count(LogLevel::debug, "nothing is open to play yet for " + c.key), 1u);
    }
    EXPECT_EQ(failuresSoFar().size(), 3u);
}

struct RateCase {
    std::uint32_t device;
    std::uint32_t stream;
};

class RecordingPlayerRateTest : public PlayerFixture, public ::testing::WithParamInterface<RateCase> {
protected:
    // The device rate is taken from the parameter before the fixture builds its device.
    RecordingPlayerRateTest() : PlayerFixture(GetParam().device) {}
};

TEST_P(RecordingPlayerRateTest, StreamFollowsTheDeviceRate) {
    player.playRecording(first, true, "A");
    drain();
    EXPECT_EQ(device.givenRates(), std::vector<std::uint32_t>{GetParam().stream});
}

// A device rate of 0 gives a stream at the file's 16000 Hz, while 8000 and 48000 give a stream at
// the device's own rate.
INSTANTIATE_TEST_SUITE_P(Rates, RecordingPlayerRateTest,
                         ::testing::Values(RateCase{0, 16000}, RateCase{8000, 8000}, RateCase{48000, 48000}));

}  // namespace
}  // namespace kelvane::plugins::kelvane
