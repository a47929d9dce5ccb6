/*
 * Carries audio from one producer to one consumer. Values touched by only one side are plain
 * fields, and the positions both sides share are atomics. Samples go into one ring. A second ring
 * of runs records contiguous clock spans: each write either extends the last run or opens a new
 * one. A write that does not fit in either ring is dropped whole, and its count rides on the next
 * new run as lostBefore. Run slots are found with "& (size - 1)", which works only for
 * power-of-two sizes.
 */
#include "kelvane/core/speech/realtime_ring.h"

#include <algorithm>

#include "ring_store.h"

namespace kelvane::core {

RealtimeRing::RealtimeRing(std::uint64_t samples, std::uint64_t frames)
    : samples_(ring_store::sized<std::int16_t>(samples)),
      runs_(ring_store::sized<Run>(frames)),
      firstClock_(ring_store::kUnset) {}

void RealtimeRing::write(std::uint64_t clock, const std::int16_t* samples, std::uint64_t count) {
    if (firstClock_.load(std::memory_order_relaxed) == ring_store::kUnset)
        firstClock_.store(clock, std::memory_order_relaxed);
    clockEnd_.store(clock + count, std::memory_order_relaxed);
    // The clock end advances even for null or empty writes, so clock() follows the producer.
    if (samples == nullptr || count == 0) return;

    const auto drop = [&] {
        lostPending_ += count;
        lostTotal_.fetch_add(count, std::memory_order_relaxed);
    };
    const std::uint64_t written = writePosition_.load(std::memory_order_relaxed);
    // Free space is capacity minus unread samples. With capacity 1024, written 1500 and read 1000,
    // 524 are free, so a 600-sample write is dropped, never cut.
    if (count > samples_.size() - (written - readPosition_.load(std::memory_order_acquire))) return drop();

    const std::uint64_t runs = runsWritten_.load(std::memory_order_relaxed);
    Run* last = runs == 0 ? nullptr : &runs_[(runs - 1) & (runs_.size() - 1)];
    const bool extends =
        last != nullptr && last->start + last->count.load(std::memory_order_relaxed) == clock;
    // A new run needs a slot that no unfinished run holds, counting the run being read.
    if (!extends && runs - runBeingRead_.load(std::memory_order_acquire) >= runs_.size()) return drop();

    // Samples are copied before the count or run total is published with release, so the reader's
    // acquire loads see them.
    ring_store::put(samples_, written, samples, count);
    writePosition_.store(written + count, std::memory_order_release);
    if (extends) {
        last->count.fetch_add(count, std::memory_order_release);
        return;
    }
    Run& fresh = runs_[runs & (runs_.size() - 1)];
    fresh.start = clock;
    fresh.count.store(count, std::memory_order_relaxed);
    // A dropped write leaves a gap in the clock, so the next accepted write opens a run and
    // carries the loss.
    fresh.lostBefore = lostPending_;
    lostPending_ = 0;
    runsWritten_.store(runs + 1, std::memory_order_release);
}

// Fails on an empty buffer or when nothing is unread. Reported loss goes only with a run's first
// frame.
bool RealtimeRing::read(Frame& frame, std::span<std::int16_t> into) {
    if (into.empty()) return false;
    for (;;) {
        // The run count first: once a later run shows, the count loaded after it is final.
        const std::uint64_t runs = runsWritten_.load(std::memory_order_acquire);
        const std::uint64_t reading = runBeingRead_.load(std::memory_order_relaxed);
        if (reading >= runs) return false;
        const Run& run = runs_[reading & (runs_.size() - 1)];
        const std::uint64_t count = run.count.load(std::memory_order_acquire);
        if (offsetInRun_ < count) {
            const std::uint64_t n = std::min<std::uint64_t>(into.size(), count - offsetInRun_);
            const std::uint64_t from = readPosition_.load(std::memory_order_relaxed);
            ring_store::take(samples_, from, into.data(), n);
            // For a run starting at 1000 with offset 320 and n of 160, the frame's clock is 1320.
            frame = Frame{run.start + offsetInRun_, n, offsetInRun_ == 0 ? run.lostBefore : 0};
            offsetInRun_ += n;
            readPosition_.store(from + n, std::memory_order_release);
            return true;
        }
        // The last run stays: the producer may still extend it.
        if (reading + 1 >= runs) return false;
        runBeingRead_.store(reading + 1, std::memory_order_release);
        offsetInRun_ = 0;
    }
}

std::uint64_t RealtimeRing::waiting() const {
    return ring_store::waiting(writePosition_, readPosition_);
}

std::uint64_t RealtimeRing::begins() const {
    return firstClock_.load(std::memory_order_relaxed);
}

std::uint64_t RealtimeRing::clock() const {
    return clockEnd_.load(std::memory_order_relaxed);
}

std::uint64_t RealtimeRing::lost() const {
    return lostTotal_.load(std::memory_order_relaxed);
}

void RealtimeRing::restart() {
    writePosition_ = 0;
    readPosition_ = 0;
    runsWritten_ = 0;
    runBeingRead_ = 0;
    offsetInRun_ = 0;
    lostPending_ = 0;
    lostTotal_ = 0;
    clockEnd_ = 0;
    firstClock_ = ring_store::kUnset;
}

}  // namespace kelvane::core
