/*
 * Tests the realtime plugin in two ways. Loaded as a built library through the container loader,
 * its registered manifest must match realtimeManifest, and the library must export only its entry
 * symbol. Run against a real storage host over a temporary database, initialize must declare the
 * realtime_sessions table and indexes exactly once, and it must fail with a reason when the
 * storage service is absent.
 */
#include "kelvane/plugins/realtime/realtime_plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/container/event_bus.h"
#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/plugins/realtime/realtime_manifest.h"
#include "kelvane/plugins/storage/storage_host.h"
#include "plugin_tree.h"
#include "storage_fixture.h"
#include "test_folder.h"

namespace kelvane::plugins::realtime {
namespace {

using core::StoreStatus;
using storage::testing::drain;
using storage::testing::Heard;

// The plugin as built, loaded from a plugins directory of its own beside its manifest.json.
TEST(RealtimePluginLibrary, TheLoaderTakesItWithTheManifestOfItsEntry) {
    PluginTree tree;
    const auto directory = tree.install("realtime");
    const container::LogFunction log = [](container::Severity, std::string_view, std::string_view) {};
    container::Host host(log);
    container::Loader loader(log, tree.root());
    const auto report = loader.load(host, {});
    EXPECT_EQ(report.loaded, (std::vector<std::string>{"realtime"}));
    const auto* entry = host.registry().find("realtime");
    ASSERT_NE(entry, nullptr);
    const auto& manifest = entry->manifest;
    EXPECT_EQ(manifest.name, "Live prompter");
    EXPECT_EQ(manifest.summary, "Listening to a conversation in progress, and suggesting");
    EXPECT_EQ(manifest.version, container::parseVersion(core::versionString()).value_or(container::Version{}));
    ASSERT_EQ(manifest.requires_.size(), 1u);
    EXPECT_EQ(manifest.requires_[0].id, "transcription");
    // The transcription dependency carries no version bounds.
    EXPECT_TRUE(manifest.requires_[0].range.unbounded());
    ASSERT_EQ(manifest.suggests.size(), 1u);
    EXPECT_EQ(manifest.suggests[0].id, "processing");
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);
    // nm lists the library's defined dynamic symbols and awk keeps only their names, so the output
    // must be the single entry function.
    EXPECT_EQ(commandOutput("nm -D --defined-only '" + (directory / PluginTree::libraryName("realtime")).string() +
                            "' | awk '{print $3}'"),
              "kelvane_plugin_entry");
}

class RealtimePluginTest : public storage::testing::TemporaryProfile {
protected:
    container::EventBus bus;
    container::ServiceRegistry services;
    // The registry starts empty, so storage.access is absent until a test offers it.
    container::PluginContext context{realtimeManifest(), bus, services, nullptr};
    RealtimePlugin plugin;
    std::string why;
};

TEST_F(RealtimePluginTest, WithoutTheStorageServiceItRefuses) {
    EXPECT_FALSE(plugin.initialize(context, why));
    EXPECT_EQ(why, "the storage service is not there");
}

// Declared through the real storage host over a real file, twice: the table and its indexes come once.
TEST_F(RealtimePluginTest, DeclaresItsTableThroughTheStorageHost) {
    const std::string columns =
        "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || ifnull(dflt_value, '-') || ' ' || pk "
        "FROM pragma_table_info('realtime_sessions');";
    const std::string indexes =
        "SELECT il.name, ix.name, ix.desc FROM pragma_index_list('realtime_sessions') AS il, "
        "pragma_index_xinfo(il.name) AS ix WHERE ix.key = 1 ORDER BY il.name, ix.seqno;";
    std::string before;
    // Two runs over the same database file; the second declaration must leave the schema and index
    // text unchanged.
    for (int run = 0; run < 2; ++run) {
        storage::StorageHost host;
        Heard opened;
        host.start(database(), opened.function());
        // Offers the host under the name that initialize looks up.
        ASSERT_TRUE(services.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, "storage", &host));
        ASSERT_TRUE(plugin.initialize(context, why)) << why;
        ASSERT_TRUE(drain(host));
        EXPECT_EQ(opened.statuses(), (std::vector<StoreStatus>{StoreStatus::ok}));
        // Each run has a fresh host, which receives exactly one declaration.
        EXPECT_EQ(host.declarations().size(), 1u);
        host.stop();
        // Withdrawn so the next run can offer a new host under the same name.
        services.withdraw("storage");
        const auto now = sql(".schema realtime_sessions") + sql(indexes);
        if (run == 1) {
            EXPECT_EQ(now, before);
        }
        before = now;
    }
    // Both runs leave a single owner row at version 1.
    EXPECT_EQ(sql("SELECT owner, version FROM schema_versions WHERE owner = 'realtime';"), "realtime|1\n");
    EXPECT_EQ(sql(columns),
              "id TEXT 0 - 1\nseance_id TEXT 1 '' 0\nrecording_id TEXT 1 '' 0\ntranscript_id TEXT 1 '' 0\n"
              "template_id TEXT 1 '' 0\ntemplate_code TEXT 1 '' 0\nrealtime_mode TEXT 1 'subtitles' 0\n"
              "asr_provider_id TEXT 1 '' 0\nasr_provider_type TEXT 1 '' 0\nprovider_id TEXT 1 '' 0\n"
              "model TEXT 1 '' 0\nlanguage TEXT 1 '' 0\ninto_language TEXT 1 '' 0\n"
              "turn_policy TEXT 1 'provider' 0\nbacklog TEXT 1 'coalesce' 0\nstarted_at INTEGER 1 0 0\n"
              "ended_at INTEGER 1 0 0\nlistened_ms INTEGER 1 0 0\ndrops_ms INTEGER 1 0 0\nturns INTEGER 1 0 0\n"
              "asked INTEGER 1 0 0\nasr_cost_micros INTEGER 1 0 0\nmodel_cost_micros INTEGER 1 0 0\n"
              "currency TEXT 1 '' 0\nstatus TEXT 1 'running' 0\nerror TEXT 1 '' 0\n");
    // Each line holds the index name, a key column and its descending flag; only started_at in the
    // seance index sorts descending, and the autoindex comes from the id primary key.
    EXPECT_EQ(sql(indexes),
              "realtime_sessions_by_month|started_at|0\n"
              "realtime_sessions_by_seance|seance_id|0\n"
              "realtime_sessions_by_seance|started_at|1\n"
              "sqlite_autoindex_realtime_sessions_1|id|0\n");
}

}  // namespace
}  // namespace kelvane::plugins::realtime
