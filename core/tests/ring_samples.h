#pragma once

// Sample streams for the tests of the lock-free audio rings.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

namespace kelvane::core::testing {

constexpr std::uint64_t kUnsetClock = ~std::uint64_t{0};

inline std::vector<std::int16_t> counting(std::size_t n, std::int16_t first) {
    std::vector<std::int16_t> out(n);
    std::iota(out.begin(), out.end(), first);
    return out;
}

template <typename Ring>
void writeAll(Ring& ring, std::uint64_t at, const std::vector<std::int16_t>& samples) {
    ring.write(at, samples.data(), samples.size());
}

// A value that depends on the sample's position, so a sample in the wrong place shows.
inline std::int16_t sampleAt(std::uint64_t position) {
    return static_cast<std::int16_t>((position * 0x9E3779B1u) >> 7);
}

// Writes until the ring takes the frame, as a producer that may lose nothing; answers how many
// samples the full ring dropped on the way. `dropped` reads the ring's drop counter.
template <typename Ring, typename Dropped>
std::uint64_t writeUntilTaken(Ring& ring, std::uint64_t at, const std::int16_t* samples, std::uint64_t count,
                              Dropped dropped) {
    std::uint64_t retried = 0;
    for (;;) {
        const std::uint64_t before = dropped(ring);
        ring.write(at, samples, count);
        if (dropped(ring) == before) return retried;
        retried += count;
        std::this_thread::yield();
    }
}

// A third thread reading the ring while `running`, as a recorder reads the clocks of rings that
// producers write: the clock never goes back and the waiting samples never exceed `capacity`.
template <typename Ring>
std::thread watchAside(const Ring& ring, const std::atomic<bool>& running, std::uint64_t capacity) {
    return std::thread([&ring, &running, capacity] {
        std::uint64_t last = 0;
        while (running) {
            const std::uint64_t clock = ring.clock();
            EXPECT_GE(clock, last);
            EXPECT_LE(ring.waiting(), capacity);
            last = clock;
            std::this_thread::yield();
        }
    });
}

}  // namespace kelvane::core::testing
