// One tick of the live prompter's reader with both sides open: what Session's reader thread does every 50 ms,
// over 16 kHz rings the audio thread has just filled and a recogniser double that takes everything. The
// goal is under 100 us a tick, 0.2 % of its period. Beside it, the bare two pumps the tick is built around.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "kelvane/core/speech/realtime_reader.h"
#include "kelvane/core/speech/realtime_ring.h"
#include "kelvane/core/speech/realtime_spend.h"
#include "kelvane/core/speech/turn_engine.h"

namespace {

using namespace kelvane::core;
using std::chrono::milliseconds;

constexpr std::uint32_t kRate = 16000;
constexpr std::uint64_t kTickSamples = kRate / 20;  // 50 ms
constexpr AsrWireFormat kWire{AsrEncoding::pcm16, kRate, 1};

class TakingSession final : public IStreamingAsrSession {
public:
    bool send(milliseconds, std::span<const std::int16_t> samples) override {
        taken += samples.size();
        return true;
    }
    void drain() override {}
    bool listening() const override { return true; }
    std::uint64_t taken = 0;
};

std::vector<std::int16_t> speechLike() {
    std::vector<std::int16_t> tick(kTickSamples);
    for (std::size_t i = 0; i < tick.size(); ++i) tick[i] = static_cast<std::int16_t>((i * 2654435761u) % 20000 - 10000);
    return tick;
}

// Both rings, readers and sessions; each measured tick finds 50 ms of fresh audio on each side.
struct BothSides {
    RealtimeRing farRing{RealtimeRing::roomFor(kRate, 4), 64};
    RealtimeRing nearRing{RealtimeRing::roomFor(kRate, 4), 64};
    RealtimeReader far{farRing, kRate, kWire, milliseconds{0}};
    RealtimeReader near{nearRing, kRate, kWire, milliseconds{0}};
    TakingSession farSession;
    TakingSession nearSession;
    std::vector<std::int16_t> audio = speechLike();
    std::uint64_t clock = 0;

    void write() {
        farRing.write(clock, audio.data(), kTickSamples);
        nearRing.write(clock, audio.data(), kTickSamples);
        clock += kTickSamples;
    }
};

void readerTick(benchmark::State& state) {
    BothSides sides;
    std::mutex lock;
    TurnEngine engine(TurnRules{}, [](const AskedTurns&) {}, [](const AsrTurn&, std::size_t) {}, [](Voice) {});
    RealtimeSpendSettings spend;
    spend.recogniserMicrosPerMinute = 6000;
    RealtimePurse purse(spend);
    purse.thisMonth(0, 0);
    std::int64_t listened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sides.write();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sides.far.pump(sides.farSession));
        benchmark::DoNotOptimize(sides.near.pump(sides.nearSession));
        {
            std::lock_guard held(lock);
            listened += 50;
            engine.now(milliseconds(listened));
            purse.listenedFor(milliseconds(listened));
        }
        sides.far.quiet(sides.farSession, milliseconds(listened));
        sides.near.quiet(sides.nearSession, milliseconds(listened));
        // Once a second the reader also takes the purse's verdict and spend.
        if (listened % 1000 == 0) {
            std::lock_guard held(lock);
            benchmark::DoNotOptimize(purse.verdict());
            benchmark::DoNotOptimize(purse.spent());
        }
    }
    benchmark::DoNotOptimize(sides.farSession.taken + sides.nearSession.taken);
}
BENCHMARK(readerTick);

void bareTwoPumps(benchmark::State& state) {
    BothSides sides;
    for (auto _ : state) {
        state.PauseTiming();
        sides.write();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sides.far.pump(sides.farSession));
        benchmark::DoNotOptimize(sides.near.pump(sides.nearSession));
    }
    benchmark::DoNotOptimize(sides.farSession.taken + sides.nearSession.taken);
}
BENCHMARK(bareTwoPumps);

}  // namespace
