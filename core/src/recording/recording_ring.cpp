/*
 * Queues timestamped frames of 16-bit samples from one writer to one reader without locks. write
 * copies a frame's samples into a circular buffer and records its timestamp, offset and length in
 * a slot table, and read hands frames back in order. Each side stores only its own counters and
 * loads the other's with acquire.
 */
#include "kelvane/core/recording/recording_ring.h"

#include "ring_store.h"

namespace kelvane::core {

RecordingRing::RecordingRing(std::uint64_t samples, std::uint64_t frames)
    : buffer(ring_store::sized<std::int16_t>(samples)),
      slots(ring_store::sized<Slot>(frames)),
      sampleMask(buffer.size() - 1),
      slotMask(slots.size() - 1),
      firstTimestamp(ring_store::kUnset) {}

void RecordingRing::write(std::uint64_t timestamp, const std::int16_t* samples, std::uint64_t count) {
    // Only the first write after construction or restart sets begins(); kUnset means none has come
    // yet.
    if (firstTimestamp.load(std::memory_order_relaxed) == ring_store::kUnset)
        firstTimestamp.store(timestamp, std::memory_order_relaxed);
    // The clock moves to the end of this frame even when it carries no samples.
    clockPosition.store(timestamp + count, std::memory_order_relaxed);
    if (samples == nullptr || count == 0) return;

    const std::uint64_t written = samplesWritten.load(std::memory_order_relaxed);
    const std::uint64_t frames = framesWritten.load(std::memory_order_relaxed);
    const std::uint64_t used = written - samplesRead.load(std::memory_order_acquire);
    const bool tableFull = frames - framesRead.load(std::memory_order_acquire) == slots.size();
    // A frame is stored whole or not at all: a 1024-sample buffer holding 1000 unread samples has
    // 24 free, so a 32-sample frame is counted as dropped entirely.
    if (buffer.size() - used < count || tableFull) {
        droppedSamples.fetch_add(count, std::memory_order_relaxed);
        return;
    }
    ring_store::put(buffer, written, samples, count);
    slots[frames & slotMask] = Slot{timestamp, written, count};
    // Samples are published before the frame count, so a reader that sees the new count also sees
    // the slot and its samples.
    samplesWritten.store(written + count, std::memory_order_release);
    framesWritten.store(frames + 1, std::memory_order_release);
}

bool RecordingRing::read(Frame& frame, std::span<std::int16_t> into) {
    const std::uint64_t frames = framesRead.load(std::memory_order_relaxed);
    if (frames == framesWritten.load(std::memory_order_acquire)) return false;
    const Slot slot = slots[frames & slotMask];
    const bool fits = slot.samples <= into.size();
    if (fits) {
        ring_store::take(buffer, slot.offset, into.data(), slot.samples);
        frame = Frame{slot.timestamp, slot.samples};
    } else {
        // A frame larger than the caller's span is discarded but still consumed below, so it
        // cannot block the frames behind it; read then returns false though more frames may wait.
        droppedSamples.fetch_add(slot.samples, std::memory_order_relaxed);
    }
    samplesRead.store(slot.offset + slot.samples, std::memory_order_release);
    framesRead.store(frames + 1, std::memory_order_release);
    return fits;
}

void RecordingRing::restart() {
    samplesWritten = 0;
    samplesRead = 0;
    framesWritten = 0;
    framesRead = 0;
    clockPosition = 0;
    droppedSamples = 0;
    firstTimestamp = ring_store::kUnset;
}

std::uint64_t RecordingRing::waiting() const {
    return ring_store::waiting(samplesWritten, samplesRead);
}

std::uint64_t RecordingRing::clock() const {
    return clockPosition.load(std::memory_order_relaxed);
}

std::uint64_t RecordingRing::begins() const {
    return firstTimestamp.load(std::memory_order_relaxed);
}

std::uint64_t RecordingRing::dropped() const {
    return droppedSamples.load(std::memory_order_relaxed);
}

}  // namespace kelvane::core
