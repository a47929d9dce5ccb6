#include <gtest/gtest.h>

#include "kelvane/capture/capture/fake_capture.h"
#include "kelvane/capture/session/capture_session.h"
#include "recording/fake_encoder.h"
#include "support/log_lines.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using CaptureSessionClock = std::chrono::steady_clock;
using core::EncoderStatus;
using core::LogLevel;

std::vector<std::int16_t> block(std::int16_t value, std::size_t samples = 320) {
    return std::vector<std::int16_t>(samples, value);
}

class CaptureSessionTest : public ::testing::Test {
protected:
    void deliver(Side side, std::int16_t value, CaptureSessionClock::time_point at, std::size_t samples = 320) {
        const auto samplesOf = block(value, samples);
        capture.deliver(side, samplesOf, at);
    }
    // Recorded with a fresh recorder each time; the main file's tape.
    std::shared_ptr<core::testing::Tape> mainTape() { return encoders.tapes[""]; }
    std::vector<std::int16_t> nearSide() { return mainTape()->first; }
    std::vector<std::int16_t> farSide() { return mainTape()->second; }

    CaptureRequest request;  // 16000 Hz, 320-sample blocks
    testing::LogLines log;
    FakeCapture capture;
    core::testing::FakeEncoders encoders;
    CaptureSession session{capture, [this](const std::string& name) { return encoders.make(name); }};
    const CaptureSessionClock::time_point t0 = CaptureSessionClock::now();
};

TEST_F(CaptureSessionTest, TheHeldRingKeepsAsManyBlocksAsTheHoldHolds) {
    struct Case {
        std::chrono::milliseconds hold;
        int delivered;
        std::size_t samples;
        int replayed;
    };
    // 15 s at 16000 Hz in 320-sample frames is 750 slots; blocks of 200 samples, 12.5 ms apart, still take one
    // slot each. A hold of 0 keeps one.
    for (const Case c : {Case{15s, 800, 200, 750}, Case{0ms, 3, 320, 1}}) {
        SCOPED_TRACE(c.hold.count());
        ASSERT_EQ(session.arm(request, c.hold), CaptureError::none);
        const auto step = std::chrono::microseconds(1'000'000 * c.samples / 16000);
        // Stamped well ahead of now, so the hold's age limit takes none of them however slowly the cases run.
        const auto base = CaptureSessionClock::now() + 60s;
        for (int i = 0; i < c.delivered; ++i)
            deliver(Side::near, static_cast<std::int16_t>(i + 1), base + i * step, c.samples);
        ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
        session.endRecording();
        const auto near = nearSide();
        ASSERT_EQ(near.size(), c.replayed * c.samples);
        EXPECT_EQ(near.front(), c.delivered - c.replayed + 1);
        EXPECT_EQ(near.back(), c.delivered);
        session.disarm();
    }
}

TEST_F(CaptureSessionTest, OnlyHeldAudioWithinTheHoldIsReplayedAndTheEarliestSideLeads) {
    ASSERT_EQ(session.arm(request, 1s), CaptureError::none);
    for (int i = 0; i < 20; ++i) deliver(Side::near, 1, t0 - 3s + i * 20ms);  // older than the hold
    // The far side starts 100 ms before the near side's recent blocks.
    for (int i = 0; i < 5; ++i) deliver(Side::far, 200, t0 + 1s + i * 20ms);
    for (int i = 0; i < 10; ++i) deliver(Side::near, 100, t0 + 1100ms + i * 20ms);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    session.endRecording();

    const auto near = nearSide();
    const auto far = farSide();
    ASSERT_EQ(near.size(), 1600u + 3200u);
    EXPECT_EQ(near, [] {
        auto expected = block(0, 1600);
        const auto voice = block(100, 3200);
        expected.insert(expected.end(), voice.begin(), voice.end());
        return expected;
    }());
    EXPECT_EQ(std::vector<std::int16_t>(far.begin(), far.begin() + 1600), block(200, 1600));
}

TEST_F(CaptureSessionTest, ASecondRecordingReplaysOnlyWhatWasHeardAfterTheFirst) {
    ASSERT_EQ(session.arm(request, 15s), CaptureError::none);
    for (int i = 0; i < 5; ++i) deliver(Side::near, 1, t0 + 1s + i * 20ms);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    session.endRecording();
    EXPECT_EQ(nearSide(), block(1, 1600));

    for (int i = 0; i < 3; ++i) deliver(Side::near, 2, t0 + 2s + i * 20ms);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    session.endRecording();
    EXPECT_EQ(nearSide(), block(2, 960));
}

TEST_F(CaptureSessionTest, LiveBlocksArePlacedByTheirTimeJitterWrittenOnLateShedEarlyAfterAGap) {
    capture.resolveTo("Desk Speakers", "Desk Microphone");
    ASSERT_EQ(session.arm(request, 0ms), CaptureError::none);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    for (int i = 0; i < 10; ++i) deliver(Side::near, static_cast<std::int16_t>(i + 1), t0 + i * 20ms);
    deliver(Side::near, 50, t0 + 150ms);  // 50 ms behind the written 200 ms: written right after
    deliver(Side::near, 70, t0 + 150ms);  // now 70 ms behind: shed
    deliver(Side::near, 99, t0 + 400ms);  // ahead: the gap stays silent
    session.endRecording();

    const auto near = nearSide();
    ASSERT_EQ(near.size(), 6400u + 320u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(near[i * 320], i + 1);
    EXPECT_EQ(std::vector<std::int16_t>(near.begin() + 3200, near.begin() + 3520), block(50));
    EXPECT_EQ(std::vector<std::int16_t>(near.begin() + 3520, near.begin() + 6400), block(0, 2880));
    EXPECT_EQ(std::vector<std::int16_t>(near.begin() + 6400, near.end()), block(99));
    // Every block here is below level 1.
    const auto line = log.last("this recording is silent on both sides");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->attributes.at("shed"), "1");
}

TEST_F(CaptureSessionTest, PeaksAreTheHighestLevelsSinceLastAsked) {
    ASSERT_EQ(session.arm(request, 1s), CaptureError::none);
    deliver(Side::near, 16384, t0);
    deliver(Side::near, 100, t0 + 20ms);
    deliver(Side::far, -32768, t0);
    const auto peaks = session.peaksSinceLastAsked();
    EXPECT_EQ(peaks.near, 127u);
    EXPECT_EQ(peaks.far, 255u);
    const auto again = session.peaksSinceLastAsked();
    EXPECT_EQ(again.near, 0u);
    EXPECT_EQ(again.far, 0u);
}

TEST_F(CaptureSessionTest, QuietTimeRunsFromTheLastLoudBlockAndDeliveryTimesPerSide) {
    EXPECT_EQ(session.quietFor(t0 + 1h), 0ms);
    EXPECT_EQ(session.sinceDelivery(Side::near, t0 + 1h), 0ms);
    ASSERT_EQ(session.arm(request, 1s), CaptureError::none);
    const auto begun = CaptureSessionClock::now();
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    EXPECT_EQ(session.quietFor(begun), 0ms);
    EXPECT_GT(session.quietFor(begun + 10s), 9s);

    deliver(Side::near, 1027, begun + 20s);  // level 7: not loud
    EXPECT_GT(session.quietFor(begun + 30s), 29s);
    deliver(Side::far, -1028, begun + 25s);  // level 8
    EXPECT_EQ(session.quietFor(begun + 30s), 5s);
    EXPECT_EQ(session.quietFor(begun + 24s), 0ms);

    EXPECT_EQ(session.sinceDelivery(Side::near, begun + 30s), 10s);
    EXPECT_EQ(session.sinceDelivery(Side::far, begun + 30s), 5s);
    EXPECT_EQ(session.sinceDelivery(Side::far, begun + 25s), 0ms);
}

TEST_F(CaptureSessionTest, TheEndOfARecordingIsLoggedAsWhatItHeard) {
    struct Case {
        std::int16_t near;
        std::int16_t far;
        LogLevel level;
        const char* message;
    };
    capture.resolveTo("Desk Speakers", "Desk Microphone");
    ASSERT_EQ(session.arm(request, 0ms), CaptureError::none);
    for (const Case c : {Case{16384, 32767, LogLevel::info, "the recording is finished"},
                         Case{16384, 0, LogLevel::warning, "this recording heard nothing from the machine's output"},
                         Case{0, 32767, LogLevel::warning, "this recording heard nothing from the microphone"},
                         Case{0, 0, LogLevel::warning, "this recording is silent on both sides"}}) {
        SCOPED_TRACE(c.message);
        ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
        deliver(Side::near, c.near, t0);
        deliver(Side::far, c.far, t0);
        session.endRecording();
        const auto line = log.last(c.message);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->level, c.level);
        EXPECT_EQ(line->attributes, (std::map<std::string, std::string>{{"near_peak", c.near ? "127" : "0"},
                                                                         {"far_peak", c.far ? "255" : "0"},
                                                                         {"shed", "0"},
                                                                         {"microphone", "Desk Microphone"},
                                                                         {"output", "Desk Speakers"}}));
    }
    // Not recording: the last outcome again, and no line.
    const auto lines = log.size();
    EXPECT_EQ(session.endRecording(), session.endRecording());
    EXPECT_EQ(log.size(), lines);
}

TEST_F(CaptureSessionTest, ArmingTwiceStartsOnceAndRecordingNeedsArmingAndOnlyOnce) {
    EXPECT_EQ(session.beginRecording(), EncoderStatus::failed);
    ASSERT_EQ(session.arm(request, 1s), CaptureError::none);
    EXPECT_EQ(session.arm(request, 1s), CaptureError::none);
    EXPECT_EQ(log.count(LogLevel::info, "listening to this machine"), 1u);
    EXPECT_TRUE(session.armed());
    EXPECT_FALSE(session.running());

    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    EXPECT_TRUE(session.running());
    EXPECT_EQ(session.beginRecording(), EncoderStatus::failed);

    session.disarm();
    EXPECT_FALSE(session.armed());
    EXPECT_FALSE(session.running());
    EXPECT_FALSE(capture.status().running);
    EXPECT_EQ(mainTape()->finishes, 1);
    EXPECT_TRUE(log.last("this recording is silent on both sides"));
}

TEST_F(CaptureSessionTest, WithoutPreRollRecordsAtOnceUntilStopped) {
    const auto started = session.start(request);
    EXPECT_EQ(started.encoderStatus, EncoderStatus::ok);
    EXPECT_EQ(started.captureError, CaptureError::none);
    EXPECT_TRUE(session.running());
    for (int i = 0; i < 5; ++i) {
        deliver(Side::near, 3000, t0 + i * 20ms);
        deliver(Side::far, 4000, t0 + i * 20ms);
    }
    const auto outcome = session.stop();
    EXPECT_FALSE(session.running());
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_EQ(outcome.durationMs, 100u);
    EXPECT_EQ(nearSide(), block(3000, 1600));
    EXPECT_EQ(farSide(), block(4000, 1600));
    EXPECT_EQ(session.stop(), outcome);
    EXPECT_FALSE(capture.status().running);
    // This mode neither measures nor holds.
    EXPECT_EQ(session.peaksSinceLastAsked().near, 0u);
    EXPECT_EQ(session.sinceDelivery(Side::near, t0 + 1s), 0ms);
}

TEST_F(CaptureSessionTest, ACaptureThatRefusesLeavesNothingRunning) {
    capture.refuseWith(CaptureError::refused);
    EXPECT_EQ(session.arm(request, 1s), CaptureError::refused);
    EXPECT_FALSE(session.armed());
    EXPECT_EQ(log.count(LogLevel::info, "listening to this machine"), 0u);
    EXPECT_EQ(session.beginRecording(), EncoderStatus::failed);

    const auto started = session.start(request);
    EXPECT_EQ(started.encoderStatus, EncoderStatus::ok);
    EXPECT_EQ(started.captureError, CaptureError::refused);
    EXPECT_FALSE(session.running());
    EXPECT_EQ(mainTape()->finishes, 1);
}

TEST_F(CaptureSessionTest, WithoutAMainFileNoRecordingBeginsAndHoldingGoesOn) {
    encoders.refused = {""};
    ASSERT_EQ(session.arm(request, 15s), CaptureError::none);
    deliver(Side::near, 5, t0 + 1s);
    EXPECT_EQ(session.beginRecording(), EncoderStatus::unwritable);
    EXPECT_FALSE(session.running());
    EXPECT_EQ(session.listenTo(), nullptr);
    EXPECT_EQ(session.elapsed(), 0ms);
    deliver(Side::near, 6, t0 + 1s + 20ms);

    encoders.refused.clear();
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    session.endRecording();
    auto expected = block(5);
    const auto then = block(6);
    expected.insert(expected.end(), then.begin(), then.end());
    EXPECT_EQ(nearSide(), expected);
}

TEST_F(CaptureSessionTest, ListeningHearsLiveBlocksButNotTheReplay) {
    EXPECT_EQ(session.listenTo(), nullptr);
    ASSERT_EQ(session.arm(request, 15s), CaptureError::none);
    deliver(Side::near, 1, t0 + 1s);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    core::RecordingFeed* feed = session.listenTo();
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(feed->listening());
    EXPECT_EQ(feed->nearListening()->waiting(), 0u);

    deliver(Side::near, 2, t0 + 1s + 20ms);
    deliver(Side::far, 3, t0 + 1s + 20ms, 160);
    EXPECT_EQ(feed->nearListening()->waiting(), 320u);
    EXPECT_EQ(feed->farListening()->waiting(), 160u);
    std::vector<std::int16_t> heard(320);
    core::RealtimeRing::Frame frame;
    ASSERT_TRUE(feed->nearListening()->read(frame, heard));
    EXPECT_EQ(frame.clock, 320u);  // on the recording's timeline, after the replayed block
    EXPECT_EQ(heard, block(2));

    session.endRecording();
    EXPECT_EQ(session.listenTo(), feed);
}

TEST_F(CaptureSessionTest, BlocksAreCopiedIntoTheDrawingUntilItIsTakenAway) {
    core::CallSignals signals(16000);
    session.drawInto(&signals);
    ASSERT_EQ(session.arm(request, 1s), CaptureError::none);
    deliver(Side::near, 1, t0);
    deliver(Side::far, 2, t0, 160);
    EXPECT_EQ(signals.local().ring().waiting(), 320u);
    EXPECT_EQ(signals.remote().ring().waiting(), 160u);

    session.drawInto(nullptr);
    deliver(Side::near, 1, t0 + 20ms);
    EXPECT_EQ(signals.local().ring().waiting(), 320u);
}

TEST_F(CaptureSessionTest, KeepAudioReachesTheRecorder) {
    ASSERT_EQ(session.arm(request, 0ms), CaptureError::none);
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    deliver(Side::near, 9, t0);
    session.keepAudio(false);
    deliver(Side::near, 9, t0 + 20ms);
    session.endRecording();
    EXPECT_EQ(nearSide(), block(9));
}

TEST(Endings, QuietGoesBeforeTheCeilingAndLimitsOfZeroNeverEnd) {
    struct Case {
        Endings endings;
        std::chrono::milliseconds elapsed;
        std::chrono::milliseconds quiet;
        Ending expected;
    };
    const Endings standard;
    const Endings off{0, 0, 0};
    const Endings negative{-1, -1, 5000};
    for (const Case c : {Case{standard, 28'800'000ms, 600'000ms, Ending::tooQuiet},
                         Case{standard, 28'800'000ms, 599'999ms, Ending::reachedCeiling},
                         Case{standard, 28'799'999ms, 599'999ms, Ending::goOn},
                         Case{off, 100'000'000ms, 100'000'000ms, Ending::goOn},
                         Case{negative, 100'000'000ms, 100'000'000ms, Ending::goOn}}) {
        EXPECT_EQ(endingFor(c.endings, c.elapsed, c.quiet), c.expected)
            << c.elapsed.count() << " ms, quiet " << c.quiet.count() << " ms";
    }
    EXPECT_EQ(standard.ceiling, 28'800'000);
    EXPECT_EQ(standard.quietLimit, 600'000);
    EXPECT_EQ(standard.stallLimit, 5'000);
}

}  // namespace
}  // namespace kelvane::capture
