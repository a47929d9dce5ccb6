// What this program prints after its table: each of ours over the bare arithmetic beside it. The CPU
// of a call next to linphonec is the counters of callCpuAgainstLinphonec.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    {"bridgeTick", "bareArithmetic", BenchClock::cpu},
    {"callAudioTick", "bareArithmetic", BenchClock::cpu},
});

}  // namespace
