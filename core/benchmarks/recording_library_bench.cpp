// The library's upkeep over a large library, the store aside (a store in memory): the retention
// verdict over 10,000 recordings and the walk of 10,000 files (goal: each well under a second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kelvane/core/recording/recording_library.h"
#include "recording/fake_recording_store.h"

namespace {

using namespace kelvane::core;
using std::chrono::system_clock;

constexpr int kRecordings = 10000;
const system_clock::time_point kNow = system_clock::from_time_t(1767261600);

std::string pathOf(int i) {
    return "2025/" + std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28) + "/r" +
           std::to_string(i) + ".mp3";
}

std::vector<Recording> library() {
    std::vector<Recording> recordings(kRecordings);
    for (int i = 0; i < kRecordings; ++i) {
        Recording& r = recordings[static_cast<std::size_t>(i)];
        r.id = "r" + std::to_string(i);
        r.started_at = kNow - std::chrono::hours(((i * 7919) % kRecordings) / 10);
        r.file_path = pathOf(i);
        r.bytes = 300000 + static_cast<std::uint64_t>(i % 977) * 1000;
        r.pinned = i % 50 == 0;
        if (i % 10 == 0) {
            RecordingStem stem;
            stem.file_path = "2025/stems/" + r.id + ".mp3";
            stem.bytes = 100000;
            r.stems = {stem, stem};
        }
    }
    return recordings;
}

void sweepVerdict(benchmark::State& state) {
    const auto recordings = library();
    RetentionPolicy policy;
    policy.maxAgeDays = 30;
    policy.maxSizeMegabytes = 2000;
    policy.dropStemsAfterDays = 7;
    for (auto _ : state) benchmark::DoNotOptimize(sweepRecordings(recordings, policy, kNow));
    state.SetItemsProcessed(state.iterations() * kRecordings);
}
BENCHMARK(sweepVerdict)->Unit(benchmark::kMillisecond);

// 10,000 small files in date folders, made once per run and removed at exit.
class Tree {
public:
    Tree() {
        for (int i = 0; i < kRecordings; ++i) {
            const auto file = root / pathOf(i);
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
    }
    ~Tree() { std::filesystem::remove_all(root); }
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kelvane-recover-bench-" + std::to_string(::getpid()));
};

const Tree& tree() {
    static const Tree made;
    return made;
}

RecordingLibrary::FileFacts anyFile(const std::filesystem::path&) {
    return {60000, 16000, 2, true};
}

// At start-up every file is known: the walk and the lookups alone.
void recoverKnownFiles(benchmark::State& state) {
    testing::FakeRecordingStore store;
    for (const auto& r : library()) store.rows[r.id] = r;
    RecordingLibrary lib(&store, tree().root);
    lib.setProber(anyFile);
    for (auto _ : state) benchmark::DoNotOptimize(lib.recover());
    state.SetItemsProcessed(state.iterations() * kRecordings);
}
BENCHMARK(recoverKnownFiles)->Unit(benchmark::kMillisecond);

// No row knows any file: each is probed and given a row.
void recoverUnknownFiles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        testing::FakeRecordingStore store;
        RecordingLibrary lib(&store, tree().root);
        lib.setProber(anyFile);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lib.recover());
    }
    state.SetItemsProcessed(state.iterations() * kRecordings);
}
BENCHMARK(recoverUnknownFiles)->Unit(benchmark::kMillisecond);

}  // namespace
