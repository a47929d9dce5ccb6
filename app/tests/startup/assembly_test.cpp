/*
 * Assembles the program's built-in plugins for real in a temporary profile over an empty plugins
 * directory, then checks their start order, the services they offer, the interfaces they register
 * and when the telephone is on or off. storeBeforehand writes the disabled plugins and the
 * settings groups to the same settings file that assembled() later reads, so it has to run before
 * the assembly. The Services fixture goes a step further: it fills the database the storage plugin
 * will open, then builds MainServices over the assembled host and engine and checks what that
 * start does with the rows it finds. The free tests call the startup helpers on bare hosts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/startup/telephone_start.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/diagnostics/diagnostics_plugin.h"
#include "kelvane/plugins/integration/outbound_events.h"
#include "kelvane/plugins/monolith/log_through_the_core.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/tree_paths.h"
#include "line_catcher.h"
#include "startup/temporary_profile.h"

// The program's own plugins, assembled for real over an empty plugins directory.
namespace {

using kelvane::container::Host;
using kelvane::core::Logger;
using kelvane::ui::PluginAssembly;

class Assembly : public ::testing::Test {
protected:
    // The plugins directory has to exist, even empty, before assembled() hands it to the assembly.
    void SetUp() override { std::filesystem::create_directories(plugins_); }
    // Removes any sink a test put on the shared logger, so it does not outlive the test.
    void TearDown() override { Logger::instance().setSink(nullptr); }

    std::filesystem::path settingsFile() const { return profile_.folder() / "settings.json"; }

    // The options name the plugins directory and the settings file; the remaining two options are
    // the same in every test here. assemble gets the language en and no further arguments.
    std::unique_ptr<PluginAssembly> assembled() {
        auto assembly = std::make_unique<PluginAssembly>(
            PluginAssembly::Options{plugins_, settingsFile(), true, std::nullopt});
        assembly->assemble("en", {});
        return assembly;
    }

    // Before the program starts: the plugins the user turned off, and the settings groups stored.
    void storeBeforehand(const std::vector<std::string>& disabled, const kelvane::core::StoredConfiguration& config) {
        // Both stores work over one Settings object: the disabled list is set on it, and the
        // groups are saved through the settings document built over it with the default layout.
        kelvane::container::Settings settings(settingsFile(), kelvane::container::noProtection());
        settings.setDisabledPlugins(disabled);
        kelvane::core::ConfigStore store(kelvane::plugins::monolith::settingsDocument(settings),
                                         kelvane::core::defaultConfigLayout());
        ASSERT_EQ(store.save(config), kelvane::core::ConfigStoreStatus::ok);
    }

    // Reads the whole default log file as text, so tests can search it for lines the services
    // wrote.
    std::string log() const { return textOf(kelvane::core::defaultLogFile()); }

    TemporaryProfile profile_;
    std::filesystem::path plugins_ = profile_.folder() / "plugins";
};

// Each describe line starts with a plugin id followed by a space, and this keeps the text before
// the first space. A line with no space is kept whole, because find then returns npos and substr
// takes the rest.
std::vector<std::string> assemblyIdsOf(const std::vector<std::string>& described) {
    std::vector<std::string> ids;
    for (const auto& line : described) ids.push_back(line.substr(0, line.find(' ')));
    return ids;
}

// The five ids come in start order and each line reads ready. report().loaded is empty because the
// plugins directory is empty, so every plugin here is built in.
TEST_F(Assembly, TheBuiltInsStartInTheirOrderAndOfferTheStorage) {
    auto assembly = assembled();
    const auto described = assembly->host().describe();
    EXPECT_EQ(assemblyIdsOf(described),
              (std::vector<std::string>{"storage", "integration", "diagnostics", "kelvane", "application"}));
    for (const auto& line : described) EXPECT_NE(line.find("ready"), std::string::npos) << line;
    EXPECT_TRUE(kelvane::ui::telephoneWanted(assembly->host()));
    EXPECT_NE(kelvane::ui::requireStorage(assembly->host(), stderr), nullptr);
    EXPECT_TRUE(assembly->report().loaded.empty());
}

// The recording plugin, opened from its built library, queues work on the telephone as it starts. When the
// telephone never starts that work is still queued as the program ends, and it must go before the library
// that holds its code is closed.
TEST_F(Assembly, WorkAPluginQueuedOnATelephoneThatNeverStartedGoesBeforeItsLibraryCloses) {
    // Every other plugin in the built directory is disabled, so recording is the only library
    // loaded from it.
    storeBeforehand({"blf", "capture", "directory", "processing", "realtime", "taxonomy", "transcription", "webui"},
                    {});
    {
        PluginAssembly assembly(PluginAssembly::Options{KELVANE_BUILT_PLUGINS, settingsFile(), true, std::nullopt});
        assembly.assemble("en", {});
        const auto loaded = assembly.report().loaded;
        ASSERT_NE(std::find(loaded.begin(), loaded.end(), "recording"), loaded.end());
        EXPECT_NE(assembly.host().services().find<kelvane::core::RecordingController>("recording.controller", {}),
                  nullptr);
        // As the program ends: the telephone stopped, the plugins gone.
        assembly.engine().stop();
        assembly.leave();
    }  // no code of the closed library runs here
}

TEST_F(Assembly, ATelephoneTurnedOffIsAddedButNeitherItNorTheStackStarts) {
    // With kelvane disabled, describe still lists it, marked disabled, and the host offers no
    // kelvane.engine service.
    storeBeforehand({"kelvane"}, {});
    auto assembly = assembled();
    const auto described = assembly->host().describe();
    const auto ids = assemblyIdsOf(described);
    ASSERT_NE(std::find(ids.begin(), ids.end(), "kelvane"), ids.end());
    for (const auto& line : described) {
        // rfind with position 0 is a prefix test, and the trailing space keeps ids that merely
        // begin with kelvane from matching.
        if (line.rfind("kelvane ", 0) == 0) {
            EXPECT_NE(line.find("disabled"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(assembly->host().services().find<kelvane::plugins::kelvane::EngineHost>("kelvane.engine", {}),
              nullptr);

    ASSERT_FALSE(kelvane::ui::telephoneWanted(assembly->host()));
    kelvane::ui::StartupState state;
    kelvane::ui::StartClock clock;
    // processEvents lets the queued start work run. Afterwards the state is ready, no engine
    // thread was started, and the backend exists but is not running.
    kelvane::ui::startTelephone(std::make_unique<kelvane::ui::StartRecord>(kelvane::ui::StartRecord{
        &assembly->engine(), QCoreApplication::instance(), &clock, &state, false}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.ready());
    EXPECT_FALSE(assembly->engine().engineThread.joinable());
    ASSERT_NE(assembly->engine().backend, nullptr);
    EXPECT_FALSE(assembly->engine().backend->running());
}

// Withdrawing diagnostics removes its window and the metrics resource but keeps the integration
// section. Loading it again returns an empty string, brings the window back and leaves exactly one
// diagnostics settings section, not two.
TEST_F(Assembly, TheLinkedInterfacesComeInWithTheirPluginsAndGoWithThem) {
    auto assembly = assembled();
    auto& registry = assembly->registry();
    EXPECT_TRUE(registry.settingsSections().contains("integration"));
    EXPECT_TRUE(registry.settingsSections().contains("diagnostics"));
    EXPECT_TRUE(registry.windows().contains("diagnostics"));
    EXPECT_EQ(registry.apiResources().last(), "metrics");

    const auto actions = assembly->actions();
    actions.withdrawInterface("diagnostics");
    EXPECT_FALSE(registry.windows().contains("diagnostics"));
    EXPECT_FALSE(registry.apiResources().contains("metrics"));
    EXPECT_TRUE(registry.settingsSections().contains("integration"));
    EXPECT_EQ(actions.loadInterface("diagnostics"), "");
    EXPECT_TRUE(registry.windows().contains("diagnostics"));
    EXPECT_EQ(registry.settingsSections().count("diagnostics"), 1);
}

// The dialler item goes with the kelvane interface: withdrawing it empties the primary slot, and
// loading it puts back that single item.
TEST_F(Assembly, TheDiallerStandsInThePrimarySlotWhileTheTelephoneIsOn) {
    auto assembly = assembled();
    auto& registry = assembly->registry();
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"kelvane.dialler"});

    const auto actions = assembly->actions();
    actions.withdrawInterface("kelvane");
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    EXPECT_EQ(actions.loadInterface("kelvane"), "");
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"kelvane.dialler"});
}

// A bare host with no settings file counts as wanting the telephone. With settings, only a
// disabled list that holds kelvane turns it off, whatever else is listed. Each case builds a new
// Host over the one settings file and overwrites the list before asking.
TEST(TelephoneWanted, FollowsTheDisabledPluginsOfTheSettings) {
    TemporaryProfile profile;
    Host bare(kelvane::plugins::monolith::logThroughTheCore());
    EXPECT_TRUE(kelvane::ui::telephoneWanted(bare));

    const struct {
        std::vector<std::string> disabled;
        bool wanted;
    } cases[] = {{{}, true}, {{"kelvane"}, false}, {{"webui"}, true}, {{"webui", "kelvane"}, false}};
    for (const auto& c : cases) {
        Host host(kelvane::plugins::monolith::logThroughTheCore(), profile.folder() / "settings.json",
                  kelvane::container::noProtection(), "monolith");
        host.settings()->setDisabledPlugins(c.disabled);
        EXPECT_EQ(kelvane::ui::telephoneWanted(host), c.wanted) << c.disabled.size();
    }
}

// The first add succeeds without logging. The second uses the same manifest, is refused as a
// duplicate id, and logs the given prefix followed by the reason, at error level, from the
// container source. The sink is removed before the lines are read.
TEST(BuiltInPlugins, ARefusedOneLogsItsRefusalAndTheRestGoOn) {
    auto sink = std::make_shared<kelvane::core::testing::LineCatcher>();
    Logger::instance().setSink(sink);
    Host host(kelvane::plugins::monolith::logThroughTheCore());
    kelvane::plugins::diagnostics::DiagnosticsPlugin first;
    kelvane::plugins::diagnostics::DiagnosticsPlugin second;
    kelvane::ui::addBuiltInPlugin(host, kelvane::plugins::diagnostics::diagnosticsManifest(), first,
                                  "the diagnostics plugin was refused");
    EXPECT_TRUE(sink->lines.empty());
    kelvane::ui::addBuiltInPlugin(host, kelvane::plugins::diagnostics::diagnosticsManifest(), second,
                                  "the diagnostics plugin was refused");
    Logger::instance().setSink(nullptr);
    const auto line = sink->find("the diagnostics plugin was refused: duplicate id");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, kelvane::core::LogLevel::error);
    EXPECT_EQ(line->source, "container");
}

// A bare host offers no storage, so requireStorage returns null and writes its reason to the
// stream it is given. A temporary file is passed as that stream and rewound, so its single line
// can be read back.
TEST(BuiltInPlugins, WithoutTheStorageServiceTheProgramSaysWhyOnItsErrorStream) {
    Host host(kelvane::plugins::monolith::logThroughTheCore());
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(kelvane::ui::requireStorage(host, errors), nullptr);
    std::rewind(errors);
    char text[200] = {};
    ASSERT_NE(std::fgets(text, sizeof text, errors), nullptr);
    std::fclose(errors);
    EXPECT_STREQ(text, "the storage plugin did not start; there is nowhere to keep anything\n");
}

// Names with path separators, an empty name and a name with a space are all turned away with
// kNoSuchPlugin by open and by loadInterface alike. An unchanged describe shows that no plugin was
// added.
TEST_F(Assembly, APluginNameThatIsNoIdOpensNothing) {
    auto assembly = assembled();
    auto actions = assembly->actions();
    const auto before = assembly->host().describe();
    for (const std::string name : {"../storage", "/tmp/x", "", "Kelvane Plugin"}) {
        EXPECT_EQ(actions.open(name), kelvane::ui::kNoSuchPlugin) << name;
        EXPECT_EQ(actions.loadInterface(name), kelvane::ui::kNoSuchPlugin) << name;
    }
    // A good name with no library in the directory gets the loader's own answer.
    EXPECT_FALSE(actions.open("nosuch").empty());
    EXPECT_EQ(assembly->host().describe(), before);
}

// The hooks are read at each call, so the first pluginOn, before they are set, only logs.
// Afterwards pluginOn runs both hooks and withdrawInterface runs only armServices, which leaves
// reapplied at 1 and armed at 2.
TEST_F(Assembly, PluginOnSaysWhatItDoesAndRunsTheLaterHooksWhenSet) {
    auto assembly = assembled();
    auto actions = assembly->actions();
    actions.pluginOn("webui");  // no hooks yet: nothing but the line
    int reapplied = 0;
    int armed = 0;
    assembly->reapplySettings = [&reapplied] { ++reapplied; };
    assembly->armServices = [&armed] { ++armed; };
    actions.pluginOn("webui");
    actions.withdrawInterface("webui");
    EXPECT_EQ(reapplied, 1);
    EXPECT_EQ(armed, 2);
    EXPECT_NE(log().find("webui is on: applying what is stored"), std::string::npos);
}

// The services the program keeps, on the assembled plugins, over a database an earlier run left.
class Services : public Assembly {
protected:
    // Stores an owned transcription group with automatic on and the language de before start()
    // assembles the plugins.
    void SetUp() override {
        Assembly::SetUp();
        kelvane::core::StoredConfiguration config;
        config.owned["transcription"] = {"transcription", R"({"automatic":true,"language":"de"})"};
        storeBeforehand({}, config);
    }

    // What the earlier run left: every collection's tables and what `fill` puts in.
    void leftBehind(const std::function<void(kelvane::storage::SqliteStore&)>& fill) {
        // Opens the database file in the data directory and declares every collection at its
        // version, so fill can save rows of any kind. The store is closed before the program's
        // plugins open the file.
        kelvane::storage::SqliteStore store;
        ASSERT_EQ(store.open(kelvane::storage::databaseFileIn(kelvane::core::dataDirectory())),
                  kelvane::core::StoreStatus::ok);
        for (const auto& collection : kelvane::storage::allCollections())
            ASSERT_EQ(store.declareCollections(std::string(collection.owner), collection.version,
                                               std::string(collection.ddl)),
                      kelvane::core::StoreStatus::ok);
        fill(store);
        store.close();
    }

    // The plugins, and at once the services, as the program builds them.
    std::unique_ptr<kelvane::ui::MainServices> start() {
        if (!assembly_) assembly_ = assembled();
        storage_ = kelvane::ui::requireStorage(assembly_->host(), stderr);
        if (storage_ == nullptr) return nullptr;
        return std::make_unique<kelvane::ui::MainServices>(kelvane::ui::MainServices::Parts{
            *storage_, assembly_->host().services(), assembly_->engine(), clock_});
    }

    kelvane::ui::StartClock clock_;
    std::unique_ptr<PluginAssembly> assembly_;
    kelvane::plugins::storage::IStorageAccess* storage_ = nullptr;
};

// A job stored as running is picked up again at startJobs, and the log line carries the number of
// such jobs.
TEST_F(Services, AJobLeftRunningIsQueuedAgainAtStart) {
    leftBehind([](kelvane::storage::SqliteStore& store) {
        kelvane::core::Job job;
        job.id = "left-running";
        job.kind = kelvane::core::JobKind::generate;
        job.state = kelvane::core::JobState::running;
        ASSERT_EQ(store.save(job), kelvane::core::StoreStatus::ok);
    });

    auto services = start();
    ASSERT_NE(services, nullptr);
    services->startJobs();
    services->stopJobs();
    EXPECT_NE(log().find("jobs left running by a previous start are queued again jobs=1"), std::string::npos)
        << log();
}

// Only the provider without a language takes de from the stored transcription group; the one with
// fr keeps its own. The first start logs rows=1, and the second logs rows=0 because that row now
// has a language.
TEST_F(Services, TheTranscriptionLanguageIsHandedOverOnce) {
    leftBehind([](kelvane::storage::SqliteStore& store) {
        kelvane::core::ProviderConfig without;
        without.id = "without";
        without.type = "deepgram";
        without.name = "No language";
        kelvane::core::ProviderConfig with = without;
        with.id = "with";
        with.name = "French";
        with.language = "fr";
        ASSERT_EQ(store.save(without), kelvane::core::StoreStatus::ok);
        ASSERT_EQ(store.save(with), kelvane::core::StoreStatus::ok);
    });

    const std::string line = "the language from the transcription page is each recogniser's own now language=de";
    ASSERT_NE(start(), nullptr);
    kelvane::core::ProviderConfig read;
    ASSERT_EQ(storage_->providers()->provider("without", read), kelvane::core::StoreStatus::ok);
    EXPECT_EQ(read.language, "de");
    ASSERT_EQ(storage_->providers()->provider("with", read), kelvane::core::StoreStatus::ok);
    EXPECT_EQ(read.language, "fr");
    EXPECT_NE(log().find(line + " rows=1"), std::string::npos) << log();

    ASSERT_NE(start(), nullptr);  // the second start
    EXPECT_NE(log().find(line + " rows=0"), std::string::npos) << log();
}

// The outbound events MainServices holds are the very object the integration plugin offers, and
// the three call events are declared in this order.
TEST_F(Services, TheThreeCallEventsAreDeclaredInOrder) {
    auto services = start();
    ASSERT_NE(services, nullptr);
    auto* events =
        assembly_->host().services().find<kelvane::plugins::integration::IOutboundEvents>("integration.events", {});
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(services->outbound(), events);
    EXPECT_EQ(events->declared(), (std::vector<std::string>{"call-started", "call-ended", "call-state-changed"}));
}

// A second search starting just past the first hit finds nothing, so the warning was logged once.
// Vocabulary is unavailable, yet generation and the pipeline are still built.
TEST_F(Services, WithoutTheDictionariesPluginTheWarningComesOnceAndProcessingStillStands) {
    // No plugin lies beside the test, so nothing offers "taxonomy.store".
    auto services = start();
    ASSERT_NE(services, nullptr);
    const std::string warning = "no dictionaries: nothing will be filed until that plugin is back";
    const std::string text = log();
    ASSERT_NE(text.find(warning), std::string::npos) << text;
    EXPECT_EQ(text.find(warning, text.find(warning) + 1), std::string::npos);
    EXPECT_FALSE(services->vocabulary().isAvailable());
    EXPECT_NE(services->generation(), nullptr);
    ASSERT_NE(services->pipeline(), nullptr);
    EXPECT_FALSE(services->pipeline()->settings().automatic);
}

// An empty channel says the build will not look for updates. A channel with hosts, a key and a
// delivery counts as configured and says it will offer updates but not install them.
TEST(ServiceSettings, TheUpdateLineFollowsTheBuildsChannel) {
    kelvane::core::UpdateChannel none;
    EXPECT_EQ(kelvane::ui::updateLine(none), "updates: this build has no update channel and will not look");
    kelvane::core::UpdateChannel offered;
    offered.hosts = {"https://updates.example/manifest.json"};
    offered.publicKey = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    offered.delivery = kelvane::core::Delivery::deb;
    ASSERT_TRUE(offered.configured());
    EXPECT_EQ(kelvane::ui::updateLine(offered), "updates: this build will offer, not install");
}

}  // namespace
