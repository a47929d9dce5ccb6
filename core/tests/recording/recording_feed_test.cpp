/*
 * Checks how RecordingFeed sizes its rings from rate, frame length and seconds kept, how stems are
 * opened and listed by name, and how the listening rings are made on demand and emptied, not
 * dropped, by restart(). Ring capacity is measured by writing frames until the ring reports a
 * drop.
 */
#include "kelvane/core/recording/recording_feed.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kelvane::core;

namespace {

// Frames of `samples` each that fit before the ring drops one, written one a timestamp apart.
std::uint64_t framesThatFit(RecordingRing& ring, std::uint64_t samples) {
    const std::vector<std::int16_t> frame(samples, 1);
    std::uint64_t written = 0;
    while (ring.dropped() == 0) ring.write(written++ * samples, frame.data(), samples);
    // The write that caused the drop did not fit, so it is not counted.
    return written - 1;
}

}  // namespace

TEST(RecordingFeed, SizesAndDefaultsFollowRateFrameAndSeconds) {
    struct Case {
        std::uint32_t rate, frame, seconds;
        std::uint32_t wantRate, wantFrame;
        std::uint64_t frameSlots;  // the frame table bounds how many frames a ring holds
    } const cases[] = {
        {0, 0, 0, 16000, 320, 2048},         // 480000 samples, 1500 frames
        {48000, 960, 45, 48000, 960, 4096},  // 45 seconds kept: 2250 frames
        {8000, 8000, 30, 8000, 8000, 256},   // never fewer than 256 frames
    };
    for (const Case& c : cases) {
        // Zero arguments fall back to 16000 Hz and 320-sample frames.
        RecordingFeed feed(c.rate, c.frame, c.seconds);
        EXPECT_EQ(feed.sampleRate(), c.wantRate);
        EXPECT_EQ(feed.frameSamples(), c.wantFrame);
        // The near side and a stem ring are sized alike.
        EXPECT_EQ(framesThatFit(feed.nearSide(), 1), c.frameSlots) << c.rate;
        EXPECT_EQ(framesThatFit(feed.openStem("s"), 1), c.frameSlots) << c.rate;
    }
    RecordingFeed twoArguments(16000, 320);
    // With 320-sample frames the sample store runs out before the frame table: 524288 / 320 gives
    // 1638 whole frames.
    EXPECT_EQ(framesThatFit(twoArguments.farSide(), 320), 524288u / 320);  // the sample store bounds it
}

TEST(RecordingFeed, StemsAreOpenedOnceAndListedInOrderUntilRestart) {
    RecordingFeed feed(16000, 320);
    RecordingRing& b = feed.openStem("call-b");
    RecordingRing& a = feed.openStem("call-a");
    EXPECT_EQ(&feed.openStem("call-b"), &b);
    EXPECT_NE(&feed.openStem("Call-b"), &b);  // names compare byte for byte
    const auto stems = feed.stems();
    ASSERT_EQ(stems.size(), 3u);
    EXPECT_EQ(stems[0].name, "call-b");
    EXPECT_EQ(stems[0].ring, &b);
    EXPECT_EQ(stems[1].name, "call-a");
    EXPECT_EQ(stems[1].ring, &a);
    EXPECT_EQ(stems[2].name, "Call-b");
    EXPECT_NE(&a, &feed.nearSide());
    EXPECT_NE(&feed.nearSide(), &feed.farSide());

    // restart() forgets every stem.
    feed.restart();
    EXPECT_TRUE(feed.stems().empty());
}

TEST(RecordingFeed, ListeningRingsAreMadeOnceAndSurviveRestartEmptied) {
    RecordingFeed feed(16000, 320);
    EXPECT_FALSE(feed.listening());
    EXPECT_EQ(feed.nearListening(), nullptr);
    EXPECT_EQ(feed.farListening(), nullptr);

    feed.openListening();
    RealtimeRing* near = feed.nearListening();
    RealtimeRing* far = feed.farListening();
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_NE(near, far);
    EXPECT_TRUE(feed.listening());
    // Opening again returns the same two rings.
    feed.openListening();
    EXPECT_EQ(feed.nearListening(), near);
    EXPECT_EQ(feed.farListening(), far);

    const std::vector<std::int16_t> samples(320, 3);
    near->write(0, samples.data(), samples.size());
    feed.nearSide().write(0, samples.data(), samples.size());
    // restart() keeps the listening rings but empties them along with the recording rings.
    feed.restart();
    EXPECT_FALSE(feed.listening());
    EXPECT_EQ(feed.nearListening(), near);
    EXPECT_EQ(near->waiting(), 0u);
    EXPECT_EQ(feed.nearSide().waiting(), 0u);
    // An emptied ring reports its first timestamp as the largest uint64.
    EXPECT_EQ(near->begins(), ~std::uint64_t{0});
}

TEST(RecordingFeed, ListeningRingsHoldFourSeconds) {
    RecordingFeed feed(16000, 320);
    feed.openListening();
    RealtimeRing& ring = *feed.nearListening();
    const std::vector<std::int16_t> second(16000, 1);
    for (std::uint64_t s = 0; s < 5; ++s) ring.write(s * 16000, second.data(), second.size());
    EXPECT_EQ(ring.waiting(), 64000u);  // 65536 slots: a fifth second does not fit
    // One second's worth of samples is counted as lost.
    EXPECT_EQ(ring.lost(), 16000u);
}
