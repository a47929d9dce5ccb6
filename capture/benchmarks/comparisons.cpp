// What this program prints after its table: each of ours over the bare library beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

// The detector's pass is measured in the process's processor time, as the libpulse lists it holds to.
const bool compared = kelvane::testkit::compareBenchmarks({
    {"DetectorPass", "BareLists", BenchClock::cpu},
    {"BM_EchoCancellingEncoder", "BM_BareSpeexCanceller", BenchClock::cpu},
});

}  // namespace
