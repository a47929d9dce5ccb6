/*
 * Tests the taxonomy store: entries with checked codes, retiring and removing them, the codes in
 * use, tags on recordings with their source, and red flags together with the per-recording count
 * in recordings.red_flag_count. Each test starts with recordings r1 and r2 and four artifacts that
 * tie answers to template codes, which the clearing calls use to find what a template produced.
 * TearDown closes the store and then requires SQLite's integrity check to answer ok. The helpers
 * turn results into short strings so a whole result fits in one expectation.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::RecordingTag;
using core::RedFlagHit;
using core::StoreStatus;
using core::TagSource;
using core::TaxonomyEntry;
using core::TaxonomyKind;
using Codes = std::vector<std::string>;

// Builds an unsaved entry whose title repeats its code.
TaxonomyEntry entryOf(TaxonomyKind kind, const std::string& code, std::int32_t ordinal = 0) {
    TaxonomyEntry e;
    e.kind = kind;
    e.code = code;
    e.title = code;
    e.ordinal = ordinal;
    return e;
}

RedFlagHit flagOf(const std::string& recording, const std::string& code, const std::string& artifact = {}) {
    RedFlagHit f;
    f.recordingId = recording;
    f.flagCode = code;
    f.artifactId = artifact;
    return f;
}

class TaxonomyStore : public testing::FileStoreTest {
protected:
    // The recordings are saved through the store before the artifacts that refer to them are
    // inserted raw.
    void SetUp() override {
        FileStoreTest::SetUp();
        for (const char* id : {"r1", "r2"}) {
            core::Recording r;
            r.id = id;
            ASSERT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        }
        // Two answers of the "flags" template and one of "other" on r1, one of "flags" on r2.
        run("INSERT INTO artifacts (id, recording_id, template_code) VALUES ('a1', 'r1', 'flags'), "
            "('a2', 'r1', 'flags'), ('o1', 'r1', 'other'), ('b1', 'r2', 'flags');");
    }
    // Closes the store first, then asks SQLite to check the file's integrity.
    void TearDown() override {
        store.close();
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok\n");
    }

    TaxonomyEntry saved(TaxonomyEntry e) {
        EXPECT_EQ(store.save(e), StoreStatus::ok) << store.lastError();
        return e;
    }
    RedFlagHit savedFlag(RedFlagHit f) {
        EXPECT_EQ(store.saveRedFlag(f), StoreStatus::ok) << store.lastError();
        return f;
    }
    // Codes of one kind in the order entries returns them; retired chooses whether retired entries
    // are included.
    Codes codes(TaxonomyKind kind, bool retired) {
        std::vector<TaxonomyEntry> found;
        EXPECT_EQ(store.entries(kind, retired, found), StoreStatus::ok);
        Codes result;
        for (const auto& e : found) result.push_back(e.code);
        return result;
    }
    // Each tag as code:source:artifact followed by a space, so a manual tag with no artifact reads
    // "sales:manual: ".
    std::string tagRows(const std::string& recording) {
        std::vector<RecordingTag> found;
        EXPECT_EQ(store.tags(recording, found), StoreStatus::ok);
        std::string text;
        for (const auto& t : found)
            text += t.code + ":" + std::string(toString(t.source)) + ":" + t.artifactId + " ";
        return text;
    }
    // red_flag_count of each recording in id order, joined by commas, so r1 at 3 and r2 at 1 read
    // "3,1".
    std::string counts() {
        return sql(
            "SELECT group_concat(red_flag_count, ',') FROM (SELECT red_flag_count FROM recordings ORDER BY "
            "id);");
    }
};

// Codes with capitals, a leading or trailing hyphen, 65 characters, no characters or a space each
// fail with one message and get no id. The 64-character code with inner hyphens passes.
TEST_F(TaxonomyStore, SaveKeepsToTheCodeRule) {
    const std::string longest = "a" + std::string(62, '-') + "z";
    for (const std::string& code : {std::string("Capital"), std::string("-lead"), std::string("trail-"),
                                    std::string(65, 'a'), std::string(), std::string("sp ace")}) {
        auto e = entryOf(TaxonomyKind::tag, code);
        EXPECT_EQ(store.save(e), StoreStatus::failed) << code;
        EXPECT_EQ(store.lastError(), "a taxonomy code must be lowercase letters, digits and hyphens");
        EXPECT_TRUE(e.id.empty());
    }
    // None of the rejected saves left a user entry.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM taxonomy_entries WHERE built_in = 0;"), "0\n");

    saved(entryOf(TaxonomyKind::tag, longest));
    saved(entryOf(TaxonomyKind::category, "billing-2"));
    // A code may exist once per kind, so billing-2 saves as a category and as a tag, but not a
    // second time as a category.
    saved(entryOf(TaxonomyKind::tag, "billing-2"));
    auto twice = entryOf(TaxonomyKind::category, "billing-2");
    EXPECT_EQ(store.save(twice), StoreStatus::failed);

    auto flag = entryOf(TaxonomyKind::redFlag, "threat");
    flag.severity = core::Severity::high;
    flag = saved(flag);
    const auto created = flag.createdAt;
    // The in-memory creation time is cleared before the second save, yet the table keeps the first
    // one.
    flag.createdAt = {};
    flag.title = "Threat";
    flag = saved(flag);
    TaxonomyEntry back;
    ASSERT_EQ(store.entry(TaxonomyKind::redFlag, "threat", back), StoreStatus::ok);
    EXPECT_EQ(back.title, "Threat");
    EXPECT_EQ(back.severity, core::Severity::high);
    EXPECT_EQ(
        sql("SELECT created_at FROM taxonomy_entries WHERE id = '" + flag.id + "';"),
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(created.time_since_epoch()).count()) +
            "\n");
}

// Order is by ordinal and then by code: z (0) comes before a and b (1). Retired entries are left
// out unless asked for, and unretiring puts a back in its place.
TEST_F(TaxonomyStore, RetiredEntriesStayFindableAndComeBack) {
    run("DELETE FROM taxonomy_entries;");
    saved(entryOf(TaxonomyKind::tag, "b", 1));
    const auto a = saved(entryOf(TaxonomyKind::tag, "a", 1));
    saved(entryOf(TaxonomyKind::tag, "z", 0));
    ASSERT_EQ(store.retireEntry(a.id, true), StoreStatus::ok);
    EXPECT_EQ(codes(TaxonomyKind::tag, false), (Codes{"z", "b"}));
    EXPECT_EQ(codes(TaxonomyKind::tag, true), (Codes{"z", "a", "b"}));
    TaxonomyEntry back;
    ASSERT_EQ(store.entry(TaxonomyKind::tag, "a", back), StoreStatus::ok);
    EXPECT_TRUE(back.retired());
    ASSERT_EQ(store.retireEntry(a.id, false), StoreStatus::ok);
    EXPECT_EQ(codes(TaxonomyKind::tag, false), (Codes{"z", "a", "b"}));
    EXPECT_EQ(store.retireEntry("nobody", true), StoreStatus::missing);
    EXPECT_EQ(store.entry(TaxonomyKind::category, "a", back), StoreStatus::missing);
}

// An entry still named by a recording, even a deleted one, is retired instead of removed, and the
// recording keeps its code. The instruction sharing the code is removed, so use is checked per
// kind.
TEST_F(TaxonomyStore, RemovingAnEntryInUseRetiresItInstead) {
    const auto used = saved(entryOf(TaxonomyKind::category, "used-cat"));
    const auto unused = saved(entryOf(TaxonomyKind::category, "free-cat"));
    const auto instruction = saved(entryOf(TaxonomyKind::instruction, "used-cat"));
    run("UPDATE recordings SET category_code = 'used-cat', deleted_at = 9 WHERE id = 'r1';");

    bool retired = false;
    ASSERT_EQ(store.removeEntry(used.id, retired), StoreStatus::ok);
    EXPECT_TRUE(retired);
    EXPECT_EQ(sql("SELECT retired_at > 0 FROM taxonomy_entries WHERE id = '" + used.id + "';"), "1\n");
    EXPECT_EQ(sql("SELECT category_code FROM recordings WHERE id = 'r1';"), "used-cat\n");

    ASSERT_EQ(store.removeEntry(unused.id, retired), StoreStatus::ok);
    EXPECT_FALSE(retired);
    ASSERT_EQ(store.removeEntry(instruction.id, retired), StoreStatus::ok);
    EXPECT_FALSE(retired);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM taxonomy_entries WHERE id IN ('" + unused.id + "', '" +
                  instruction.id + "');"),
              "0\n");
    EXPECT_EQ(store.removeEntry(unused.id, retired), StoreStatus::missing);
}

// category gives only kept, because r1, which holds gone, is deleted. Red flags give only live,
// because quiet is dismissed. instruction leaves found empty.
TEST_F(TaxonomyStore, UsedCodesLeaveOutDeletedRecordingsAndDismissedFlags) {
    run("UPDATE recordings SET category_code = 'gone' , deleted_at = 9 WHERE id = 'r1';"
        "UPDATE recordings SET category_code = 'kept' WHERE id = 'r2';");
    savedFlag(flagOf("r1", "live"));
    auto dismissed = savedFlag(flagOf("r1", "quiet"));
    ASSERT_EQ(store.dismissRedFlag(dismissed.id, true), StoreStatus::ok);
    Codes found;
    ASSERT_EQ(store.usedCodes(TaxonomyKind::category, found), StoreStatus::ok);
    ASSERT_EQ(store.usedCodes(TaxonomyKind::redFlag, found), StoreStatus::ok);
    EXPECT_EQ(found, (Codes{"kept", "live"}));
    ASSERT_EQ(store.usedCodes(TaxonomyKind::instruction, found), StoreStatus::ok);
    EXPECT_TRUE(found.empty());
}

// A manual tag beats an llm tag of the same code in either order, and between two llm tags the
// later one wins, so noise keeps a2. Tags come back sorted by code.
TEST_F(TaxonomyStore, AManualTagOutranksAModels) {
    ASSERT_EQ(store.setTag("r1", {"vip", TagSource::manual, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r1", {"vip", TagSource::llm, "a2"}), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r1", {"sales", TagSource::llm, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r1", {"sales", TagSource::manual, ""}), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r1", {"noise", TagSource::llm, "a1"}), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r1", {"noise", TagSource::llm, "a2"}), StoreStatus::ok);
    EXPECT_EQ(tagRows("r1"), "noise:llm:a2 sales:manual: vip:manual:a1 ");
    // Tagging an unknown recording fails, and clearing a tag that is already gone answers missing.
    EXPECT_EQ(store.setTag("nowhere", {"vip", TagSource::manual, ""}), StoreStatus::failed);

    EXPECT_EQ(store.clearTag("r1", "vip"), StoreStatus::ok);
    EXPECT_EQ(store.clearTag("r1", "vip"), StoreStatus::missing);
}

// Clearing the flags template's tags removes only r1's llm tags on r1's flags artifacts, a1 and
// a2. Manual tags, tags with no artifact, tags on another template's artifact and the tag on r2's
// artifact all stay.
TEST_F(TaxonomyStore, ClearTagsFromTouchesOnlyThatTemplatesModelTagsOnThatRecording) {
    for (const RecordingTag& tag : std::vector<RecordingTag>{{"t-a1", TagSource::llm, "a1"},
                                                             {"t-a2", TagSource::llm, "a2"},
                                                             {"t-other", TagSource::llm, "o1"},
                                                             {"t-none", TagSource::llm, ""},
                                                             {"t-hand", TagSource::manual, "a1"},
                                                             {"t-foreign", TagSource::llm, "b1"}})
        ASSERT_EQ(store.setTag("r1", tag), StoreStatus::ok);
    ASSERT_EQ(store.setTag("r2", {"t-b1", TagSource::llm, "b1"}), StoreStatus::ok);
    ASSERT_EQ(store.clearTagsFrom("r1", "flags"), StoreStatus::ok);
    EXPECT_EQ(tagRows("r1"), "t-foreign:llm:b1 t-hand:manual:a1 t-none:llm: t-other:llm:o1 ");
    EXPECT_EQ(tagRows("r2"), "t-b1:llm:b1 ");

    // With the artifacts table gone, both clearing calls still answer ok and change nothing.
    run("DROP TABLE artifacts;");
    EXPECT_EQ(store.clearTagsFrom("r1", "other"), StoreStatus::ok);
    EXPECT_EQ(store.clearRedFlagsFrom("r1", "other"), StoreStatus::ok);
    EXPECT_EQ(tagRows("r1"), "t-foreign:llm:b1 t-hand:manual:a1 t-none:llm: t-other:llm:o1 ");
}

// Every save, dismissal and clearing recounts the undismissed flags of the recording concerned.
TEST_F(TaxonomyStore, TheRedFlagCountFollowsEveryChange) {
    auto first = savedFlag(flagOf("r1", "threat", "a1"));
    EXPECT_EQ(counts(), "1,0\n");
    auto placed = flagOf("r1", "abuse", "a2");
    placed.atMs = 0;
    placed = savedFlag(placed);
    auto other = savedFlag(flagOf("r1", "other", "o1"));
    savedFlag(flagOf("r2", "threat", "b1"));
    EXPECT_EQ(counts(), "3,1\n");

    ASSERT_EQ(store.dismissRedFlag(first.id, true), StoreStatus::ok);
    EXPECT_EQ(counts(), "2,1\n");
    std::vector<RedFlagHit> flags;
    ASSERT_EQ(store.redFlags("r1", flags), StoreStatus::ok);
    ASSERT_EQ(flags.size(), 3u);
    // Without a position first.
    EXPECT_FALSE(flags[0].atMs);
    EXPECT_EQ(flags[2].flagCode, "abuse");
    EXPECT_EQ(flags[2].atMs, 0);
    EXPECT_EQ(sql("SELECT at_ms FROM red_flags WHERE id = '" + first.id + "';"), "-1\n");

    ASSERT_EQ(store.dismissRedFlag(first.id, false), StoreStatus::ok);
    EXPECT_EQ(counts(), "3,1\n");
    ASSERT_EQ(store.dismissRedFlag(placed.id, true), StoreStatus::ok);
    EXPECT_EQ(store.dismissRedFlag("nobody", true), StoreStatus::missing);

    // The dismissed flag outlives a new answer of its template.
    ASSERT_EQ(store.clearRedFlagsFrom("r1", "flags"), StoreStatus::ok);
    // threat on a1 is cleared, but the dismissed abuse on a2 stays along with other on o1. The
    // count of 1 is other alone, since abuse is dismissed.
    EXPECT_EQ(
        sql("SELECT group_concat(flag_code, ',') FROM (SELECT flag_code FROM red_flags WHERE recording_id "
            "= 'r1' ORDER BY flag_code);"),
        "abuse,other\n");
    EXPECT_EQ(counts(), "1,1\n");

    // Saved again under another recording's id, a flag keeps its recording.
    other.recordingId = "r2";
    other.dismissed = true;
    savedFlag(other);
    // other stays on r1 and is now dismissed, so r1 drops to 0 while r2 keeps 1. A flag for an
    // unknown recording fails.
    EXPECT_EQ(counts(), "0,1\n");
    auto orphan = flagOf("nowhere", "x");
    EXPECT_EQ(store.saveRedFlag(orphan), StoreStatus::failed);
}

// The trigger rejects every recount, so each flag change fails and is taken back with it, and
// red_flags and the counts match the snapshot.
TEST_F(TaxonomyStore, AFailedRecountTakesTheFlagChangeBack) {
    auto flag = savedFlag(flagOf("r1", "threat", "a1"));
    run("CREATE TRIGGER no_counts BEFORE UPDATE OF red_flag_count ON recordings "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before =
        sql("SELECT id, dismissed FROM red_flags; SELECT red_flag_count FROM recordings;");
    auto another = flagOf("r1", "abuse");
    EXPECT_EQ(store.saveRedFlag(another), StoreStatus::failed);
    EXPECT_EQ(store.dismissRedFlag(flag.id, true), StoreStatus::failed);
    EXPECT_EQ(store.clearRedFlagsFrom("r1", "flags"), StoreStatus::failed);
    EXPECT_EQ(sql("SELECT id, dismissed FROM red_flags; SELECT red_flag_count FROM recordings;"), before);
}

}  // namespace
}  // namespace kelvane::storage
