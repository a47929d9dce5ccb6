// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // The turn engine's clock, the purse and the quiet checks on top of the two pumps: near 1.
    {"readerTick", "bareTwoPumps", BenchClock::cpu},
});

}  // namespace
