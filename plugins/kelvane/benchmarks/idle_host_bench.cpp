#include <benchmark/benchmark.h>

static void HostPlaceholder(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(0);
}
BENCHMARK(HostPlaceholder);
