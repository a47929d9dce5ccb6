#include "kelvane/core/recording/signal_ring.h"

#include <algorithm>

#include "ring_store.h"

namespace kelvane::core {

SignalRing::SignalRing() : samples(ring_store::sized<std::int16_t>(kCapacity)) {}

void SignalRing::write(const std::int16_t* from, std::uint64_t count) {
    if (from == nullptr || count == 0) return;
    if (count > kCapacity) {
        from += count - kCapacity;
        count = kCapacity;
    }
    const std::uint64_t at = written.load(std::memory_order_relaxed);
    ring_store::put(samples, at, from, count);
    written.store(at + count, std::memory_order_release);
}

std::uint64_t SignalRing::read(std::int16_t* into, std::uint64_t capacity) {
    if (into == nullptr || capacity == 0) return 0;
    const std::uint64_t end = written.load(std::memory_order_acquire);
    // A clearing asked for after `end` was read may lie beyond it; the next read honours the rest.
    std::uint64_t start = std::min(
        std::max(taken.load(std::memory_order_relaxed), clearedTo.load(std::memory_order_acquire)), end);
    start = std::max(start, end - std::min(end, std::min(capacity, kCapacity)));
    const std::uint64_t count = end - start;
    ring_store::take(samples, start, into, count);
    // A writer that lapped the copy meanwhile spoiled its oldest part: keep only what survived.
    const std::uint64_t now = written.load(std::memory_order_acquire);
    std::uint64_t kept = count;
    if (now - start > kCapacity) {
        const std::uint64_t spoiled = std::min(count, now - start - kCapacity);
        std::copy(into + spoiled, into + count, into);
        kept = count - spoiled;
    }
    // Released, so a writer that paces itself by `waiting` sees the copy finished before it reuses the room.
    taken.store(end, std::memory_order_release);
    return kept;
}

std::uint64_t SignalRing::waiting() const {
    return std::min(written.load(std::memory_order_acquire) - taken.load(std::memory_order_acquire), kCapacity);
}

void SignalRing::requestClear() {
    const std::uint64_t to = written.load(std::memory_order_acquire);
    std::uint64_t seen = clearedTo.load(std::memory_order_relaxed);
    while (seen < to && !clearedTo.compare_exchange_weak(seen, to, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

void SignalRing::clear() {
    taken.store(written.load(std::memory_order_acquire), std::memory_order_release);
}

}  // namespace kelvane::core
