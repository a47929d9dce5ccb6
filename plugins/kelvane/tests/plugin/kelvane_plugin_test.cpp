#include "kelvane/plugins/kelvane/kelvane_plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "kelvane/container/host.h"
#include "kelvane/plugins/kelvane/collections.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/kelvane/kelvane_manifest.h"
#include "storage_access_double.h"
#include "store_test_support.h"

using namespace kelvane;
using plugins::kelvane::EngineHost;
using plugins::kelvane::KelvanePlugin;
using plugins::storage::IStorageAccess;
using storage::testing::shell;

namespace {

struct Offer {
    std::string name;
    std::string version;
    std::string owner;
    friend bool operator==(const Offer&, const Offer&) = default;
};

// Lets failed comparisons of offer lists print each entry readably.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name << " " << offer.version << " by " << offer.owner;
}

// A real engine host, made on the null sound device in a temporary profile and never started.
class TelephonePlugin : public plugins::kelvane::testing::HostFixture {
protected:
    std::vector<Offer> offers() const {
        std::vector<Offer> out;
        // The expected lists below rely on the order in which offered() returns the entries.
        for (const auto& offer : registry.offered())
            out.push_back({offer.name, container::toString(offer.version), offer.owner});
        return out;
    }

    // The storage plugin's service over a real database file in this test's directory.
    StorageAccessDouble& offerStorage(bool opens = true) {
        // With opens false the double is pointed at the test folder, a directory, so no database
        // can open there.
        storageAccess = std::make_unique<StorageAccessDouble>(opens ? database() : folder_.path());
        registry.offer<IStorageAccess>("storage.access", {1, 0, 0}, "storage", storageAccess.get());
        return *storageAccess;
    }

    KelvanePlugin makePlugin(EngineHost* host) {
        // Each call of the availability function is appended to told.
        return KelvanePlugin(host, [this](bool available) { told.push_back(available); });
    }

    std::filesystem::path database() const { return folder_ / "storage.db"; }

    container::EventBus bus;
    container::ServiceRegistry registry;
    // The context's registry is the one offers() reads, so anything the plugin offers through it
    // shows up there.
    container::PluginContext context{plugins::kelvane::kelvaneManifest(), bus, registry, nullptr};
    std::unique_ptr<StorageAccessDouble> storageAccess;
    std::vector<bool> told;
    std::string error;
};

}  // namespace

TEST_F(TelephonePlugin, DeclaresItsTablesAndOffersTheCallLogAndTheEngine) {
    auto& access = offerStorage();
    const auto engine = makeHost();
    KelvanePlugin plugin = makePlugin(engine.get());

    ASSERT_TRUE(plugin.initialize(context, error)) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(access.declarations.size(), 1u);
    EXPECT_EQ(access.declarations[0].owner, "kelvane");
    EXPECT_EQ(access.declarations[0].version, 1);
    EXPECT_EQ(access.declarations[0].ddl, plugins::kelvane::collectionsDdl());
    EXPECT_EQ(access.declared, std::vector<core::StoreStatus>{core::StoreStatus::ok});
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "1.0.0", "storage"},
                                            {"kelvane.calls", "1.0.0", "kelvane"},
                                            {"kelvane.engine", "1.0.0", "kelvane"}}));
    // The engine offered is the very host passed in.
    EXPECT_EQ(context.find<EngineHost>("kelvane.engine", {}), engine.get());
    EXPECT_EQ(told, std::vector<bool>{true});

    // What is offered as the call log is the store's own: a call written through it is in the file.
    auto* calls = context.find<core::ICallLog>("kelvane.calls", {});
    // The pointer equals the double's history, so the call log is offered unwrapped.
    ASSERT_EQ(calls, access.history());
    core::CallRecord call;
    call.callId = "switch-call-1";
    call.number = "+4930123456";
    ASSERT_EQ(calls->record(call), core::StoreStatus::ok);
    // The record reached the database file, as read back through the shell.
    EXPECT_EQ(shell(database(), "SELECT call_id, number FROM calls;"), "switch-call-1|+4930123456\n");

    plugin.leaving();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(offers().size(), 3u);  // withdrawing them is the container's business
}

TEST_F(TelephonePlugin, WithoutAHostOffersOnlyTheCallLog) {
    offerStorage();
    KelvanePlugin plugin = makePlugin(nullptr);
    ASSERT_TRUE(plugin.initialize(context, error)) << error;
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "1.0.0", "storage"},
                                            {"kelvane.calls", "1.0.0", "kelvane"}}));
    EXPECT_EQ(told, std::vector<bool>{true});

    // An empty availability function is never called.
    container::ServiceRegistry quiet;
    // This uses a separate registry, because the first plugin's kelvane.calls would otherwise make
    // this one refuse.
    container::PluginContext other{plugins::kelvane::kelvaneManifest(), bus, quiet, nullptr};
    quiet.offer<IStorageAccess>("storage.access", {1, 0, 0}, "storage", storageAccess.get());
    // Both initialize and leaving run with the empty function and must not fail.
    KelvanePlugin silent(nullptr, {});
    EXPECT_TRUE(silent.initialize(other, error));
    silent.leaving();
}

TEST_F(TelephonePlugin, RefusesWithoutTheStorageService) {
    KelvanePlugin plugin = makePlugin(nullptr);
    EXPECT_FALSE(plugin.initialize(context, error));
    // The same error text covers a missing service and one of the wrong type.
    EXPECT_EQ(error, "the storage service is not there");
    EXPECT_TRUE(offers().empty());
    EXPECT_TRUE(told.empty());

    // A service of that name but another type is not the storage service either.
    int notStorage = 0;
    // Offered as an int pointer, so a lookup for IStorageAccess under that name finds nothing.
    registry.offer("storage.access", {1, 0, 0}, "storage", &notStorage);
    EXPECT_FALSE(plugin.initialize(context, error));
    EXPECT_EQ(error, "the storage service is not there");
}

// The storage thread may open the database after this plugin started, or not at all: the call log offered
// is the store's own either way, and answers unavailable until a database is there.
TEST_F(TelephonePlugin, OffersTheCallLogWhenTheDatabaseDidNotOpen) {
    auto& access = offerStorage(false);  // a directory stands where the file should be
    KelvanePlugin plugin = makePlugin(nullptr);
    ASSERT_TRUE(plugin.initialize(context, error)) << error;
    ASSERT_EQ(access.declarations.size(), 1u);
    EXPECT_EQ(access.declarations[0].owner, "kelvane");
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "1.0.0", "storage"},
                                            {"kelvane.calls", "1.0.0", "kelvane"}}));
    auto* calls = context.find<core::ICallLog>("kelvane.calls", {});
    ASSERT_EQ(calls, access.history());
    std::vector<core::CallRecord> none;
    // Without a database, reading calls answers unavailable rather than failing the plugin.
    EXPECT_EQ(calls->calls({}, none), core::StoreStatus::unavailable);
    EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(TelephonePlugin, RefusesWhenItsServiceNamesAreTaken) {
    offerStorage();
    const auto engine = makeHost();

    // The engine's name taken: the call log stays offered, as it was before the refusal.
    int recorder = 0;
    // Another owner holds kelvane.engine at 2.0.0 before the plugin starts.
    registry.offer("kelvane.engine", {2, 0, 0}, "recording", &recorder);
    KelvanePlugin plugin = makePlugin(engine.get());
    EXPECT_FALSE(plugin.initialize(context, error));
    EXPECT_EQ(error, "something else already offers kelvane.engine");
    // kelvane.calls comes after the engine's entry, showing the plugin offered it before it tried
    // the engine name.
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "1.0.0", "storage"},
                                            {"kelvane.engine", "2.0.0", "recording"},
                                            {"kelvane.calls", "1.0.0", "kelvane"}}));
    // The availability function is called only after everything has been offered.
    EXPECT_TRUE(told.empty());

    // The call log's name taken (here by the first attempt): nothing more is offered.
    registry.withdraw("recording");
    error.clear();
    // Withdrawing by owner removed the engine entry. This attempt now fails earlier, on the
    // kelvane.calls left by the first attempt.
    EXPECT_FALSE(plugin.initialize(context, error));
    EXPECT_EQ(error, "something else already offers kelvane.calls");
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "1.0.0", "storage"},
                                            {"kelvane.calls", "1.0.0", "kelvane"}}));
    EXPECT_TRUE(told.empty());
}

namespace {

// Offers the access service as the real storage plugin does.
class StandInStorage : public container::IPlugin {
public:
    // Holds a reference, so the access double must outlive this plugin.
    explicit StandInStorage(IStorageAccess& access) : storageAccess(access) {}
    bool initialize(container::PluginContext& context, std::string&) override {
        return context.offer<IStorageAccess>("storage.access", {1, 0, 0}, &storageAccess);
    }

private:
    IStorageAccess& storageAccess;
};

}  // namespace

TEST_F(TelephonePlugin, StartsAfterTheStoragePluginInAContainerAndLeavesWithIt) {
    StorageAccessDouble access(database());
    StandInStorage storagePlugin(access);
    const auto engine = makeHost();
    KelvanePlugin plugin = makePlugin(engine.get());
    {
        container::Host host(nullptr);
        // The telephone is added before storage, and its initialize refuses without
        // storage.access. A clean start therefore shows the Host started storage first.
        ASSERT_EQ(host.add(plugins::kelvane::kelvaneManifest(), &plugin), container::AddProblem::none);
        ASSERT_EQ(host.add(container::Manifest{.id = "storage", .version = {1, 0, 0}}, &storagePlugin),
                  container::AddProblem::none);
        const auto report = host.start();
        EXPECT_TRUE(report.clean());
        EXPECT_EQ(host.services().find<EngineHost>("kelvane.engine", {}), engine.get());
        EXPECT_NE(host.services().find<core::ICallLog>("kelvane.calls", {}), nullptr);
        EXPECT_EQ(told, std::vector<bool>{true});

        // After leave, both names are gone from the Host's services, and told ends with false.
        host.leave();
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
        EXPECT_EQ(host.services().find<EngineHost>("kelvane.engine", {}), nullptr);
        EXPECT_EQ(host.services().find<core::ICallLog>("kelvane.calls", {}), nullptr);
    }
    // With the Host gone, the file still holds the kelvane version row, so the declaration reached
    // the database.
    EXPECT_EQ(shell(database(), "SELECT owner, version FROM schema_versions;"), "kelvane|1\n");
}
