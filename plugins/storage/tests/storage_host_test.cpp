/*
 * Tests StorageHost's life cycle around its single storage thread. Before start every facet exists
 * but answers unavailable, and start queues the open behind work already posted. Declarations,
 * seeding, recordings access and posts then run in the order they were asked. startAgain throws
 * the file away and rebuilds it from the remembered declarations and offered content, telling only
 * its own status function. start is honoured once, stop ends the queue, and a file that is not a
 * database stays malformed until it is made again.
 */
#include "kelvane/plugins/storage/storage_host.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/contacts/contact.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "storage_fixture.h"

namespace kelvane::plugins::storage {
namespace {

using core::StoreStatus;
using kelvane::storage::SqliteStore;
using testing::drain;
using testing::Heard;
using testing::shell;

// Copies a collection's ddl into the std::string that declareCollections takes.
std::string ddlOf(const kelvane::storage::Collection& c) {
    return std::string(c.ddl);
}

// The host declares what the telephone and the contacts keep, as their plugins would.
void declareCallsAndContacts(IStorageAccess& host) {
    // The owners are kelvane for the telephone and directory for the contacts, as the logged lines
    // and schema_versions rows below show.
    for (const auto& c : {kelvane::storage::telephoneCollection(), kelvane::storage::directoryCollection()})
        host.declareCollections(std::string(c.owner), c.version, ddlOf(c));
}

using StorageHostTest = testing::TemporaryProfile;

TEST_F(StorageHostTest, AnswersUnavailableUntilTheOpenRanAndTellsTheOutcomeOnTheStorageThread) {
    StorageHost host;
    EXPECT_EQ(host.status(), StoreStatus::unavailable);
    EXPECT_TRUE(host.file().empty());
    // Every facet is there while the database is closed, the readers' call log included.
    ASSERT_NE(host.history(), nullptr);
    ASSERT_NE(host.contacts(), nullptr);
    std::vector<core::Contact> contacts;
    EXPECT_EQ(host.contacts()->contacts(contacts), StoreStatus::unavailable);

    // Work posted before the start runs first, against the closed store.
    std::promise<void> release;
    std::vector<StoreStatus> seenFirst;
    host.post([&](core::IContactStore& store, core::ICallLog&) {
        std::vector<core::Contact> none;
        seenFirst = {host.status(), store.contacts(none)};
        release.get_future().wait();
    });
    Heard heard;
    host.start(database(), heard.function());
    EXPECT_EQ(host.file(), database());
    EXPECT_EQ(host.status(), StoreStatus::unavailable);  // the open waits behind the held work
    release.set_value();

    // storageThreadOf posts and waits, so by its return the open has run.
    const std::thread::id storageThread = testing::storageThreadOf(host);
    EXPECT_EQ(seenFirst, (std::vector<StoreStatus>{StoreStatus::unavailable, StoreStatus::unavailable}));
    EXPECT_EQ(host.status(), StoreStatus::ok);
    // The status function was told once, with ok, on the storage thread and not on the test's own
    // thread.
    EXPECT_EQ(heard.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    ASSERT_EQ(heard.threads().size(), 1u);
    EXPECT_EQ(heard.threads()[0], storageThread);
    EXPECT_NE(storageThread, std::this_thread::get_id());
}

TEST_F(StorageHostTest, RunsEveryKindOfQueuedWorkInPostingOrder) {
    StorageHost host;
    host.start(database(), {});
    std::vector<std::string> order;  // written on the storage thread only, read after draining
    // Gives "no table" until the telephone's declaration has created calls, otherwise the row
    // count.
    const auto countCalls = [](core::ICallLog& calls) {
        std::vector<core::CallRecord> all;
        return calls.calls({}, all) == StoreStatus::ok ? std::to_string(all.size()) : "no table";
    };

    // Each post sees only what was queued ahead of it: no table before the declaration, 0 after
    // it, 1 after the queued record, 0 after removeCall.
    host.post([&](core::IContactStore&, core::ICallLog& calls) { order.push_back("post: " + countCalls(calls)); });
    declareCallsAndContacts(host);
    host.post([&](core::IContactStore&, core::ICallLog& calls) { order.push_back("post: " + countCalls(calls)); });
    core::CallRecord call;
    call.number = "201";
    ASSERT_EQ(host.callLog().record(call), StoreStatus::ok);
    host.post([&](core::IContactStore&, core::ICallLog& calls) { order.push_back("post: " + countCalls(calls)); });
    host.withRecordings([&](core::IRecordingStore&) { order.push_back("recordings"); });
    host.declareCollections(std::string(kelvane::storage::taxonomyCollection().owner), 1,
                            ddlOf(kelvane::storage::taxonomyCollection()));
    // Seeding is queued after the taxonomy tables exist, so the following post finds category
    // entries.
    host.seedShippedDictionaries();
    host.post([&](core::IContactStore&, core::ICallLog&) {
        std::vector<core::TaxonomyEntry> entries;
        host.taxonomy()->entries(core::TaxonomyKind::category, false, entries);
        order.push_back(entries.empty() ? "no dictionaries" : "dictionaries");
    });
    ASSERT_EQ(host.callLog().removeCall(call.id), StoreStatus::ok);
    host.post([&](core::IContactStore&, core::ICallLog& calls) { order.push_back("post: " + countCalls(calls)); });
    // Empty functions are dropped, not run.
    host.post({});
    host.withRecordings({});

    ASSERT_TRUE(drain(host));
    // All six lines came in posting order, and the two empty functions added nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"post: no table", "post: 0", "post: 1",
                                               "recordings", "dictionaries", "post: 0"}));
    EXPECT_TRUE(logged("storage").empty());
}


// What a full start leaves in a database: every collection, both kinds of shipped content, rows.
void fillEverything(const std::filesystem::path& file) {
    // Prepares a file holding more than the host will later declare, including shipped prompts and
    // one call, so startAgain has something to drop.
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    ASSERT_EQ(kelvane::storage::testing::declareEveryCollection(store), StoreStatus::ok);
    ASSERT_EQ(store.installShippedPrompts(), StoreStatus::ok);
    ASSERT_EQ(store.installShippedTaxonomy(), StoreStatus::ok);
    core::CallRecord call;
    ASSERT_EQ(store.record(call), StoreStatus::ok);
}

// Lists the schema objects, each owner's declared version and the kinds of seeded content; the
// shell output of two files is compared as text.
constexpr const char* kWhatIsThere =
    "SELECT type, name FROM sqlite_master ORDER BY type, name;"
    "SELECT owner, version FROM schema_versions ORDER BY owner;"
    "SELECT DISTINCT kind FROM seeded ORDER BY kind;";

TEST_F(StorageHostTest, StartingAgainLeavesOnlyWhatWasDeclaredAndOfferedInTheOrderDeclared) {
    fillEverything(database());
    StorageHost host;
    Heard opened;
    host.start(database(), opened.function());

    // Ignored: no owner, or nothing to run.
    host.declareCollections("", 1, "CREATE TABLE IF NOT EXISTS stray (x);");
    host.declareCollections("stray", 1, "");
    // One owner twice: the second text builds on the first, so only the declared order makes both tables.
    host.declareCollections("twice", 1, "CREATE TABLE IF NOT EXISTS first (x);");
    host.declareCollections("twice", 2, "CREATE TABLE IF NOT EXISTS second (y REFERENCES first (x));");
    const auto telephone = kelvane::storage::telephoneCollection();
    host.declareCollections(std::string(telephone.owner), telephone.version, ddlOf(telephone));
    const auto taxonomy = kelvane::storage::taxonomyCollection();
    host.declareCollections(std::string(taxonomy.owner), taxonomy.version, ddlOf(taxonomy));
    host.seedShippedDictionaries();
    // declarations() keeps the accepted calls in call order, both entries for one owner included;
    // the two ignored calls are absent.
    EXPECT_EQ(host.declarations(),
              (std::vector<StorageHost::Declaration>{
                  {"twice", 1, "CREATE TABLE IF NOT EXISTS first (x);"},
                  {"twice", 2, "CREATE TABLE IF NOT EXISTS second (y REFERENCES first (x));"},
                  {"kelvane", 1, ddlOf(telephone)},
                  {"taxonomy", 1, ddlOf(taxonomy)}}));
    ASSERT_TRUE(drain(host));
    // Before startAgain the old content is still there: the one call row, and no stray table
    // because the empty owner was ignored.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM calls; SELECT COUNT(*) FROM sqlite_master WHERE name = 'stray';"),
              "1\n0\n");

    Heard remade;
    host.startAgain(remade.function());
    // storageThreadOf also waits for the rebuild to finish before its thread is compared.
    const std::thread::id storageThread = testing::storageThreadOf(host);
    EXPECT_EQ(remade.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    EXPECT_EQ(remade.threads(), std::vector<std::thread::id>{storageThread});
    EXPECT_EQ(host.status(), StoreStatus::ok);
    EXPECT_EQ(opened.statuses(), std::vector<StoreStatus>{StoreStatus::ok});  // told once, at the open
    host.stop();

    // The same declarations and content on a file of its own are what must be left.
    const auto expected = folder.path() / "expected.db";
    {
        SqliteStore store;
        ASSERT_EQ(store.open(expected), StoreStatus::ok);
        ASSERT_EQ(store.declareCollections("twice", 1, "CREATE TABLE IF NOT EXISTS first (x);"), StoreStatus::ok);
        ASSERT_EQ(store.declareCollections("twice", 2, "CREATE TABLE IF NOT EXISTS second (y REFERENCES first (x));"),
                  StoreStatus::ok);
        ASSERT_EQ(store.declareCollections("kelvane", 1, ddlOf(telephone)), StoreStatus::ok);
        ASSERT_EQ(store.declareCollections("taxonomy", 1, ddlOf(taxonomy)), StoreStatus::ok);
        ASSERT_EQ(store.installShippedTaxonomy(), StoreStatus::ok);
    }
    const std::string left = sql(kWhatIsThere);
    EXPECT_EQ(left, shell(expected, kWhatIsThere));
    EXPECT_NE(left.find("table|first\n"), std::string::npos);
    EXPECT_NE(left.find("table|second\n"), std::string::npos);
    // templates is missing because prompts were never offered, though the old file had them.
    EXPECT_EQ(left.find("table|templates\n"), std::string::npos);
    // schema_versions holds one row per owner, and for twice it is the last declared version, 2.
    EXPECT_NE(left.find("kelvane|1\ntaxonomy|1\ntwice|2\n"), std::string::npos) << left;
    EXPECT_EQ(sql("SELECT COUNT(*) FROM calls;"), "0\n");
    EXPECT_EQ(logged("storage"), std::vector<std::string>{"warning the database was thrown away and made again: " +
                                                          database().string()});
}

// Declarations made before start run against the closed store and are logged. The status function
// then blocks the storage thread until the seeding has been asked, so the taxonomy declaration and
// both seedings queue after the open.
TEST_F(StorageHostTest, SeedingAskedBeforeTheOpenCompletedRunsAfterIt) {
    StorageHost host;
    declareCallsAndContacts(host);  // before the start: runs first, against the closed store, and is logged
    const auto taxonomy = kelvane::storage::taxonomyCollection();
    std::promise<void> asked;
    std::shared_future<void> seedingAsked = asked.get_future().share();
    host.start(database(), [seedingAsked](StoreStatus) { seedingAsked.wait(); });
    host.declareCollections(std::string(taxonomy.owner), taxonomy.version, ddlOf(taxonomy));
    host.seedShippedDictionaries();
    host.seedShippedPrompts();  // no tables for prompts were declared: logged, and the work goes on
    asked.set_value();
    ASSERT_TRUE(drain(host));

    EXPECT_NE(sql("SELECT COUNT(*) FROM taxonomy_entries;"), "0\n");
    const auto lines = logged("storage");
    // There are three errors: the two early declarations, with unavailable and an empty reason,
    // and the prompts, which failed for lack of tables.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "error could not make the tables for kelvane: unavailable ()");
    EXPECT_EQ(lines[1], "error could not make the tables for directory: unavailable ()");
    EXPECT_TRUE(lines[2].starts_with("error could not offer the shipped prompts and rules: failed (")) << lines[2];
}

// startAgain and stop before any start do nothing. A second start is refused even with another
// file. After stop neither startAgain nor start acts, so other.db is never created and no refused
// function is called.
TEST_F(StorageHostTest, StartsOnceAndNeverCallsTheFunctionsOfRefusedStarts) {
    StorageHost host;
    Heard notStarted;
    host.startAgain(notStarted.function());
    host.stop();  // nothing to stop yet

    Heard first;
    Heard second;
    host.start(database(), first.function());
    host.start(folder.path() / "other.db", second.function());
    EXPECT_EQ(host.file(), database());
    ASSERT_TRUE(drain(host));
    host.stop();
    // Calling stop a second time is allowed.
    host.stop();

    Heard stopped;
    host.startAgain(stopped.function());
    host.start(folder.path() / "other.db", second.function());  // started once: refused
    // dropsWork holds only when the posted function was destroyed at once without running.
    EXPECT_TRUE(testing::dropsWork(host));  // nothing runs any more
    EXPECT_EQ(first.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    EXPECT_TRUE(second.statuses().empty());
    EXPECT_TRUE(notStarted.statuses().empty());
    EXPECT_TRUE(stopped.statuses().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "other.db"));
    EXPECT_EQ(host.status(), StoreStatus::ok);  // the last value stands
    std::vector<core::Contact> contacts;
    EXPECT_EQ(host.contacts()->contacts(contacts), StoreStatus::unavailable);  // closed
}

// The open reports malformed, and the two declarations queued after it fail and are logged, making
// three lines.
TEST_F(StorageHostTest, AFileThatIsNoDatabaseIsReportedAndMadeAgainOnRequest) {
    std::ofstream(database()) << "these bytes were never a database, and there are enough of them to tell";
    StorageHost host;
    Heard opened;
    host.start(database(), opened.function());
    declareCallsAndContacts(host);
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(opened.statuses(), std::vector<StoreStatus>{StoreStatus::malformed});
    EXPECT_EQ(host.status(), StoreStatus::malformed);
    auto lines = logged("storage");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "error database unavailable: malformed (file is not a database)");

    Heard remade;
    host.startAgain(remade.function());
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(remade.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    EXPECT_EQ(host.status(), StoreStatus::ok);
    host.stop();
    // The file made again carries both declarations, although they had failed at the first open,
    // so startAgain replays what was remembered.
    EXPECT_EQ(sql("SELECT owner FROM schema_versions ORDER BY owner;"), "directory\nkelvane\n");
}

}  // namespace
}  // namespace kelvane::plugins::storage
