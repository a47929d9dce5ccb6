#pragma once

// The sample store shared by the audio rings: a power-of-two vector addressed by free-running
// positions, so every index is a mask and a copy is at most two pieces.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace kelvane::core::ring_store {

// The smallest power of two at or above `wanted`, at least 1. Past the largest power of two the
// vector's own length check reports the impossible size.
inline std::uint64_t capacityFor(std::uint64_t wanted) {
    constexpr std::uint64_t kLargest = std::uint64_t{1} << 63;
    if (wanted > kLargest) return kLargest;
    return std::bit_ceil(std::max<std::uint64_t>(wanted, 1));
}

// A zero-filled store of capacityFor(wanted) entries; std::length_error when that cannot exist.
template <typename T>
std::vector<T> sized(std::uint64_t wanted) {
    return std::vector<T>(static_cast<std::size_t>(capacityFor(wanted)));
}

// Copies `count` samples into the store from absolute position `at`, wrapping at its end.
inline void put(std::vector<std::int16_t>& store, std::uint64_t at, const std::int16_t* from,
                std::uint64_t count) {
    const std::uint64_t index = at & (store.size() - 1);
    const std::uint64_t first = std::min<std::uint64_t>(count, store.size() - index);
    std::memcpy(store.data() + index, from, first * sizeof(std::int16_t));
    if (first < count) std::memcpy(store.data(), from + first, (count - first) * sizeof(std::int16_t));
}

// Copies `count` samples out of the store from absolute position `at`, wrapping at its end.
inline void take(const std::vector<std::int16_t>& store, std::uint64_t at, std::int16_t* to,
                 std::uint64_t count) {
    const std::uint64_t index = at & (store.size() - 1);
    const std::uint64_t first = std::min<std::uint64_t>(count, store.size() - index);
    std::memcpy(to, store.data() + index, first * sizeof(std::int16_t));
    if (first < count) std::memcpy(to + first, store.data(), (count - first) * sizeof(std::int16_t));
}

// Samples written and not yet read, as one consistent moment seen from any thread: never more than
// the store holds, although both positions may move while they are read.
inline std::uint64_t waiting(const std::atomic<std::uint64_t>& written,
                             const std::atomic<std::uint64_t>& read) {
    for (;;) {
        const std::uint64_t end = written.load(std::memory_order_acquire);
        const std::uint64_t start = read.load(std::memory_order_acquire);
        if (written.load(std::memory_order_acquire) == end) return end - start;
    }
}

constexpr std::uint64_t kUnset = std::numeric_limits<std::uint64_t>::max();

}  // namespace kelvane::core::ring_store
