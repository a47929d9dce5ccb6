#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::core {

// Timestamped frames of 16-bit samples from one producer thread to one consumer thread, without
// locks, allocation or system calls. A frame that does not fit is dropped whole and counted; the
// producer never waits.
class RecordingRing {
public:
    struct Frame {
        std::uint64_t timestamp = 0;  // of the frame's first sample
        std::uint64_t samples = 0;
    };

    struct Slot {
        std::uint64_t timestamp = 0;
        std::uint64_t offset = 0;  // absolute position of the first sample in the store
        std::uint64_t samples = 0;
    };

    // Both sizes are rounded up to powers of two, at least 1; an impossible size throws
    // std::length_error.
    RecordingRing(std::uint64_t samples, std::uint64_t frames);
    RecordingRing(const RecordingRing&) = delete;
    RecordingRing& operator=(const RecordingRing&) = delete;

    // Producer side. A null pointer or a count of 0 only moves the clock.
    void write(std::uint64_t timestamp, const std::int16_t* samples, std::uint64_t count);
    // Consumer side: copies the oldest frame to the start of `into`. False when empty, and when the
    // frame is longer than `into`: that frame is then consumed and counted as dropped.
    bool read(Frame& frame, std::span<std::int16_t> into);

    // Only while neither side runs; the stores keep their size.
    void restart();

    // Any thread.
    std::uint64_t waiting() const;  // samples, not frames
    std::uint64_t clock() const;    // just past the latest write
    std::uint64_t begins() const;   // all bits set until the first write
    std::uint64_t dropped() const;

private:
    std::vector<std::int16_t> buffer;
    std::vector<Slot> slots;
    std::uint64_t sampleMask;
    std::uint64_t slotMask;
    std::atomic<std::uint64_t> samplesWritten{0};
    std::atomic<std::uint64_t> samplesRead{0};
    std::atomic<std::uint64_t> framesWritten{0};
    std::atomic<std::uint64_t> framesRead{0};
    std::atomic<std::uint64_t> clockPosition{0};
    std::atomic<std::uint64_t> droppedSamples{0};
    std::atomic<std::uint64_t> firstTimestamp;
};

}  // namespace kelvane::core
