// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // Escaping a mebibyte with one byte in a hundred turned into an entity, over copying it at once (about
    // 7 on a loaded machine: each run between marks is its own copy) and byte by byte (below 1).
    {"escapeMebibyte", "appendMebibyte", BenchClock::cpu},
    {"escapeMebibyte", "appendMebibyteByteByByte", BenchClock::cpu},
});

}  // namespace
