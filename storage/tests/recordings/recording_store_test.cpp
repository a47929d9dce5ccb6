/*
 * Tests the SQLite store's recording tables directly. It covers saving and reading back every
 * field, each call's recording count, the listing filters, text search, paging, removal into
 * tombstones, dropping audio or stems, and the access log. Recordings are written through the
 * store. Rows in tables the store only reads or clears, such as transcripts, tags, flags and
 * artifacts, are added with raw SQL through the sqlite3 shell. Each fixture closes the store and
 * runs an integrity check at teardown. The last test uses a database where only two plugins
 * declared tables, to show that listing and removal still work without the rest.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::AccessEntry;
using core::Recording;
using core::RecordingAccess;
using core::RecordingQuery;
using core::StoreStatus;
using std::chrono::system_clock;
using RecordingStoreIds = std::vector<std::string>;

// Seconds since the epoch as a time point; zero gives the epoch itself.
system_clock::time_point recordingStoreAt(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

// A stem with fixed length and size whose call id derives from its own id. A droppedAt of zero
// leaves the stem live, because the store treats a dropped_at of 0 as not dropped; see the checks
// after dropStems below.
core::RecordingStem stem(const std::string& id, const std::string& path, std::int64_t offset,
                         std::int64_t droppedAt = 0) {
    core::RecordingStem s;
    s.id = id;
    s.call_id = "call-" + id;
    s.file_path = path;
    s.offset_ms = offset;
    s.duration_ms = 1000;
    s.bytes = 4000;
    s.dropped_at = recordingStoreAt(droppedAt);
    return s;
}

class RecordingStore : public testing::FileStoreTest {
protected:
    void TearDown() override {
        store.close();
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok\n");
    }

    // Takes the recording by value so save can fill in its id and times, and hands back that
    // filled copy.
    Recording saved(Recording r) {
        EXPECT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        return r;
    }
    // Gives each recording the file path "2026/<id>.mp3", which later tests expect back from
    // removal.
    Recording startedAt(const std::string& id, std::int64_t second) {
        Recording r;
        r.id = id;
        r.started_at = recordingStoreAt(second);
        r.file_path = "2026/" + id + ".mp3";
        return saved(r);
    }
    Recording read(const std::string& id) {
        Recording r;
        EXPECT_EQ(store.recording(id, r), StoreStatus::ok) << id;
        return r;
    }
    // Keeps the ids in the order the store returns them, so each expectation also checks the sort.
    RecordingStoreIds ids(const RecordingQuery& query) {
        std::vector<Recording> found;
        EXPECT_EQ(store.recordings(query, found), StoreStatus::ok) << store.lastError();
        RecordingStoreIds result;
        for (const auto& r : found) result.push_back(r.id);
        return result;
    }
    RecordingStoreIds matching(const std::string& text) {
        RecordingQuery query;
        query.text = text;
        return ids(query);
    }
    // Returns the shell's text, such as "0\n", for the rows in one table that belong to one
    // recording.
    std::string count(const std::string& table, const std::string& id) {
        return sql("SELECT count(*) FROM " + table + " WHERE recording_id = '" + id + "';");
    }
};

TEST_F(RecordingStore, SaveFillsIdsAndTimesAndReadsEveryFieldBack) {
    Recording r;
    r.source = core::RecordingSource::external;
    r.account_id = "acc";
    r.seance_id = "seance";
    r.direction = core::CallDirection::incoming;
    r.started_at = recordingStoreAt(1767261600);
    r.duration_ms = 61234;
    r.party_count = 2;
    r.remote_number = "+49 30 1234";
    r.remote_uri = "sip:1234@pbx";
    r.remote_name = "Alice";
    r.title = "Quarterly";
    r.file_path = "2026/01/01/x.mp3";
    r.sample_rate = 16000;
    r.channels = 1;
    r.channel_layout = "mixed";
    r.bytes = 123456;
    r.has_gaps = true;
    r.unfinished = true;
    r.consent = core::ConsentPosture::tone;
    r.consent_at = recordingStoreAt(1767261601);
    r.pinned = true;
    r.category_code = "sales";
    r.super_summary = "summary";
    r.content_language = "de";
    r.red_flag_count = 2;
    r.score = -3;
    r.legs = {{"call-2", 500, 900, "555", "sip:555@pbx", "Bob"},
              {"call-1", 0, 1000, "+49 30 1234", "", "Alice"}};
    r.stems = {stem("", "2026/01/01/x/a.mp3", 0), stem("kept-id", "2026/01/01/x/b.mp3", 500)};
    // Floored to whole seconds because the store keeps times at second precision, as the floor
    // applied to expected shows.
    const auto before = std::chrono::floor<std::chrono::seconds>(system_clock::now());

    ASSERT_EQ(store.save(r), StoreStatus::ok) << store.lastError();

    // An empty id is filled with a UUID, while an id that is already set is kept.
    EXPECT_TRUE(core::isUuid(r.id));
    EXPECT_TRUE(core::isUuid(r.stems[0].id));
    EXPECT_EQ(r.stems[1].id, "kept-id");
    EXPECT_GE(r.created_at, before);
    EXPECT_EQ(r.updated_at, r.created_at);
    Recording expected = r;
    expected.created_at = std::chrono::floor<std::chrono::seconds>(r.created_at);
    expected.updated_at = expected.created_at;
    // Legs are read back ordered by joined_ms, so call-1 at 0 comes before call-2 at 500.
    std::swap(expected.legs[0], expected.legs[1]);  // read back by joined_ms
    EXPECT_EQ(read(r.id), expected);
    // number_key is derived from remote_number by numberKey, and the enums are stored under their
    // names.
    EXPECT_EQ(sql("SELECT number_key, direction, source, consent FROM recordings;"),
              core::numberKey("+49 30 1234") + "|incoming|external|tone\n");

    // A later save keeps the creation time and the transcript store's count.
    run("UPDATE recordings SET transcript_count = 3;");
    Recording again = read(r.id);
    again.transcript_count = 0;
    // This stale updated_at is replaced by the time of the save, which the check against before
    // shows.
    again.updated_at = recordingStoreAt(5);
    again.title = "Renamed";
    ASSERT_EQ(store.save(again), StoreStatus::ok);
    const Recording after = read(r.id);
    EXPECT_EQ(after.transcript_count, 3);
    EXPECT_EQ(after.created_at, expected.created_at);
    EXPECT_GE(after.updated_at, before);
    EXPECT_EQ(after.title, "Renamed");
}

TEST_F(RecordingStore, SaveRecountsTheCallsItNamesNowAndBefore) {
    for (const char* callId : {"c1", "c2"}) {
        core::CallRecord call;
        call.callId = callId;
        call.startedAt = recordingStoreAt(100);
        ASSERT_EQ(store.record(call), StoreStatus::ok);
    }
    Recording r;
    r.legs = {{"c1", 0, 0, "", "", ""}, {"c2", 1, 0, "", "", ""}};
    r = saved(r);
    // Each call named by a leg counts the recording once.
    EXPECT_EQ(sql("SELECT call_id, recording_count FROM calls ORDER BY call_id;"), "c1|1\nc2|1\n");

    r.legs.erase(r.legs.begin());
    saved(r);
    // Saving without the c1 leg recounts c1 as well as the calls still named.
    EXPECT_EQ(sql("SELECT call_id, recording_count FROM calls ORDER BY call_id;"), "c1|0\nc2|1\n");

    // Two legs of one call break the table's key: nothing of the recording is stored.
    Recording twice;
    twice.id = "twice";
    // The same call twice conflicts with the key over recording and call. The whole save rolls
    // back, so neither the row nor the counts change.
    twice.legs = {{"c1", 0, 0, "", "", ""}, {"c1", 5, 0, "", "", ""}};
    EXPECT_EQ(store.save(twice), StoreStatus::failed);
    Recording none;
    EXPECT_EQ(store.recording("twice", none), StoreStatus::missing);
    EXPECT_EQ(sql("SELECT call_id, recording_count FROM calls ORDER BY call_id;"), "c1|0\nc2|1\n");
}

TEST_F(RecordingStore, ListingConditions) {
    Recording a;
    a.id = "a";
    a.started_at = recordingStoreAt(1000);
    a.direction = core::CallDirection::incoming;
    a.remote_number = "030 1234";
    a.remote_name = "Alice Anders";
    a.pinned = true;
    a.party_count = 1;
    a.category_code = "sales";
    a.red_flag_count = 1;
    a.legs = {{"call-a", 0, 0, "", "", "Zed Leg"}};
    saved(a);
    Recording b;
    b.id = "b";
    b.started_at = recordingStoreAt(2000);
    b.source = core::RecordingSource::imported;
    b.remote_name = "Bob";
    b.party_count = 3;
    b.category_code = "support";
    saved(b);
    Recording c;
    c.id = "c";
    c.started_at = recordingStoreAt(3000);
    c.source = core::RecordingSource::external;
    c.remote_name = "Carol";
    c.super_summary = "Budget talk";
    saved(c);
    // d is removed at once, so only include_deleted lists it.
    startedAt("d", 4000);
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording("d", files), StoreStatus::ok);
    run("INSERT INTO recording_tags (recording_id, tag_code) VALUES ('a', 'vip');"
        "INSERT INTO red_flags (id, recording_id, flag_code) VALUES ('f1', 'a', 'threat');"
        "INSERT INTO red_flags (id, recording_id, flag_code, dismissed) VALUES ('f2', 'c', 'waved', 1);"
        "INSERT INTO transcripts (id, recording_id, is_primary, detected_language) VALUES ('tb', 'b', 1, "
        "'de');"
        "INSERT INTO transcripts (id, recording_id, is_primary, requested_language) VALUES ('tc', 'c', 1, "
        "'fr');"
        "UPDATE recordings SET transcript_count = 1 WHERE id IN ('b', 'c');"
        "INSERT INTO artifacts (id, recording_id, status) VALUES ('ab', 'b', 'done'), ('ac', 'c', "
        "'queued');");

    // Builds a query from a lambda, so each case sets only the fields it tests.
    const auto where = [](auto set) {
        RecordingQuery q;
        set(q);
        return q;
    };
    // Results come newest first by started_at. A from bound is inclusive and an until bound
    // exclusive, so 2000 gives c and b, or only a. b's party_count of 3 makes it a conference.
    // Only b's artifact is done, so only b counts as generated. A language matches either the
    // detected or the requested one. c's flag is dismissed, so neither its code nor flagged finds
    // it. Text matching ignores case and reaches names, summaries and leg names.
    const struct {
        const char* name;
        RecordingQuery query;
        RecordingStoreIds expected;
    } cases[] = {
        {"everything", {}, {"c", "b", "a"}},
        {"deleted too", where([](auto& q) { q.include_deleted = true; }), {"d", "c", "b", "a"}},
        {"number key", where([](auto& q) { q.number_key = core::numberKey("030 1234"); }), {"a"}},
        {"call", where([](auto& q) { q.call_id = "call-a"; }), {"a"}},
        {"source", where([](auto& q) { q.source = core::RecordingSource::imported; }), {"b"}},
        {"from", where([](auto& q) { q.from = recordingStoreAt(2000); }), {"c", "b"}},
        {"until", where([](auto& q) { q.until = recordingStoreAt(2000); }), {"a"}},
        {"direction", where([](auto& q) { q.direction = core::CallDirection::incoming; }), {"a"}},
        {"pinned", where([](auto& q) { q.pinned = true; }), {"a"}},
        {"not pinned", where([](auto& q) { q.pinned = false; }), {"c", "b"}},
        {"conference", where([](auto& q) { q.conference = true; }), {"b"}},
        {"no conference", where([](auto& q) { q.conference = false; }), {"c", "a"}},
        {"transcribed", where([](auto& q) { q.transcribed = true; }), {"c", "b"}},
        {"untranscribed", where([](auto& q) { q.transcribed = false; }), {"a"}},
        {"generated", where([](auto& q) { q.generated = true; }), {"b"}},
        {"not generated", where([](auto& q) { q.generated = false; }), {"c", "a"}},
        {"detected language", where([](auto& q) { q.language = "de"; }), {"b"}},
        {"requested language", where([](auto& q) { q.language = "fr"; }), {"c"}},
        {"category", where([](auto& q) { q.category_code = "support"; }), {"b"}},
        {"tag", where([](auto& q) { q.tag_code = "vip"; }), {"a"}},
        {"red flag", where([](auto& q) { q.red_flag_code = "threat"; }), {"a"}},
        {"dismissed flag", where([](auto& q) { q.red_flag_code = "waved"; }), {}},
        {"flagged", where([](auto& q) { q.flagged = true; }), {"a"}},
        {"name", where([](auto& q) { q.text = "ALICE"; }), {"a"}},
        {"summary", where([](auto& q) { q.text = "budget"; }), {"c"}},
        {"leg name", where([](auto& q) { q.text = "zed"; }), {"a"}},
        {"two conditions",
         where([](auto& q) {
             // The conditions are combined, so not pinned gives c and b, transcribed keeps both,
             // and the from bound of 2500 leaves c.
             q.pinned = false;
             q.transcribed = true;
             q.from = recordingStoreAt(2500);
         }),
         {"c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(c.query), c.expected) << c.name;

    // A listed recording also carries its tags, live red flags and legs.
    std::vector<Recording> listed;
    ASSERT_EQ(store.recordings(where([](auto& q) { q.tag_code = "vip"; }), listed), StoreStatus::ok);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].tags, RecordingStoreIds{"vip"});
    EXPECT_EQ(listed[0].red_flags, RecordingStoreIds{"threat"});
    EXPECT_EQ(listed[0].legs.size(), 1u);
}

TEST_F(RecordingStore, TextFindsWordsAndPhrasesWithinOneSegment) {
    startedAt("together", 100);
    startedAt("apart", 200);
    startedAt("answered", 300);
    run("INSERT INTO transcripts (id, recording_id) VALUES ('t1', 'together'), ('t2', 'apart');"
        "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES "
        "('t1', 0, 'the budgets for next week are done'),"
        "('t2', 0, 'our budgets are fine'), ('t2', 1, 'see you next week');"
        "INSERT INTO artifacts (id, recording_id, status, content) VALUES "
        "('x', 'answered', 'done', 'The caller asked about zebras.');");

    // Every term must hit the same segment. apart has "budgets" and "next week" only in different
    // segments, so only together matches. "budget" matching "budgets" shows that words match as
    // prefixes.
    EXPECT_EQ(matching("budget \"next week\""), RecordingStoreIds{"together"});
    // apart was started later, so it comes first.
    EXPECT_EQ(matching("budget"), (RecordingStoreIds{"apart", "together"}));
    EXPECT_EQ(matching("\"next week"), (RecordingStoreIds{"apart", "together"}));  // a quote left open
    // Artifact content is searched too, with zeb matching zebras as a prefix.
    EXPECT_EQ(matching("zeb"), RecordingStoreIds{"answered"});
    // A phrase must appear word for word: together has "budgets for", not "budgets are".
    EXPECT_EQ(matching("\"budgets are\""), RecordingStoreIds{"apart"});
    // Only blanks: no MATCH, and LIKE finds no name with a blank in it.
    EXPECT_EQ(matching("   "), RecordingStoreIds{});
    EXPECT_EQ(matching("bud\"get"), (RecordingStoreIds{"apart", "together"}));  // a quote never splits a word
}

// The substring indexes only narrow the rows the text is tried on: whatever they hold, a search finds
// what reading every row finds.
TEST_F(RecordingStore, TextFindsTheSameWithTheSubstringIndexesAsWithout) {
    const auto withName = [&](const std::string& id, std::int64_t second, const std::string& name) {
        Recording r;
        r.id = id;
        r.started_at = recordingStoreAt(second);
        r.remote_name = name;
        return r;
    };
    saved(withName("dotted", 100, "\u0130stanbul Office"));  // a capital I with a dot, folded to a dotless i
    Recording umlaut = withName("umlaut", 200, "\u00c4rger GmbH");
    umlaut.super_summary = "R\u00fcckruf wegen der Stra\u00dfe";
    umlaut.category_code = "sales";
    saved(umlaut);
    Recording greek = withName("greek", 300, "\u03a3\u039f\u03a6\u0399\u0391");
    greek.legs = {{"call-greek", 0, 0, "+49 171 99", "",
                   "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432"}};
    saved(greek);
    Recording signs = withName("signs", 400, "50% off_sale \"quoted\" back\\slash");
    signs.remote_number = "555-0100";
    saved(signs);
    saved(withName("plain", 500, "Alice Old"));
    // The same id is saved again, so Alice Old no longer matches and Bob Builder does.
    saved(withName("plain", 500, "Bob Builder"));  // saved again: the index follows the change
    run("UPDATE recordings SET super_summary = 'Quarterly numbers' WHERE id = 'dotted';");
    // FTS5's integrity-check command makes run fail if an index disagrees with its rows, including
    // after the raw UPDATE above.
    for (const std::string index : {"recording_search", "recording_call_search"})
        run("INSERT INTO " + index + "(" + index + ") VALUES ('integrity-check');");

    // Case folding, the pattern's wildcards and quotes, and plain stretches (some too short for the index).
    std::vector<std::string> texts = {"istan",      "\u0131stan",         "\u0130STAN",
                                      "\u00e4rger", "\u00c4RGER",         "stra\u00dfe",
                                      "strasse",    "\u03c3\u03bf\u03c6", "\u0438\u0432\u0430\u043d"};
    // LIKE wildcards and quotes must be taken literally. For example, f_sa finds only the name
    // containing "f_sa", and a lone % finds only the name containing a percent sign.
    texts.insert(texts.end(), {"50%", "0%o", "off_s", "f_sa", "o%d", "%", "___", "\"quoted\"", "k\\sl"});
    texts.insert(texts.end(), {"171 9", "555-01", "sales", "bob b", "ob", "b", "nobody", "er g", "uild",
                               "alice old", "rterly", "\u00fcckruf wegen"});

    // The results are collected while the indexes exist. After the drop, every text must give the
    // same ids by reading every row.
    std::vector<RecordingStoreIds> indexed;
    for (const auto& text : texts) indexed.push_back(matching(text));
    // The dotless ı matches İstanbul.
    EXPECT_EQ(matching("\u0131stan"), RecordingStoreIds{"dotted"});
    EXPECT_EQ(matching("\u00c4RGER"), RecordingStoreIds{"umlaut"});
    EXPECT_EQ(matching("\u0438\u0432\u0430\u043d"), RecordingStoreIds{"greek"});
    EXPECT_EQ(matching("f_sa"), RecordingStoreIds{"signs"});
    EXPECT_EQ(matching("uild"), RecordingStoreIds{"plain"});
    EXPECT_EQ(matching("alice old"), RecordingStoreIds{});
    EXPECT_EQ(matching("rterly"), RecordingStoreIds{"dotted"});

    run("DROP TABLE recording_search; DROP TABLE recording_call_search;");
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(matching(texts[i]), indexed[i]) << texts[i];
}

TEST_F(RecordingStore, PagesNeverRepeatOrSkipRecordingsOfOneSecond) {
    // Five recordings share each second: i/5 puts r0 to r4 at 1000, and so on up to r20 to r24 at
    // 1004.
    for (int i = 0; i < 25; ++i) startedAt("r" + std::to_string(i), 1000 + i / 5);
    std::vector<std::string> files;
    // One removal leaves 24 recordings, with a hole in the middle page.
    ASSERT_EQ(store.removeRecording("r12", files), StoreStatus::ok);

    RecordingQuery all;
    const RecordingStoreIds everything = ids(all);
    ASSERT_EQ(everything.size(), 24u);
    // Within one second, ties come in descending id order, so r24 leads and r19 follows r20.
    EXPECT_EQ(RecordingStoreIds(everything.begin(), everything.begin() + 6),
              (RecordingStoreIds{"r24", "r23", "r22", "r21", "r20", "r19"}));
    RecordingStoreIds paged;
    RecordingQuery page;
    page.limit = 10;
    // Three pages of 10, the last holding 4, joined together must equal the unpaged list.
    for (page.offset = 0; page.offset < 30; page.offset += 10) {
        const RecordingStoreIds got = ids(page);
        paged.insert(paged.end(), got.begin(), got.end());
    }
    EXPECT_EQ(paged, everything);
    page.offset = 10;
    // A page asked for on its own matches the same slice.
    EXPECT_EQ(ids(page), RecordingStoreIds(everything.begin() + 10, everything.begin() + 20));
}

// Recording r touches every dependent table. It has one call, a live stem s1 and a stem s2 that is
// already dropped, and two transcripts. t1 has a raw file and t2 has an empty raw_path. There is
// also a usage entry. The recording "other" must survive r's removal.
class RecordingRemoval : public RecordingStore {
protected:
    void SetUp() override {
        RecordingStore::SetUp();
        core::CallRecord call;
        call.callId = "call-r";
        call.startedAt = recordingStoreAt(100);
        ASSERT_EQ(store.record(call), StoreStatus::ok);
        Recording r;
        r.id = "r";
        r.started_at = recordingStoreAt(1767261600);
        r.file_path = "2026/r.mp3";
        r.remote_name = "Alice";
        r.remote_number = "555";
        r.title = "Talk";
        r.bytes = 9000;
        r.pinned = true;
        r.legs = {{"call-r", 0, 0, "555", "", "Alice"}};
        r.stems = {stem("s1", "2026/r/s1.mp3", 0), stem("s2", "2026/r/s2.mp3", 10, 1767261700)};
        saved(r);
        startedAt("other", 50);
        run("INSERT INTO transcripts (id, recording_id, raw_path) VALUES ('t1', 'r', '2026/t1.json'), ('t2', "
            "'r', '');"
            "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t1', 0, 'budget talk');"
            "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('r', 'vip');"
            "INSERT INTO red_flags (id, recording_id, flag_code) VALUES ('f', 'r', 'threat');"
            "INSERT INTO code_suggestions (id, code, recording_id) VALUES ('cs', 'new-code', 'r');"
            "INSERT INTO artifacts (id, recording_id, content) VALUES ('a', 'r', 'answer');"
            "INSERT INTO automation_runs (automation_id, recording_id) VALUES ('rule', 'r');");
        core::UsageEntry spent;
        spent.recordingId = "r";
        spent.costMicros = 2500;
        spent.at = system_clock::now();
        ASSERT_EQ(store.recordUsage(spent), StoreStatus::ok);
    }

    // One count per table for r, then every segment. Right after SetUp this reads 2, 2, 1, 1, 1,
    // 1, 1, 1, 1 and then 1.
    std::string hangingOff() {
        std::string counts;
        for (const char* table :
             {"transcripts", "recording_stems", "recording_calls", "recording_tags", "red_flags",
              "code_suggestions", "artifacts", "automation_runs", "usage_ledger"})
            counts += count(table, "r");
        return counts + sql("SELECT count(*) FROM transcript_segments;");
    }
};

TEST_F(RecordingRemoval, LeavesATombstoneAndNamesTheFilesToDelete) {
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording("r", files), StoreStatus::ok) << store.lastError();

    // The list holds the main audio, the still-live s1 and t1's raw file. s2 was dropped before,
    // and t2 names no file.
    EXPECT_EQ(files, (RecordingStoreIds{"2026/r.mp3", "2026/r/s1.mp3", "2026/t1.json"}));
    const Recording tombstone = read("r");
    EXPECT_TRUE(tombstone.isDeleted());
    // The tombstone keeps when the recording started but loses everything that identifies or pins
    // it.
    EXPECT_EQ(tombstone.started_at, recordingStoreAt(1767261600));
    EXPECT_TRUE(tombstone.remote_name.empty() && tombstone.remote_number.empty() && tombstone.title.empty());
    EXPECT_TRUE(tombstone.file_path.empty());
    EXPECT_FALSE(tombstone.pinned);
    EXPECT_EQ(tombstone.bytes, 0u);
    EXPECT_TRUE(tombstone.legs.empty() && tombstone.stems.empty() && tombstone.tags.empty());
    EXPECT_EQ(hangingOff(), "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_EQ(matching("budget"), RecordingStoreIds{});
    // Removal decrements the call's recording count from 1 to 0.
    EXPECT_EQ(sql("SELECT recording_count FROM calls;"), "0\n");

    // The money spent on it still counts for the month, but no longer for the recording.
    core::UsageTotals totals;
    // The usage row no longer names r, since its count above is 0, but its cost stays in the
    // period total.
    ASSERT_EQ(store.usageFor("r", totals), StoreStatus::ok);
    EXPECT_EQ(totals.calls, 0);
    ASSERT_EQ(store.usageSince(recordingStoreAt(0), totals), StoreStatus::ok);
    EXPECT_EQ(totals.calls, 1);
    EXPECT_EQ(totals.costMicros, 2500);

    std::vector<AccessEntry> log;
    ASSERT_EQ(store.accessLog("r", log), StoreStatus::ok);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, RecordingAccess::deleted);
    // The deletion entry's detail names the main file path.
    EXPECT_EQ(log[0].detail, "2026/r.mp3");

    EXPECT_EQ(ids({}), RecordingStoreIds{"other"});
    RecordingQuery withDeleted;
    withDeleted.include_deleted = true;
    EXPECT_EQ(ids(withDeleted), (RecordingStoreIds{"r", "other"}));

    // A second removal has nothing left to do.
    ASSERT_EQ(store.removeRecording("r", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(store.accessLog("r", log), StoreStatus::ok);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(store.removeRecording("nobody", files), StoreStatus::missing);
}

TEST_F(RecordingRemoval, AFailedAccessEntryUndoesTheWholeRemoval) {
    const Recording before = read("r");
    const std::string counts = hangingOff();
    // The trigger aborts any insert into the access log, so removal fails at its last step.
    run("CREATE TRIGGER refuse BEFORE INSERT ON access_log BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    std::vector<std::string> files;
    EXPECT_EQ(store.removeRecording("r", files), StoreStatus::failed);

    // Everything, including the call count, is as before, so the log entry is written in the same
    // transaction as the removal.
    EXPECT_EQ(read("r"), before);
    EXPECT_EQ(hangingOff(), counts);
    EXPECT_EQ(sql("SELECT count(*) FROM access_log;"), "0\n");
    EXPECT_EQ(sql("SELECT recording_count FROM calls;"), "1\n");

    run("DROP TRIGGER refuse;");
    EXPECT_EQ(store.removeRecording("r", files), StoreStatus::ok);
}

TEST_F(RecordingRemoval, DroppingAudioOrStemsKeepsTheRecording) {
    std::vector<std::string> files;
    // Only live stems are named and marked, so s2 does not appear. A second call finds none.
    ASSERT_EQ(store.dropStems("r", files), StoreStatus::ok);
    EXPECT_EQ(files, RecordingStoreIds{"2026/r/s1.mp3"});
    ASSERT_EQ(store.dropStems("r", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    // A dropped_at of 0 marks a live stem, and none remain.
    EXPECT_EQ(sql("SELECT count(*) FROM recording_stems WHERE dropped_at = 0;"), "0\n");

    // Dropping audio clears the path and size but keeps the metadata, the pin and the transcripts.
    ASSERT_EQ(store.dropAudio("r", files), StoreStatus::ok);
    EXPECT_EQ(files, RecordingStoreIds{"2026/r.mp3"});
    const Recording dropped = read("r");
    EXPECT_TRUE(dropped.file_path.empty());
    EXPECT_EQ(dropped.bytes, 0u);
    EXPECT_EQ(dropped.remote_name, "Alice");
    EXPECT_TRUE(dropped.pinned);
    EXPECT_EQ(count("transcripts", "r"), "2\n");

    ASSERT_EQ(store.dropAudio("r", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    // An unknown id answers missing for dropAudio but ok for dropStems.
    EXPECT_EQ(store.dropAudio("nobody", files), StoreStatus::missing);
    EXPECT_EQ(store.dropStems("nobody", files), StoreStatus::ok);

    // Audio dropped with live stems names and marks them too.
    Recording conference;
    conference.file_path = "2026/c.mp3";
    conference.stems = {stem("c1", "2026/c/1.mp3", 0)};
    conference = saved(conference);
    // Dropping the audio of a recording with live stems also names those stems and marks them
    // dropped.
    ASSERT_EQ(store.dropAudio(conference.id, files), StoreStatus::ok);
    EXPECT_EQ(files, (RecordingStoreIds{"2026/c.mp3", "2026/c/1.mp3"}));
    EXPECT_NE(read(conference.id).stems.at(0).dropped_at, recordingStoreAt(0));
}

TEST_F(RecordingStore, TheAccessLogIsNewestFirst) {
    ASSERT_EQ(store.noteAccess("a", RecordingAccess::created, "recovered"), StoreStatus::ok);
    ASSERT_EQ(store.noteAccess("b", RecordingAccess::exported, "csv"), StoreStatus::ok);
    // 'old' and 'odd' share the time 10, so their order comes from insertion: the one written
    // later comes first.
    run("INSERT INTO access_log (id, recording_id, what, detail, at) VALUES "
        "('old', 'a', 'played', '', 10), ('odd', 'a', 'listened', '', 10), ('gone', 'b', 'expired', "
        "'retention', 5);");

    std::vector<AccessEntry> log;
    // An empty id reads the whole log across recordings.
    ASSERT_EQ(store.accessLog("", log), StoreStatus::ok);
    std::vector<std::tuple<std::string, RecordingAccess, std::string>> seen;
    for (const auto& e : log) seen.emplace_back(e.recording_id, e.what, e.detail);
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string, RecordingAccess, std::string>>{
                        {"b", RecordingAccess::exported, "csv"},
                        {"a", RecordingAccess::created, "recovered"},
                        {"a", RecordingAccess::played, ""},  // "listened", written last of the two
                        {"a", RecordingAccess::played, ""},
                        {"b", RecordingAccess::expired, "retention"}}));
    EXPECT_EQ(log[2].id, "odd");
    // noteAccess gives each entry a UUID.
    EXPECT_TRUE(core::isUuid(log[0].id));

    ASSERT_EQ(store.accessLog("b", log), StoreStatus::ok);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RecordingStore, AClosedStoreAnswersUnavailable) {
    store.close();
    Recording r;
    // The output vectors start non-empty to show that a closed store clears them.
    std::vector<Recording> list{r};
    std::vector<std::string> files{"x"};
    std::vector<AccessEntry> log;
    EXPECT_EQ(store.save(r), StoreStatus::unavailable);
    EXPECT_EQ(store.recordings({}, list), StoreStatus::unavailable);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(store.recording("x", r), StoreStatus::unavailable);
    EXPECT_EQ(store.removeRecording("x", files), StoreStatus::unavailable);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(store.dropAudio("x", files), StoreStatus::unavailable);
    EXPECT_EQ(store.dropStems("x", files), StoreStatus::unavailable);
    EXPECT_EQ(store.noteAccess("x", RecordingAccess::played, ""), StoreStatus::unavailable);
    EXPECT_EQ(store.accessLog("", log), StoreStatus::unavailable);
    // The store is reopened so the fixture's teardown closes and checks an open file.
    ASSERT_EQ(store.open(file), StoreStatus::ok);
}

// A database where only some plugins declared their tables: the missing ones hold nothing.
TEST(RecordingStoreAlone, TablesNeverDeclaredAreEmpty) {
    testing::TempDir dir;
    SqliteStore store;
    ASSERT_EQ(store.open(dir.file("kelvane.db")), StoreStatus::ok);
    // Only the telephone and media storage tables exist, so every other table the listing joins is
    // absent.
    for (const auto& c : {telephoneCollection(), mediaStorageCollection()})
        ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)),
                  StoreStatus::ok);
    Recording r;
    r.remote_name = "Alice";
    r.file_path = "2026/a.mp3";
    ASSERT_EQ(store.save(r), StoreStatus::ok) << store.lastError();

    std::vector<Recording> found;
    RecordingQuery query;
    // Text search still finds the name without any other plugin's tables.
    query.text = "ali";
    ASSERT_EQ(store.recordings(query, found), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(found.size(), 1u);
    query = {};
    query.generated = false;
    query.language = "";
    ASSERT_EQ(store.recordings(query, found), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(found.size(), 1u);
    // With no artifact tables, nothing is generated, and no language matches.
    query.generated = true;
    ASSERT_EQ(store.recordings(query, found), StoreStatus::ok);
    EXPECT_TRUE(found.empty());
    query = {};
    query.language = "de";
    ASSERT_EQ(store.recordings(query, found), StoreStatus::ok);
    EXPECT_TRUE(found.empty());

    std::vector<std::string> files;
    // Removal still names the audio file when the dependent tables it clears were never declared.
    ASSERT_EQ(store.removeRecording(r.id, files), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(files, RecordingStoreIds{"2026/a.mp3"});
    store.close();
    EXPECT_EQ(testing::shell(dir.file("kelvane.db"), "PRAGMA integrity_check;"), "ok\n");
}

}  // namespace
}  // namespace kelvane::storage
