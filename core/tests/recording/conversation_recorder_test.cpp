/*
 * Tests ConversationRecorder, which drains a RecordingFeed's near and far rings, plus a ring per
 * leg for stems, into encoders named by stem: the main file has the empty name, with near as its
 * first channel and far as its second. Every sample is stamped by its position on the producer's
 * clock through sampleAt, so a test can check that a stretch of output is exactly the producer's
 * audio from a given clock position, or silence. Each test starts the recorder, writes frames the
 * way a clock thread would, and then calls stop() and checks the RecordingOutcome it returns
 * (duration, gap samples, stems) against the fake encoders' tapes. Draining runs while the
 * producer keeps writing: elapsed() grows before stop() is called.
 */
#include "kelvane/core/recording/conversation_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "line_catcher.h"
#include "recording/fake_encoder.h"
#include "ring_samples.h"

namespace kelvane::core {
namespace {

using testing::FakeEncoders;
using testing::sampleAt;
using Samples = std::vector<std::int16_t>;

// At 16 kHz, a 320-sample frame is 20 ms, so one second is 50 frames.
constexpr std::uint32_t kRate = 16000;
constexpr std::uint32_t kFrame = 320;

// Samples whose values say where on the producer's clock they were written.
Samples stamped(std::uint64_t from, std::uint64_t count) {
    Samples out(count);
    for (std::uint64_t i = 0; i < count; ++i) out[i] = sampleAt(from + i);
    return out;
}

// Writes one frame by default; a larger count produces the overlong writes that the gap tests
// need.
void put(RecordingRing& ring, std::uint64_t at, std::uint64_t count = kFrame) {
    const Samples samples = stamped(at, count);
    ring.write(at, samples.data(), samples.size());
}

bool silent(const Samples& samples, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (samples[i] != 0) return false;
    return true;
}

// Whether `samples` from index `at` on are the producer's audio from clock `from` on.
bool holds(const Samples& samples, std::size_t at, std::uint64_t from, std::size_t count) {
    // A tape that is too short counts as not holding the audio, so the check fails instead of
    // reading past the end of the tape.
    if (at + count > samples.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (samples[at + i] != sampleAt(from + i)) return false;
    return true;
}

class ConversationRecorderTest : public ::testing::Test {
protected:
    void SetUp() override { Logger::instance().setSink(log); }
    void TearDown() override {
        recorder.reset();
        Logger::instance().setSink(nullptr);
    }

    void startRecorder() {
        recorder = std::make_unique<ConversationRecorder>(
            feed, [this](const std::string& name) { return encoders.make(name); });
        ASSERT_EQ(recorder->start(), EncoderStatus::ok);
    }

    // Both sides from `from` to `to` on the producer's clock, frame by frame, as one clock thread writes them.
    void talk(std::uint64_t from, std::uint64_t to, bool nearSide = true, bool farSide = true) {
        for (std::uint64_t at = from; at < to; at += kFrame) {
            if (nearSide) put(feed.nearSide(), at);
            if (farSide) put(feed.farSide(), at);
        }
    }

    const testing::Tape& main() { return *encoders.tapes.at(""); }

    std::shared_ptr<testing::LineCatcher> log = std::make_shared<testing::LineCatcher>();
    RecordingFeed feed{kRate, kFrame};
    FakeEncoders encoders;
    std::unique_ptr<ConversationRecorder> recorder;
};

TEST_F(ConversationRecorderTest, SilenceFromBothSidesMakesAnEmptyFinishedFile) {
    RecordingFeed unused{kRate, kFrame};
    // This recorder has no encoder factory: stop() before any start gives an empty outcome, and
    // start() reports unwritable.
    ConversationRecorder idle(unused, nullptr);
    EXPECT_EQ(idle.stop(), RecordingOutcome{});
    EXPECT_EQ(idle.start(), EncoderStatus::unwritable);

    startRecorder();
    const RecordingOutcome outcome = recorder->stop();
    EXPECT_EQ(outcome, RecordingOutcome{});
    // A second stop() gives back the same outcome and does not finish the file a second time.
    EXPECT_EQ(recorder->stop(), outcome);
    EXPECT_EQ(main().finishes, 1);
    EXPECT_TRUE(main().first.empty());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(ConversationRecorderTest, TheTimelineStartsAtTheFirstSampleOfEitherSide) {
    startRecorder();
    // The far side from clock 1000, the near side two seconds later.
    for (std::uint64_t at = 1000; at < 1000 + 3 * kRate; at += kFrame) {
        put(feed.farSide(), at);
        if (at >= 1000 + 2 * kRate) put(feed.nearSide(), at);
    }
    const RecordingOutcome outcome = recorder->stop();
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_EQ(outcome.durationMs, 3000u);
    EXPECT_EQ(recorder->elapsed().count(), 3000);
    EXPECT_FALSE(outcome.hasGaps());
    EXPECT_TRUE(silent(main().first, 0, 2 * kRate));
    EXPECT_TRUE(holds(main().first, 2 * kRate, 1000 + 2 * kRate, kRate));
    EXPECT_TRUE(holds(main().second, 0, 1000, 3 * kRate));
}

TEST_F(ConversationRecorderTest, OnlyTheFarSideLeavesTheNearChannelSilent) {
    startRecorder();
    talk(500, 500 + kRate, false, true);
    const RecordingOutcome outcome = recorder->stop();
    EXPECT_EQ(outcome.durationMs, 1000u);
    EXPECT_TRUE(silent(main().first, 0, kRate));
    EXPECT_TRUE(holds(main().second, 0, 500, kRate));
}

TEST_F(ConversationRecorderTest, KeepingNoAudioWritesSilenceAndAMutedEndIsLeftOut) {
    startRecorder();
    talk(0, kRate);
    recorder->keepAudio(false);  // at the near clock: one second
    feed.openStem("leg-1");
    for (std::uint64_t at = kRate; at < 2 * kRate; at += kFrame) {
        put(feed.nearSide(), at);
        put(feed.farSide(), at);
        put(feed.openStem("leg-1"), at);
    }
    recorder->keepAudio(true);
    for (std::uint64_t at = 2 * kRate; at < 3 * kRate; at += kFrame) {
        put(feed.nearSide(), at);
        put(feed.farSide(), at);
        put(feed.openStem("leg-1"), at);
    }
    // With both sides off from clock 3 s until the stop, the last second is trimmed rather than
    // written as silence, so the duration is 3000 ms and not 4000.
    recorder->keepFarSide(false);
    recorder->keepNearSide(false);
    talk(3 * kRate, 4 * kRate);  // muted to the end: not written
    const RecordingOutcome outcome = recorder->stop();

    EXPECT_EQ(outcome.durationMs, 3000u);
    for (const Samples* side : {&main().first, &main().second}) {
        EXPECT_TRUE(holds(*side, 0, 0, kRate));
        EXPECT_TRUE(silent(*side, kRate, 2 * kRate));
        EXPECT_TRUE(holds(*side, 2 * kRate, 2 * kRate, kRate));
    }
    ASSERT_EQ(outcome.stems.size(), 1u);
    EXPECT_EQ(outcome.stems[0].offsetMs, 1000u);
    const Samples& stem = encoders.tapes.at("leg-1")->first;
    EXPECT_TRUE(silent(stem, 0, kRate));  // opened while the far side was not kept
    EXPECT_TRUE(holds(stem, kRate, 2 * kRate, kRate));
}

TEST_F(ConversationRecorderTest, AStemIsPlacedWhereItBeganOnTheTimeline) {
    startRecorder();
    // The timeline starts at clock 100, and the stem's first sample comes 80000 samples later,
    // 5000 ms into it.
    talk(100, 100 + 5 * kRate);
    for (std::uint64_t at = 100 + 5 * kRate; at < 100 + 7 * kRate; at += kFrame) {
        put(feed.nearSide(), at);
        put(feed.farSide(), at);
        put(feed.openStem("leg-2"), at);
    }
    const RecordingOutcome outcome = recorder->stop();
    ASSERT_EQ(outcome.stems.size(), 1u);
    const StemOutcome& stem = outcome.stems[0];
    EXPECT_EQ(stem.name, "leg-2");
    EXPECT_EQ(stem.offsetMs, 5000u);
    EXPECT_EQ(stem.durationMs, 2000u);
    EXPECT_EQ(stem.status, EncoderStatus::ok);
    // One channel of 16-bit samples for 2 s at 16 kHz makes 64000 bytes, and the stem's first
    // second-channel block holds no samples.
    EXPECT_EQ(stem.bytes, 2u * 2 * kRate);
    EXPECT_TRUE(holds(encoders.tapes.at("leg-2")->first, 0, 100 + 5 * kRate, 2 * kRate));
    EXPECT_EQ(encoders.tapes.at("leg-2")->secondBlocks.front(), 0u);
}

TEST_F(ConversationRecorderTest, LostAudioIsReportedAsGaps) {
    // The encoder for leg-3 refuses to open, so that stem is never drained.
    encoders.refused = {"leg-3"};
    startRecorder();
    talk(0, kRate / 2);
    // 960 samples (3 frames) written as one piece.
    put(feed.nearSide(), kRate / 2, 3 * kFrame);  // too long for a frame: lost on reading
    // A stem whose file would not open is never read: its ring overflows.
    RecordingRing& refused = feed.openStem("leg-3");
    // 40 s of frames overflow the ring that nothing drains. Its dropped() count is added to the
    // 960 samples from the overlong write to give gapSamples.
    for (std::uint64_t at = 0; at < 40 * kRate; at += kFrame) put(refused, at);
    const RecordingOutcome outcome = recorder->stop();

    EXPECT_TRUE(outcome.stems.empty());
    EXPECT_GT(refused.dropped(), 0u);
    EXPECT_EQ(outcome.gapSamples, 3 * kFrame + refused.dropped());
    const auto noStem = log->find("no stem for this leg: the file would not open");
    ASSERT_TRUE(noStem);
    EXPECT_EQ(noStem->attributes, (std::vector<std::pair<std::string, std::string>>{{"call", "leg-3"}}));
    EXPECT_TRUE(log->find("the recording has gaps in it: " + std::to_string(outcome.gapSamples) + " samples"));
}

TEST_F(ConversationRecorderTest, AnOverlongFrameCountsItsSamples) {
    startRecorder();
    talk(0, kRate / 2);
    // A 960-sample write where a 320-sample frame is expected is lost whole and counted as a
    // 960-sample gap. Talk then resumes right after it on the clock.
    put(feed.farSide(), kRate / 2, 3 * kFrame);
    talk(kRate / 2 + 3 * kFrame, kRate);
    const RecordingOutcome outcome = recorder->stop();
    EXPECT_EQ(outcome.gapSamples, 960u);
    EXPECT_TRUE(outcome.hasGaps());
    const auto line = log->find("the recording has gaps in it: 960 samples");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::warning);
    EXPECT_EQ(line->source, "recording");
}

TEST_F(ConversationRecorderTest, AJumpInTheProducersClockIsAGapNotTenMinutesOfSilence) {
    startRecorder();
    // 600 s of clock, which is 9,600,000 samples.
    const std::uint64_t jump = 600 * kRate;
    talk(0, kRate);
    // A producer in real time comes back after the drain has written the first second but its hold-back.
    while (recorder->elapsed() < std::chrono::milliseconds(900))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    talk(kRate + jump, 2 * kRate + jump);
    const RecordingOutcome outcome = recorder->stop();
    // The jump is seen within a drain's hold-back of where it happened.
    EXPECT_NEAR(double(outcome.durationMs), 2000, 100);
    // Up to 1600 samples (100 ms) of the jump may be written as audio instead of counted as gap,
    // but written samples plus gap samples must still add up to the whole span, 32000 plus the
    // jump.
    EXPECT_GE(outcome.gapSamples, jump - kRate / 10);
    EXPECT_LE(outcome.gapSamples, jump);
    EXPECT_EQ(outcome.durationMs * kRate / 1000 + outcome.gapSamples, 2 * kRate + jump);
    EXPECT_TRUE(holds(main().first, 0, 0, kRate));
    EXPECT_TRUE(log->find("the recording has gaps in it: " + std::to_string(outcome.gapSamples) + " samples"));
}

TEST_F(ConversationRecorderTest, AFailingEncoderEndsTheRecordingEarly) {
    startRecorder();
    // A failing write on the main tape stops the recording with status failed, and the file is
    // still finished once.
    encoders.tapes.at("")->failWrite = 0;
    talk(0, kRate);
    const RecordingOutcome outcome = recorder->stop();
    EXPECT_EQ(outcome.status, EncoderStatus::failed);
    EXPECT_EQ(main().finishes, 1);
    EXPECT_TRUE(log->find("the recording stopped early: failed"));
}

TEST_F(ConversationRecorderTest, ARecorderCanRecordAgainAfterStopping) {
    startRecorder();
    talk(0, kRate);
    EXPECT_EQ(recorder->stop().durationMs, 1000u);
    ASSERT_EQ(recorder->start(), EncoderStatus::ok);
    // Calling start() on a recorder that is already running returns ok.
    EXPECT_EQ(recorder->start(), EncoderStatus::ok);  // already running
    // The second run gets a fresh main encoder, whose tape starts with the audio at clock 7 s and
    // has no silence for the time between the runs.
    talk(7 * kRate, 7 * kRate + kRate / 2);
    EXPECT_EQ(recorder->stop().durationMs, 500u);
    EXPECT_TRUE(holds(main().first, 0, 7 * kRate, kRate / 2));
}

}  // namespace
}  // namespace kelvane::core
