/*
 * Exercises RealtimeRing, a ring of clocked 16-bit samples grouped into runs. A write that starts
 * where the last one ended extends the current run, and a clock gap opens a new run slot. A write
 * that does not fit in the samples or the run slots is dropped whole. The drop is added to lost(),
 * yet the clock still advances past it, and the drop is handed back once as the lost of the next
 * run read. Capacities round up to powers of two, and restart clears the clock, the start clock
 * and the losses.
 */
#include "kelvane/core/speech/realtime_ring.h"

#include <gtest/gtest.h>

#include "ring_samples.h"

#include <vector>

using namespace kelvane::core;
using kelvane::core::testing::counting;
using kelvane::core::testing::kUnsetClock;
using kelvane::core::testing::writeAll;

namespace {

// Samples until the ring stops accepting single-sample runs or single samples, whichever binds.
std::uint64_t realtimeRingAccepted(RealtimeRing& ring, std::uint64_t clockStep) {
    // Writes single samples until the first drop and returns how many were taken before it. A step
    // of 1 keeps every sample in one run, so only sample room binds. A step of 2 makes each sample
    // its own run, so the smaller of the two capacities binds.
    const std::int16_t one = 1;
    std::uint64_t n = 0;
    while (ring.lost() == 0) ring.write(n++ * clockStep, &one, 1);
    return n - 1;
}

}  // namespace

TEST(RealtimeRing, CapacitiesAreRoundedUpToPowersOfTwo) {
    struct Case {
        std::uint64_t samples, frames;
        std::uint64_t sampleSlots, runSlots;
    } const cases[] = {{64000, 64, 65536, 64}, {0, 0, 1, 1}, {1, 1, 1, 1}, {3, 3, 4, 4}};
    for (const Case& c : cases) {
        RealtimeRing touching(c.samples, c.frames);
        EXPECT_EQ(realtimeRingAccepted(touching, 1), c.sampleSlots) << c.samples;
        RealtimeRing apart(c.samples, c.frames);
        EXPECT_EQ(realtimeRingAccepted(apart, 2), std::min(c.sampleSlots, c.runSlots)) << c.frames;
    }
    EXPECT_EQ(RealtimeRing::roomFor(16000, 4), 64000u);
    // 4000000000 × 4 does not fit in 32 bits, so this checks that roomFor multiplies in 64 bits.
    EXPECT_EQ(RealtimeRing::roomFor(4000000000u, 4), 16000000000u);
}

TEST(RealtimeRing, TouchingWritesFormOneRunAndAGapStartsAnother) {
    RealtimeRing ring(1024, 8);
    writeAll(ring, 0, counting(160, 0));
    writeAll(ring, 160, counting(160, 160));
    writeAll(ring, 400, counting(160, 400));

    std::vector<std::int16_t> into(1024);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.clock, 0u);
    EXPECT_EQ(frame.count, 320u);
    EXPECT_EQ(std::vector<std::int16_t>(into.begin(), into.begin() + 320), counting(320, 0));
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.clock, 400u);
    EXPECT_EQ(frame.count, 160u);
    EXPECT_EQ(into[0], 400);
    // clock() is the end of the latest write: 400 + 160.
    EXPECT_EQ(ring.clock(), 560u);
    EXPECT_EQ(ring.begins(), 0u);
}

TEST(RealtimeRing, ReadsHandBackPiecesOfARunWithTheirClocks) {
    RealtimeRing ring(1024, 8);
    writeAll(ring, 1000, counting(250, 0));
    std::vector<std::int16_t> into(100);
    RealtimeRing::Frame frame;
    std::uint64_t clocks[3] = {};
    std::uint64_t counts[3] = {};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ring.read(frame, into));
        clocks[i] = frame.clock;
        counts[i] = frame.count;
    }
    // A 100-sample buffer splits the 250-sample run into 100, 100 and 50. The third piece starts
    // 200 samples in at clock 1200 and holds the value 200.
    EXPECT_EQ(clocks[2], 1200u);
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 250u);
    EXPECT_EQ(counts[2], 50u);
    EXPECT_EQ(into[0], 200);
    // An empty destination reads nothing and reports false.
    EXPECT_FALSE(ring.read(frame, std::span<std::int16_t>()));
}

TEST(RealtimeRing, DroppedSamplesAreReportedOnceWithTheNextRun) {
    RealtimeRing ring(256, 8);
    writeAll(ring, 0, counting(200, 0));
    // 200 stored plus 100 new exceeds 256 samples.
    writeAll(ring, 200, counting(100, 200));  // no room: dropped whole
    EXPECT_EQ(ring.lost(), 100u);
    EXPECT_EQ(ring.waiting(), 200u);
    // The clock still moves past the dropped write, so the next write at 300 opens a new run
    // rather than touching the first.
    EXPECT_EQ(ring.clock(), 300u);

    std::vector<std::int16_t> into(150);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.lost, 0u);
    writeAll(ring, 300, counting(100, 300));
    // The loss is not attached to the remainder of the run that came before it.
    ASSERT_TRUE(ring.read(frame, into));  // the rest of the first run
    EXPECT_EQ(frame.count, 50u);
    EXPECT_EQ(frame.lost, 0u);

    // The new run's first piece carries the 100 lost samples, and its second piece carries none.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> want = {{300, 100}, {350, 0}};
    into.resize(50);
    for (const auto& [clock, lost] : want) {
        ASSERT_TRUE(ring.read(frame, into));
        EXPECT_EQ(frame.clock, clock);
        EXPECT_EQ(frame.lost, lost);
        EXPECT_EQ(into[0], std::int16_t(clock));
    }
}

TEST(RealtimeRing, AFullRunTableDropsANewRunButNotAnExtension) {
    RealtimeRing ring(1024, 2);
    writeAll(ring, 0, counting(10, 0));
    writeAll(ring, 20, counting(10, 20));
    writeAll(ring, 40, counting(10, 40));  // a third run: no slot left
    EXPECT_EQ(ring.lost(), 10u);
    // Samples 20 to 30 touch the end of the second run, so they need no run slot and are kept.
    writeAll(ring, 30, counting(10, 30));  // extends the second run
    EXPECT_EQ(ring.lost(), 10u);
    EXPECT_EQ(ring.waiting(), 30u);
}

TEST(RealtimeRing, TheLastRunIsNeverLeftUntilALaterOneExists) {
    RealtimeRing ring(1024, 4);
    std::vector<std::int16_t> into(1024);
    RealtimeRing::Frame frame;
    writeAll(ring, 0, counting(100, 0));
    ASSERT_TRUE(ring.read(frame, into));
    // The only run stays open after being read empty, so a touching write can still extend it.
    EXPECT_FALSE(ring.read(frame, into));
    writeAll(ring, 100, counting(50, 100));  // still the same run
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.clock, 100u);
    EXPECT_EQ(frame.count, 50u);
    // A gap opens a later run, and the fully read earlier one is then left behind.
    writeAll(ring, 500, counting(10, 500));
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.clock, 500u);
    EXPECT_EQ(ring.waiting(), 0u);
}

TEST(RealtimeRing, AWriteWithoutSamplesMovesOnlyTheClockAndRestartForgetsAll) {
    RealtimeRing ring(64, 4);
    EXPECT_EQ(ring.begins(), kUnsetClock);
    // A null sample pointer with a count of 160 sets begins and moves the clock but stores
    // nothing.
    ring.write(320, nullptr, 160);
    EXPECT_EQ(ring.begins(), 320u);
    EXPECT_EQ(ring.clock(), 480u);
    EXPECT_EQ(ring.waiting(), 0u);
    // 100 samples exceed the 64-sample ring, so this write is dropped and adds to lost() before
    // the restart.
    writeAll(ring, 480, counting(100, 0));  // dropped
    ring.restart();
    EXPECT_EQ(ring.begins(), kUnsetClock);
    EXPECT_EQ(ring.clock(), 0u);
    EXPECT_EQ(ring.lost(), 0u);
    writeAll(ring, 7, counting(40, 0));
    std::vector<std::int16_t> into(64);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.clock, 7u);
    EXPECT_EQ(frame.count, 40u);
    // The drop from before the restart is not reported with this run.
    EXPECT_EQ(frame.lost, 0u);
}
