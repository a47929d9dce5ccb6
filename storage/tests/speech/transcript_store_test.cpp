/*
 * Exercises the SQLite store's transcript operations against a real database file: saving with
 * primary marking and recording counts, reading back and listing, removal, full-text search with
 * snippets, and the language list. SetUp saves two recordings, r1 and r2, so every test can attach
 * transcripts to them. Helpers build transcripts whose segment timing and voice follow from each
 * line's position. The sql and run helpers read and change the file directly, so results are
 * checked as stored and not only as returned. TearDown closes the store and then checks both the
 * database and the full-text index, so every test also proves it left them consistent.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::StoreStatus;
using core::Transcript;
using core::TranscriptHit;
using core::TranscriptSearch;
using core::TranscriptStatus;
using std::chrono::system_clock;

// Turns whole seconds since the clock's epoch into a time point, so requested times in tests read
// as small ordering numbers like 10 and 20.
system_clock::time_point transcriptStoreAt(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

// Builds segment number ordinal with timing and voice derived from it: ordinal 1 runs from 1000 ms
// to 1900 ms and is far, while every even ordinal is near.
core::TranscriptSegment transcriptStoreSegment(std::int32_t ordinal, const std::string& text) {
    core::TranscriptSegment s;
    s.ordinal = ordinal;
    s.start_ms = ordinal * 1000;
    s.end_ms = s.start_ms + 900;
    s.voice = ordinal % 2 == 0 ? "near" : "far";
    s.text = text;
    return s;
}

class TranscriptStore : public testing::FileStoreTest {
protected:
    // Every test relies on r1 and r2 existing; an assert here ends setup at the first failed save,
    // so no test runs against a missing recording.
    void SetUp() override {
        FileStoreTest::SetUp();
        for (const char* id : {"r1", "r2"}) {
            core::Recording r;
            r.id = id;
            r.content_language = "xx";
            ASSERT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        }
    }
    void TearDown() override {
        // Closing first lets both checks run on the file with no open connection from the store.
        store.close();
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok\n");
        // The full-text table's own integrity-check command compares its index with the rows it
        // covers; SQLITE_OK means they still agree after everything the test did.
        EXPECT_EQ(testing::runSql(
                      file, "INSERT INTO transcript_search(transcript_search) VALUES ('integrity-check');"),
                  SQLITE_OK);
    }

    // Builds an unsaved transcript with requested language en; each line becomes a segment
    // numbered by its position, so {"x","y"} gives ordinals 0 and 1.
    Transcript transcript(const std::string& id, const std::string& recording, TranscriptStatus status,
                          std::int64_t requested, std::vector<std::string> lines = {}) {
        Transcript t;
        t.id = id;
        t.recording_id = recording;
        t.status = status;
        t.requested_at = transcriptStoreAt(requested);
        t.requested_language = "en";
        for (std::size_t i = 0; i < lines.size(); ++i)
            t.segments.push_back(transcriptStoreSegment(static_cast<int>(i), lines[i]));
        return t;
    }
    // Saves a copy and returns it, so fields the store fills in on save, such as is_primary, can
    // be checked on the result; a failed save is recorded but does not stop the test.
    Transcript saved(Transcript t) {
        EXPECT_EQ(store.save(t), StoreStatus::ok) << store.lastError();
        return t;
    }
    // Ids of every transcript marked primary across all recordings, one per line in id order as
    // the shell prints them, or an empty text when none is.
    std::string primaries() { return sql("SELECT id FROM transcripts WHERE is_primary <> 0 ORDER BY id;"); }
    // Searches with a cap of 20 hits, optionally within one recording, and records a failing
    // status without stopping the test.
    std::vector<TranscriptHit> hits(const std::string& text, const std::string& recording = {}) {
        std::vector<TranscriptHit> found;
        EXPECT_EQ(store.search(TranscriptSearch{text, recording, 20}, found), StoreStatus::ok)
            << store.lastError();
        return found;
    }
    // Rows, counts and index entries, as the shell reads them.
    std::string state() {
        // One row holding each transcript with its primary flag, the segment count, each
        // recording's count and language, and how many indexed segments match hello; comparing it
        // before and after a save shows whether anything at all changed.
        return sql(
            "SELECT (SELECT group_concat(id || ':' || is_primary, ',') FROM transcripts), "
            "(SELECT COUNT(*) FROM transcript_segments), (SELECT group_concat(id || ':' || transcript_count "
            "|| ':' "
            "|| content_language, ',') FROM recordings), (SELECT COUNT(*) FROM transcript_search WHERE "
            "transcript_search MATCH 'hello');");
    }
};

TEST_F(TranscriptStore, TheFirstFinishedBatchTranscriptBecomesPrimaryAndSetsTheContentLanguage) {
    auto first = transcript("a", "r1", TranscriptStatus::done, 10, {"hello there"});
    // The detected language wins over the requested en when the recording's content language is
    // set.
    first.detected_language = "de";
    first = saved(first);
    EXPECT_TRUE(first.is_primary);
    // b is done too, but r1 already has a primary, so b stays secondary; the count covers both
    // saves while the language stays de from a.
    auto second = saved(transcript("b", "r1", TranscriptStatus::done, 20, {"hello again"}));
    EXPECT_FALSE(second.is_primary);
    EXPECT_EQ(sql("SELECT transcript_count, content_language FROM recordings WHERE id = 'r1';"), "2|de\n");

    // None detected: the requested language stands in.
    auto other = transcript("c", "r2", TranscriptStatus::done, 10);
    other.requested_language = "fr";
    EXPECT_TRUE(saved(other).is_primary);
    EXPECT_EQ(sql("SELECT content_language FROM recordings WHERE id = 'r2';"), "fr\n");

    // A realtime transcript comes back not primary even though the caller asked for the mark.
    auto live = transcript("live", "r1", TranscriptStatus::done, 30);
    live.source = "realtime";
    live.is_primary = true;
    EXPECT_FALSE(saved(live).is_primary);

    // A caller may make any transcript primary; an unfinished one leaves the language alone.
    auto queued = transcript("q", "r1", TranscriptStatus::queued, 40);
    queued.detected_language = "it";
    queued.is_primary = true;
    EXPECT_TRUE(saved(queued).is_primary);
    // Marking q primary takes the mark from a, so r1 ends with q alone while c still holds r2's.
    EXPECT_EQ(primaries(), "c\nq\n");
    // Four transcripts now belong to r1: a, b, live and q.
    EXPECT_EQ(sql("SELECT transcript_count, content_language FROM recordings WHERE id = 'r1';"), "4|de\n");

    // A transcript with no id and an empty source is still accepted: the store gives it an id and
    // stores its source as batch.
    Transcript empty;
    empty.recording_id = "r2";
    empty.source.clear();
    EXPECT_EQ(store.save(empty), StoreStatus::ok);
    EXPECT_FALSE(empty.id.empty());
    EXPECT_EQ(sql("SELECT source FROM transcripts WHERE id = '" + empty.id + "';"), "batch\n");
}

TEST_F(TranscriptStore, ReadsBackSegmentsWordsAndListsNewestFirst) {
    auto t = transcript("a", "r1", TranscriptStatus::done, 10, {"hello there", "fine thanks"});
    t.segments[1].words = {{100, 400, "fine", 0.5}, {400, 900, "thanks", 1.0}};
    t.segments[1].edited_text = "fine, thanks";
    t.segments[1].confidence = 0.75;
    t.raw_path = "raw/a.json";
    saved(t);
    // b is requested later, so it lists first; being failed, it does not take the mark from a.
    saved(transcript("b", "r1", TranscriptStatus::failed, 20));

    Transcript back;
    ASSERT_EQ(store.transcript("a", back), StoreStatus::ok);
    ASSERT_EQ(back.segments.size(), 2u);
    EXPECT_EQ(back.segments[1].words.size(), 2u);
    EXPECT_EQ(back.segments[1].words[1].text, "thanks");
    EXPECT_EQ(back.segments[1].edited_text, "fine, thanks");
    EXPECT_DOUBLE_EQ(back.segments[1].confidence, 0.75);
    EXPECT_EQ(back.raw_path, "raw/a.json");
    // Words are stored per segment as a JSON array of start, end, text and confidence entries.
    EXPECT_EQ(sql("SELECT words FROM transcript_segments WHERE ordinal = 1;"),
              "[[100,400,\"fine\",0.5],[400,900,\"thanks\",1.0]]\n");

    Transcript primary;
    ASSERT_EQ(store.primaryTranscript("r1", primary), StoreStatus::ok);
    EXPECT_EQ(primary.id, "a");
    EXPECT_EQ(primary.segments.size(), 2u);
    // r2 has no transcript yet, so there is no primary to read.
    EXPECT_EQ(store.primaryTranscript("r2", primary), StoreStatus::missing);
    EXPECT_EQ(store.transcript("nobody", primary), StoreStatus::missing);

    std::vector<Transcript> listed;
    ASSERT_EQ(store.transcripts("r1", listed), StoreStatus::ok);
    ASSERT_EQ(store.transcripts("r1", listed), StoreStatus::ok);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].id, "b");
    EXPECT_EQ(listed[1].id, "a");
    // Listed transcripts come without their segments, unlike the single reads above.
    EXPECT_TRUE(listed[1].segments.empty());
}

TEST_F(TranscriptStore, AFailedSaveLeavesRowsCountsAndIndexAsTheyWere) {
    saved(transcript("a", "r1", TranscriptStatus::done, 10, {"hello there"}));
    // Snapshot after one good save; each failed save below must leave it exactly equal.
    const std::string before = state();

    auto twice = transcript("a", "r1", TranscriptStatus::done, 10, {"hello one", "hello two"});
    // Two segments sharing ordinal 0 make the save fail, and the existing a, with its segment and
    // index entry, must survive the attempt.
    twice.segments[1].ordinal = 0;
    EXPECT_EQ(store.save(twice), StoreStatus::failed);
    EXPECT_EQ(state(), before);

    // A transcript for a recording that does not exist is refused.
    auto orphan = transcript("o", "nowhere", TranscriptStatus::done, 10, {"hello"});
    EXPECT_EQ(store.save(orphan), StoreStatus::failed);
    EXPECT_EQ(state(), before);

    // This trigger makes the save fail while updating r2's count, so an unchanged state shows that
    // the transcript row, its segment and its index entry were undone with it.
    run("CREATE TRIGGER no_counts BEFORE UPDATE OF transcript_count ON recordings "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto refused = transcript("n", "r2", TranscriptStatus::done, 10, {"hello new"});
    EXPECT_EQ(store.save(refused), StoreStatus::failed);
    EXPECT_EQ(state(), before);
}

TEST_F(TranscriptStore, MakePrimaryAndRemoveMoveTheMark) {
    saved(transcript("a", "r1", TranscriptStatus::done, 30, {"hello"}));
    saved(transcript("b", "r1", TranscriptStatus::done, 20, {"hello"}));
    saved(transcript("c", "r1", TranscriptStatus::done, 10, {"hello"}));
    saved(transcript("f", "r1", TranscriptStatus::failed, 5));
    // a, saved first, held the mark; makePrimary moves it to b alone.
    EXPECT_EQ(store.makePrimary("b"), StoreStatus::ok);
    EXPECT_EQ(primaries(), "b\n");
    EXPECT_EQ(store.makePrimary("nobody"), StoreStatus::missing);

    run("UPDATE transcripts SET raw_path = 'raw/b.json' WHERE id = 'b';");
    // The output list is replaced, not appended to: stale goes and only b's raw file path comes
    // back.
    std::vector<std::string> files{"stale"};
    EXPECT_EQ(store.removeTranscript("b", files), StoreStatus::ok);
    EXPECT_EQ(files, std::vector<std::string>{"raw/b.json"});
    // The earliest finished one inherits the mark.
    EXPECT_EQ(primaries(), "c\n");
    // Four transcripts less b leave a count of 3, and b's segments go with it.
    EXPECT_EQ(sql("SELECT transcript_count FROM recordings WHERE id = 'r1';"), "3\n");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM transcript_segments WHERE transcript_id = 'b';"), "0\n");

    // A secondary one goes without moving the mark; with no finished one left, none is primary.
    EXPECT_EQ(store.removeTranscript("a", files), StoreStatus::ok);
    // a had no raw file, so the list comes back empty instead of keeping b's path.
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(primaries(), "c\n");
    EXPECT_EQ(store.removeTranscript("c", files), StoreStatus::ok);
    // Only the failed f remains, and a failed transcript does not take the mark; it is still
    // counted.
    EXPECT_EQ(primaries(), "");
    EXPECT_EQ(sql("SELECT transcript_count FROM recordings WHERE id = 'r1';"), "1\n");
    // A second removal of c finds nothing.
    EXPECT_EQ(store.removeTranscript("c", files), StoreStatus::missing);
}

TEST_F(TranscriptStore, SearchesPrimaryTranscriptsOfLiveRecordingsWithMarkedSnippets) {
    saved(transcript("a", "r1", TranscriptStatus::done, 10, {"the invoice was paid", "nothing here"}));
    saved(transcript("a2", "r1", TranscriptStatus::done, 20, {"invoice in a secondary transcript"}));
    saved(transcript("b", "r2", TranscriptStatus::done, 10, {"another invoice arrived"}));

    // a2 also holds invoice but is secondary, so only a and b are found; hit order is not fixed,
    // so they are compared as a set.
    auto found = hits("invoice");
    ASSERT_EQ(found.size(), 2u);
    std::set<std::string> transcripts{found[0].transcript_id, found[1].transcript_id};
    EXPECT_EQ(transcripts, (std::set<std::string>{"a", "b"}));
    const auto& hit = found[0].transcript_id == "a" ? found[0] : found[1];
    EXPECT_EQ(hit.recording_id, "r1");
    EXPECT_EQ(hit.ordinal, 0);
    EXPECT_EQ(hit.voice, "near");
    // The matched word is wrapped in the bytes 0x02 and 0x03 inside the segment's own text, and
    // the hit carries that segment's ordinal and voice.
    EXPECT_EQ(hit.snippet, "the \x02invoice\x03 was paid");

    found = hits("invoice", "r2");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].transcript_id, "b");
    // A quoted phrase is still searched as a phrase, and a word prefix like inv matches invoice.
    EXPECT_EQ(hits("\"was paid\"").size(), 1u);
    EXPECT_EQ(hits("inv").size(), 2u);
    // Blank input is not an error; it simply finds nothing.
    EXPECT_TRUE(hits("   ").empty());

    // Setting deleted_at on r2 hides its transcript from search without removing it.
    run("UPDATE recordings SET deleted_at = 5 WHERE id = 'r2';");
    found = hits("invoice");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].recording_id, "r1");
}

TEST_F(TranscriptStore, ALongSegmentIsCutWithAnEllipsis) {
    std::string words;
    // Sixty words on each side of needle make the segment far longer than a snippet.
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    saved(transcript("a", "r1", TranscriptStatus::done, 10, {words + "needle " + words}));
    const auto found = hits("needle");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].snippet.find("\x02needle\x03"), std::string::npos);
    // The snippet starts with an ellipsis and its last ellipsis ends the text, so both cut sides
    // are marked.
    EXPECT_EQ(found[0].snippet.rfind("…", 0), 0u);
    EXPECT_EQ(found[0].snippet.size() - found[0].snippet.rfind("…"), std::string("…").size());
}

TEST_F(TranscriptStore, HostileSearchTextsAreSearchedAsPlainWords) {
    saved(transcript("a", "r1", TranscriptStatus::done, 10,
                     {"hello world", "or not near the text column", "alpha beta"}));
    // Each case pairs a query with how many segments match once its search syntax is read as plain
    // words; hello OR alpha finds none because no single segment holds hello, or and alpha, while
    // OR alone finds the segment containing or.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"OR", 1},
        {"NOT", 1},
        {"hello OR alpha", 0},
        {"NEAR(hello world)", 0},
        {"text:hello", 0},
        {"text: hello", 0},
        {"^hello", 1},
        {"-hello", 1},
        {"hello*", 1},
        {"*", 0},
        {"(hello", 1},
        {"hello)", 1},
        {"\"", 0},
        {"\"hello", 1},
        {"hel\"lo", 1},
        {"'", 0},
        {"AND", 0},
        {"hello AND world", 0},
        {"{text}: hello", 0},
        {"+", 0},
        {std::string("hello\0world", 11), 1},
        {std::string("\0", 1), 0},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<TranscriptHit> found;
        // Every case must come back ok, never as a query error, whatever the text holds, including
        // embedded NUL bytes.
        EXPECT_EQ(store.search(TranscriptSearch{text, "", 20}, found), StoreStatus::ok)
            << text << ": " << store.lastError();
        EXPECT_EQ(found.size(), expected) << text;
    }
}

TEST_F(TranscriptStore, ListsTheSpokenLanguagesOfPrimaryTranscriptsOnce) {
    auto a = transcript("a", "r1", TranscriptStatus::done, 10);
    a.detected_language = "sv";
    saved(a);
    auto b = transcript("b", "r2", TranscriptStatus::done, 10);
    b.requested_language = "da";
    saved(b);
    auto secondary = transcript("c", "r2", TranscriptStatus::done, 20);
    secondary.detected_language = "fi";
    saved(secondary);
    std::vector<std::string> languages{"stale"};
    ASSERT_EQ(store.transcriptLanguages(languages), StoreStatus::ok);
    // b's requested da stands in for its missing detected language, c's fi is left out because c
    // is secondary, and the result replaces stale with da then sv.
    EXPECT_EQ(languages, (std::vector<std::string>{"da", "sv"}));
}

TEST_F(TranscriptStore, AClosedStoreIsUnavailable) {
    store.close();
    Transcript t;
    std::vector<std::string> files{"x"};
    EXPECT_EQ(store.save(t), StoreStatus::unavailable);
    EXPECT_EQ(store.removeTranscript("a", files), StoreStatus::unavailable);
    // Even while refusing, removeTranscript clears its output list.
    EXPECT_TRUE(files.empty());
    std::vector<TranscriptHit> found;
    EXPECT_EQ(store.search(TranscriptSearch{"x", "", 5}, found), StoreStatus::unavailable);
}

}  // namespace
}  // namespace kelvane::storage
