#include <benchmark/benchmark.h>

#include <string>

#include "kelvane/core/speech/turn_engine.h"
#include "kelvane/testkit/bench_comparisons.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kTwoHours = 7200000ms;

TurnRules recogniserEndsTurns() {
    TurnRules rules;
    rules.providerMarks = true;
    rules.join = 0ms;
    return rules;
}

// `replies` far replies spread evenly over two hours, the last one ending at two hours.
TurnEngine afterFarReplies(std::int64_t replies) {
    TurnEngine engine(recogniserEndsTurns(), nullptr, nullptr, nullptr);
    const std::chrono::milliseconds step = kTwoHours / replies;
    for (std::int64_t i = 1; i <= replies; ++i) {
        AsrTurn turn;
        turn.start = step * i - step / 2;
        turn.end = step * i;
        turn.text = "Could you tell me the price of item " + std::to_string(i) + ", please?";
        engine.heard(turn);
    }
    return engine;
}

// A near turn five seconds after the last far reply: the echo walk compares it with every far reply of the
// ten seconds before it. Each turn settles as our side; the engine starts afresh every 100 turns so the near
// replies it keeps stay few.
void heardNearAfterFarReplies(benchmark::State& state) {
    const TurnEngine base = afterFarReplies(state.range(0));
    TurnEngine engine = base;
    AsrTurn near;
    near.voice = Voice::near;
    near.start = kTwoHours + 3000ms;
    near.end = kTwoHours + 5000ms;
    near.text = "Let me look that up for you, one moment";
    std::int64_t heard = 0;
    for (auto _ : state) {
        if (++heard % 100 == 0) {
            state.PauseTiming();
            engine = base;
            state.ResumeTiming();
        }
        engine.heard(near);
    }
    benchmark::DoNotOptimize(engine.replies().size());
}
BENCHMARK(heardNearAfterFarReplies)->Arg(10)->Arg(10000);

// The reader's tick with a line in hand on both voices that nothing closes yet.
void nowWithBothLinesInHand(benchmark::State& state) {
    TurnRules rules = recogniserEndsTurns();
    rules.idle = 0ms;
    TurnEngine engine(rules, nullptr, nullptr, nullptr);
    AsrPartial far;
    far.end = 1000ms;
    far.text = "so what I was going to ask you about is the delivery date";
    engine.heard(far);
    AsrPartial near;
    near.voice = Voice::near;
    near.end = 1200ms;
    near.text = "yes go on I am listening";
    engine.heard(near);
    std::chrono::milliseconds clock = 1200ms;
    for (auto _ : state) {
        clock += 50ms;
        engine.now(clock);
    }
    benchmark::DoNotOptimize(engine.readings().size());
}
BENCHMARK(nowWithBothLinesInHand);

// Two hours of far replies against ten: the echo walk stops ten seconds back, so the goal is at most 2x.
const bool turnEngineCompared = kelvane::testkit::compareBenchmarks({
    {"heardNearAfterFarReplies/10000", "heardNearAfterFarReplies/10", kelvane::testkit::BenchClock::cpu},
});

}  // namespace
