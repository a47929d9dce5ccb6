#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kelvane/core/recording/recording_ring.h"

using namespace kelvane::core;

namespace {

std::int16_t sampleAt(std::uint64_t position) {
    return static_cast<std::int16_t>((position * 0x9E3779B1u) >> 7);
}

// Frame sizes that vary so frames wrap the store at every offset.
std::uint64_t frameSizeOf(std::uint64_t frame) {
    return 1 + (frame * 37) % 480;
}

}  // namespace

// A producer and a consumer move a long stream through a small ring: the producer writes again every
// frame the full ring dropped, so every sample must arrive once, in order, with its timestamp.
TEST(RecordingRingThreads, ALongStreamArrivesWholeAndInOrder) {
    constexpr std::uint64_t kTotal = 12'000'000;
    RecordingRing ring(2048, 16);
    std::atomic<bool> producing{true};
    std::uint64_t retried = 0;

    std::thread producer([&] {
        std::vector<std::int16_t> frame(480);
        std::uint64_t position = 0;
        for (std::uint64_t n = 0; position < kTotal; ++n) {
            const std::uint64_t count = std::min(frameSizeOf(n), kTotal - position);
            for (std::uint64_t i = 0; i < count; ++i) frame[i] = sampleAt(position + i);
            for (;;) {
                const std::uint64_t before = ring.dropped();
                ring.write(position, frame.data(), count);
                if (ring.dropped() == before) break;
                retried += count;
                std::this_thread::yield();
            }
            position += count;
        }
        producing = false;
    });

    std::thread watcher([&] {  // the recorder reads clocks while producers write
        std::uint64_t last = 0;
        while (producing) {
            const std::uint64_t clock = ring.clock();
            EXPECT_GE(clock, last);
            EXPECT_LE(ring.waiting(), 2048u);
            last = clock;
            std::this_thread::yield();
        }
    });

    std::vector<std::int16_t> into(480);
    RecordingRing::Frame frame;
    std::uint64_t expected = 0;
    std::uint64_t mismatches = 0;
    std::uint64_t outOfOrder = 0;
    while (expected < kTotal) {
        if (!ring.read(frame, into)) {
            std::this_thread::yield();
            continue;
        }
        outOfOrder += frame.timestamp != expected;
        for (std::uint64_t i = 0; i < frame.samples; ++i) mismatches += into[i] != sampleAt(expected + i);
        expected += frame.samples;
    }
    producer.join();
    watcher.join();

    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(outOfOrder, 0u);
    EXPECT_EQ(expected, kTotal);
    EXPECT_EQ(ring.dropped(), retried);
    EXPECT_EQ(ring.waiting(), 0u);
    EXPECT_EQ(ring.clock(), kTotal);
    EXPECT_EQ(ring.begins(), 0u);
}
