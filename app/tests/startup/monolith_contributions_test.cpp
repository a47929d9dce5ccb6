/*
 * Checks what the application itself puts into the shell's UI registry: settings sections with
 * their groups, components and titles, API resources and outbound events. Every test starts from a
 * registry filled by the four register calls in SetUp. The tests cover the contents and their
 * order, removal by owner, where sections added by modules fall among the application's own, and
 * titles. Titles are worked out each time they are read, so after bumpRevision() they follow an
 * installed translator without any section being added again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "kelvane/app/startup/monolith_contributions.h"
#include "test_folder.h"
#include "catalogue.h"

namespace {

using kelvane::shell::UiRegistry;

class ProgramContributions : public ::testing::Test {
protected:
    void SetUp() override {
        kelvane::ui::registerMonolithSectionGroups(registry);
        kelvane::ui::registerMonolithSections(registry);
        kelvane::ui::registerMonolithApiResources(registry);
        kelvane::ui::registerMonolithOutboundEvents(registry);
    }

    UiRegistry registry;
};

TEST_F(ProgramContributions, SixSectionsFiveResourcesAndThreeEventsOwnedByTheApplication) {
    // This is the order in which sections are listed, across all groups.
    EXPECT_EQ(registry.settingsSections(),
              (QStringList{"dashboard", "appearance", "startup", "shortcuts", "plugins", "about"}));
    const std::map<QString, std::pair<QString, QString>> sections = {
        {"dashboard", {"overview", "SettingsDashboard.qml"}}, {"appearance", {"application", "SettingsAppearance.qml"}},
        {"startup", {"application", "SettingsStartup.qml"}},  {"shortcuts", {"application", "SettingsShortcuts.qml"}},
        {"plugins", {"other", "SettingsPlugins.qml"}},        {"about", {"other", "SettingsAbout.qml"}},
    };
    for (const auto& [id, place] : sections) {
        EXPECT_EQ(registry.groupOf(id), place.first) << id.toStdString();
        // Every application component sits under the one qrc prefix, so only the file name
        // differs.
        EXPECT_EQ(registry.componentOf(id).toString(), "qrc:/qt/qml/Kelvane/qml/" + place.second) << id.toStdString();
        EXPECT_EQ(registry.ownerOf(id), "application") << id.toStdString();
    }
    // The title is set apart from the id, which is why the plugins section reads Modules.
    EXPECT_EQ(registry.titleOf("plugins"), "Modules");
    EXPECT_EQ(registry.apiResources(), (QStringList{"contacts", "history", "calls", "accounts", "settings"}));
    EXPECT_EQ(registry.apiResourceTitle("calls"), "Calls, and control of them");
    EXPECT_EQ(registry.outboundEvents(), (QStringList{"call-started", "call-ended", "call-state-changed"}));
    EXPECT_EQ(registry.outboundEventTitle("call-state-changed"), "A call changing state");

    // Forgetting the application takes it all back.
    registry.forget("application");
    EXPECT_TRUE(registry.settingsSections().isEmpty());
    EXPECT_TRUE(registry.apiResources().isEmpty());
    EXPECT_TRUE(registry.outboundEvents().isEmpty());
}

TEST_F(ProgramContributions, ModuleSectionsFallIntoTheDeclaredGroups) {
    const auto title = [] { return QStringLiteral("x"); };
    // The arguments are the id, group, rank, owner, a title callable and the component.
    registry.addSettingsSection("theme", "application", 15, "looks", title, QUrl("qrc:/looks/Theme.qml"));
    registry.addSettingsSection("lines", "telephone", 10, "kelvane", title, QUrl("qrc:/kelvane/Lines.qml"));
    registry.addSettingsSection("pipeline", "processing", 10, "processing", title, QUrl("qrc:/p/Pipeline.qml"));
    registry.addSettingsSection("extras", "other", 15, "extras", title, QUrl("qrc:/e/Extras.qml"));
    // Traced from this list, the groups run overview, telephone, processing, application, other. A
    // rank of 15 puts theme after appearance and before startup, and it puts extras after plugins
    // and before about.
    EXPECT_EQ(registry.settingsSections(), (QStringList{"dashboard", "lines", "pipeline", "appearance", "theme",
                                                        "startup", "shortcuts", "plugins", "extras", "about"}));
}

TEST_F(ProgramContributions, TitlesFollowTheLanguageWithoutBeingAddedAgain) {
    TestFolder folder;
    const auto qm = folder.path() / "settings_de.qm";
    const std::map<std::string, std::string> german = {
        {"Overview", "Übersicht"}, {"Appearance", "Aussehen"}, {"Startup", "Start"}, {"Shortcuts", "Tastenkürzel"},
        {"Modules", "Module"}, {"About", "Über"}, {"Contacts", "Kontakte"}, {"Call history", "Anrufliste"},
        {"Calls, and control of them", "Anrufe und ihre Steuerung"}, {"Accounts", "Konten"},
        {"Settings", "Einstellungen"}, {"A new call", "Ein neuer Anruf"}, {"A call ending", "Ein Anruf endet"},
        {"A call changing state", "Ein Anruf ändert sich"}};
    // A minimal translation source with one Settings context, which is where the registry's titles
    // are looked up; compileCatalogue turns it into the binary catalogue that the translator
    // loads.
    std::string contexts = "<context><name>Settings</name>";
    for (const auto& [source, translation] : german)
        contexts += "<message><source>" + std::string(source) + "</source><translation>" + std::string(translation) +
                    "</translation></message>";
    ASSERT_TRUE(compileCatalogue(qm, contexts + "</context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    QSignalSpy sections(&registry, &UiRegistry::settingsSectionsChanged);

    QCoreApplication::installTranslator(&translator);
    // Makes readers fetch the titles again without changing the sections; the spy shows that no
    // settingsSectionsChanged signal is sent for it.
    registry.bumpRevision();
    std::map<std::string, std::string> read;
    // The titles from all three lists go into one map, keyed by section id or by name.
    for (const QString& id : registry.settingsSections()) read[id.toStdString()] = registry.titleOf(id).toStdString();
    for (const QString& name : registry.apiResources())
        read[name.toStdString()] = registry.apiResourceTitle(name).toStdString();
    for (const QString& name : registry.outboundEvents())
        read[name.toStdString()] = registry.outboundEventTitle(name).toStdString();
    // Removed straight after reading, so the last check sees the source language again.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(read, (std::map<std::string, std::string>{
                        {"dashboard", "Übersicht"}, {"appearance", "Aussehen"}, {"startup", "Start"},
                        {"shortcuts", "Tastenkürzel"}, {"plugins", "Module"}, {"about", "Über"},
                        {"contacts", "Kontakte"}, {"history", "Anrufliste"}, {"calls", "Anrufe und ihre Steuerung"},
                        {"accounts", "Konten"}, {"settings", "Einstellungen"}, {"call-started", "Ein neuer Anruf"},
                        {"call-ended", "Ein Anruf endet"}, {"call-state-changed", "Ein Anruf ändert sich"}}));
    // No section was added or removed to make the titles change.
    EXPECT_EQ(sections.count(), 0);
    // Back in the source language once the catalogue is gone.
    EXPECT_EQ(registry.titleOf("about"), "About");
}

}  // namespace
