/*
 * Tests the interface modules' contributions to UiRegistry, both when their contribute functions
 * are called directly and when UiPluginLoader brings them in, as built-ins or from the build's
 * plugins directory. The ModuleFrame fixture records how many catalogues the registry held each
 * time it announced a changed list, so cases can check that a module's rows are announced before
 * its catalogue arrives. Other suites open a built library's entry point directly, feed the loader
 * altered copies it must refuse, check that titles follow whichever translator is installed, and
 * check the Qt resources each module carries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kelvane/container/build_key.h"
#include "kelvane/plugins/diagnostics/diagnostics_interface.h"
#include "kelvane/plugins/integration/integration_interface.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "test_folder.h"

// The interface modules as the program binds them: the linked ones through their contribute functions handed to
// the loader as built-ins, the loaded ones from the build's plugins directory through the real loader.
namespace {

namespace fs = std::filesystem;
using kelvane::shell::UiPluginLoader;
using kelvane::shell::UiRegistry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loaded modules are read from here, each from a subfolder named after its plugin that holds the
// file uiLibraryFileName gives for that name.
const fs::path kPlugins = KELVANE_PLUGINS_DIRECTORY;

// The thirty language codes for which every module must carry a compiled catalogue; English is
// checked on its own where it is needed.
const std::vector<std::string> kLanguages = {"ru", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "nb",
                                             "fi", "pl", "cs", "sk", "hu", "ro", "bg", "hr", "sl", "et",
                                             "lv", "lt", "el", "tr", "uk", "id", "vi", "sr", "sr_Latn", "eo"};

// Collects each log call as "source: message"; the function captures this, so the Logged must
// outlive any loader it is handed to.
struct Logged {
    std::vector<std::string> lines;
    kelvane::container::LogFunction function() {
        return [this](kelvane::container::Severity, std::string_view source, std::string_view message) {
            lines.push_back(std::string(source) + ": " + std::string(message));
        };
    }
};

// A loader as start-up makes it.
void addLinked(UiPluginLoader& loader) {
    // Names added here are brought in through these functions; the loader cases expect
    // "integration" and "diagnostics" in the brought-in list with nothing logged.
    loader.addBuiltIn("integration", kelvane::plugins::integration::contributeInterface);
    loader.addBuiltIn("diagnostics", kelvane::plugins::diagnostics::contributeInterface);
}

// QStringList::count gives a qsizetype; the cast lets results compare with plain int literals.
int countOf(const QStringList& list, const QString& text) {
    return static_cast<int>(list.count(text));
}

// Each matching owner adds true as 1, so the result is the number of catalogues that owner holds,
// 0 after it is forgotten or withdrawn.
int cataloguesOf(const UiRegistry& registry, const QString& owner) {
    int count = 0;
    for (const auto& catalogue : registry.translationCatalogues()) count += catalogue.owner == owner;
    return count;
}

class ModuleFrame : public ::testing::Test {
protected:
    // Every change the registry announces, with how many catalogues it held at that moment.
    void watch() {
        // The size is read when each signal fires, so every entry is the catalogue count at that
        // announcement; catalogue changes are not among the watched signals and add no entries.
        // For example (0, 0, 0) means three lists changed while no catalogue was held.
        const auto note = [this] { catalogueCounts.push_back(registry.translationCatalogues().size()); };
        for (auto signal : {&UiRegistry::settingsSectionsChanged, &UiRegistry::windowsChanged,
                            &UiRegistry::slotsChanged, &UiRegistry::apiResourcesChanged})
            QObject::connect(&registry, signal, note);
    }

    // Declared first, so it is destroyed after the other members; watch connects its signals to a
    // lambda capturing the fixture.
    UiRegistry registry;
    Logged logged;
    std::vector<std::size_t> catalogueCounts;
};

// Called directly, without the loader: one settings section, one API resource and one window, all
// owned by "diagnostics", then one catalogue.
TEST_F(ModuleFrame, TheDiagnosticsModuleContributesItsSectionResourceAndWindowThenItsCatalogue) {
    watch();
    kelvane::plugins::diagnostics::contributeInterface(registry);

    EXPECT_THAT(registry.settingsSections(), ElementsAre("diagnostics"));
    EXPECT_EQ(registry.groupOf("diagnostics"), "application");
    EXPECT_EQ(registry.ownerOf("diagnostics"), "diagnostics");
    EXPECT_EQ(registry.titleOf("diagnostics"), "Diagnostics");
    EXPECT_EQ(registry.componentOf("diagnostics"),
              QUrl("qrc:/qt/qml/Kelvane/Diagnostics/qml/SettingsDiagnostics.qml"));
    EXPECT_THAT(registry.apiResources(), ElementsAre("metrics"));
    EXPECT_EQ(registry.apiResourceTitle("metrics"), "Counters");
    EXPECT_THAT(registry.windows(), ElementsAre("diagnostics"));
    EXPECT_EQ(registry.windowTitle("diagnostics"), "Diagnostics");
    EXPECT_EQ(registry.windowGlyph("diagnostics"), "pulse");
    EXPECT_EQ(registry.componentOfWindow("diagnostics"),
              QUrl("qrc:/qt/qml/Kelvane/Diagnostics/qml/DiagnosticsBody.qml"));
    const auto catalogues = registry.translationCatalogues();
    ASSERT_EQ(catalogues.size(), 1u);
    EXPECT_EQ(catalogues[0].owner, "diagnostics");
    EXPECT_EQ(catalogues[0].directory, ":/i18n/diagnostics");
    EXPECT_EQ(catalogues[0].prefix, "diagnostics_");
    // Three announced lists, none of them after the catalogue.
    EXPECT_THAT(catalogueCounts, ElementsAre(0u, 0u, 0u));
}

// The integration module contributes only a section, so one announcement is seen, made before its
// catalogue was added.
TEST_F(ModuleFrame, TheIntegrationModuleContributesItsSectionThenItsCatalogue) {
    watch();
    kelvane::plugins::integration::contributeInterface(registry);

    EXPECT_THAT(registry.settingsSections(), ElementsAre("integration"));
    EXPECT_EQ(registry.groupOf("integration"), "application");
    EXPECT_EQ(registry.ownerOf("integration"), "integration");
    EXPECT_EQ(registry.titleOf("integration"), "Integration");
    EXPECT_EQ(registry.componentOf("integration"),
              QUrl("qrc:/qt/qml/Kelvane/Integration/qml/SettingsIntegration.qml"));
    EXPECT_THAT(registry.windows(), IsEmpty());
    EXPECT_THAT(registry.apiResources(), IsEmpty());
    const auto catalogues = registry.translationCatalogues();
    ASSERT_EQ(catalogues.size(), 1u);
    EXPECT_EQ(catalogues[0].owner, "integration");
    EXPECT_EQ(catalogues[0].directory, ":/i18n/integration");
    EXPECT_EQ(catalogues[0].prefix, "integration_");
    // A single entry of 0: the section was announced while no catalogue was held.
    EXPECT_THAT(catalogueCounts, ElementsAre(0u));
}

// The first contribution happens before watch, so the recorded announcements come from the second
// call only; the case shows a repeated call leaves single entries of each kind, and that forget
// removes all of them.
TEST_F(ModuleFrame, TheTelephoneContributedTwiceHoldsItsPagesTabActAndCatalogueOnceUntilItIsForgotten) {
    kelvane::plugins::kelvane::contributeInterface(registry);
    watch();
    kelvane::plugins::kelvane::contributeInterface(registry);

    const QString base = "qrc:/qt/qml/Kelvane/Telephone/qml/";
    // Listed in their orders 10, 20 and 30, not by the order the calls made them.
    EXPECT_THAT(registry.settingsSections(), ElementsAre("accounts", "audio", "calls"));
    for (const QString section : {"accounts", "audio", "calls"}) {
        EXPECT_EQ(registry.groupOf(section), "telephone");
        EXPECT_EQ(registry.ownerOf(section), "kelvane");
    }
    EXPECT_EQ(registry.titleOf("accounts"), "Accounts");
    EXPECT_EQ(registry.titleOf("audio"), "Devices");
    EXPECT_EQ(registry.titleOf("calls"), "Calls");
    EXPECT_EQ(registry.componentOf("accounts"), QUrl(base + "SettingsAccounts.qml"));
    EXPECT_EQ(registry.componentOf("audio"), QUrl(base + "SettingsAudio.qml"));
    EXPECT_EQ(registry.componentOf("calls"), QUrl(base + "SettingsCalls.qml"));
    // The orders 10, 20 and 30: another owner's sections of the group fall between them.
    const auto named = [] { return QString("Other"); };
    // Orders 15 and 25 in the same group place another owner's sections between the telephone's,
    // so sections sort by order within a group whatever their owner.
    registry.addSettingsSection("between", "telephone", 15, "other", named, QUrl("qrc:/between.qml"));
    registry.addSettingsSection("after", "telephone", 25, "other", named, QUrl("qrc:/after.qml"));
    EXPECT_THAT(registry.settingsSections(), ElementsAre("accounts", "between", "audio", "after", "calls"));

    EXPECT_THAT(registry.itemsIn("bar"), ElementsAre("kelvane.bar"));
    EXPECT_EQ(registry.componentOfItem("kelvane.bar"), QUrl(base + "BarPage.qml"));
    // Slot items without a title function or glyph report empty strings.
    EXPECT_EQ(registry.itemTitle("kelvane.bar"), "");
    EXPECT_THAT(registry.itemsIn("primary"), ElementsAre("kelvane.dialler"));
    EXPECT_EQ(registry.componentOfItem("kelvane.dialler"), QUrl(base + "Dialler.qml"));
    EXPECT_EQ(registry.itemTitle("kelvane.dialler"), "");
    EXPECT_EQ(registry.itemGlyph("kelvane.dialler"), "");
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("kelvane.history"));
    EXPECT_EQ(registry.componentOfItem("kelvane.history"), QUrl(base + "HistoryTab.qml"));
    EXPECT_EQ(registry.itemTitle("kelvane.history"), "History");
    EXPECT_EQ(registry.itemGlyph("kelvane.history"), "history");
    EXPECT_THAT(registry.itemsIn("toolbar"), ElementsAre("kelvane.history.act"));
    EXPECT_EQ(registry.componentOfItem("kelvane.history.act"), QUrl(base + "HistoryAct.qml"));
    EXPECT_EQ(registry.itemTitle("kelvane.history.act"), "");
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    EXPECT_EQ(registry.windowTitle("people"), "Contacts and calls");
    // The people window has no document of its own; its content comes from the tabs put in
    // "people.tabs".
    EXPECT_EQ(registry.componentOfWindow("people"), QUrl());
    EXPECT_EQ(cataloguesOf(registry, "kelvane"), 1);
    const auto catalogues = registry.translationCatalogues();
    ASSERT_EQ(catalogues.size(), 1u);
    EXPECT_EQ(catalogues[0].directory, ":/i18n/telephone");
    EXPECT_EQ(catalogues[0].prefix, "telephone_");
    // Every list was announced before the catalogue came again.
    for (const auto count : catalogueCounts) EXPECT_EQ(count, 1u);
    // Ordered with another module's page of the slot by order, not by who came first.
    registry.addSlotItem("primary", "other.page", 20, "other", QUrl("qrc:/other.qml"), {}, QString());
    registry.addSlotItem("primary", "early.page", 5, "early", QUrl("qrc:/early.qml"), {}, QString());
    EXPECT_THAT(registry.itemsIn("primary"), ElementsAre("early.page", "kelvane.dialler", "other.page"));

    // Forgetting an owner removes all its contributions of every kind, its catalogue included, and
    // leaves other owners' items and sections in place.
    registry.forget("kelvane");
    EXPECT_THAT(registry.itemsIn("primary"), ElementsAre("early.page", "other.page"));
    EXPECT_THAT(registry.itemsIn("bar"), IsEmpty());
    EXPECT_THAT(registry.settingsSections(), ElementsAre("between", "after"));
    EXPECT_THAT(registry.itemsIn("people.tabs"), IsEmpty());
    EXPECT_THAT(registry.itemsIn("toolbar"), IsEmpty());
    EXPECT_THAT(registry.windows(), IsEmpty());
    EXPECT_EQ(cataloguesOf(registry, "kelvane"), 0);
}

TEST_F(ModuleFrame, ThePeopleWindowIsListedOnceAndStaysWithTheAddressBook) {
    // The address book's owner adds the people window first, at order 20, together with a tab at
    // order 10.
    registry.addWindow("people", 20, "directory", [] { return QString("Contacts"); }, QUrl(), QString());
    registry.addSlotItem("people.tabs", "directory.contacts", 10, "directory", QUrl("qrc:/contacts.qml"), {},
                         "person");
    kelvane::plugins::kelvane::contributeInterface(registry);
    kelvane::plugins::kelvane::contributeInterface(registry);

    // Two owners and two telephone contributions still list the window once.
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("directory.contacts", "kelvane.history"));
    registry.forget("kelvane");
    // The window stays after the telephone is forgotten because the address book still holds it.
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("directory.contacts"));
    EXPECT_THAT(registry.itemsIn("toolbar"), IsEmpty());

    // The telephone alone holds the window once the address book goes.
    kelvane::plugins::kelvane::contributeInterface(registry);
    // With the telephone contributed again, forgetting the address book still leaves the window:
    // the window stays listed while any of its owners holds it.
    registry.forget("directory");
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("kelvane.history"));
}

// "storage" is asked for but appears neither among the brought-in names nor among the failures.
TEST_F(ModuleFrame, TheLoaderBringsInTheLinkedModulesAndTheBrowserActFromThePluginsDirectory) {
    UiPluginLoader loader(logged.function());
    addLinked(loader);
    watch();
    const auto report = loader.loadAll(kPlugins, {"storage", "integration", "diagnostics", "webui"}, registry);

    EXPECT_THAT(report.failures, IsEmpty());
    // Brought-in names keep the order they were asked for.
    EXPECT_THAT(report.broughtIn, ElementsAre("integration", "diagnostics", "webui"));
    EXPECT_THAT(logged.lines, IsEmpty());
    EXPECT_THAT(registry.itemsIn("recordings.acts"), ElementsAre("webui.open"));
    EXPECT_EQ(registry.componentOfItem("webui.open"), QUrl("qrc:/qt/qml/Kelvane/WebUi/qml/OpenInBrowserAct.qml"));
    EXPECT_EQ(registry.itemTitle("webui.open"), "");
    EXPECT_EQ(registry.itemGlyph("webui.open"), "");
    EXPECT_THAT(registry.settingsSections(), ElementsAre("integration", "diagnostics"));
    const auto catalogues = registry.translationCatalogues();
    // The catalogues come in load order: integration, diagnostics, then webui at index 2.
    ASSERT_EQ(catalogues.size(), 3u);
    EXPECT_EQ(catalogues[2].owner, "webui");
    EXPECT_EQ(catalogues[2].directory, ":/i18n/webui");
    EXPECT_EQ(catalogues[2].prefix, "webui_");
    // The browser act's slot item came before its catalogue.
    ASSERT_FALSE(catalogueCounts.empty());
    // The last announcement, webui's slot item, saw two catalogues: the linked modules' catalogues
    // were in and webui's own was not yet.
    EXPECT_EQ(catalogueCounts.back(), 2u);
}

TEST_F(ModuleFrame, TheAddressBookAndTheKeysAreBroughtInWithTheirOwnContributions) {
    UiPluginLoader loader(logged.function());
    addLinked(loader);
    // The telephone is a built-in here too, while the address book and the keys are loaded from
    // their files.
    loader.addBuiltIn("kelvane", kelvane::plugins::kelvane::contributeInterface);
    const auto report = loader.loadAll(kPlugins, {"kelvane", "directory", "blf"}, registry);

    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_THAT(report.broughtIn, ElementsAre("kelvane", "directory", "blf"));
    EXPECT_THAT(logged.lines, IsEmpty());
    // One window however many modules put tabs in it; the address book's tab first.
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    // The address book's tab sorts ahead of the telephone's history both here and when the
    // registry is filled by hand.
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("directory.contacts", "kelvane.history"));
    EXPECT_EQ(registry.componentOfItem("directory.contacts"),
              QUrl("qrc:/qt/qml/Kelvane/Directory/qml/ContactsTab.qml"));
    EXPECT_EQ(registry.itemTitle("directory.contacts"), "Contacts");
    EXPECT_EQ(registry.itemGlyph("directory.contacts"), "book-contacts");
    // The address book's toolbar act sorts ahead of the telephone's history act.
    EXPECT_THAT(registry.itemsIn("toolbar"), ElementsAre("directory.contacts.act", "kelvane.history.act"));
    EXPECT_EQ(registry.componentOfItem("directory.contacts.act"),
              QUrl("qrc:/qt/qml/Kelvane/Directory/qml/ContactsAct.qml"));
    EXPECT_EQ(registry.itemTitle("directory.contacts.act"), "");
    // The keys carry no owner's prefix: other windows name them so.
    EXPECT_THAT(registry.itemsIn("side"), ElementsAre("keys"));
    EXPECT_EQ(registry.componentOfItem("keys"), QUrl("qrc:/qt/qml/Kelvane/Blf/qml/KeyPanel.qml"));
    EXPECT_EQ(registry.itemGlyph("keys"), "");
    EXPECT_EQ(registry.componentOf("buttons"), QUrl("qrc:/qt/qml/Kelvane/Blf/qml/SettingsButtons.qml"));
    EXPECT_EQ(registry.titleOf("buttons"), "Buttons");
    EXPECT_EQ(registry.groupOf("buttons"), "telephone");
    EXPECT_EQ(cataloguesOf(registry, "directory"), 1);
    EXPECT_EQ(cataloguesOf(registry, "blf"), 1);
    // Each loaded module's catalogues exist in the resources for every listed language once the
    // module is open.
    for (const QString plugin : {"directory", "blf"}) {
        for (const std::string& code : kLanguages)
            EXPECT_TRUE(QFile::exists(":/i18n/" + plugin + "/" + plugin + "_" + QString::fromStdString(code) + ".qm"))
                << plugin.toStdString() << " " << code;
    }

    // Switching the address book off leaves the history where it was.
    loader.withdraw("directory", registry);
    EXPECT_THAT(registry.windows(), ElementsAre("people"));
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("kelvane.history"));
    EXPECT_THAT(registry.itemsIn("toolbar"), ElementsAre("kelvane.history.act"));
    // Loading the same plugin again after withdraw brings it back, and its tab returns ahead of
    // the history.
    EXPECT_EQ(loader.load(kPlugins, "directory", registry).code, UiPluginLoader::kBroughtIn);
    EXPECT_THAT(registry.itemsIn("people.tabs"), ElementsAre("directory.contacts", "kelvane.history"));
}

TEST_F(ModuleFrame, WithdrawingAndBringingBackGivesTheSameContributionsOnce) {
    UiPluginLoader loader(logged.function());
    addLinked(loader);
    // The report is not checked here; the cases below only compare lists after each withdraw and
    // load.
    loader.loadAll(kPlugins, {"integration", "diagnostics", "webui"}, registry);
    // Saved so that after every plugin has gone and come back the section list can be compared as
    // a whole, order included.
    const QStringList sections = registry.settingsSections();

    for (const std::string name : {"integration", "diagnostics", "webui"}) {
        SCOPED_TRACE(name);
        loader.withdraw(name, registry);
        // Withdraw removes the plugin's catalogue along with its other contributions.
        EXPECT_EQ(cataloguesOf(registry, QString::fromStdString(name)), 0);
        EXPECT_EQ(loader.load(kPlugins, name, registry).code, UiPluginLoader::kBroughtIn);
        EXPECT_EQ(cataloguesOf(registry, QString::fromStdString(name)), 1);
    }
    // The same list in the same order, with no section doubled by coming back.
    EXPECT_EQ(registry.settingsSections(), sections);
    EXPECT_EQ(countOf(registry.windows(), "diagnostics"), 1);
    EXPECT_THAT(registry.apiResources(), ElementsAre("metrics"));
    EXPECT_THAT(registry.itemsIn("recordings.acts"), ElementsAre("webui.open"));
    // One catalogue for each of the three plugins, none doubled.
    EXPECT_EQ(registry.translationCatalogues().size(), 3u);
    EXPECT_THAT(logged.lines, IsEmpty());
}

TEST_F(ModuleFrame, TheCaptureAndRecordingModulesContributeTheirRowsThenTheirCatalogues) {
    UiPluginLoader loader(logged.function());
    watch();
    // No built-ins: both modules come from the plugins directory.
    const auto report = loader.loadAll(kPlugins, {"capture", "recording"}, registry);

    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_THAT(report.broughtIn, ElementsAre("capture", "recording"));
    const QString capture = "qrc:/qt/qml/Kelvane/Capture/qml/";
    // The recording's section sorts before the capture's although the capture was loaded first.
    EXPECT_THAT(registry.settingsSections(), ElementsAre("recording", "capture"));
    EXPECT_EQ(registry.groupOf("capture"), "telephone");
    EXPECT_EQ(registry.titleOf("capture"), "Capture");
    EXPECT_EQ(registry.componentOf("capture"), QUrl(capture + "SettingsCapture.qml"));
    EXPECT_EQ(registry.groupOf("recording"), "telephone");
    EXPECT_EQ(registry.titleOf("recording"), "Recording");
    EXPECT_EQ(registry.componentOf("recording"), QUrl("qrc:/qt/qml/Kelvane/Recording/qml/SettingsRecording.qml"));
    EXPECT_THAT(registry.itemsIn("footer"), ElementsAre("capture.strip"));
    EXPECT_THAT(registry.itemsIn("primary"), ElementsAre("capture.page"));
    EXPECT_THAT(registry.itemsIn("bar-extras"), ElementsAre("capture.bar"));
    EXPECT_EQ(registry.componentOfItem("capture.strip"), QUrl(capture + "CaptureStrip.qml"));
    EXPECT_EQ(registry.componentOfItem("capture.page"), QUrl(capture + "CapturePage.qml"));
    EXPECT_EQ(registry.componentOfItem("capture.bar"), QUrl(capture + "CaptureBar.qml"));
    for (const QString item : {"capture.strip", "capture.page", "capture.bar"}) {
        EXPECT_EQ(registry.itemTitle(item), "");
        EXPECT_EQ(registry.itemGlyph(item), "");
    }
    const auto catalogues = registry.translationCatalogues();
    ASSERT_EQ(catalogues.size(), 2u);
    EXPECT_EQ(catalogues[0].directory, ":/i18n/capture");
    EXPECT_EQ(catalogues[0].prefix, "capture_");
    EXPECT_EQ(catalogues[1].directory, ":/i18n/recording");
    EXPECT_EQ(catalogues[1].prefix, "recording_");
    // Each module's rows were announced before its catalogue came.
    EXPECT_THAT(catalogueCounts, ElementsAre(0u, 0u, 0u, 0u, 1u));
    // Besides ordinary codes, the set includes the script-qualified "sr_Latn" and English.
    for (const char* code : {"de", "ru", "sr_Latn", "en"}) {
        EXPECT_TRUE(QFile::exists(QString(":/i18n/capture/capture_") + code + ".qm")) << code;
        EXPECT_TRUE(QFile::exists(QString(":/i18n/recording/recording_") + code + ".qm")) << code;
    }

    // The capture withdrawn takes its section and its three items, and leaves the recording's section.
    loader.withdraw("capture", registry);
    EXPECT_THAT(registry.settingsSections(), ElementsAre("recording"));
    // Each of the three slots loses the capture's only item and is left empty.
    for (const QString slot : {"footer", "primary", "bar-extras"}) EXPECT_THAT(registry.itemsIn(slot), IsEmpty());
    EXPECT_EQ(cataloguesOf(registry, "capture"), 0);
    EXPECT_EQ(cataloguesOf(registry, "recording"), 1);
    EXPECT_THAT(logged.lines, IsEmpty());
}

// Opens the built webui library directly, without the loader; RTLD_NOW resolves every symbol at
// open, so an unresolved one shows as a failure here.
TEST(ModuleEntry, TheEntryAnswersOneRecordAlwaysTheSame) {
    const fs::path file = kPlugins / "webui" / kelvane::shell::uiLibraryFileName("webui");
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    using Entry = const kelvane::shell::UiPluginEntry* (*)();
    // The entry function is found by the exported name kUiEntryPointName.
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kelvane::shell::kUiEntryPointName));
    ASSERT_NE(entry, nullptr);
    // The entry hands out a pointer to one record; calling it again must give the same address.
    const kelvane::shell::UiPluginEntry* first = entry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(entry(), first);
    EXPECT_EQ(entry(), first);
    EXPECT_EQ(first->contractVersion, 1u);
    // The library's build key must equal the program's key text; the build-key refusal case
    // changes exactly this text in a copy.
    EXPECT_STREQ(first->buildKey, kelvane::container::kInterfaceBuildKeyText);
    EXPECT_STREQ(first->pluginName, "webui");
    EXPECT_NE(first->contribute, nullptr);
    // Only the entry is exported.
    EXPECT_EQ(::dlsym(library, "qml_register_types_Kelvane_WebUi"), nullptr);
    // The module stays mapped (the loader never closes a module it brought in either).
}

// A copy of a built module, under another plugin's name, its bytes changed by `change`.
fs::path copyModule(const fs::path& root, const std::string& as,
                    const std::function<void(std::string&)>& change = {}) {
    // The source is always the built webui library; its name inside, read through its entry, stays
    // "webui" whatever `as` is.
    std::ifstream in(kPlugins / "webui" / kelvane::shell::uiLibraryFileName("webui"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The change is optional; an empty function leaves the bytes as built.
    if (change) change(bytes);
    const fs::path directory = root / as;
    fs::create_directories(directory);
    ::chmod(root.c_str(), 0755);
    ::chmod(directory.c_str(), 0755);
    const fs::path file = directory / kelvane::shell::uiLibraryFileName(as);
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before its mode is set.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(file.c_str(), 0755);
    return file;
}

// A copy registers its QML module again when it is opened, which Qt allows once per process: these cases open
// copies only, in a process of their own (the suite runs alone: ALONE_SUITES).
TEST(ModuleRefusals, AModuleStandingUnderAnotherPluginsNameContributesNothing) {
    TestFolder folder;
    const fs::path root = folder / "plugins";
    // The webui library placed under the name "impostor": the entry reports "webui", which does
    // not match the folder it stands in.
    copyModule(root, "impostor");
    UiRegistry registry;
    Logged logged;
    UiPluginLoader loader(logged.function());
    // The refusal brings in no slot item and no catalogue.
    EXPECT_EQ(loader.load(root, "impostor", registry).code, UiPluginLoader::kAnotherPlugins);
    EXPECT_THAT(registry.itemsIn("recordings.acts"), IsEmpty());
    EXPECT_TRUE(registry.translationCatalogues().empty());
}

TEST(ModuleRefusals, AModuleOfAnotherBuildUnderItsOwnNameGivesTheBuildKeyRefusal) {
    TestFolder folder;
    const fs::path root = folder / "plugins";
    copyModule(root, "webui", [](std::string& bytes) {
        // The program's own build key is searched for in the library bytes, and the test stops if
        // it is not found.
        const std::string key = kelvane::container::kInterfaceBuildKeyText;
        const auto at = bytes.find(key);
        ASSERT_NE(at, std::string::npos);
        std::string other = key;
        // Only the last character changes, between '9' and '8', so the text keeps its length and
        // every other byte keeps its offset.
        other.back() = other.back() == '9' ? '8' : '9';
        bytes.replace(at, key.size(), other);
    });
    UiRegistry registry;
    Logged logged;
    UiPluginLoader loader(logged.function());
    const auto outcome = loader.load(root, "webui", registry);
    // The outcome's reason is printed if the code differs.
    EXPECT_EQ(outcome.code, UiPluginLoader::kBuiltElsewhere) << outcome.reason;
    EXPECT_THAT(registry.itemsIn("recordings.acts"), IsEmpty());
}

TEST(ModuleRefusals, APluginWithoutAnInterfaceFileRunsWithoutOneAndNothingIsLogged) {
    TestFolder folder;
    // A plugin folder with no library file in it.
    fs::create_directories(folder / "plugins" / "recording");
    UiRegistry registry;
    Logged logged;
    UiPluginLoader loader(logged.function());
    // Such a plugin is neither brought in nor counted as a failure, and nothing is logged.
    const auto report = loader.loadAll(folder / "plugins", {"recording"}, registry);
    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_THAT(report.broughtIn, IsEmpty());
    EXPECT_THAT(logged.lines, IsEmpty());
    EXPECT_TRUE(registry.translationCatalogues().empty());
}

// Compiles a catalogue of one language with lrelease from the given messages (context, source, translation).
fs::path compileCatalogue(const fs::path& folder, const std::string& name,
                          const std::vector<std::array<std::string, 3>>& messages) {
    // One context per message, all in a catalogue marked "de"; the texts are inserted as given,
    // without XML escaping.
    std::string ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n";
    for (const auto& [context, source, translation] : messages)
        ts += "<context><name>" + context + "</name><message><source>" + source + "</source><translation>" +
              translation + "</translation></message></context>\n";
    ts += "</TS>\n";
    const fs::path source = folder / (name + ".ts");
    std::ofstream(source) << ts;
    const fs::path compiled = folder / (name + ".qm");
    // KELVANE_LRELEASE names the lrelease program; the paths are single-quoted for the shell, and
    // a nonzero exit fails the expectation while the path is still returned.
    const std::string command =
        std::string(KELVANE_LRELEASE) + " -silent '" + source.string() + "' -qm '" + compiled.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return compiled;
}

TEST(ModuleTitles, EveryTitleFollowsTheLanguageWithoutContributingAgain) {
    TestFolder folder;
    // The contexts must match the modules' own, "Diagnostics" and "Integration", or the translator
    // would not apply.
    const fs::path compiled = compileCatalogue(folder.path(), "titles",
                                               {{{"Diagnostics", "Diagnostics", "Diagnose"},
                                                 {"Diagnostics", "Counters", "Zähler"},
                                                 {"Integration", "Integration", "Anbindung"}}});
    UiRegistry registry;
    kelvane::plugins::diagnostics::contributeInterface(registry);
    kelvane::plugins::integration::contributeInterface(registry);
    // No translator is installed yet, so the source text is returned.
    EXPECT_EQ(registry.titleOf("diagnostics"), "Diagnostics");

    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(compiled.string())));
    QCoreApplication::installTranslator(&translator);
    // Titles are translated each time they are asked for, so installing a translator changes them
    // without contributing again.
    EXPECT_EQ(registry.titleOf("diagnostics"), "Diagnose");
    EXPECT_EQ(registry.windowTitle("diagnostics"), "Diagnose");
    EXPECT_EQ(registry.apiResourceTitle("metrics"), QString::fromUtf8("Zähler"));
    EXPECT_EQ(registry.titleOf("integration"), "Anbindung");
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator brings back the source text at once.
    EXPECT_EQ(registry.titleOf("integration"), "Integration");
}

TEST(ModuleTitles, TheTelephonesTitlesFollowItsCatalogue) {
    TestFolder folder;
    // The telephone's texts live in two contexts: "Telephone" for its sections and window,
    // "HistoryTab" for the history tab.
    const fs::path compiled = compileCatalogue(folder.path(), "telephone",
                                               {{{"Telephone", "Accounts", "Konten"},
                                                 {"Telephone", "Devices", "Geräte"},
                                                 {"Telephone", "Calls", "Anrufe"},
                                                 {"Telephone", "Contacts and calls", "Kontakte und Anrufe"},
                                                 {"HistoryTab", "History", "Verlauf"}}});
    UiRegistry registry;
    kelvane::plugins::kelvane::contributeInterface(registry);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(compiled.string())));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(registry.titleOf("accounts"), "Konten");
    EXPECT_EQ(registry.titleOf("audio"), QString::fromUtf8("Geräte"));
    EXPECT_EQ(registry.titleOf("calls"), "Anrufe");
    EXPECT_EQ(registry.windowTitle("people"), "Kontakte und Anrufe");
    EXPECT_EQ(registry.itemTitle("kelvane.history"), "Verlauf");
    QCoreApplication::removeTranslator(&translator);
    // With the translator removed, the item title is the source text again.
    EXPECT_EQ(registry.itemTitle("kelvane.history"), "History");
}

TEST(ModuleTitles, EnglishInstallsTheModulesPluralForms) {
    UiRegistry registry;
    kelvane::plugins::diagnostics::contributeInterface(registry);
    QObject parent;
    // Translates the diagnostics plural text with count as the number that picks the form.
    const auto dropped = [](int count) {
        return QCoreApplication::translate("DiagnosticsBody", "%n older message(s) dropped to keep this window small.",
                                           nullptr, count)
            .toStdString();
    };
    for (const QString wanted : {"en", "en_GB", "C"}) {
        SCOPED_TRACE(wanted.toStdString());
        // "en", "en_GB" and "C" each settle on "en", and the registry's catalogues give the
        // English plural forms, singular for 1 and plural for 3.
        EXPECT_EQ(kelvane::ui::installTranslators(&parent, registry, wanted), "en");
        EXPECT_EQ(dropped(1), "1 older message dropped to keep this window small.");
        EXPECT_EQ(dropped(3), "3 older messages dropped to keep this window small.");
    }
    // A call with no catalogues leaves the English forms unused: the source text comes back with
    // its "(s)".
    kelvane::ui::installTranslators(&parent, std::vector<kelvane::shell::TranslationCatalogue>{}, "en");
    EXPECT_EQ(dropped(3), "3 older message(s) dropped to keep this window small.");
}

// A missing resource yields a marker text, so an exact-content comparison fails with a readable
// value.
std::string resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(no such resource)";
    return file.readAll().toStdString();
}

TEST(ModuleResources, TheDirectoryFilesDocumentsAndCataloguesAreInTheResources) {
    // The loaded module registers its resources when it is opened.
    UiRegistry registry;
    Logged logged;
    UiPluginLoader loader(logged.function());
    // The loaded webui library registers its resources when it is opened, while the diagnostics,
    // integration and telephone resources are linked into this program.
    ASSERT_EQ(loader.load(kPlugins, "webui", registry).code, UiPluginLoader::kBroughtIn);

    // The full qmldir text is compared, the last line break and the blank line after it included.
    EXPECT_EQ(resource(":/qt/qml/Kelvane/Diagnostics/qmldir"),
              "module Kelvane.Diagnostics\n"
              "typeinfo kelvane_plugin_diagnostics_ui.qmltypes\n"
              "prefer :/qt/qml/Kelvane/Diagnostics/\n"
              "DiagnosticsBody 1.0 qml/DiagnosticsBody.qml\n"
              "SettingsDiagnostics 1.0 qml/SettingsDiagnostics.qml\n"
              "\n");
    EXPECT_EQ(resource(":/qt/qml/Kelvane/Integration/qmldir"),
              "module Kelvane.Integration\n"
              "typeinfo kelvane_plugin_integration_ui.qmltypes\n"
              "prefer :/qt/qml/Kelvane/Integration/\n"
              "SettingsIntegration 1.0 qml/SettingsIntegration.qml\n"
              "\n");
    EXPECT_EQ(resource(":/qt/qml/Kelvane/WebUi/qmldir"),
              "module Kelvane.WebUi\n"
              "typeinfo kelvane_plugin_webui_ui.qmltypes\n"
              "prefer :/qt/qml/Kelvane/WebUi/\n"
              "OpenInBrowserAct 1.0 qml/OpenInBrowserAct.qml\n"
              "\n");
    EXPECT_EQ(resource(":/qt/qml/Kelvane/Telephone/qmldir"),
              "module Kelvane.Telephone\n"
              "typeinfo kelvane_plugin_kelvane_ui.qmltypes\n"
              "prefer :/qt/qml/Kelvane/Telephone/\n"
              "SettingsAccounts 1.0 qml/SettingsAccounts.qml\n"
              "SettingsAudio 1.0 qml/SettingsAudio.qml\n"
              "SettingsCalls 1.0 qml/SettingsCalls.qml\n"
              "HistoryTab 1.0 qml/HistoryTab.qml\n"
              "Dialler 1.0 qml/Dialler.qml\n"
              "BarPage 1.0 qml/BarPage.qml\n"
              "HistoryAct 1.0 qml/HistoryAct.qml\n"
              "singleton CallInk 1.0 qml/CallInk.qml\n"
              "singleton CallGlyph 1.0 qml/CallGlyph.qml\n"
              "\n");
    // Each module's qml subfolder carries a qmldir holding only a prefer line that points back to
    // the module root.
    for (const QString name : {"Diagnostics", "Integration", "WebUi", "Telephone"})
        EXPECT_EQ(resource(":/qt/qml/Kelvane/" + name + "/qml/qmldir"),
                  "prefer :/qt/qml/Kelvane/" + name.toStdString() + "/\n");
    for (const QString document : {"Diagnostics/qml/DiagnosticsBody.qml", "Diagnostics/qml/SettingsDiagnostics.qml",
                                   "Integration/qml/SettingsIntegration.qml", "WebUi/qml/OpenInBrowserAct.qml",
                                   "Telephone/qml/Dialler.qml", "Telephone/qml/CallInk.qml",
                                   "Telephone/qml/SettingsAccounts.qml", "Telephone/qml/SettingsAudio.qml",
                                   "Telephone/qml/SettingsCalls.qml", "Telephone/qml/HistoryTab.qml",
                                   "Telephone/qml/HistoryAct.qml",
                                   "Telephone/qml/CallGlyph.qml"})
        EXPECT_TRUE(QFile::exists(":/qt/qml/Kelvane/" + document)) << document.toStdString();

    // Every listed language, and English as well, for each of the three modules.
    for (const QString plugin : {"diagnostics", "integration", "webui"}) {
        for (const std::string& code : kLanguages)
            EXPECT_TRUE(QFile::exists(":/i18n/" + plugin + "/" + plugin + "_" + QString::fromStdString(code) + ".qm"))
                << plugin.toStdString() << " " << code;
        EXPECT_TRUE(QFile::exists(":/i18n/" + plugin + "/" + plugin + "_en.qm")) << plugin.toStdString();
    }
    // The telephone's catalogues go by the telephone's name.
    for (const std::string& code : kLanguages)
        EXPECT_TRUE(QFile::exists(":/i18n/telephone/telephone_" + QString::fromStdString(code) + ".qm")) << code;
    EXPECT_TRUE(QFile::exists(":/i18n/telephone/telephone_en.qm"));
}

TEST(ModuleResources, TheReadingsModulesContributeTheirSectionsAndTheirTwoReadables) {
    UiRegistry registry;
    // The "processing" group is added at order 20 before any module is loaded.
    registry.addSectionGroup("processing", 20);
    Logged logged;
    UiPluginLoader loader(logged.function());
    const auto report = loader.loadAll(kPlugins, {"taxonomy", "processing", "transcription"}, registry);
    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_THAT(logged.lines, IsEmpty());

    // In their orders, whichever was brought in first; the readables carry no title and no picture.
    EXPECT_THAT(registry.settingsSections(), ElementsAre("transcription", "processing", "dictionaries"));
    EXPECT_EQ(registry.titleOf("transcription"), "Transcription");
    EXPECT_EQ(registry.titleOf("processing"), "Processing");
    EXPECT_EQ(registry.titleOf("dictionaries"), "Dictionaries");
    EXPECT_EQ(registry.ownerOf("dictionaries"), "taxonomy");
    // The transcription's readable sorts before the processing's in the slot.
    EXPECT_THAT(registry.itemsIn("recordings.reading"), ElementsAre("transcription.readings", "processing.answers"));
    EXPECT_EQ(registry.componentOfItem("transcription.readings"),
              QUrl("qrc:/qt/qml/Kelvane/Transcription/qml/ReadingPanel.qml"));
    EXPECT_EQ(registry.componentOfItem("processing.answers"), QUrl("qrc:/qt/qml/Kelvane/Processing/qml/AnswerPanel.qml"));
    EXPECT_EQ(registry.componentOf("dictionaries"),
              QUrl("qrc:/qt/qml/Kelvane/Taxonomy/qml/SettingsDictionaries.qml"));
    for (const QString item : {"transcription.readings", "processing.answers"}) {
        EXPECT_EQ(registry.itemTitle(item), "");
        EXPECT_EQ(registry.itemGlyph(item), "");
    }

    EXPECT_EQ(resource(":/qt/qml/Kelvane/Transcription/qmldir"),
              "module Kelvane.Transcription\n"
              "typeinfo kelvane_plugin_transcription_ui.qmltypes\n"
              "prefer :/qt/qml/Kelvane/Transcription/\n"
              "ReadingPanel 1.0 qml/ReadingPanel.qml\n"
              "SettingsTranscription 1.0 qml/SettingsTranscription.qml\n"
              "\n");
    // As for the linked modules, each loaded module's qml subfolder has a qmldir that only points
    // back to the module root.
    for (const QString name : {"Transcription", "Processing", "Taxonomy"})
        EXPECT_EQ(resource(":/qt/qml/Kelvane/" + name + "/qml/qmldir"),
                  "prefer :/qt/qml/Kelvane/" + name.toStdString() + "/\n");
    for (const QString plugin : {"transcription", "processing", "taxonomy"}) {
        // Each of the three modules contributes one catalogue of its own.
        EXPECT_EQ(cataloguesOf(registry, plugin), 1) << plugin.toStdString();
        for (const std::string& code : kLanguages)
            EXPECT_TRUE(QFile::exists(":/i18n/" + plugin + "/" + plugin + "_" + QString::fromStdString(code) + ".qm"))
                << plugin.toStdString() << " " << code;
    }
}

}  // namespace
