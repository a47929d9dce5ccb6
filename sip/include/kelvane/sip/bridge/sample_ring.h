#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvane::sip {

// Samples from one producer thread to one consumer thread, without locks, allocation or waiting.
// A push that does not fit is dropped whole and counted.
class SampleRing {
public:
    // Rounded up to a power of two.
    explicit SampleRing(std::size_t capacity);
    SampleRing(const SampleRing&) = delete;
    SampleRing& operator=(const SampleRing&) = delete;

    // Producer side.
    bool push(const std::int16_t* samples, std::size_t count);

    // Consumer side. `pop` hands back at most `count` samples and returns how many; `peek` copies
    // without taking, `skip` takes without copying (at most what waits).
    std::size_t pop(std::int16_t* into, std::size_t count);
    std::size_t peek(std::int16_t* into, std::size_t count) const;
    void skip(std::size_t count);
    // Leaves at most `keep` samples, the newest.
    void trimTo(std::size_t keep);

    // Any thread.
    std::size_t waiting() const;
    std::size_t capacity() const { return store_.size(); }
    std::uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

private:
    std::vector<std::int16_t> store_;
    std::size_t mask_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<std::uint64_t> dropped_{0};
};

}  // namespace kelvane::sip
