/*
 * Holds int16 samples in a power-of-two store indexed by two ever-growing 64-bit counts. written_
 * is advanced only by push, and read_ only by skip and pop, so a writer and a reader each move
 * their own count without a lock.
 */
#include "kelvane/sip/bridge/sample_ring.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kelvane::sip {

SampleRing::SampleRing(std::size_t capacity)
    : store_(std::bit_ceil(std::max<std::size_t>(capacity, 1))), mask_(store_.size() - 1) {}

bool SampleRing::push(const std::int16_t* samples, std::size_t count) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t used = written - read_.load(std::memory_order_acquire);
    // All or nothing: a push that does not fit stores no samples and adds its count to dropped_.
    if (store_.size() - used < count) {
        dropped_.fetch_add(count, std::memory_order_relaxed);
        return false;
    }
    const std::size_t at = written & mask_;
    const std::size_t first = std::min(count, store_.size() - at);
    std::memcpy(store_.data() + at, samples, first * sizeof(std::int16_t));
    // Copies the wrapped remainder, which is zero bytes when the block does not cross the end.
    std::memcpy(store_.data(), samples + first, (count - first) * sizeof(std::int16_t));
    // Released after the copy, so a reader whose acquire load sees the new count also sees the
    // samples.
    written_.store(written + count, std::memory_order_release);
    return true;
}

std::size_t SampleRing::peek(std::int16_t* into, std::size_t count) const {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min<std::size_t>(count, written_.load(std::memory_order_acquire) - read);
    const std::size_t at = read & mask_;
    const std::size_t first = std::min(n, store_.size() - at);
    std::memcpy(into, store_.data() + at, first * sizeof(std::int16_t));
    std::memcpy(into + first, store_.data(), (n - first) * sizeof(std::int16_t));
    return n;
}

void SampleRing::skip(std::size_t count) {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min<std::size_t>(count, written_.load(std::memory_order_acquire) - read);
    read_.store(read + n, std::memory_order_release);
}

std::size_t SampleRing::pop(std::int16_t* into, std::size_t count) {
    const std::size_t n = peek(into, count);
    read_.store(read_.load(std::memory_order_relaxed) + n, std::memory_order_release);
    return n;
}

void SampleRing::trimTo(std::size_t keep) {
    const std::size_t now = waiting();
    // Drops the oldest samples: with 300 waiting and keep at 100, it skips 200.
    if (now > keep) skip(now - keep);
}

std::size_t SampleRing::waiting() const {
    // The read position first: it never passes a write position loaded after it.
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
}

}  // namespace kelvane::sip
