// The busy-lamp plugin as built, opened by the container's loader.
#include "kelvane/plugins/blf/blf_plugin.h"

#include <gtest/gtest.h>

#include <string>

#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/testkit/tree_paths.h"

namespace kelvane::plugins::blf {
namespace {

// The telephone plugin's place in the list, doing nothing.
class Telephone final : public container::IPlugin {
public:
    // Takes the place of the plugin with id kelvane, so blf's one requirement can be met.
    bool initialize(container::PluginContext&, std::string&) override { return true; }
};

// Only the id and name are set, and the id must match the dependency blf declares.
container::Manifest telephoneManifest() {
    container::Manifest manifest;
    manifest.id = "kelvane";
    manifest.name = "Telephone";
    return manifest;
}

TEST(BlfManifest, DescribesTheButtonsAtTheProgramVersion) {
    const container::Manifest manifest = blfManifest();
    EXPECT_EQ(manifest.id, "blf");
    // Pinned to the version parsed from core::versionString.
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Buttons");
    EXPECT_EQ(manifest.summary, "The buttons beside the dialler, and the lamps on them");
    EXPECT_EQ(manifest.requires_, (std::vector<container::Dependency>{{"kelvane", {}}}));
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);
    // Empty version text is not a version, so the default Version is used.
    EXPECT_EQ(blfManifest("").version, container::Version{});
}

class BlfLoaded : public ::testing::Test {
protected:
    // Unloads the plugin library after each test.
    void TearDown() override { loader.unload(); }

    // Assumes that loader.open has registered blf with the host.
    const container::Entry& entry() const { return *host.registry().find("blf"); }

    container::Host host{nullptr};
    // Plugin libraries are looked up in the KELVANE_TEST_PLUGINS folder.
    container::Loader loader{nullptr, KELVANE_TEST_PLUGINS};
};

TEST_F(BlfLoaded, NotStartedWithoutTheTelephone) {
    ASSERT_EQ(loader.open("blf", host), "");
    host.start();
    // Without kelvane, the entry is not ready and names the missing dependency as its blocker.
    EXPECT_NE(entry().state, container::LoadState::ready);
    EXPECT_EQ(entry().blockers, (std::vector<std::string>{"kelvane"}));
}

TEST_F(BlfLoaded, StartsBesideTheTelephoneOfferingNothing) {
    Telephone telephone;
    ASSERT_EQ(host.add(telephoneManifest(), &telephone), container::AddProblem::none);
    ASSERT_EQ(loader.open("blf", host), "");
    // Once kelvane has been added, start runs clean and blf becomes ready.
    EXPECT_TRUE(host.start().clean());
    EXPECT_EQ(entry().state, container::LoadState::ready);
    EXPECT_EQ(entry().manifest, blfManifest());
    // blf offers no services.
    EXPECT_TRUE(host.services().offered().empty());
    // Leaves the host while the blf library is still loaded, before TearDown unloads it.
    host.leave();
}

TEST(BlfPlugin, InitializesWithARegistryThatOffersNothing) {
    container::EventBus bus;
    container::ServiceRegistry registry;
    // A bare bus and registry take the place of a host.
    container::PluginContext context{blfManifest(), bus, registry, nullptr};
    BlfPlugin plugin;
    std::string error;
    EXPECT_TRUE(plugin.initialize(context, error));
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace kelvane::plugins::blf
