#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::core {

// Live audio from one producer thread to one consumer thread, without locks. Beside the samples it
// keeps runs: stretches whose clocks touch, each with the samples dropped just before it, so the
// consumer learns where audio is missing. A write that does not fit is dropped whole.
class RealtimeRing {
public:
    struct Run {
        std::uint64_t start = 0;              // clock of its first sample
        std::atomic<std::uint64_t> count{0};  // grows while the producer extends the run
        std::uint64_t lostBefore = 0;         // dropped between the previous run and this one
    };

    struct Frame {
        std::uint64_t clock = 0;  // clock of the first sample handed back
        std::uint64_t count = 0;
        std::uint64_t lost = 0;  // only on the read that hands back a run's first samples
    };

    // Both capacities are rounded up to powers of two, at least 1.
    RealtimeRing(std::uint64_t samples, std::uint64_t frames);
    RealtimeRing(const RealtimeRing&) = delete;
    RealtimeRing& operator=(const RealtimeRing&) = delete;

    static std::uint64_t roomFor(std::uint32_t rate, std::uint32_t seconds) {
        return std::uint64_t{rate} * seconds;
    }

    // Producer side. A null pointer or a count of 0 only moves the clock.
    void write(std::uint64_t clock, const std::int16_t* samples, std::uint64_t count);
    // Consumer side: the next piece of the oldest unread run, at most `into.size()` samples.
    bool read(Frame& frame, std::span<std::int16_t> into);

    // Any thread.
    std::uint64_t waiting() const;
    std::uint64_t begins() const;  // all bits set until the first write
    std::uint64_t clock() const;   // just past the latest write
    std::uint64_t lost() const;    // every sample ever dropped

    // Only while neither side runs.
    void restart();

private:
    std::vector<std::int16_t> samples_;
    std::vector<Run> runs_;
    std::atomic<std::uint64_t> writePosition_{0};
    std::atomic<std::uint64_t> readPosition_{0};
    std::atomic<std::uint64_t> runsWritten_{0};
    std::atomic<std::uint64_t> runBeingRead_{0};
    std::uint64_t offsetInRun_ = 0;  // consumer's own
    std::uint64_t lostPending_ = 0;  // producer's own
    std::atomic<std::uint64_t> lostTotal_{0};
    std::atomic<std::uint64_t> clockEnd_{0};
    std::atomic<std::uint64_t> firstClock_;
};

}  // namespace kelvane::core
