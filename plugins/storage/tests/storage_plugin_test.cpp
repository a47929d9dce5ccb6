/*
 * Tests the storage plugin's manifest, including how it parses version text, and the plugin's life
 * from opening the database to leaving. Each fixture test gets a temporary profile and a bus,
 * registry and context. It starts a StoragePlugin either inside a real Host or directly through
 * initialize. It then waits for queued storage work and checks the statuses reported through the
 * callback. closedByEveryone tells whether any connection still holds a database file, which shows
 * when leaving has released it.
 */
#include "kelvane/plugins/storage/storage_plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "storage_fixture.h"

namespace kelvane::plugins::storage {
namespace {

using core::StoreStatus;
using testing::drain;
using testing::Heard;
using testing::shell;

TEST(StorageManifest, DescribesTheLocalDatabaseAtTheProgramVersion) {
    const container::Manifest manifest = storageManifest();
    EXPECT_EQ(manifest.id, "storage");
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Local database");
    EXPECT_EQ(manifest.summary, "The database everything that is kept is kept in");
    EXPECT_TRUE(manifest.requires_.empty());
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_TRUE(manifest.required);
    EXPECT_FALSE(manifest.ui);

    // Missing parts count as zero, so "2.0" reads as 2.0.0.
    EXPECT_EQ(storageManifest("2.0").version, (container::Version{2, 0, 0}));
    // A suffix such as -beta makes the text no version at all, so like the empty text it yields
    // the default Version rather than 1.1.7.
    EXPECT_EQ(storageManifest("1.1.7-beta").version, container::Version{});
    EXPECT_EQ(storageManifest("").version, container::Version{});
}

// TemporaryProfile supplies folder and database(); the context built over the registry receives
// the plugin's offers, so tests find them through context.find.
class StoragePluginTest : public testing::TemporaryProfile {
protected:
    container::EventBus bus;
    container::ServiceRegistry registry;
    container::PluginContext context{storageManifest(), bus, registry, nullptr};
    std::string error;
    Heard heard;
};

// No database can be made again while another connection has it: that is how the tests see it closed.
bool closedByEveryone(const std::filesystem::path& file) {
    kelvane::storage::SqliteStore store;
    return store.open(file) == StoreStatus::ok && store.recreate() == StoreStatus::ok;
}

TEST_F(StoragePluginTest, WithoutAPathOpensTheProfilesDatabaseInARealContainer) {
    // An empty path makes the plugin use the profile's default database file.
    StoragePlugin plugin({}, "de", heard.function());
    {
        container::Host host(nullptr);
        ASSERT_EQ(host.add(storageManifest(), &plugin), container::AddProblem::none);
        ASSERT_TRUE(host.start().clean());
        auto* access = host.services().find<IStorageAccess>("storage.access", {});
        ASSERT_NE(access, nullptr);
        // The first offered service belongs to storage at its own service version 1.0.0, separate
        // from the manifest's program version.
        EXPECT_EQ(host.services().offered()[0].owner, "storage");
        EXPECT_EQ(container::toString(host.services().offered()[0].version), "1.0.0");
        EXPECT_EQ(access->file(), kelvane::storage::defaultDatabaseFile());
        // The default file sits two directories below the temporary profile folder, so nothing
        // outside the test profile is touched.
        EXPECT_EQ(access->file().parent_path().parent_path(), folder.path());

        // A plugin that owns tables declares them and offers its content through the service.
        const auto taxonomy = kelvane::storage::taxonomyCollection();
        // Declaration and seeding are only queued to the storage thread; drain waits for them
        // before the taxonomy is read.
        access->declareCollections(std::string(taxonomy.owner), taxonomy.version, std::string(taxonomy.ddl));
        access->seedShippedDictionaries();
        ASSERT_TRUE(drain(*access));
        // Only one status, ok, is reported even with the declaration and seeding queued.
        EXPECT_EQ(heard.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
        EXPECT_EQ(access->status(), StoreStatus::ok);
        std::vector<core::TaxonomyEntry> entries;
        ASSERT_EQ(access->taxonomy()->entries(core::TaxonomyKind::category, false, entries), StoreStatus::ok);
        ASSERT_FALSE(entries.empty());
        // While the host runs, the plugin's connection holds the file.
        EXPECT_FALSE(closedByEveryone(access->file()));
        host.leave();
        // Leaving withdraws every service the plugin offered.
        EXPECT_TRUE(host.services().offered().empty());
    }
    // Once the host is gone, the default file is free again.
    EXPECT_TRUE(closedByEveryone(kelvane::storage::defaultDatabaseFile()));
}

TEST_F(StoragePluginTest, WithAPathOpensThatFileAndClosesItWhenLeaving) {
    const auto file = folder.path() / "elsewhere" / "mine.db";
    // An explicit path replaces the profile default, and the default file is then never created,
    // as checked below.
    StoragePlugin plugin(file, "en", heard.function());
    ASSERT_TRUE(plugin.initialize(context, error)) << error;
    auto* access = context.find<IStorageAccess>("storage.access", {});
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->file(), file);
    ASSERT_TRUE(drain(*access));
    EXPECT_EQ(heard.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    EXPECT_FALSE(std::filesystem::exists(kelvane::storage::defaultDatabaseFile()));

    // Leaving ends the storage thread and closes the file.
    plugin.leaving();
    EXPECT_TRUE(testing::dropsWork(*access));  // the storage thread has ended
    EXPECT_TRUE(closedByEveryone(file));
    plugin.leaving();  // once left, nothing more happens
}

TEST_F(StoragePluginTest, RefusesWhenTheServiceIsTakenYetRunsTheDatabaseUntilLeaving) {
    int other = 0;
    // Another owner already holds storage.access at 2.0.0, so the plugin's own offer is refused.
    ASSERT_TRUE(registry.offer("storage.access", {2, 0, 0}, "elsewhere", &other));
    StoragePlugin plugin(database(), "en", heard.function());
    EXPECT_FALSE(plugin.initialize(context, error));
    EXPECT_EQ(error, "something else already offers storage.access");
    // The open still ran on the storage thread, which keeps the file open.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heard.statuses().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(heard.statuses(), std::vector<StoreStatus>{StoreStatus::ok});
    EXPECT_FALSE(closedByEveryone(database()));
    // Leaving is still needed after a refused initialize: until it runs, the file stays held.
    plugin.leaving();
    EXPECT_TRUE(closedByEveryone(database()));
}

}  // namespace
}  // namespace kelvane::plugins::storage
