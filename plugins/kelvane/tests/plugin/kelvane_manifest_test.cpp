/*
 * Checks the telephone plugin's manifest fields, that it comes back unchanged through the
 * container's JSON writer and parser, and how a version string argument is read.
 */
#include "kelvane/plugins/kelvane/kelvane_manifest.h"

#include <gtest/gtest.h>

using namespace kelvane;

TEST(KelvaneManifest, DescribesTheTelephoneAtTheProgramVersion) {
    const container::Manifest manifest = plugins::kelvane::kelvaneManifest();
    EXPECT_EQ(manifest.id, "kelvane");
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Telephone");
    EXPECT_EQ(manifest.summary, "SIP, accounts, calls, the dialler and the call log");
    ASSERT_EQ(manifest.requires_.size(), 1u);
    EXPECT_EQ(manifest.requires_[0].id, "storage");
    // Neither the required nor the suggested plugin is limited to a version range.
    EXPECT_TRUE(manifest.requires_[0].range.unbounded());
    ASSERT_EQ(manifest.suggests.size(), 1u);
    EXPECT_EQ(manifest.suggests[0].id, "directory");
    EXPECT_TRUE(manifest.suggests[0].range.unbounded());
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);

    // What the container reads back from the manifest's JSON is the same manifest.
    container::Manifest reread;
    ASSERT_EQ(container::parseManifest(container::toJson(manifest), reread), container::ManifestProblem::none);
    EXPECT_EQ(reread, manifest);

    // A two-part string gets patch 0, while a leading v or an empty string gives the default
    // Version.
    EXPECT_EQ(plugins::kelvane::kelvaneManifest("3.4").version, (container::Version{3, 4, 0}));
    EXPECT_EQ(plugins::kelvane::kelvaneManifest("v1.1.7").version, container::Version{});
    EXPECT_EQ(plugins::kelvane::kelvaneManifest("").version, container::Version{});
}
