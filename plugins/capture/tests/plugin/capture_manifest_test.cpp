/*
 * Checks the capture plugin's manifest three ways: its fields as built in code, the JSON text
 * container::toJson makes of it, and the built shared library as the container's Loader finds it
 * in a plugins tree. With no argument, captureManifest() takes the version parsed from the
 * program's own version string. Given text, it parses that and falls back to 0.0.0 when the text
 * is not a version. The library test also lists the dynamic symbols the library defines and
 * expects kelvane_plugin_entry to be the only one.
 */
#include "kelvane/plugins/capture/capture_manifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/core/runtime/version.h"
#include "plugin_tree.h"
#include "test_folder.h"

namespace kelvane::plugins::capture {
namespace {

TEST(CaptureManifest, DescribesThePluginFieldByField) {
    const auto manifest = captureManifest();
    EXPECT_EQ(manifest.id, "capture");
    EXPECT_EQ(manifest.version, container::parseVersion(core::versionString()).value());
    EXPECT_EQ(manifest.name, "Capture");
    EXPECT_EQ(manifest.summary, "Recording a conversation happening in another application");
    ASSERT_EQ(manifest.requires_.size(), 1u);
    EXPECT_EQ(manifest.requires_[0].id, "mediastorage");
    EXPECT_TRUE(manifest.requires_[0].range.unbounded());
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);

    // Unreadable version text yields 0.0.0 rather than failing; readable text such as 2.5.9 is
    // taken field by field.
    EXPECT_EQ(captureManifest("not a version").version, (container::Version{0, 0, 0}));
    EXPECT_EQ(captureManifest("2.5.9").version, (container::Version{2, 5, 9}));
}

TEST(CaptureManifest, ItsTextCarriesTheSameFields) {
    // Compared as parsed JSON, so key order and spacing do not matter. Because the objects must be
    // equal, suggests and required must be absent from the text, and requires is written as a
    // plain list of ids.
    const auto text = nlohmann::json::parse(container::toJson(captureManifest("1.1.7")));
    EXPECT_EQ(text, nlohmann::json::parse(R"({
        "id": "capture", "version": "1.1.7", "name": "Capture",
        "summary": "Recording a conversation happening in another application",
        "requires": ["mediastorage"], "ui": true})"));
}

// The plugin as built, loaded from a plugins directory of its own beside its manifest.json.
TEST(CapturePluginLibrary, TheLoaderTakesItAndItExportsOnlyItsEntry) {
    PluginTree tree;
    const auto directory = tree.install("capture");
    std::vector<std::string> refusals;
    // Every message the host or loader logs is kept, so the latest refusal can be printed beside a
    // failing expectation.
    const container::LogFunction log = [&](container::Severity, std::string_view source, std::string_view message) {
        refusals.push_back(std::string(source) + ": " + std::string(message));
    };
    {
        container::Host host(log);
        container::Loader loader(log, tree.root());
        const auto report = loader.load(host, {});
        EXPECT_EQ(report.loaded, (std::vector<std::string>{"capture"}));
        EXPECT_TRUE(report.refused.empty()) << (refusals.empty() ? "" : refusals.back());
    }
    // nm -D --defined-only lists the symbols the library defines for dynamic linking, and awk
    // keeps the name column. The whole output must be that single name.
    EXPECT_EQ(commandOutput("nm -D --defined-only '" + (directory / PluginTree::libraryName("capture")).string() +
                            "' | awk '{print $3}'"),
              "kelvane_plugin_entry");
}

}  // namespace
}  // namespace kelvane::plugins::capture
