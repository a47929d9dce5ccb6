// A text listing of the recordings store over 10,000 transcribed recordings next to the bare FTS5
// MATCH it contains, on the same file (goal: the listing at most 3 times the bare match; its counter
// "vs_bare" is that ratio, both timed in turns in the same run).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_database.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using namespace kelvane;
using testkit::median;
using testkit::threadSeconds;

constexpr int kRecordings = 10000;
constexpr int kSegments = 8;
const char* const kWords[] = {"budget",  "invoice", "delivery", "meeting", "contract", "refund", "weather",
                              "holiday", "printer", "network",  "payment", "schedule", "report", "office"};

// Made once per run and removed at exit.
class Library {
public:
    Library() {
        storage::bench::makeDatabase(folder, file);

        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_stmt* recording = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO recordings (id, started_at, remote_name, remote_number, file_path, "
                           "transcript_count) VALUES (?, ?, ?, ?, ?, 1);",
                           -1, &recording, nullptr);
        sqlite3_stmt* transcript = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO transcripts (id, recording_id, is_primary) VALUES (?, ?, 1);", -1,
                           &transcript, nullptr);
        sqlite3_stmt* segment = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES (?, ?, ?);",
                           -1, &segment, nullptr);
        for (int i = 0; i < kRecordings; ++i) {
            const std::string id = "r" + std::to_string(i);
            const std::string name = "Caller " + std::to_string(i);
            const std::string number = "+4930" + std::to_string(100000 + i);
            const std::string path = "2026/" + id + ".mp3";
            sqlite3_bind_text(recording, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(recording, 2, 1700000000 + i * 60);
            sqlite3_bind_text(recording, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(recording, 4, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(recording, 5, path.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(recording);
            sqlite3_reset(recording);
            const std::string t = "t" + std::to_string(i);
            sqlite3_bind_text(transcript, 1, t.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(transcript, 2, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(transcript);
            sqlite3_reset(transcript);
            for (int s = 0; s < kSegments; ++s) {
                std::string text = "we talked about the";
                for (int w = 0; w < 6; ++w) text += std::string(" ") + kWords[(i * 31 + s * 7 + w * 3) % 14];
                // One recording in a hundred mentions the rare word.
                if (s == 3 && i % 100 == 0) text += " quarterly escalation";
                sqlite3_bind_text(segment, 1, t.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(segment, 2, s);
                sqlite3_bind_text(segment, 3, text.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(segment);
                sqlite3_reset(segment);
            }
        }
        sqlite3_finalize(recording);
        sqlite3_finalize(transcript);
        sqlite3_finalize(segment);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~Library() { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvane-search-bench-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "kelvane.db";
};

const Library& library() {
    static const Library made;
    return made;
}

// The MATCH the listing contains, prepared afresh each time as the listing prepares its own.
std::size_t bareMatchOnce(sqlite3* db) {
    const char* sql =
        "SELECT t.recording_id FROM transcript_search JOIN transcript_segments s ON s.rowid = "
        "transcript_search.rowid JOIN transcripts t ON t.id = s.transcript_id WHERE transcript_search MATCH "
        "?;";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, "\"escalat\"*", -1, SQLITE_STATIC);
    std::size_t found = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) ++found;
    sqlite3_finalize(statement);
    return found;
}

// Each iteration times the listing (the reported time) and then the bare match on a connection of its
// own, so that a loaded machine slows both alike; "vs_bare" is the ratio of their medians in CPU time
// of the thread, "vs_bare_wall" on the clock. Each is run once untimed just before, so that neither
// pays for the caches the other left cold.
void listingByText(benchmark::State& state) {
    storage::SqliteStore store;
    store.open(library().file);
    sqlite3* db = nullptr;
    sqlite3_open(library().file.c_str(), &db);
    core::RecordingQuery query;
    query.text = "escalat";
    std::vector<core::Recording> found;
    std::vector<double> listing;
    std::vector<double> bare;
    std::vector<double> listingWall;
    std::vector<double> bareWall;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    for (auto _ : state) {
        store.recordings(query, found);
        const auto start = Clock::now();
        const double cpuStart = threadSeconds();
        store.recordings(query, found);
        const double cpuListed = threadSeconds();
        const auto listed = Clock::now();
        benchmark::DoNotOptimize(found.data());
        benchmark::DoNotOptimize(bareMatchOnce(db));
        const auto warm = Clock::now();
        const double cpuWarm = threadSeconds();
        benchmark::DoNotOptimize(bareMatchOnce(db));
        const double cpuMatched = threadSeconds();
        const auto matched = Clock::now();
        listing.push_back(cpuListed - cpuStart);
        bare.push_back(cpuMatched - cpuWarm);
        listingWall.push_back(seconds(listed - start));
        bareWall.push_back(seconds(matched - warm));
        state.SetIterationTime(listingWall.back());
    }
    sqlite3_close(db);
    state.counters["found"] = static_cast<double>(found.size());
    state.counters["bare_ms"] = median(bareWall) * 1e3;
    state.counters["vs_bare"] = median(listing) / median(bare);
    state.counters["vs_bare_wall"] = median(listingWall) / median(bareWall);
}
BENCHMARK(listingByText)->Unit(benchmark::kMillisecond)->UseManualTime();

void bareMatch(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(library().file.c_str(), &db);
    std::size_t found = 0;
    for (auto _ : state) found = bareMatchOnce(db);
    sqlite3_close(db);
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(bareMatch)->Unit(benchmark::kMillisecond);

}  // namespace
