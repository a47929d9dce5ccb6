// What this program prints after its table: the transcript search over the same MATCH on a bare FTS5
// table, query by query, and the job runner beside a bare loop of claims and saves. The listing by
// text shows its own comparison with the bare match.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    {"search/0", "bareSearch/0", BenchClock::cpu},
    {"search/1", "bareSearch/1", BenchClock::cpu},
    {"search/2", "bareSearch/2", BenchClock::cpu},
    {"search/3", "bareSearch/3", BenchClock::cpu},
    {"runJobs/2", "bareClaims/2", BenchClock::real},
    {"runJobs/8", "bareClaims/8", BenchClock::real},
});

}  // namespace
