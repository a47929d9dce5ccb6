/*
 * Tests how TimelineWriter lays audio pieces from one or two channels onto a timeline of sample
 * positions and hands it to an encoder in blocks. offer places samples at a position, mute marks
 * stretches to be written as silence, advance writes everything up to a position with zeros in the
 * gaps, and finish writes what is still held. FakeEncoder records each block on a shared Tape, and
 * the tests compare against that. written and skipped count the samples put out and the samples
 * jumped over.
 */
#include "kelvane/core/recording/timeline_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "line_catcher.h"
#include "recording/fake_encoder.h"
#include "ring_samples.h"

namespace kelvane::core {
namespace {

using testing::counting;
using testing::FakeEncoder;
using testing::Tape;

using TimelineWriterSamples = std::vector<std::int16_t>;

TimelineWriterSamples zeros(std::size_t n) {
    return TimelineWriterSamples(n, 0);
}

TimelineWriterSamples timelineWriterJoin(const TimelineWriterSamples& a, const TimelineWriterSamples& b) {
    TimelineWriterSamples out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

class TimelineWriterTest : public ::testing::Test {
protected:
    // One tape serves every writer made in a test, so its lists gather the blocks of all of them.
    std::shared_ptr<Tape> tape = std::make_shared<Tape>();
    FakeEncoder encoder{tape};
};

TEST_F(TimelineWriterTest, ChannelCountIsClampedToOneOrTwo) {
    // A channel count of 0 is raised to 1. The third argument is the timeline position writing
    // starts from, as the tests starting at 100 and 50 show.
    TimelineWriter none(0, encoder, 0);
    none.offer(1, 0, counting(10, 1));  // no second channel: ignored
    none.advance(10);
    EXPECT_EQ(tape->first, zeros(10));
    // The one-channel writer still hands the encoder a second channel, as an empty block.
    EXPECT_EQ(tape->secondBlocks, (std::vector<std::size_t>{0}));

    TimelineWriter three(3, encoder, 0);
    three.offer(2, 0, counting(10, 1));  // ignored
    three.offer(1, 0, counting(10, 1));
    three.advance(10);
    // The entry 0 comes from the first writer. This one gives a second channel of 10 samples, so 3
    // became 2.
    EXPECT_EQ(tape->secondBlocks, (std::vector<std::size_t>{0, 10}));
    EXPECT_EQ(tape->second, counting(10, 1));
}

TEST_F(TimelineWriterTest, PiecesLandAtTheirPlacesWithSilenceAround) {
    TimelineWriter writer(2, encoder, 0);
    writer.offer(1, 0, counting(480, 1));  // only the far side
    writer.offer(0, 1000, counting(320, 5));
    // Positions 1100 to 1119 take the new samples, over those the offer at 1000 put there.
    writer.offer(0, 1100, counting(20, 900));  // replaces what the earlier offer put there
    writer.offer(0, 500, TimelineWriterSamples{});           // empty: nothing
    // Advancing to 1320, the end of the latest piece, writes every held sample and answers ok.
    EXPECT_EQ(writer.advance(1320), EncoderStatus::ok);

    TimelineWriterSamples nearSide = zeros(1000);
    TimelineWriterSamples piece = counting(320, 5);
    std::copy_n(counting(20, 900).begin(), 20, piece.begin() + 100);
    nearSide = timelineWriterJoin(nearSide, piece);
    EXPECT_EQ(tape->first, nearSide);
    EXPECT_EQ(tape->second, timelineWriterJoin(counting(480, 1), zeros(840)));
    EXPECT_EQ(writer.written(), 1320u);
}

TEST_F(TimelineWriterTest, LateAudioIsCutOrDropped) {
    TimelineWriter writer(1, encoder, 0);
    writer.advance(200);
    // With 200 already written, this offer loses its first 100 samples, and the rest starts at 200
    // with the value 101.
    writer.offer(0, 100, counting(320, 1));  // its first 100 samples come too late
    writer.offer(0, 0, counting(150, 1));    // all of it too late
    writer.advance(420);
    // Positions 200 to 419 hold the 220 samples left of the first offer.
    EXPECT_EQ(tape->first, timelineWriterJoin(zeros(200), counting(220, 101)));
}

TEST_F(TimelineWriterTest, WritesAtMost16000SamplesAtATime) {
    TimelineWriter writer(2, encoder, 100);
    // Starting at 100, the 40000 samples go out in blocks of at most 16000: 16000, 16000, 8000,
    // alike on both channels.
    writer.advance(40100);
    EXPECT_EQ(tape->blocks, (std::vector<std::size_t>{16000, 16000, 8000}));
    EXPECT_EQ(tape->secondBlocks, (std::vector<std::size_t>{16000, 16000, 8000}));
    EXPECT_EQ(writer.written(), 40000u);
}

TEST_F(TimelineWriterTest, MutedStretchesAreSilence) {
    TimelineWriter writer(2, encoder, 0);
    // Channel 0 is silenced from 400 up to 700.
    writer.mute(0, 400, true);
    writer.mute(0, 700, false);
    writer.mute(1, 100, true);
    writer.mute(1, 50, false);  // lands on the last mark, at 100
    writer.offer(0, 0, counting(1000, 1));
    writer.offer(1, 0, counting(1000, 1));
    // The unmute at 50 was moved to 100, so channel 1 is muted and unmuted at the same place and
    // none of it is silenced.
    writer.advance(1000);
    TimelineWriterSamples nearSide = counting(1000, 1);
    std::fill(nearSide.begin() + 400, nearSide.begin() + 700, 0);
    EXPECT_EQ(tape->first, nearSide);
    EXPECT_EQ(tape->second, counting(1000, 1));
    // Only one channel was ever muted, so there is no point where every channel is.
    EXPECT_FALSE(writer.quietFrom());
}

TEST_F(TimelineWriterTest, QuietFromIsWhereEveryChannelIsMuted) {
    TimelineWriter writer(2, encoder, 0);
    writer.advance(800);
    writer.mute(0, 500, true);  // in the written past: placed at 800
    writer.mute(1, 900, true);
    // Quiet starts where the last channel went quiet: channel 0 at 800 and channel 1 at 900, so
    // 900.
    EXPECT_EQ(writer.quietFrom(), 900u);
    writer.mute(1, 1000, false);
    // Unmuting either channel ends the stretch where all are muted.
    EXPECT_FALSE(writer.quietFrom());

    TimelineWriter other(2, encoder, 0);
    other.mute(0, 300, true);
    other.mute(1, 500, true);
    EXPECT_EQ(other.quietFrom(), 500u);
    other.mute(0, 800, true);  // no change of state
    EXPECT_EQ(other.quietFrom(), 500u);
}

TEST_F(TimelineWriterTest, AudioInASettledMutedStretchIsNotHeld) {
    TimelineWriter writer(1, encoder, 0);
    writer.mute(0, 0, true);
    // Marks the timeline up to 1000 as settled. Within it, muted audio is not kept for a later
    // unmute.
    writer.settled(1000);
    writer.offer(0, 200, counting(320, 1));  // muted and settled: discarded
    writer.mute(0, 100, false);              // live again from 100, but the piece is gone
    writer.advance(1000);
    EXPECT_EQ(tape->first, zeros(1000));
}

TEST_F(TimelineWriterTest, AFailedWriteStopsWritingButNotTheTimeline) {
    // The tape is set to fail a write. After that the tape never gets a second block, yet the
    // timeline still moves, and written reaches 40000 − 50 from the start at 50.
    tape->failWrite = 0;
    TimelineWriter writer(2, encoder, 50);
    writer.offer(0, 50, counting(100, 1));
    EXPECT_EQ(writer.advance(150), EncoderStatus::failed);
    writer.offer(0, 200, counting(100, 1));
    EXPECT_EQ(writer.advance(40000), EncoderStatus::failed);
    EXPECT_EQ(writer.written(), 40000u - 50u);
    EXPECT_EQ(tape->blocks.size(), 1u);
    // finish still ends the encoder exactly once and keeps answering failed.
    EXPECT_EQ(writer.finish(), EncoderStatus::failed);
    EXPECT_EQ(tape->finishes, 1);
    EXPECT_EQ(tape->blocks.size(), 1u);
}

TEST_F(TimelineWriterTest, FinishWritesWhatIsHeldPaddedAlike) {
    TimelineWriter writer(2, encoder, 0);
    writer.offer(0, 0, counting(600, 1));
    writer.offer(1, 0, counting(200, 1));
    EXPECT_EQ(writer.finish(), EncoderStatus::ok);
    // Both channels go out as one block of 600, the longer piece, with channel 1 padded by 400
    // zeros.
    EXPECT_EQ(tape->blocks, (std::vector<std::size_t>{600}));
    EXPECT_EQ(tape->second, timelineWriterJoin(counting(200, 1), zeros(400)));
    EXPECT_EQ(tape->finishes, 1);
}

TEST_F(TimelineWriterTest, FinishLeavesOutTheFinalMutedStretch) {
    TimelineWriter writer(2, encoder, 0);
    writer.advance(900);
    writer.offer(0, 900, counting(1500, 1));
    // A mute with no channel given, from 1000. finish stops the output there, dropping the 1400
    // held samples beyond it.
    writer.mute(1000, true);
    writer.finish();
    EXPECT_EQ(writer.written(), 1000u);
    EXPECT_EQ(tape->first, timelineWriterJoin(zeros(900), counting(100, 1)));
}

TEST_F(TimelineWriterTest, AJumpFarAheadIsSkippedNotFilledWithSilence) {
    auto log = std::make_shared<testing::LineCatcher>();
    Logger::instance().setSink(log);
    // The fourth argument limits how far ahead a gap is filled with silence. Below, gaps of 4400
    // and 3800 are skipped and one of 500 is filled.
    TimelineWriter writer(2, encoder, 0, 1000);
    writer.offer(0, 0, counting(300, 1));
    writer.offer(1, 500, counting(100, 1));
    writer.offer(0, 5000, counting(200, 7));  // 5000 ahead of the timeline: a jump
    // The 600 held samples, channel 0 to 300 and channel 1 to 600, are written first. The timeline
    // then moves from 600 to 5000, skipping 4400 samples.
    EXPECT_EQ(writer.skipped(), 4400u);
    EXPECT_EQ(writer.written(), 600u);  // what was held before the jump
    writer.advance(5200);
    // The skipped stretch leaves no zeros: the piece at 5000 follows straight on from position
    // 600.
    EXPECT_EQ(tape->first, timelineWriterJoin(timelineWriterJoin(counting(300, 1), zeros(300)), counting(200, 7)));
    EXPECT_EQ(tape->second, timelineWriterJoin(timelineWriterJoin(zeros(500), counting(100, 1)), zeros(200)));

    writer.advance(9000);  // a clock jump with nothing held: skipped too
    // 9000 − 5200 = 3800 more samples skipped.
    EXPECT_EQ(writer.skipped(), 4400u + 3800u);
    EXPECT_EQ(writer.written(), 800u);
    writer.advance(9500);  // within reach: silence
    EXPECT_EQ(writer.written(), 1300u);
    // The sink is cleared before the checks so the catcher takes no further lines.
    Logger::instance().setSink(nullptr);

    // There is one warning per jump. The first carries the 4400 samples skipped.
    ASSERT_EQ(log->lines.size(), 2u);
    EXPECT_EQ(log->lines[0].level, LogLevel::warning);
    EXPECT_EQ(log->lines[0].source, "recording");
    EXPECT_EQ(log->lines[0].attributes, (std::vector<std::pair<std::string, std::string>>{{"samples", "4400"}}));
}

}  // namespace
}  // namespace kelvane::core
