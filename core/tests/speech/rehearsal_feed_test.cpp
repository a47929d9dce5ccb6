/*
 * Exercises RehearsalFeed, which holds the near and far sides of a recording and writes them into
 * its two RealtimeRings as upTo moves a play position forward. Sides arrive either all at once
 * through loadSides or load, or bit by bit through feedSides after expect has set a length.
 * sentSamples and skippedSamples count what was written or jumped over. The drain helper reads
 * back every frame in a ring, so the tests can compare exact samples and ring clocks.
 */
#include "kelvane/core/speech/rehearsal_feed.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// Everything read from a ring: the frame headers in order, and their samples joined end to end.
struct Drained {
    std::vector<RealtimeRing::Frame> frames;
    std::vector<std::int16_t> samples;
};

// Each read fills the 4096-sample buffer, and only the first frame.count samples are valid, so
// just that many are appended. Reading continues until read reports the ring empty.
Drained drain(RealtimeRing& ring) {
    Drained out;
    std::vector<std::int16_t> into(4096);
    RealtimeRing::Frame frame;
    while (ring.read(frame, into)) {
        out.frames.push_back(frame);
        out.samples.insert(out.samples.end(), into.begin(), into.begin() + static_cast<std::ptrdiff_t>(frame.count));
    }
    return out;
}

// Ramp values repeat every 1000 samples from `from`, so a copied stretch can be matched to its
// position and distinct sides can be told apart by their starting value.
std::vector<std::int16_t> rehearsalFeedRamp(std::size_t count, std::int16_t from) {
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(from + static_cast<int>(i % 1000));
    return out;
}

// A rate of 0 becomes 16000. One write of 65537 samples does not fit and is counted wholly lost,
// while 65536 fits. On the near ring, each non-contiguous one-sample write starts a new frame: 64
// frames are kept and the 65th sample is lost.
TEST(RehearsalFeed, ARateOfZeroIsSixteenKilohertzWithFourSecondRings) {
    RehearsalFeed feed(0);
    EXPECT_FALSE(feed.ready());
    RealtimeRing& ring = *feed.farListening();
    const std::vector<std::int16_t> lots(65537, 1);
    ring.write(0, lots.data(), 65537);
    EXPECT_EQ(ring.lost(), 65537u);
    ring.write(0, lots.data(), 65536);
    EXPECT_EQ(ring.waiting(), 65536u);
    RealtimeRing& other = *feed.nearListening();
    for (std::uint64_t run = 0; run < 65; ++run) other.write(run * 10, lots.data(), 1);  // runs that never touch
    EXPECT_EQ(other.lost(), 1u);
    EXPECT_EQ(drain(other).frames.size(), 64u);

    // 16000 samples at 16000 Hz report 1000 ms, which confirms the rate chosen for 0.
    feed.loadSides(std::vector<std::int16_t>(16000, 3), {});
    EXPECT_EQ(feed.length(), 1000ms);
}

// expect(2500 ms) at 16 kHz leaves room for 40000 samples per side. The feed is not ready and has
// zero length until the first feedSides, and after that it reports ready.
TEST(RehearsalFeed, ExpectedSidesAreFilledUpToTheirLength) {
    RehearsalFeed feed(16000);
    feed.expect(2500ms, false);
    EXPECT_FALSE(feed.ready());
    EXPECT_EQ(feed.length(), 0ms);

    const auto near = rehearsalFeedRamp(30000, 1);
    const auto far = rehearsalFeedRamp(30000, -2000);
    feed.feedSides(near, far);
    EXPECT_TRUE(feed.ready());
    feed.feedSides(near, far);  // only 10000 more fit
    EXPECT_EQ(feed.length(), 2500ms);
    // Once the expected length is full, further feeds add nothing.
    feed.feedSides(near, far);
    EXPECT_EQ(feed.length(), 2500ms);

    // Moving to 4000 ms stops at the 2500 ms end, so 40000 samples go out: all 30000 of the first
    // feed, then the first 10000 of the second.
    feed.upTo(2000ms);
    feed.upTo(4000ms);  // no further than the rehearsal's length
    const Drained heardFar = drain(*feed.farListening());
    const Drained heardNear = drain(*feed.nearListening());
    ASSERT_EQ(heardFar.samples.size(), 40000u);
    EXPECT_TRUE(std::equal(far.begin(), far.end(), heardFar.samples.begin()));
    EXPECT_TRUE(std::equal(far.begin(), far.begin() + 10000, heardFar.samples.begin() + 30000));
    EXPECT_TRUE(std::equal(near.begin(), near.begin() + 10000, heardNear.samples.begin() + 30000));
    EXPECT_EQ(feed.sentSamples(), 40000u);
}

// When the far side is empty the feed plays in mono, and the one block goes to both rings. With
// the one-side flag, the first argument plays as the far side, the near ring gets silence of the
// same length, and the second argument is not played.
TEST(RehearsalFeed, OneChannelRehearsesBothSidesAndOneSideOnlyTheFar) {
    const auto block = rehearsalFeedRamp(1600, 5);
    RehearsalFeed mono(16000);
    mono.expect(100ms, false);
    mono.feedSides(block, {});
    mono.upTo(100ms);
    EXPECT_EQ(drain(*mono.farListening()).samples, block);
    EXPECT_EQ(drain(*mono.nearListening()).samples, block);

    RehearsalFeed oneSide(16000);
    oneSide.expect(100ms, true);
    oneSide.feedSides(block, rehearsalFeedRamp(1600, -5));
    oneSide.upTo(100ms);
    EXPECT_EQ(drain(*oneSide.farListening()).samples, block);
    EXPECT_EQ(drain(*oneSide.nearListening()).samples, std::vector<std::int16_t>(1600, 0));
}

// Steps forward of 1000 ms and 100 ms are written, but the 4000 ms jump from 1000 ms to 5000 ms
// writes nothing and adds 64000 samples to skippedSamples. Ring clocks count only the samples
// written.
TEST(RehearsalFeed, PlayingForwardWritesJumpsSkipAndMovingBackPlaysAgain) {
    RehearsalFeed feed(16000);
    const auto far = rehearsalFeedRamp(160000, 0);
    const auto near = rehearsalFeedRamp(160000, 3000);
    feed.loadSides(near, far);
    RealtimeRing& farRing = *feed.farListening();
    RealtimeRing& nearRing = *feed.nearListening();

    feed.upTo(1000ms);
    Drained heard = drain(farRing);
    EXPECT_EQ(heard.frames.at(0).clock, 0u);
    EXPECT_EQ(heard.samples, std::vector(far.begin(), far.begin() + 16000));
    EXPECT_EQ(drain(nearRing).samples, std::vector(near.begin(), near.begin() + 16000));

    feed.upTo(5000ms);
    EXPECT_EQ(farRing.waiting(), 0u);
    EXPECT_EQ(feed.skippedSamples(), 64000u);
    feed.upTo(5100ms);
    heard = drain(farRing);
    EXPECT_EQ(heard.frames.at(0).clock, 16000u);  // the jump leaves no hole in the rings' clock
    EXPECT_EQ(heard.samples, std::vector(far.begin() + 80000, far.begin() + 81600));
    drain(nearRing);

    // Moving back to 4600 ms writes nothing. Returning to 5100 ms then plays 500 ms, samples 73600
    // to 81600, again, and the ring clock carries on from 17600.
    feed.upTo(4600ms);
    EXPECT_EQ(farRing.waiting(), 0u);
    feed.upTo(5100ms);
    heard = drain(farRing);
    EXPECT_EQ(heard.samples, std::vector(far.begin() + 73600, far.begin() + 81600));
    EXPECT_EQ(heard.frames.at(0).clock, 17600u);
    EXPECT_EQ(feed.sentSamples(), 16000u + 1600 + 8000);

    // A negative position neither writes nor changes the sent count.
    feed.upTo(-1ms);
    EXPECT_EQ(feed.sentSamples(), 25600u);
}

// The near side has 2400 samples and the far side 3200. The second step adds nothing to the near
// ring, even though 800 near samples remained, and leaves its clock at 1600; the far ring gets
// both steps.
TEST(RehearsalFeed, ANearSideShorterThanThePositionOnlyMovesItsRingsClock) {
    RehearsalFeed feed(16000);
    feed.loadSides(rehearsalFeedRamp(2400, 1), rehearsalFeedRamp(3200, 1));
    feed.upTo(100ms);
    feed.upTo(200ms);
    EXPECT_EQ(feed.nearListening()->waiting(), 1600u);
    EXPECT_EQ(feed.nearListening()->clock(), 1600u);
    EXPECT_EQ(feed.farListening()->waiting(), 3200u);
}

// Interleaved stereo at 8000 Hz: 16000 values are 8000 frames per channel, which is 1 s, so each
// side becomes 16000 samples at the feed's rate. With two sides, channel 0 is near and channel 1
// is far.
TEST(RehearsalFeed, LoadingTakesChannelsAtTheFeedsRate) {
    std::vector<std::int16_t> stereo(16000);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<std::int16_t>(i % 2 == 0 ? 100 : -100);
    RehearsalFeed feed(16000);
    feed.load(stereo, 2, 8000, RehearsalFeed::Sides::two);
    EXPECT_EQ(feed.length(), 1000ms);
    feed.upTo(1000ms);
    const Drained near = drain(*feed.nearListening());
    const Drained far = drain(*feed.farListening());
    EXPECT_EQ(near.samples, std::vector<std::int16_t>(16000, 100));
    EXPECT_EQ(far.samples, std::vector<std::int16_t>(16000, -100));

    // One side: channel 0 is the far side and the near side is silent; a rate of 0 is the feed's own.
    feed.load(stereo, 2, 0, RehearsalFeed::Sides::one);
    EXPECT_EQ(feed.length(), 500ms);
    feed.upTo(500ms);
    EXPECT_EQ(drain(*feed.farListening()).samples, std::vector<std::int16_t>(8000, 100));
    EXPECT_EQ(drain(*feed.nearListening()).samples, std::vector<std::int16_t>(8000, 0));
    // 8001 mono samples at 16000 Hz still report 500 ms; the single channel plays as the far side.
    feed.load(std::span(stereo).first(8001), 1, 16000, RehearsalFeed::Sides::two);  // one channel: the far side
    EXPECT_EQ(feed.length(), 500ms);

    // An empty buffer, or zero channels, leaves the feed not ready, and the empty load also clears
    // the earlier length to 0.
    feed.load({}, 2, 16000, RehearsalFeed::Sides::two);
    EXPECT_FALSE(feed.ready());
    EXPECT_EQ(feed.length(), 0ms);
    feed.load(stereo, 0, 16000, RehearsalFeed::Sides::two);
    EXPECT_FALSE(feed.ready());
}

// After rewind the sent count is zero, the far ring is empty and shows the maximum uint64_t as its
// start, and the loaded sides stay ready. Playing again begins at clock 0 with the start of the
// far side.
TEST(RehearsalFeed, RewindAndLoadingStartOver) {
    RehearsalFeed feed(16000);
    feed.loadSides(rehearsalFeedRamp(32000, 1), rehearsalFeedRamp(32000, 2));
    feed.upTo(1000ms);
    feed.upTo(1500ms);
    EXPECT_EQ(feed.sentSamples(), 24000u);
    feed.rewind();
    EXPECT_EQ(feed.sentSamples(), 0u);
    EXPECT_EQ(feed.farListening()->begins(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(feed.farListening()->waiting(), 0u);
    EXPECT_TRUE(feed.ready());
    feed.upTo(500ms);
    const Drained heard = drain(*feed.farListening());
    EXPECT_EQ(heard.frames.at(0).clock, 0u);
    EXPECT_EQ(heard.samples, rehearsalFeedRamp(8000, 2));
}

// A length whose sample count cannot be held empties the feed, even discarding the side loaded
// just before, so later feeds and upTo write nothing. A negative expected length also leaves the
// feed not ready.
TEST(RehearsalFeed, ALengthTooLargeToHoldLeavesTheFeedEmpty) {
    RehearsalFeed feed(16000);
    feed.loadSides(rehearsalFeedRamp(1600, 1), {});
    feed.expect(std::chrono::milliseconds{std::numeric_limits<std::int64_t>::max()}, false);
    feed.feedSides(rehearsalFeedRamp(1600, 1), rehearsalFeedRamp(1600, 1));
    EXPECT_FALSE(feed.ready());
    EXPECT_EQ(feed.length(), 0ms);
    feed.upTo(100ms);
    EXPECT_EQ(feed.farListening()->waiting(), 0u);

    feed.expect(-5ms, false);
    feed.feedSides(rehearsalFeedRamp(1600, 1), {});
    EXPECT_FALSE(feed.ready());
}

}  // namespace
}  // namespace kelvane::core
