#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kelvane/core/speech/realtime_ring.h"
#include "ring_samples.h"

using namespace kelvane::core;
using namespace kelvane::core::testing;

// A producer and a consumer move a long stream with gaps through a small ring. The producer writes
// again whatever the full ring dropped, so every sample must arrive once, in clock order, and the
// drops must come back as the `lost` of the runs that follow them.
TEST(RealtimeRingThreads, ALongStreamArrivesWholeAndInOrder) {
    constexpr std::uint64_t kFrames = 50'000;
    constexpr std::uint64_t kGap = 17;
    RealtimeRing ring(4096, 8);
    std::atomic<bool> producing{true};
    std::uint64_t retried = 0;
    std::uint64_t total = 0;
    const auto lost = [](const RealtimeRing& r) { return r.lost(); };

    std::thread producer([&] {
        std::vector<std::int16_t> frame(400);
        std::uint64_t clock = 0;
        for (std::uint64_t n = 0; n < kFrames; ++n) {
            if (n % 5 == 4 || n + 1 == kFrames) clock += kGap;  // a new run; the last one carries every drop
            const std::uint64_t count = 1 + (n * 53) % 400;
            for (std::uint64_t i = 0; i < count; ++i) frame[i] = sampleAt(clock + i);
            retried += writeUntilTaken(ring, clock, frame.data(), count, lost);
            clock += count;
            total += count;
        }
        producing = false;
    });
    std::thread watcher = watchAside(ring, producing, 4096);

    std::vector<std::int16_t> into(256);
    RealtimeRing::Frame frame;
    std::uint64_t received = 0;
    std::uint64_t nextClock = 0;
    std::uint64_t reportedLost = 0;
    std::uint64_t mismatches = 0;
    std::uint64_t outOfOrder = 0;
    for (;;) {
        if (!ring.read(frame, into)) {
            if (!producing && ring.waiting() == 0) break;
            std::this_thread::yield();
            continue;
        }
        outOfOrder += frame.clock < nextClock;
        for (std::uint64_t i = 0; i < frame.count; ++i) mismatches += into[i] != sampleAt(frame.clock + i);
        nextClock = frame.clock + frame.count;
        received += frame.count;
        reportedLost += frame.lost;
    }
    producer.join();
    watcher.join();

    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(outOfOrder, 0u);
    EXPECT_EQ(received, total);
    EXPECT_EQ(reportedLost, retried);
    EXPECT_EQ(ring.lost(), retried);
    EXPECT_EQ(ring.clock(), nextClock);
}
