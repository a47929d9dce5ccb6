// The transcript store's search over 10,000 primary transcripts of about 5,000 words, beside the same
// MATCH on a bare FTS5 table over the same segment texts (goal: at most 1.5 times the bare query), and
// the saving of one more transcript of 250 segments (goal: under 5 ms). KELVANE_BENCH_TRANSCRIPTS sets
// a smaller count for a quick run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_database.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace {

using namespace kelvane;

// Each transcript has 250 segments of 20 words, 5,000 words in all. The library constructor and
// transcriptOf both use these counts, so stored and saved transcripts have the same shape.
constexpr int kSegmentsPerTranscript = 250;
constexpr int kWordsPerSegment = 20;
// The twenty syllables serve as base-20 digits in word(). Three digits give 8,000 spellings, more
// than the 5,000 indexes, so no two indexes share a spelling.
constexpr std::array<const char*, 20> kSyllables = {"ka", "lo", "mi", "ne", "su", "ta", "ri",
                                                    "po", "de", "vu", "ba", "ge", "hi", "jo",
                                                    "fu", "ze", "ce", "wa", "xi", "ny"};

// Read again on every turn of the library constructor's loop. A value atoi cannot parse gives 0,
// which is raised to 1; an unset variable gives 10,000.
int transcriptCount() {
    const char* set = std::getenv("KELVANE_BENCH_TRANSCRIPTS");
    return set != nullptr ? std::max(1, std::atoi(set)) : 10000;
}

// Word 0 is the commonest; the vocabulary has 5,000 words, of which the last is never drawn.
std::string word(int index) {
    // The index's three lowest base-20 digits choose the syllables, lowest digit first. 1 gives
    // "lo"+"ka"+"ka" = "lokaka", and 4998 (digits 18, 9, 12) gives "xivuhi", which are the
    // spellings used in kQueries.
    return std::string(kSyllables[index % 20]) + kSyllables[(index / 20) % 20] +
           kSyllables[(index / 400) % 20];
}

// Deterministic and roughly Zipf-shaped: each word about as often as 1/(its rank).
class Words {
public:
    // Steps a 64-bit linear congruential generator, which wraps on overflow as unsigned arithmetic
    // does. The result is mapped through pow so that small indexes come out more often than large
    // ones.
    int next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2 to the 53rd give u in [0, 1).
        const double u = static_cast<double>(state_ >> 11) / 9007199254740992.0;
        // 5000^u lies in [1, 5000), so the index lies in 0..4998. For example, u = 0 gives 0 and u
        // = 0.5 gives 70 - 1 = 69. The min is never reached, which is why word 4999 is never
        // drawn.
        return std::min(4999, static_cast<int>(std::pow(5000.0, u)) - 1);
    }

private:
    // Every Words starts from this fixed state, so the library and saveTranscript draw the same
    // sequence of words, and every run draws the same text.
    std::uint64_t state_ = 42;
};

std::string segmentText(Words& words) {
    std::string text;
    for (int w = 0; w < kWordsPerSegment; ++w) {
        if (w > 0) text += ' ';
        text += word(words.next());
    }
    return text;
}

// Builds in memory the same segment layout that the library constructor writes through SQL:
// 5-second slots holding 4.8 seconds of speech each, with voices alternating "near" and "far"
// starting with "near".
core::Transcript transcriptOf(const std::string& id, const std::string& recording, Words& words) {
    core::Transcript t;
    t.id = id;
    t.recording_id = recording;
    t.status = core::TranscriptStatus::done;
    for (int s = 0; s < kSegmentsPerTranscript; ++s) {
        core::TranscriptSegment segment;
        segment.ordinal = s;
        segment.start_ms = s * 5000;
        segment.end_ms = segment.start_ms + 4800;
        segment.voice = s % 2 == 0 ? "near" : "far";
        segment.text = segmentText(words);
        t.segments.push_back(std::move(segment));
    }
    return t;
}

// Made once per run and removed at exit.
class TranscriptSearchLibrary {
public:
    // Writes the rows directly through SQLite rather than through the store. It then copies every
    // segment text into a plain FTS5 table, "bare", which bareSearch queries for comparison.
    TranscriptSearchLibrary() {
        storage::bench::makeDatabase(folder, file);

        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Write-ahead logging, and one BEGIN around every insert. The matching COMMIT comes only
        // at the end of the last exec below.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_stmt* recording = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO recordings (id, started_at, transcript_count) VALUES (?, ?, 1);",
                           -1, &recording, nullptr);
        sqlite3_stmt* transcript = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO transcripts (id, recording_id, status, is_primary) VALUES (?, ?, 'done', 1);",
            -1, &transcript, nullptr);
        sqlite3_stmt* segment = nullptr;
        sqlite3_prepare_v2(
            db,
            "INSERT INTO transcript_segments (transcript_id, ordinal, start_ms, end_ms, voice, text) "
            "VALUES (?, ?, ?, ?, ?, ?);",
            -1, &segment, nullptr);
        Words words;
        // Each i gives recording "r<i>", started one minute after the previous one, and its one
        // primary, done transcript "t<i>".
        for (int i = 0; i < transcriptCount(); ++i) {
            const std::string id = "r" + std::to_string(i);
            const std::string t = "t" + std::to_string(i);
            sqlite3_bind_text(recording, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(recording, 2, 1700000000 + i * 60);
            sqlite3_step(recording);
            // Reset after each step so the prepared statement can run again. Bindings that are not
            // set again keep their previous values.
            sqlite3_reset(recording);
            sqlite3_bind_text(transcript, 1, t.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(transcript, 2, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(transcript);
            sqlite3_reset(transcript);
            for (int s = 0; s < kSegmentsPerTranscript; ++s) {
                const std::string text = segmentText(words);
                sqlite3_bind_text(segment, 1, t.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(segment, 2, s);
                sqlite3_bind_int64(segment, 3, s * 5000);
                sqlite3_bind_int64(segment, 4, s * 5000 + 4800);
                // SQLITE_STATIC is enough here because string literals live as long as the
                // program.
                sqlite3_bind_text(segment, 5, s % 2 == 0 ? "near" : "far", -1, SQLITE_STATIC);
                sqlite3_bind_text(segment, 6, text.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(segment);
                sqlite3_reset(segment);
            }
        }
        sqlite3_finalize(recording);
        sqlite3_finalize(transcript);
        sqlite3_finalize(segment);
        // The bare table reuses the segments' rowids, so a rowid from either table names the same
        // segment. The table is created and filled inside the still-open transaction.
        sqlite3_exec(db,
                     "CREATE VIRTUAL TABLE bare USING fts5(text, tokenize='unicode61 remove_diacritics 2');"
                     "INSERT INTO bare (rowid, text) SELECT rowid, text FROM transcript_segments;"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // Runs at program exit, since the only instance is the function-local static below.
    ~TranscriptSearchLibrary() { std::filesystem::remove_all(folder); }

    // The process id in the folder name keeps concurrent runs from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvane-transcript-bench-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "kelvane.db";
};

// The library is built on first use, whichever benchmark calls this first, and every caller does
// so before its timed loop. The construction of a function-local static is thread-safe in C++.
const TranscriptSearchLibrary& transcriptSearchLibrary() {
    static const TranscriptSearchLibrary made;
    return made;
}

// The user's text for the store, and the expression the store makes of it for the bare table.
struct Query {
    const char* text;
    const char* expression;
};
// state.range(0) picks one of the four queries through DenseRange(0, 3). The third query is words
// 2 and 3 as an adjacent phrase, with no prefix star.
const std::array<Query, 4> kQueries = {{
    {"xivuhi", "\"xivuhi\"*"},  // word 4998: the rarest
    {"lokaka", "\"lokaka\"*"},  // word 1: about one word in ten
    {"\"mikaka nekaka\"", "\"mikaka nekaka\""},
    {"kalo", "\"kalo\"*"},  // words 20, 420, 820, …
}};

void search(benchmark::State& state) {
    const Query& query = kQueries[static_cast<std::size_t>(state.range(0))];
    storage::SqliteStore store;
    store.open(transcriptSearchLibrary().file);
    std::vector<core::TranscriptHit> hits;
    // hits is cleared on every iteration, so each timed search fills an empty vector and the final
    // size reflects a single run.
    for (auto _ : state) {
        hits.clear();
        store.search(core::TranscriptSearch{query.text, "", 20}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetLabel(query.text);
    // The hit count from the last iteration, reported beside the time so the two benchmarks'
    // results can be compared.
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(search)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void bareSearch(benchmark::State& state) {
    const Query& query = kQueries[static_cast<std::size_t>(state.range(0))];
    sqlite3* db = nullptr;
    sqlite3_open(transcriptSearchLibrary().file.c_str(), &db);
    std::size_t found = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        // The statement is prepared, bound and finalized inside the loop, so each iteration pays
        // for preparation as well as for the query. In snippet, column 0 is the text, char(2) and
        // char(3) surround matched terms, '…' marks cut text, and 24 is the most tokens shown.
        // ORDER BY rank orders by FTS5 relevance.
        sqlite3_prepare_v2(
            db,
            "SELECT rowid, snippet(bare, 0, char(2), char(3), '…', 24) FROM bare WHERE bare MATCH ? "
            "ORDER BY rank LIMIT 20;",
            -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, query.expression, -1, SQLITE_STATIC);
        found = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) ++found;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    state.SetLabel(query.text);
    state.counters["hits"] = static_cast<double>(found);
}
BENCHMARK(bareSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void saveTranscript(benchmark::State& state) {
    storage::SqliteStore store;
    store.open(transcriptSearchLibrary().file);
    Words words;
    int round = 0;
    for (auto _ : state) {
        // Setup runs with timing paused: the recording row is saved first, so the transcript
        // refers to an existing recording, and then the transcript is built. Only store.save(t) is
        // timed.
        state.PauseTiming();
        // round gives each iteration a new recording id: "save-0", "save-1", and so on.
        const std::string recording = "save-" + std::to_string(round++);
        core::Recording r;
        r.id = recording;
        store.save(r);
        core::Transcript t = transcriptOf("", recording, words);
        state.ResumeTiming();
        store.save(t);
    }
}
// Fixed at 20 iterations. Each one adds a recording and a transcript of 250 segments to the shared
// database file, which is removed at exit.
BENCHMARK(saveTranscript)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
