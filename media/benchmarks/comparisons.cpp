// What this program prints after its table: each codec over the bare library under it. The waveform
// of an hour shows its own comparison with decoding it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    {"Mp3Encoder", "BareLame", BenchClock::cpu},
    {"Mp3Decoder", "BareMpg123", BenchClock::cpu},
});

}  // namespace
