/*
 * Checks the manifest as data and as JSON text, then installs the built plugin library in a plugin
 * tree of its own, has the container load it, and checks which dynamic symbols the library
 * defines.
 */
#include "kelvane/plugins/webui/webui_manifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/core/runtime/version.h"
#include "plugin_tree.h"
#include "test_folder.h"

namespace kelvane::plugins::webui {
namespace {

TEST(WebUiManifest, ItsTextCarriesEveryField) {
    EXPECT_EQ(webUiManifest().version, container::parseVersion(core::versionString()).value());
    // Text that does not parse gives version 0.0.0.
    EXPECT_EQ(webUiManifest("not a version").version, (container::Version{0, 0, 0}));
    const auto text = nlohmann::json::parse(container::toJson(webUiManifest("1.1.7")));
    // The whole objects are compared, so the text must carry no "required" key and nothing beyond
    // these fields.
    EXPECT_EQ(text, nlohmann::json::parse(R"({
        "id": "webui", "version": "1.1.7", "name": "Browser interface",
        "summary": "The recordings and their transcripts, opened in a browser",
        "requires": ["integration"], "suggests": ["mediastorage", "transcription"], "ui": true})"));
}

// The plugin as built, from a plugins directory of its own beside its manifest.json.
TEST(WebUiPluginLibrary, TheLoaderTakesItAndItExportsOnlyItsEntry) {
    PluginTree tree;
    const auto directory = tree.install("webui");
    std::vector<std::string> lines;
    const container::LogFunction log = [&](container::Severity, std::string_view source,
                                           std::string_view message) {
        lines.push_back(std::string(source) + ": " + std::string(message));
    };
    {
        // The host and loader live only in this block, so both are destroyed before the library
        // file is inspected.
        container::Host host(log);
        container::Loader loader(log, tree.root());
        const auto report = loader.load(host, {});
        EXPECT_EQ(report.loaded, (std::vector<std::string>{"webui"}));
        // On a refusal, the last logged line is printed to show why.
        EXPECT_TRUE(report.refused.empty()) << (lines.empty() ? "" : lines.back());
    }
    // nm lists the dynamic symbols the library defines and awk keeps only their names, so the
    // output must be the entry point's name alone.
    EXPECT_EQ(commandOutput("nm -D --defined-only '" +
                            (directory / PluginTree::libraryName("webui")).string() + "' | awk '{print $3}'"),
              "kelvane_plugin_entry");
}

}  // namespace
}  // namespace kelvane::plugins::webui
