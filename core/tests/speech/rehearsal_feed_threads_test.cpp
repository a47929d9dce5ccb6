/*
 * Stress-tests RehearsalFeed with three threads at once: a feeder fills 30 s of both sides one
 * second at a time after expect, a player advances upTo behind the data that has arrived, and the
 * main thread drains both rings. Each sample's value is computed from its clock index, so the
 * reader can check every frame's contents and order without sharing state with the feeder. At the
 * end, every sample must have been read or counted lost, and none skipped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kelvane/core/speech/rehearsal_feed.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

// Values depend only on the clock index, and taking them modulo 30011 and 20011 keeps them inside
// int16_t, from 0 to 30010 and from -20010 to 0.
std::int16_t farAt(std::uint64_t i) {
    return static_cast<std::int16_t>(i * 7 % 30011);
}
std::int16_t nearAt(std::uint64_t i) {
    return static_cast<std::int16_t>(-static_cast<std::int64_t>(i * 3 % 20011));
}

}  // namespace

// One thread hands the sides over block by block, another plays them in 20 ms steps, and a reader drains both
// rings meanwhile: every sample arrives in clock order with its own value, or is counted lost.
TEST(RehearsalFeedThreads, AReaderDrainsTheRingsWhileTheRehearsalPlays) {
    constexpr std::uint64_t kRate = 16000;
    constexpr std::uint64_t kSeconds = 30;
    // 480000 samples per side.
    constexpr std::uint64_t kTotal = kRate * kSeconds;
    RehearsalFeed feed(kRate);
    // The length is set before any thread starts, so feedSides has a known length to fill and the
    // player can bound its steps by length().
    feed.expect(std::chrono::seconds{kSeconds}, false);

    std::thread feeder([&] {
        std::vector<std::int16_t> near(kRate), far(kRate);
        for (std::uint64_t second = 0; second < kSeconds; ++second) {
            for (std::uint64_t i = 0; i < kRate; ++i) {
                near[i] = nearAt(second * kRate + i);
                far[i] = farAt(second * kRate + i);
            }
            feed.feedSides(near, far);
        }
    });
    std::atomic<bool> playing{true};
    std::thread player([&] {
        RealtimeRing& ring = *feed.farListening();
        // Never more than 20 ms beyond what has arrived, so no step is long enough to be skipped.
        std::chrono::milliseconds at{0};
        // Runs until every sample has been either sent or skipped.
        while (feed.sentSamples() + feed.skippedSamples() < kTotal) {
            while (ring.waiting() > 2 * kRate) std::this_thread::yield();
            // If 1000 ms have arrived and at is already 1000 ms, the next target is min(1020,
            // 1020), so the player stays at most 20 ms past the data.
            at = std::min(at + 20ms, feed.length() + 20ms);
            feed.upTo(at);
            std::this_thread::yield();
        }
        playing = false;
    });

    struct Heard {
        std::uint64_t samples = 0, lost = 0, wrong = 0, outOfOrder = 0, next = 0;
    } heard[2];
    // Index 0 is near and index 1 is far, matching the value check in the read loop.
    RealtimeRing* rings[2] = {feed.nearListening(), feed.farListening()};
    std::vector<std::int16_t> into(800);
    for (;;) {
        bool any = false;
        for (int side = 0; side < 2; ++side) {
            RealtimeRing::Frame frame;
            if (!rings[side]->read(frame, into)) continue;
            any = true;
            Heard& h = heard[side];
            h.outOfOrder += frame.clock < h.next;
            for (std::uint64_t i = 0; i < frame.count; ++i)
                h.wrong += into[i] != (side == 0 ? nearAt(frame.clock + i) : farAt(frame.clock + i));
            h.next = frame.clock + frame.count;
            h.samples += frame.count;
            h.lost += frame.lost;
        }
        // Stops only after the player has finished and both rings are empty, so frames written
        // just before the flag changed are still read.
        if (!any && !playing && rings[0]->waiting() == 0 && rings[1]->waiting() == 0) break;
        if (!any) std::this_thread::yield();
    }
    feeder.join();
    player.join();

    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(heard[side].wrong, 0u);
        EXPECT_EQ(heard[side].outOfOrder, 0u);
        // Every sample a side produced must be read or counted lost by its ring.
        EXPECT_EQ(heard[side].samples + rings[side]->lost(), kTotal);
    }
    EXPECT_EQ(feed.sentSamples(), kTotal);
    // Since the player never runs more than 20 ms past the data, no step is skipped.
    EXPECT_EQ(feed.skippedSamples(), 0u);
}
