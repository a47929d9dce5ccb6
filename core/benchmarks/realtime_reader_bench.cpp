// RealtimeReader::pump of one 20 ms frame beside the bare work under it: the ring's read and the resampler.
// Both write the frame into the ring first, as the audio thread would. Pumping should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "kelvane/core/speech/realtime_reader.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Counts every allocation of the program; the pair below is malloc and free underneath, as GCC cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // The count is relaxed because it is read only before and after the timed loop, never as a
    // signal between threads.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes becomes one, so a null from malloc always means failure, which new
    // must report by throwing bad_alloc.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized delete also goes to free, so every block from the counting new is released the same
// way whichever delete the compiler picks.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace kelvane::core;

constexpr std::uint32_t kRingRate = 16000;
// 320 samples at the 16000 Hz ring rate make one 20 ms frame.
constexpr std::uint64_t kFrame = 320;

// Accepts every send and only adds up the samples it was given, so the benchmark measures the work
// in front of the session.
class TakingSession final : public IStreamingAsrSession {
public:
    bool send(std::chrono::milliseconds, std::span<const std::int16_t> samples) override {
        taken += samples.size();
        return true;
    }
    void drain() override {}
    bool listening() const override { return true; }
    std::uint64_t taken = 0;
};

std::vector<std::int16_t> speechLike() {
    std::vector<std::int16_t> frame(kFrame);
    // The unsigned subtraction wraps below 10000, and the cast to int16_t brings each value into
    // the range -10000 to 9999.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::int16_t>((i * 2654435761u) % 20000 - 10000);
    return frame;
}

void pumpTwentyMs(benchmark::State& state) {
    const auto wireRate = static_cast<std::uint32_t>(state.range(0));
    RealtimeRing ring(RealtimeRing::roomFor(kRingRate, 4), 64);
    // The wire rate is the benchmark argument: 16000 matches the ring, 8000 makes the pump convert
    // rates.
    RealtimeReader reader(ring, kRingRate, AsrWireFormat{AsrEncoding::pcm16, wireRate, 1}, std::chrono::milliseconds{0});
    TakingSession session;
    const auto frame = speechLike();
    std::uint64_t clock = 0;
    // Taken after all setup, so the counter reports only allocations made inside the timed loop.
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        ring.write(clock, frame.data(), kFrame);
        // The ring clock counts samples, so each iteration stamps the next frame 320 samples
        // later.
        clock += kFrame;
        benchmark::DoNotOptimize(reader.pump(session));
    }
    state.counters["allocations per pump"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(session.taken);
}
BENCHMARK(pumpTwentyMs)->ArgName("wire")->Arg(16000)->Arg(8000);

void bareReadAndResample(benchmark::State& state) {
    const auto wireRate = static_cast<std::uint32_t>(state.range(0));
    RealtimeRing ring(RealtimeRing::roomFor(kRingRate, 4), 64);
    // Half a second of samples at the ring rate: 8000 slots to read into.
    std::vector<std::int16_t> read(kRingRate / 2);
    std::vector<std::int16_t> converted;
    // Reserved before the loop; clear() keeps the capacity, so the loop reuses this storage.
    converted.reserve(read.size() + 2);
    ResampleState resampling;
    TakingSession session;
    const auto frame = speechLike();
    std::uint64_t clock = 0;
    for (auto _ : state) {
        ring.write(clock, frame.data(), kFrame);
        clock += kFrame;
        RealtimeRing::Frame got;
        if (!ring.read(got, read)) continue;
        converted.clear();
        // Only the got.count samples the read filled are resampled, not the whole buffer.
        resample(resampling, std::span<const std::int16_t>(read.data(), got.count), kRingRate, wireRate, converted);
        session.send(std::chrono::milliseconds{0}, converted);
    }
    benchmark::DoNotOptimize(session.taken);
}
BENCHMARK(bareReadAndResample)->ArgName("wire")->Arg(16000)->Arg(8000);

}  // namespace
