/*
 * Checks how the SQLite-backed store keeps model answers (artifacts) and code suggestions, using a
 * real database file for each test. The fixture first saves two recordings, because an artifact
 * must point at an existing recording. After each test it closes the store and runs the full-text
 * index's integrity check on artifact_search. Tests write through save, then read back through
 * artifacts, artifact and suggestions, or inspect rows directly with sql.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/ai/realtime_suggestions.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::Artifact;
using core::ArtifactQuery;
using core::CodeSuggestion;
using core::StoreStatus;
using core::TaxonomyKind;
using std::chrono::system_clock;
using Ids = std::vector<std::string>;

// Whole seconds since the epoch, matching the precision the store keeps, so read-back times
// compare equal.
system_clock::time_point at(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

class ArtifactStore : public testing::FileStoreTest {
protected:
    void SetUp() override {
        FileStoreTest::SetUp();
        for (const char* id : {"r1", "r2"}) {
            core::Recording r;
            r.id = id;
            ASSERT_EQ(store.save(r), StoreStatus::ok);
        }
    }
    // Closing first lets the raw connection run FTS5's 'integrity-check' command on the file, so
    // any save or removal that left the search index out of step with the artifacts table fails
    // here, after every test.
    void TearDown() override {
        store.close();
        EXPECT_EQ(
            testing::runSql(file, "INSERT INTO artifact_search(artifact_search) VALUES ('integrity-check');"),
            SQLITE_OK);
    }
    // Builds an artifact on a saved recording with content "content of <id>" and returns it after
    // save, which may fill fields such as the id.
    Artifact saved(const std::string& id, const std::string& recording, std::int64_t requested,
                   const std::string& supersedes = {},
                   core::ArtifactKind kind = core::ArtifactKind::summary) {
        Artifact a;
        a.id = id;
        a.recordingId = recording;
        a.requestedAt = at(requested);
        a.supersedes = supersedes;
        a.kind = kind;
        a.content = "content of " + id;
        EXPECT_EQ(store.save(a), StoreStatus::ok) << store.lastError();
        return a;
    }
    // Keeps only the ids, in the order the store returned them, so a test states filtering and
    // order in one comparison.
    Ids listed(const ArtifactQuery& query) {
        std::vector<Artifact> found;
        EXPECT_EQ(store.artifacts(query, found), StoreStatus::ok);
        Ids ids;
        for (const auto& a : found) ids.push_back(a.id);
        return ids;
    }
};

TEST_F(ArtifactStore, ANewerAnswerSupersedesTheOlder) {
    saved("a", "r1", 10);
    auto b = saved("b", "r1", 20, "a");
    saved("t", "r2", 15, "", core::ArtifactKind::topics);
    // The query reads as recording, optional kind, current only. With current only, the superseded
    // answer a is hidden; without it, both show with the newest request first (b at 20, a at 10).
    // An empty recording with a kind filter lists across recordings.
    EXPECT_EQ(listed({"r1", std::nullopt, true}), Ids{"b"});
    EXPECT_EQ(listed({"r1", std::nullopt, false}), (Ids{"b", "a"}));
    EXPECT_EQ(listed({"", core::ArtifactKind::topics, true}), Ids{"t"});

    // The recording and first request time stay; a move to a missing recording is refused whole.
    b.recordingId = "r2";
    b.requestedAt = at(99);
    b.parts = 0;
    ASSERT_EQ(store.save(b), StoreStatus::ok);
    // The re-save succeeds yet keeps recording r1 and request time 20, and the row shows one part
    // even though parts was set to 0.
    EXPECT_EQ(sql("SELECT recording_id, requested_at, parts FROM artifacts WHERE id = 'b';"), "r1|20|1\n");
    saved("c", "r1", 30);
    Artifact refused;
    refused.recordingId = "nowhere";
    refused.supersedes = "c";
    // This save is given no id yet still leaves one set; because its recording is missing, the
    // whole write fails, including the mark on c, which stays 0.
    EXPECT_EQ(store.save(refused), StoreStatus::failed);
    EXPECT_FALSE(refused.id.empty());
    EXPECT_EQ(sql("SELECT superseded FROM artifacts WHERE id = 'c';"), "0\n");

    Artifact back;
    ASSERT_EQ(store.artifact("a", back), StoreStatus::ok);
    EXPECT_TRUE(back.superseded);
    // An artifact saved without a turn range reads back with turnFrom -1.
    EXPECT_EQ(back.turnFrom, -1);
    // Removing twice makes the second call answer missing; removing the newer answer does not lift
    // the superseded flag from the older one.
    EXPECT_EQ(store.removeArtifact("b"), StoreStatus::ok);
    EXPECT_EQ(store.removeArtifact("b"), StoreStatus::missing);
    EXPECT_EQ(store.artifact("b", back), StoreStatus::missing);
    ASSERT_EQ(store.artifact("a", back), StoreStatus::ok);
    EXPECT_TRUE(back.superseded);
}

TEST_F(ArtifactStore, SuggestionsCountSightings) {
    std::string firstId;
    for (int i = 0; i < 3; ++i) {
        CodeSuggestion s;
        s.kind = TaxonomyKind::tag;
        s.code = "often";
        s.recordingId = i == 2 ? "r2" : "r1";
        s.artifactId = "x" + std::to_string(i);
        ASSERT_EQ(store.suggestCode(s), StoreStatus::ok);
        if (i == 0) firstId = s.id;
    }
    for (const char* code : {"b-once", "a-once"}) {
        CodeSuggestion s;
        s.kind = TaxonomyKind::tag;
        s.code = code;
        ASSERT_EQ(store.suggestCode(s), StoreStatus::ok);
    }
    // Starts with one default element: the expected size of 4 and the indexes from 1 show that
    // suggestions appends to what the vector already holds.
    std::vector<CodeSuggestion> found(1);
    ASSERT_EQ(store.suggestions(TaxonomyKind::tag, found), StoreStatus::ok);
    // "often", seen three times, leads; the two single sightings follow by code, so a-once comes
    // before b-once though saved after it. The merged row keeps the first sighting's id but the
    // last sighting's recording and artifact.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[1].code, "often");
    EXPECT_EQ(found[1].seen, 3);
    EXPECT_EQ(found[1].id, firstId);
    EXPECT_EQ(found[1].recordingId, "r2");
    EXPECT_EQ(found[1].artifactId, "x2");
    EXPECT_EQ(found[2].code, "a-once");
    // Forgetting under the wrong kind still answers ok and removes nothing; the count afterwards
    // shows only the tag row was dropped.
    EXPECT_EQ(store.forgetSuggestion("often", TaxonomyKind::category), StoreStatus::ok);
    EXPECT_EQ(store.forgetSuggestion("often", TaxonomyKind::tag), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM code_suggestions;"), "2\n");
}

TEST_F(ArtifactStore, TheLivePrompterArtifactReadsBackWhole) {
    core::PromptTemplate live;
    live.id = "tpl-live";
    live.code = "rt-prompt";
    live.name = "Prompter";
    live.version = 3;
    live.language = "fr";
    // Two moments, each with a text, a turn range and a time in ms; the second text is built with
    // an explicit length of five, so its bytes go in exactly as written.
    auto made = core::asRealtimeSuggestions(
        "r1", "tr-1", {{"Ask for the order number", 1, 2, 61500}, {std::string("cut \xC3", 5), 3, 4, 90000}}, live);
    ASSERT_TRUE(made.has_value());
    Artifact artifact = *made;
    ASSERT_EQ(store.save(artifact), StoreStatus::ok) << store.lastError();
    EXPECT_FALSE(artifact.id.empty());

    Artifact back;
    ASSERT_EQ(store.artifact(artifact.id, back), StoreStatus::ok);
    // The store keeps whole seconds.
    const auto seconds = [](system_clock::time_point t) {
        return std::chrono::time_point_cast<std::chrono::seconds>(t);
    };
    // Compares every stored field at once, with both times cut to whole seconds; the separate
    // content and structured checks below print the differing text, which the tuple comparison
    // does not.
    const auto fields = [&](const Artifact& a) {
        return std::make_tuple(a.id, a.recordingId, a.transcriptId, a.templateId, a.templateCode, a.templateName,
                               a.templateVersion, a.providerId, a.providerType, a.model, a.kind, a.shape,
                               a.status, a.content, a.structured, a.raw, a.language, a.question, a.turnFrom,
                               a.turnTo, a.parts, seconds(a.requestedAt), seconds(a.completedAt), a.error,
                               a.promptTokens, a.answerTokens, a.costMicros, a.currency, a.supersedes,
                               a.superseded);
    };
    EXPECT_TRUE(fields(back) == fields(artifact));
    EXPECT_EQ(back.content, artifact.content);
    EXPECT_EQ(back.structured, artifact.structured);
    EXPECT_EQ(back.kind, core::ArtifactKind::realtime);
    EXPECT_EQ(back.shape, core::AnswerShape::moments);
    // The artifact's turn range spans its moments, from the first one's start turn 1 to the last
    // one's end turn 4.
    EXPECT_EQ(back.turnFrom, 1);
    EXPECT_EQ(back.turnTo, 4);
}

}  // namespace
}  // namespace kelvane::storage
