/*
 * Keeps the list of benchmark comparisons that calls to compareBenchmarks append to, which
 * benchComparisons hands back after the run, and gives two timing helpers: the calling thread's
 * CPU time in seconds and the median of a set of values.
 */
#include "kelvane/testkit/bench_comparisons.h"

#include <time.h>

#include <algorithm>

namespace kelvane::testkit {
namespace {

// A function-local static is built on first use, so the list exists even when compareBenchmarks
// runs during another object's static initialisation.
std::vector<BenchComparison>& declared() {
    static std::vector<BenchComparison> comparisons;
    return comparisons;
}

}  // namespace

bool compareBenchmarks(std::initializer_list<BenchComparison> comparisons) {
    declared().insert(declared().end(), comparisons.begin(), comparisons.end());
    return true;
}

const std::vector<BenchComparison>& benchComparisons() {
    return declared();
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Takes the upper middle for an even count: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and index 2
    // gives 3. An empty set gives 0.
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace kelvane::testkit
