// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // The telephone's thread queues a finished call instead of writing it: far below 1.
    {"queuedRecord", "storeRecord", BenchClock::real},
});

}  // namespace
