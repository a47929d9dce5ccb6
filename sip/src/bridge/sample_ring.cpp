#include "kelvane/sip/bridge/sample_ring.h"

#include <algorithm>
#include <bit>

namespace kelvane::sip {

SampleRing::SampleRing(std::size_t capacity)
    : store_(std::bit_ceil(std::max<std::size_t>(capacity, 1))), mask_(store_.size() - 1) {}

bool SampleRing::push(const std::int16_t* samples, std::size_t count) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t used = written - read_.load(std::memory_order_acquire);
    if (store_.size() - used < count) {
        dropped_.fetch_add(count, std::memory_order_relaxed);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) store_[(written + i) & mask_] = samples[i];
    written_.store(written + count, std::memory_order_release);
    return true;
}

std::size_t SampleRing::peek(std::int16_t* into, std::size_t count) const {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min<std::size_t>(count, written_.load(std::memory_order_acquire) - read);
    for (std::size_t i = 0; i < n; ++i) into[i] = store_[(read + i) & mask_];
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
    if (now > keep) skip(now - keep);
}

std::size_t SampleRing::waiting() const {
    // The read position first: it never passes a write position loaded after it.
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
}

}  // namespace kelvane::sip
