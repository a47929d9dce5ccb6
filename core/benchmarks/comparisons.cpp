// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // The copy of the request and the lock are what route adds to the matching.
    {"routeAmongForty", "matchPathOverForty", BenchClock::cpu},
    // Differing in the last byte over differing in the first: about 1.
    {"sameSecretDiffering/at:31", "sameSecretDiffering/at:0", BenchClock::cpu},
});

}  // namespace
