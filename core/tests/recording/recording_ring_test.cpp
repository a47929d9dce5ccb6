/*
 * Tests RecordingRing, which stores int16 samples as timestamped frames in a sample store and a
 * table of frame slots, filled by write(timestamp, samples, count) and drained by read(frame,
 * into). The helpers counting and writeAll build runs of values and write each run as one frame. A
 * frame that does not fit is dropped whole, and its samples are added to dropped(). clock() still
 * advances by the frame's count, and begins() holds kUnsetClock until the first write.
 */
#include "kelvane/core/recording/recording_ring.h"

#include <gtest/gtest.h>

#include "ring_samples.h"

#include <stdexcept>
#include <vector>

using namespace kelvane::core;
using kelvane::core::testing::counting;
using kelvane::core::testing::kUnsetClock;
using kelvane::core::testing::writeAll;

TEST(RecordingRing, AWriteWithoutSamplesMovesOnlyTheClock) {
    RecordingRing ring(16, 4);
    EXPECT_EQ(ring.begins(), kUnsetClock);
    const std::int16_t one = 7;
    // A null sample pointer with a count of 160 stores nothing, but it still sets begins to 480
    // and moves the clock to 480 + 160 = 640.
    ring.write(480, nullptr, 160);
    EXPECT_EQ(ring.begins(), 480u);
    EXPECT_EQ(ring.clock(), 640u);
    // A count of zero changes nothing, even though a sample pointer is given.
    ring.write(640, &one, 0);
    EXPECT_EQ(ring.begins(), 480u);
    EXPECT_EQ(ring.clock(), 640u);
    EXPECT_EQ(ring.waiting(), 0u);
    EXPECT_EQ(ring.dropped(), 0u);

    std::vector<std::int16_t> into(16);
    RecordingRing::Frame frame;
    EXPECT_FALSE(ring.read(frame, into));
    EXPECT_EQ(ring.dropped(), 0u);
}

TEST(RecordingRing, AFullFrameTableDropsTheNewestFrameWhole) {
    RecordingRing ring(10, 3);  // 16 samples, 4 frame slots
    // Four two-sample frames at timestamps 0, 2, 4 and 6 take all four slots. The fifth frame at 8
    // has room in the store but no slot, so its 2 samples are dropped, while the clock reaches 8 +
    // 2 = 10.
    for (std::uint64_t i = 0; i < 4; ++i) writeAll(ring, i * 2, counting(2, std::int16_t(i * 2)));
    writeAll(ring, 8, counting(2, 8));
    EXPECT_EQ(ring.dropped(), 2u);
    EXPECT_EQ(ring.waiting(), 8u);
    EXPECT_EQ(ring.clock(), 10u);  // the clock moves even for a dropped frame

    std::vector<std::int16_t> into(16);
    RecordingRing::Frame frame;
    for (std::uint64_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(ring.read(frame, into));
        EXPECT_EQ(frame.timestamp, i * 2);
        EXPECT_EQ(frame.samples, 2u);
        EXPECT_EQ(into[0], std::int16_t(i * 2));
    }
    EXPECT_FALSE(ring.read(frame, into));
}

TEST(RecordingRing, AFrameOneSampleTooLongForTheStoreIsDroppedWhole) {
    RecordingRing ring(16, 16);
    writeAll(ring, 0, counting(10, 0));
    // 10 of the 16 samples are in use, so only 6 are free. A 7-sample frame is refused outright
    // rather than cut to 6.
    writeAll(ring, 10, counting(7, 10));  // 6 would fit
    EXPECT_EQ(ring.dropped(), 7u);
    EXPECT_EQ(ring.waiting(), 10u);
    // A 6-sample frame fits exactly, which brings waiting to 16 with the dropped count unchanged.
    writeAll(ring, 17, counting(6, 17));
    EXPECT_EQ(ring.dropped(), 7u);
    EXPECT_EQ(ring.waiting(), 16u);
}

TEST(RecordingRing, FramesWrapPastTheEndOfTheStoreAndReadBackInOrder) {
    RecordingRing ring(16, 8);
    std::vector<std::int16_t> into(16);
    RecordingRing::Frame frame;
    writeAll(ring, 100, counting(12, 0));
    // Reading the first frame frees samples 0..11, so the next frame must wrap from offset 12 back
    // to 0.
    ASSERT_TRUE(ring.read(frame, into));
    writeAll(ring, 112, counting(10, 12));  // stored at 12..15 and 0..5
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.timestamp, 112u);
    EXPECT_EQ(frame.samples, 10u);
    EXPECT_EQ(std::vector<std::int16_t>(into.begin(), into.begin() + 10), counting(10, 12));
    EXPECT_EQ(ring.waiting(), 0u);
}

TEST(RecordingRing, AFrameLongerThanTheSpanIsCountedAndTheNextStaysReadable) {
    RecordingRing ring(1024, 8);
    writeAll(ring, 0, counting(320, 0));
    writeAll(ring, 320, counting(160, 320));
    std::vector<std::int16_t> into(200);
    RecordingRing::Frame frame;
    // The 320-sample frame is larger than the 200-slot buffer. The read returns false, discards
    // that frame and adds its 320 samples to dropped, so the 160-sample frame behind it can still
    // be read.
    EXPECT_FALSE(ring.read(frame, into));
    EXPECT_EQ(ring.dropped(), 320u);
    EXPECT_EQ(ring.waiting(), 160u);
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.timestamp, 320u);
    EXPECT_EQ(into[0], 320);
}

TEST(RecordingRing, WaitingCountsSamplesNotFrames) {
    RecordingRing ring(1024, 8);
    writeAll(ring, 0, counting(320, 0));
    writeAll(ring, 320, counting(160, 0));
    std::vector<std::int16_t> into(320);
    RecordingRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(ring.waiting(), 160u);
}

TEST(RecordingRing, RestartEmptiesTheRingAndForgetsTheClock) {
    RecordingRing ring(16, 4);
    writeAll(ring, 50, counting(12, 0));
    writeAll(ring, 62, counting(12, 0));
    // restart also zeroes dropped and the clock, not just the stored frames.
    ring.restart();
    EXPECT_EQ(ring.waiting(), 0u);
    EXPECT_EQ(ring.dropped(), 0u);
    EXPECT_EQ(ring.clock(), 0u);
    EXPECT_EQ(ring.begins(), kUnsetClock);
    std::vector<std::int16_t> into(16);
    RecordingRing::Frame frame;
    EXPECT_FALSE(ring.read(frame, into));
    // After the restart, 16 samples fill the whole store in a single frame, and the first frame's
    // timestamp is 7.
    writeAll(ring, 7, counting(16, 1));
    ASSERT_TRUE(ring.read(frame, into));
    EXPECT_EQ(frame.timestamp, 7u);
    EXPECT_EQ(into, counting(16, 1));
}

TEST(RecordingRing, AnImpossibleSizeIsALengthError) {
    EXPECT_THROW(RecordingRing((std::uint64_t{1} << 62) + 1, 1), std::length_error);
    EXPECT_THROW(RecordingRing(~std::uint64_t{0}, 1), std::length_error);
    EXPECT_THROW(RecordingRing(1, ~std::uint64_t{0}), std::length_error);
}
