// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // Escaping a mebibyte with one byte in a hundred turned into an entity, over copying it at once (about 3
    // where 64 bytes are looked at together, about 4 with 32) and byte by byte (well below 1).
    {"escapeMebibyte", "appendMebibyte", BenchClock::cpu},
    {"escapeMebibyte", "appendMebibyteByteByByte", BenchClock::cpu},
});

}  // namespace
