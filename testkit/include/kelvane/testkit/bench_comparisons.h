#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace kelvane::testkit {

// Which of a benchmark's times a comparison divides: the thread's processor time (the process's for a
// benchmark that measures it), or the time that passed (or the benchmark's manual time).
enum class BenchClock { cpu, real };

// Ours beside the benchmark doing the same work with the bare library underneath, each named as the
// benchmark reports it without its options ("sendGet/https:1", not "sendGet/https:1/real_time").
struct BenchComparison {
    std::string ours;
    std::string bare;
    BenchClock clock = BenchClock::cpu;
};

// Declares comparisons that the program prints after its table: our time per iteration over the bare
// one's, from the same run (the medians when repeated). For a static initialiser, in each benchmark
// program's comparisons.cpp; always true.
bool compareBenchmarks(std::initializer_list<BenchComparison> comparisons);
const std::vector<BenchComparison>& benchComparisons();

// The processor time of the calling thread so far, in seconds: other work on a shared machine disturbs
// it less than the clock on the wall.
double threadSeconds();
// The middle value (the upper of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

}  // namespace kelvane::testkit
