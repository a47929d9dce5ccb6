/*
 * Tests Vocabulary, an ITaxonomyStore that finds a store offered in a container::ServiceRegistry
 * under a given name and forwards each of its fifteen calls to it. When nothing usable is offered,
 * every call answers unavailable, empties list outputs, sets retiredInstead to false and leaves
 * single entries as given, just as core::NoDictionaries does. RecordingStore logs each call with
 * its arguments and fills its outputs, callEverything makes each call once, and expectFallback and
 * kForwarded hold the two expected outcomes. The last test runs a save and two reads through a
 * real SqliteStore, then withdraws it.
 */
#include "kelvane/app/dictionaries/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

using core::RecordingTag;
using core::RedFlagHit;
using core::StoreStatus;
using core::TaxonomyEntry;
using core::TaxonomyKind;

// The name every test offers and looks up under; kVersion is one version a store may be offered
// at, and another test shows any version is taken.
constexpr const char* kName = "taxonomy.store";
const container::Version kVersion{1, 0, 0};

TaxonomyEntry anEntry(std::string id, std::string code, std::string title = {}) {
    TaxonomyEntry e;
    e.id = std::move(id);
    e.code = std::move(code);
    e.title = std::move(title);
    return e;
}

RecordingTag aTag(std::string code) {
    RecordingTag t;
    t.code = std::move(code);
    return t;
}

RedFlagHit aHit(std::string id, std::string flagCode = {}) {
    RedFlagHit h;
    h.id = std::move(id);
    h.flagCode = std::move(flagCode);
    return h;
}

// Writes down every call with its arguments, answers with the status it is told and fills each output
// with one recognisable item.
class RecordingStore final : public core::ITaxonomyStore {
public:
    // Every method returns this status, so a test can check that ok and busy both reach the caller
    // unchanged.
    StoreStatus answer = StoreStatus::ok;
    std::vector<std::string> calls;

    // Writing "given" into the id shows that the caller's own entry reached the store and was
    // changed there.
    StoreStatus save(TaxonomyEntry& entry) override {
        calls.push_back("save " + entry.code);
        entry.id = "given";
        return answer;
    }
    StoreStatus entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& into) override {
        calls.push_back("entries " + std::string(core::toString(kind)) + (includeRetired ? " all" : " current"));
        // Assigning replaces the caller's whole list, so a stale item left in it would show.
        into = {anEntry("e1", "vip")};
        return answer;
    }
    StoreStatus entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& into) override {
        calls.push_back("entry " + std::string(core::toString(kind)) + " " + code);
        // Only the title is written, so the rest of the caller's entry stays as it was.
        into.title = "Found";
        return answer;
    }
    StoreStatus retireEntry(const std::string& id, bool retire) override {
        calls.push_back("retireEntry " + id + (retire ? " true" : " false"));
        return answer;
    }
    StoreStatus restoreShippedTaxonomy() override {
        calls.push_back("restoreShippedTaxonomy");
        return answer;
    }
    StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override {
        calls.push_back("removeEntry " + id);
        // Always reports true, the opposite of the fallback's false.
        retiredInstead = true;
        return answer;
    }
    StoreStatus usedCodes(TaxonomyKind kind, std::vector<std::string>& into) override {
        calls.push_back("usedCodes " + std::string(core::toString(kind)));
        into = {"sales"};
        return answer;
    }
    StoreStatus tags(const std::string& recordingId, std::vector<RecordingTag>& into) override {
        calls.push_back("tags " + recordingId);
        into = {aTag("vip")};
        return answer;
    }
    StoreStatus setTag(const std::string& recordingId, const RecordingTag& tag) override {
        calls.push_back("setTag " + recordingId + " " + tag.code);
        return answer;
    }
    StoreStatus clearTag(const std::string& recordingId, const std::string& code) override {
        calls.push_back("clearTag " + recordingId + " " + code);
        return answer;
    }
    StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override {
        calls.push_back("clearTagsFrom " + recordingId + " " + templateCode);
        return answer;
    }
    StoreStatus redFlags(const std::string& recordingId, std::vector<RedFlagHit>& into) override {
        calls.push_back("redFlags " + recordingId);
        into = {aHit("f1")};
        return answer;
    }
    StoreStatus saveRedFlag(RedFlagHit& flag) override {
        calls.push_back("saveRedFlag " + flag.flagCode);
        flag.id = "given";
        return answer;
    }
    StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override {
        calls.push_back("dismissRedFlag " + id + (dismissed ? " true" : " false"));
        return answer;
    }
    StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override {
        calls.push_back("clearRedFlagsFrom " + recordingId + " " + templateCode);
        return answer;
    }
};

// Every operation once, with outputs that already hold something, so that an answer that leaves them
// alone shows. Returns the fifteen statuses in slot order.
struct Outputs {
    // Each output starts filled, stale or true, so a fallback that leaves it unchanged fails
    // expectFallback.
    std::vector<TaxonomyEntry> entries{anEntry("stale", "")};
    TaxonomyEntry entry = anEntry("mine", "kept", "Mine");
    bool retiredInstead = true;
    std::vector<std::string> codes{"stale"};
    std::vector<RecordingTag> tags{aTag("stale")};
    std::vector<RedFlagHit> flags{aHit("stale")};
    // Both items handed in to be saved start with empty ids, so the store's "given" and an
    // untouched fallback differ.
    TaxonomyEntry saved = anEntry("", "sales");
    RedFlagHit hit = aHit("", "threat");
};

std::vector<StoreStatus> callEverything(core::ITaxonomyStore& store, Outputs& out) {
    // The order here fixes the order of the returned statuses and must match kForwarded.
    return {store.save(out.saved),
            store.entries(TaxonomyKind::tag, true, out.entries),
            store.entry(TaxonomyKind::redFlag, "threat", out.entry),
            store.retireEntry("e7", true),
            store.restoreShippedTaxonomy(),
            store.removeEntry("e8", out.retiredInstead),
            store.usedCodes(TaxonomyKind::category, out.codes),
            store.tags("r1", out.tags),
            store.setTag("r1", aTag("vip")),
            store.clearTag("r2", "vip"),
            store.clearTagsFrom("r3", "tags"),
            store.redFlags("r4", out.flags),
            store.saveRedFlag(out.hit),
            store.dismissRedFlag("f2", false),
            store.clearRedFlagsFrom("r5", "red-flags")};
}

void expectFallback(const std::vector<StoreStatus>& statuses, const Outputs& out) {
    // All fifteen calls must answer unavailable, with lists emptied and retiredInstead false.
    EXPECT_EQ(statuses, std::vector<StoreStatus>(15, StoreStatus::unavailable));
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.codes.empty());
    EXPECT_TRUE(out.tags.empty());
    EXPECT_TRUE(out.flags.empty());
    EXPECT_FALSE(out.retiredInstead);
    // The entry asked for and the ones handed in to be saved are exactly as the caller had them.
    EXPECT_EQ(out.entry.id, "mine");
    EXPECT_EQ(out.entry.code, "kept");
    EXPECT_EQ(out.entry.title, "Mine");
    EXPECT_EQ(out.saved.id, "");
    EXPECT_EQ(out.hit.id, "");
}

// Kind names come from core::toString, so the red-flag kind appears as "red_flag".
const std::vector<std::string> kForwarded = {"save sales",
                                             "entries tag all",
                                             "entry red_flag threat",
                                             "retireEntry e7 true",
                                             "restoreShippedTaxonomy",
                                             "removeEntry e8",
                                             "usedCodes category",
                                             "tags r1",
                                             "setTag r1 vip",
                                             "clearTag r2 vip",
                                             "clearTagsFrom r3 tags",
                                             "redFlags r4",
                                             "saveRedFlag threat",
                                             "dismissRedFlag f2 false",
                                             "clearRedFlagsFrom r5 red-flags"};

TEST(Vocabulary, WithNothingOfferedEveryCallIsUnavailableWithEmptyOutputs) {
    container::ServiceRegistry registry;
    // A registry with nothing offered leaves Vocabulary unavailable from the start.
    Vocabulary vocabulary(registry, kName);
    EXPECT_FALSE(vocabulary.isAvailable());
    Outputs out;
    expectFallback(callEverything(vocabulary, out), out);

    // The fallback on its own answers the same.
    core::NoDictionaries none;
    Outputs direct;
    expectFallback(callEverything(none, direct), direct);
}

TEST(Vocabulary, SomethingElseOfferedUnderTheNameIsNeverUsed) {
    struct NotAStore {
        int touched = 0;
    } other;
    RecordingStore elsewhere;
    container::ServiceRegistry registry;
    // Without an explicit type the offer takes the pointer's own type, so this name holds a
    // NotAStore rather than a store.
    ASSERT_TRUE(registry.offer(kName, kVersion, "taxonomy", &other));
    // The very store, but offered as its own class rather than as the interface.
    ASSERT_TRUE(registry.offer("taxonomy.concrete", kVersion, "taxonomy", &elsewhere));

    // Neither name yields a store, because Vocabulary only accepts a service offered as
    // core::ITaxonomyStore.
    for (const char* name : {kName, "taxonomy.concrete"}) {
        Vocabulary vocabulary(registry, name);
        EXPECT_FALSE(vocabulary.isAvailable()) << name;
        Outputs out;
        expectFallback(callEverything(vocabulary, out), out);
    }
    // Neither object may be reached, not even through a wrong cast.
    EXPECT_EQ(other.touched, 0);
    EXPECT_TRUE(elsewhere.calls.empty());
}

TEST(Vocabulary, AStoreOfferedAtAnyVersionGetsEveryCallWithItsArgumentsAndItsAnswersPassBack) {
    // Two versions times two answers: a store at any version is used, and a busy status passes
    // back as it came.
    for (const container::Version version : {container::Version{1, 0, 0}, container::Version{7, 3, 1}}) {
        for (const StoreStatus answer : {StoreStatus::ok, StoreStatus::busy}) {
            RecordingStore store;
            store.answer = answer;
            container::ServiceRegistry registry;
            ASSERT_TRUE(registry.offer<core::ITaxonomyStore>(kName, version, "taxonomy", &store));
            Vocabulary vocabulary(registry, kName);
            EXPECT_TRUE(vocabulary.isAvailable());

            Outputs out;
            EXPECT_EQ(callEverything(vocabulary, out), std::vector<StoreStatus>(15, answer))
                << container::toString(version);
            // Every call arrives once, in callEverything's order, with its arguments intact.
            EXPECT_EQ(store.calls, kForwarded);
            ASSERT_EQ(out.entries.size(), 1u);
            EXPECT_EQ(out.entries[0].id, "e1");
            EXPECT_EQ(out.entry.title, "Found");
            EXPECT_TRUE(out.retiredInstead);
            EXPECT_EQ(out.codes, std::vector<std::string>{"sales"});
            ASSERT_EQ(out.tags.size(), 1u);
            EXPECT_EQ(out.tags[0].code, "vip");
            ASSERT_EQ(out.flags.size(), 1u);
            EXPECT_EQ(out.flags[0].id, "f1");
            EXPECT_EQ(out.saved.id, "given");
            EXPECT_EQ(out.hit.id, "given");
        }
    }
}

TEST(Vocabulary, OneObjectFollowsTheStoreAsItIsOfferedAndWithdrawn) {
    RecordingStore store;
    container::ServiceRegistry registry;
    // Built before anything is offered; the same object must pick the store up later and drop it
    // again, with no rebuild.
    Vocabulary vocabulary(registry, kName);
    std::vector<std::string> codes{"stale"};

    EXPECT_EQ(vocabulary.usedCodes(TaxonomyKind::tag, codes), StoreStatus::unavailable);
    EXPECT_TRUE(codes.empty());

    ASSERT_TRUE(registry.offer<core::ITaxonomyStore>(kName, kVersion, "taxonomy", &store));
    EXPECT_TRUE(vocabulary.isAvailable());
    EXPECT_EQ(vocabulary.usedCodes(TaxonomyKind::tag, codes), StoreStatus::ok);
    EXPECT_EQ(codes, std::vector<std::string>{"sales"});

    // withdraw takes the third argument given to offer, so withdrawing "taxonomy" removes the
    // store offered under kName.
    registry.withdraw("taxonomy");
    EXPECT_FALSE(vocabulary.isAvailable());
    EXPECT_EQ(vocabulary.usedCodes(TaxonomyKind::tag, codes), StoreStatus::unavailable);
    EXPECT_TRUE(codes.empty());
    // Only the call made while the store was offered reached it.
    EXPECT_EQ(store.calls, std::vector<std::string>{"usedCodes tag"});
}

TEST(Vocabulary, AnEntrySavedThroughItIsReadBackFromARealDatabase) {
    TestFolder folder;
    storage::SqliteStore database;
    ASSERT_EQ(database.open(folder / "kelvane.db"), StoreStatus::ok) << database.lastError();
    // The taxonomy collection's tables are declared before the database is offered, so
    // Vocabulary's calls find them.
    const storage::Collection dictionaries = storage::taxonomyCollection();
    ASSERT_EQ(database.declareCollections(std::string(dictionaries.owner), dictionaries.version,
                                          std::string(dictionaries.ddl)),
              StoreStatus::ok);
    container::ServiceRegistry registry;
    ASSERT_TRUE(registry.offer<core::ITaxonomyStore>(kName, kVersion, "taxonomy", &database));
    Vocabulary vocabulary(registry, kName);

    TaxonomyEntry saved = anEntry("", "threat", "A threat");
    saved.kind = TaxonomyKind::redFlag;
    saved.severity = core::Severity::high;
    ASSERT_EQ(vocabulary.save(saved), StoreStatus::ok);
    // The database gives the new entry its id through the same reference.
    EXPECT_FALSE(saved.id.empty());

    TaxonomyEntry found;
    ASSERT_EQ(vocabulary.entry(TaxonomyKind::redFlag, "threat", found), StoreStatus::ok);
    EXPECT_EQ(found.id, saved.id);
    EXPECT_EQ(found.title, "A threat");
    EXPECT_EQ(found.severity, core::Severity::high);
    std::vector<TaxonomyEntry> listed;
    // With includeRetired false the saved flag is still listed, since it was never retired.
    ASSERT_EQ(vocabulary.entries(TaxonomyKind::redFlag, false, listed), StoreStatus::ok);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].code, "threat");

    // Once withdrawn, Vocabulary falls back even though the database is still open, and it empties
    // the list it was handed.
    registry.withdraw("taxonomy");
    EXPECT_EQ(vocabulary.entries(TaxonomyKind::redFlag, false, listed), StoreStatus::unavailable);
    EXPECT_TRUE(listed.empty());
}

}  // namespace
}  // namespace kelvane::ui
