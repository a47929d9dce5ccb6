#include "kelvane/testkit/bench_comparisons.h"

namespace kelvane::testkit {
namespace {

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

}  // namespace kelvane::testkit
