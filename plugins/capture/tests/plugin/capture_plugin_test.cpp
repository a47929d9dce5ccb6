/*
 * Tests CapturePlugin::initialize on a real PluginContext. It needs the mediastorage.recordings
 * service, offers capture.controller as a second service, refuses when another owner already holds
 * that name, and reads a table of applications from the profile's config folder. The fixture
 * points KELVANE_PROFILE at a fresh folder, opens a SQLite database with every declared collection
 * and sends the log to a file. Its destructor calls leaving, installs the shipped applications
 * table again and restores the environment variable, because both the table and the variable are
 * shared by the whole process. The table tests show that a table with no entries keeps the shipped
 * one, a readable one replaces it, and a non-regular file is skipped.
 */
#include "kelvane/plugins/capture/capture_plugin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "kelvane/capture/applications/applications.h"
#include "kelvane/container/event_bus.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/plugins/capture/capture_manifest.h"
#include "log_file.h"
#include "recordings_store.h"
#include "test_folder.h"

namespace kelvane::plugins::capture::testing {
namespace {

// A profile of the test's own (KELVANE_PROFILE), a recordings database, and the plugin on a real context.
class CapturePluginTest : public ::testing::Test {
protected:
    CapturePluginTest() {
        // The old value is copied into a std::string before setenv, because the pointer getenv
        // returned may not survive the change.
        if (const char* old = std::getenv("KELVANE_PROFILE")) oldProfile_ = old;
        ::setenv("KELVANE_PROFILE", folder.path().c_str(), 1);
        // config is declared after folder, so it is already initialised when the constructor body
        // runs.
        std::filesystem::create_directories(config);
        EXPECT_EQ(openWithTheRecordings(store, folder / "kelvane.db"), core::StoreStatus::ok);
    }
    ~CapturePluginTest() override {
        plugin.leaving();
        // The shipped table is parsed and installed again, so a table one test loaded does not
        // carry over into later tests.
        kelvane::capture::useApplications(kelvane::capture::readApplications(kelvane::capture::shippedApplications()));
        if (oldProfile_) {
            ::setenv("KELVANE_PROFILE", oldProfile_->c_str(), 1);
        } else {
            ::unsetenv("KELVANE_PROFILE");
        }
    }

    void offerTheStore() {
        // Offered as version 1.0.0, owned by mediastorage, under the name the plugin asks for.
        ASSERT_TRUE(services.offer<core::IRecordingStore>("mediastorage.recordings", {1, 0, 0}, "mediastorage", &store));
    }
    bool initialize() { return plugin.initialize(context, why); }

    TestFolder folder;
    const std::filesystem::path config = folder / "config";
    const std::filesystem::path table = config / "applications.txt";
    LogFile log{folder / "kelvane.log"};
    storage::SqliteStore store;
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{captureManifest(), bus, services, nullptr};
    CapturePlugin plugin;
    std::string why;

private:
    // Empty when the variable was unset, so the destructor removes the variable instead of setting
    // it to an empty string.
    std::optional<std::string> oldProfile_;
};

TEST_F(CapturePluginTest, WithoutTheRecordingsLibraryNothingIsMadeOrOffered) {
    EXPECT_FALSE(initialize());
    EXPECT_EQ(why, "the recordings library is not there");
    EXPECT_TRUE(services.offered().empty());
}

TEST_F(CapturePluginTest, OffersTheControllerOverTheRecordingsLibrary) {
    offerTheStore();
    ASSERT_TRUE(initialize()) << why;
    const auto offered = services.offered();
    // Two offers: the store from offerTheStore comes first and the plugin's controller second.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].name, "capture.controller");
    EXPECT_EQ(offered[1].version, (container::Version{1, 0, 0}));
    EXPECT_EQ(offered[1].owner, "capture");
    auto* control = services.find<ICaptureControl>("capture.controller", {});
    ASSERT_NE(control, nullptr);
    // A freshly made controller starts disabled and has nothing to listen to.
    EXPECT_FALSE(control->settings().enabled);
    EXPECT_EQ(control->listenTo(), nullptr);
}

TEST_F(CapturePluginTest, RefusesWhenSomethingElseOffersTheController) {
    offerTheStore();
    int other = 0;
    // A different owner already holding the name makes initialize fail with the stated reason.
    ASSERT_TRUE(services.offer("capture.controller", {1, 0, 0}, "elsewhere", &other));
    EXPECT_FALSE(initialize());
    EXPECT_EQ(why, "something else already offers capture.controller");
}

TEST_F(CapturePluginTest, ATableThatSaysNothingKeepsTheShippedOne) {
    offerTheStore();
    // Only comments and blank lines: the file exists but yields no entries, so the shipped table
    // stays.
    writeText(table, "# only comments\n\n   # and a blank line\n");
    ASSERT_TRUE(initialize()) << why;
    EXPECT_EQ(log.count("warning capture: there is a table of applications in " + table.string() +
                        " and nothing in it could be read; keeping the one this build ships"),
              1u);
    EXPECT_EQ(kelvane::capture::nameFor("zoom", ""), "Zoom");
    EXPECT_TRUE(kelvane::capture::neverAConversation("pavucontrol"));
}

TEST_F(CapturePluginTest, ATableOfThePersonsOwnIsUsedAndCounted) {
    offerTheStore();
    // Two app lines and one never line are counted; the line "nonsense" counts in neither figure.
    writeText(table, "app | chatter | Chatter Pro\napp | talker.exe | Talker\nnever | hummer\nnonsense\n");
    // A link to a regular file counts.
    std::filesystem::rename(table, config / "mine.txt");
    // table is now a symbolic link to a regular file, and it is still read.
    std::filesystem::create_symlink(config / "mine.txt", table);
    ASSERT_TRUE(initialize()) << why;
    EXPECT_EQ(log.count("info capture: using the table of applications in " + table.string() +
                        ": 2 named, 1 never a conversation"),
              1u);
    EXPECT_EQ(kelvane::capture::nameFor("chatter", ""), "Chatter Pro");
    // "Talker.EXE" finds the entry written as talker.exe, so case does not matter in the lookup.
    EXPECT_EQ(kelvane::capture::nameFor("Talker.EXE", ""), "Talker");
    // The person's table replaces the shipped one rather than adding to it, so zoom comes back as
    // its own id.
    EXPECT_EQ(kelvane::capture::nameFor("zoom", ""), "zoom");  // the shipped table is gone
    EXPECT_TRUE(kelvane::capture::neverAConversation("hummer"));
}

TEST_F(CapturePluginTest, AnythingButARegularFileIsPassedOverWithoutWaiting) {
    offerTheStore();
    // Nobody ever writes into this FIFO: opening it to read would wait for ever.
    ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
    ASSERT_TRUE(initialize()) << why;
    // Neither the warning nor the info line appears: the FIFO is skipped silently and the shipped
    // table stays.
    EXPECT_EQ(log.countStarting("warning capture: there is a table"), 0u);
    EXPECT_EQ(log.countStarting("info capture: using the table"), 0u);
    EXPECT_EQ(kelvane::capture::nameFor("zoom", ""), "Zoom");
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
