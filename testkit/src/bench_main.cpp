// The main of every benchmark program: Google Benchmark's own run, then the comparisons the program
// declared (bench_comparisons.h), each our time over the bare library's from this very run.
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/testkit/bench_comparisons.h"

namespace {

using benchmark::BenchmarkReporter;
using kelvane::testkit::BenchClock;

// Seconds per iteration of one benchmark, both clocks.
struct Timing {
    double cpu = 0;
    double real = 0;
    bool median = false;  // from the repetitions' median
};

// Shows the runs as the flags ask, and keeps each benchmark's time per iteration.
class KeepingReporter final : public BenchmarkReporter {
public:
    explicit KeepingReporter(BenchmarkReporter* shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void Finalize() override { shown_->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        shown_->ReportRuns(runs);
        for (const Run& run : runs) keep(run);
    }

    const std::map<std::string, Timing>& timings() const { return timings_; }

private:
    void keep(const Run& run) {
        if (run.error_occurred) return;
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && (run.aggregate_name != "median" || run.aggregate_unit != benchmark::kTime)) return;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        Timing& timing = timings_[name];
        if (timing.median && !median) return;
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        timing = {run.GetAdjustedCPUTime() / perSecond, run.GetAdjustedRealTime() / perSecond, median};
    }

    std::unique_ptr<BenchmarkReporter> shown_;
    std::map<std::string, Timing> timings_;
};

std::string comparisonLine(const kelvane::testkit::BenchComparison& comparison, const Timing* ours,
                           const Timing* bare) {
    const bool cpu = comparison.clock == BenchClock::cpu;
    const std::string pair = comparison.ours + " / " + comparison.bare + (cpu ? " (cpu)" : " (real)");
    char line[512];
    if (ours == nullptr || bare == nullptr) {
        const std::string& missing = ours == nullptr ? comparison.ours : comparison.bare;
        std::snprintf(line, sizeof line, "  %-60s  %s did not run", pair.c_str(), missing.c_str());
    } else if ((cpu ? bare->cpu : bare->real) <= 0) {
        std::snprintf(line, sizeof line, "  %-60s  %s took no time", pair.c_str(), comparison.bare.c_str());
    } else {
        const double ratio = cpu ? ours->cpu / bare->cpu : ours->real / bare->real;
        std::snprintf(line, sizeof line, "  %-60s  %8.3f", pair.c_str(), ratio);
    }
    return line;
}

// Comparisons whose two sides the filter left out are not shown.
void printComparisons(const std::map<std::string, Timing>& timings) {
    std::vector<std::string> lines;
    for (const auto& comparison : kelvane::testkit::benchComparisons()) {
        const auto ours = timings.find(comparison.ours);
        const auto bare = timings.find(comparison.bare);
        if (ours == timings.end() && bare == timings.end()) continue;
        lines.push_back(comparisonLine(comparison, ours == timings.end() ? nullptr : &ours->second,
                                       bare == timings.end() ? nullptr : &bare->second));
    }
    if (lines.empty()) return;
    std::printf("\nOurs beside the bare library, time per iteration in this run (median when repeated):\n");
    for (const auto& line : lines) std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that closes its end would otherwise end the program on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BenchmarkReporter* shown = benchmark::CreateDefaultDisplayReporter();
    // Only beside the console's table: JSON and CSV output stay what their readers expect.
    const bool console = dynamic_cast<benchmark::ConsoleReporter*>(shown) != nullptr;
    KeepingReporter reporter(shown);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.flush();
    if (console) printComparisons(reporter.timings());
    benchmark::Shutdown();
    return 0;
}
