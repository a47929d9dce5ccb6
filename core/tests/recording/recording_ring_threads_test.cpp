#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kelvane/core/recording/recording_ring.h"
#include "ring_samples.h"

using namespace kelvane::core;
using namespace kelvane::core::testing;

// A producer and a consumer move a long stream through a small ring: the producer writes again every
// frame the full ring dropped, so every sample must arrive once, in order, with its timestamp.
TEST(RecordingRingThreads, ALongStreamArrivesWholeAndInOrder) {
    constexpr std::uint64_t kTotal = 12'000'000;
    RecordingRing ring(2048, 16);
    std::atomic<bool> producing{true};
    std::uint64_t retried = 0;
    const auto dropped = [](const RecordingRing& r) { return r.dropped(); };

    std::thread producer([&] {
        std::vector<std::int16_t> frame(480);
        std::uint64_t position = 0;
        for (std::uint64_t n = 0; position < kTotal; ++n) {
            // Sizes that vary, so frames wrap the store at every offset.
            const std::uint64_t count = std::min(1 + (n * 37) % 480, kTotal - position);
            for (std::uint64_t i = 0; i < count; ++i) frame[i] = sampleAt(position + i);
            retried += writeUntilTaken(ring, position, frame.data(), count, dropped);
            position += count;
        }
        producing = false;
    });
    std::thread watcher = watchAside(ring, producing, 2048);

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
