/*
 * Tests that settingsDocument passes each hook through to a container Settings. They also test
 * that the core configuration store, working through it, splits an older whole document into
 * sections per owner and leaves other components' sections alone. Each test gets a fresh temporary
 * directory from the fixture. The file on disk is checked with the external jq tool rather than
 * through the code under test, so jq must be on the path.
 */
#include "kelvane/plugins/monolith/settings_document.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

class MonolithSettings : public ::testing::Test {
protected:
    // The ASSERT stops the test before it can use an empty directory path.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvane-monolith-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode writes the text byte for byte, with no newline translation.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    // Asks jq, not our code, what the file on disk holds.
    std::string jq(const std::string& filter) const {
        // jq's errors are merged into the output, so a missing file or a bad filter shows up as a
        // failed comparison; -c keeps each result on one line.
        const std::string command = "jq -c '" + filter + "' '" + file.string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return "popen failed";
        std::array<char, 4096> buffer{};
        std::string out;
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
        ::pclose(pipe);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

    // Built as both programs build it.
    std::unique_ptr<container::Settings> openSettings() {
        // Adoption is set before load, so a file holding an older whole document is read as the
        // single section "monolith".
        auto settings = std::make_unique<container::Settings>(file, core::restrictToOwner);
        settings->adoptOlderDocumentsAs("monolith");
        settings->load();
        return settings;
    }

    fs::path dir;
    fs::path file;
};

constexpr const char* kOlderDocument = R"({
  "schemaVersion": 1,
  "accounts": [{"id": "account-1", "username": "zoe", "domain": "example.org", "port": 5062}],
  "nextAccountNumber": 2,
  "settings": {
    "calls": {"dtmfTransport": "sip-info", "historyDays": 30},
    "appearance": {"theme": "dark"},
    "buttons": [{"number": "201"}],
    "myPlugin": {"on": true}
  }
})";

}  // namespace

TEST_F(MonolithSettings, HooksForwardToTheContainerDocument) {
    container::Settings settings(file, container::noProtection());
    const core::ConfigDocument document = plugins::monolith::settingsDocument(settings);
    ASSERT_TRUE(document.bound());
    EXPECT_EQ(document.path, file);

    // A section is stored as the given text, and read returns that text verbatim.
    document.write("kelvane", R"({"schemaVersion": 2})");
    document.write("blf", R"({"schemaVersion": 2})");
    EXPECT_EQ(document.read("kelvane"), R"({"schemaVersion": 2})");
    // An owner that was never written reads back as an empty string.
    EXPECT_EQ(document.read("nobody"), "");
    // Owners come back in the order they were written, not sorted.
    EXPECT_EQ(document.owners(), (std::vector<std::string>{"kelvane", "blf"}));
    document.remove("kelvane");
    EXPECT_EQ(document.owners(), std::vector<std::string>{"blf"});
    // After save, the file holds the one remaining owner under "sections".
    ASSERT_TRUE(document.save());
    EXPECT_EQ(jq(".sections | keys"), R"(["blf"])");

    fs::create_directory(dir / "blocked");
    // A directory sitting at the file's path makes the write fail, so save reports false.
    container::Settings elsewhere(dir / "blocked", container::noProtection());  // a directory is in the way
    EXPECT_FALSE(plugins::monolith::settingsDocument(elsewhere).save());
}

TEST_F(MonolithSettings, AnOlderWholeDocumentIsAdoptedOnceAndReplacedBySections) {
    write(kOlderDocument);
    auto settings = openSettings();
    // The older document has no sections, so it is adopted whole under "monolith".
    ASSERT_EQ(settings->owners(), std::vector<std::string>{"monolith"});

    // Loading through the default layout splits the adopted document by owner and writes the
    // sections back to the file.
    const core::ConfigStore store(plugins::monolith::settingsDocument(*settings),
                                  core::defaultConfigLayout());
    core::StoredConfiguration config;
    ASSERT_EQ(store.load(config), core::ConfigStoreStatus::ok);
    // The configuration reports the schema version 1 it read; the rewritten sections carry 2.
    EXPECT_EQ(config.schemaVersion, 1);
    ASSERT_EQ(config.accounts.size(), 1u);
    EXPECT_EQ(config.accounts[0].port, 5062);
    // The DTMF transport from the older calls settings ends up on the account.
    EXPECT_EQ(config.accounts[0].dtmfTransport, core::DtmfTransport::sipInfo);
    EXPECT_EQ(config.settings.calls.historyDays, 30);
    EXPECT_EQ(config.owned.at("appearance").owner, "application");
    // The layout claims appearance for "application"; "myPlugin" has no owner on this first load.
    EXPECT_EQ(config.owned.at("myPlugin").owner, "");  // claimed by no row of the layout

    // The file on disk now holds sections and no longer the older document.
    EXPECT_EQ(
        jq(".sections | keys"),
        R"(["application","blf","diagnostics","integration","kelvane","processing","recording","transcription"])");
    // The kelvane section holds the accounts and the calls and audio settings, while the buttons
    // move to blf.
    EXPECT_EQ(jq(".sections.kelvane.accounts[0].username"), R"("zoe")");
    EXPECT_EQ(jq(".sections.kelvane.settings | keys"), R"(["audio","calls"])");
    EXPECT_EQ(jq(".sections.kelvane.schemaVersion"), "2");
    EXPECT_EQ(jq(".sections.blf.settings.buttons"), R"([{"number":"201"}])");
    EXPECT_EQ(jq(".sections.application.settings | keys"), R"(["appearance","myPlugin"])");
    // An owner with nothing to take from the older document still gets a section holding only the
    // schema version.
    EXPECT_EQ(jq(".sections.recording"), R"({"schemaVersion":2})");
    // Neither the adopted "monolith" section nor the older top-level settings survive the rewrite.
    EXPECT_EQ(jq(".sections.monolith"), "null");
    EXPECT_EQ(jq(".settings"), "null");

    // A later start reads the sections and finds the same configuration.
    auto reopened = openSettings();
    const core::ConfigStore again(plugins::monolith::settingsDocument(*reopened),
                                  core::defaultConfigLayout());
    core::StoredConfiguration reread;
    ASSERT_EQ(again.load(reread), core::ConfigStoreStatus::ok);
    // A second start reads the sections and must find the same accounts and settings.
    EXPECT_EQ(reread.accounts, config.accounts);
    EXPECT_EQ(reread.settings, config.settings);
    EXPECT_EQ(reread.owned.at("myPlugin").owner, "application");  // where it was written to
    // Clearing that owner lets the remaining owned entries compare equal to those of the first
    // load.
    reread.owned.at("myPlugin").owner.clear();
    EXPECT_EQ(reread.owned, config.owned);
    EXPECT_EQ(reread.schemaVersion, 2);
}

TEST_F(MonolithSettings, SectionsOfOtherComponentsSurviveASave) {
    auto settings = openSettings();
    // This section belongs to a component the layout does not know; it holds a lamps entry and an
    // empty audio one.
    settings->setSection("busy-lamps-extra", R"({"settings": {"lamps": {"blink": true}, "audio": {}}})");
    settings->setDisabledPlugins({"capture"});
    const core::ConfigStore store(plugins::monolith::settingsDocument(*settings),
                                  core::defaultConfigLayout());

    core::StoredConfiguration config;
    ASSERT_EQ(store.load(config), core::ConfigStoreStatus::ok);
    // An entry found in an unknown section is owned by that section.
    EXPECT_EQ(config.owned.at("lamps").owner, "busy-lamps-extra");
    // The section's audio entry does not appear among the owned entries.
    EXPECT_EQ(config.owned.count("audio"), 0u);
    // The entry's text is JSON held as a string; save must write this change back into its
    // section.
    config.owned["lamps"].text = R"({"blink":false})";
    ASSERT_EQ(store.save(config), core::ConfigStoreStatus::ok);

    // jq needs bracket syntax for a key that contains hyphens.
    EXPECT_EQ(jq(".sections[\"busy-lamps-extra\"].settings.lamps.blink"), "false");
    // The container's own section keeps the disabled list through the store's save.
    EXPECT_EQ(jq(".sections[\"@container\"].disabled"), R"(["capture"])");
    // The application section is written without settings, since there were none to keep.
    EXPECT_EQ(jq(".sections.application.settings"), "null");
}
