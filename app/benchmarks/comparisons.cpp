// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // The whole book (the copy handed over, its texts, keys, the model's reset) over the bare keys and sort beside
    // it (about 1.7 on a loaded machine).
    {"sortContacts/5000", "sortBySortKeys/5000", BenchClock::cpu},
    // Making one key per name and comparing keys, over collating two names at every comparison: about even for
    // 5000 short names (1.1).
    {"sortBySortKeys/5000", "sortByCollatorCompare/5000", BenchClock::cpu},
});

}  // namespace
