/*
 * Registers the built-in application's settings section groups, settings pages, API resources and
 * outbound events with the UI registry, all under the owner "application". Titles are marked with
 * QT_TRANSLATE_NOOP in the "Settings" context and given to the registry as functions through
 * settingsTitle. Each sections entry names one of the groups registered here, by its id. The
 * outbound event names are the same three that MainServices declares on the integration events
 * service.
 */
#include "kelvane/app/startup/monolith_contributions.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace kelvane::ui {

namespace {

const QString kOwner = QStringLiteral("application");

// Read in the interface language when asked, never when added.
shell::TitleFunction settingsTitle(const char* source) {
    // The pointer is kept, not the text; each source is a string literal in a static table, so it
    // lives for the whole run.
    return [source] { return QCoreApplication::translate("Settings", source); };
}

// One row shape serves both API resources and outbound events: an ASCII name, a sort order and a
// title to translate.
struct Named {
    const char* name;
    std::int32_t order;
    const char* title;
};

}  // namespace

void registerMonolithSectionGroups(shell::UiRegistry& registry) {
    // The orders leave gaps, with overview at 5 and then steps of 10.
    registry.addSectionGroup(QStringLiteral("overview"), 5);
    registry.addSectionGroup(QStringLiteral("telephone"), 10);
    registry.addSectionGroup(QStringLiteral("processing"), 20);
    registry.addSectionGroup(QStringLiteral("application"), 30);
    registry.addSectionGroup(QStringLiteral("other"), 40);
}

void registerMonolithSections(shell::UiRegistry& registry) {
    struct Section {
        const char* id;
        const char* group;
        std::int32_t order;
        const char* title;
        const char* file;
    };
    // Each page's URL is kSettingsPageBase followed by its file, for example the base and then
    // "About.qml".
    static const Section sections[] = {
        {"dashboard", "overview", 10, QT_TRANSLATE_NOOP("Settings", "Overview"), "Dashboard.qml"},
        {"appearance", "application", 10, QT_TRANSLATE_NOOP("Settings", "Appearance"), "Appearance.qml"},
        {"startup", "application", 20, QT_TRANSLATE_NOOP("Settings", "Startup"), "Startup.qml"},
        {"shortcuts", "application", 30, QT_TRANSLATE_NOOP("Settings", "Shortcuts"), "Shortcuts.qml"},
        {"plugins", "other", 10, QT_TRANSLATE_NOOP("Settings", "Modules"), "Plugins.qml"},
        {"about", "other", 20, QT_TRANSLATE_NOOP("Settings", "About"), "About.qml"},
    };
    for (const Section& section : sections)
        registry.addSettingsSection(QString::fromLatin1(section.id), QString::fromLatin1(section.group), section.order,
                                    kOwner, settingsTitle(section.title),
                                    QUrl(QString::fromLatin1(kSettingsPageBase) + QString::fromLatin1(section.file)));
}

void registerMonolithApiResources(shell::UiRegistry& registry) {
    static const Named resources[] = {
        {"contacts", 10, QT_TRANSLATE_NOOP("Settings", "Contacts")},
        {"history", 20, QT_TRANSLATE_NOOP("Settings", "Call history")},
        {"calls", 30, QT_TRANSLATE_NOOP("Settings", "Calls, and control of them")},
        {"accounts", 40, QT_TRANSLATE_NOOP("Settings", "Accounts")},
        {"settings", 50, QT_TRANSLATE_NOOP("Settings", "Settings")},
    };
    for (const Named& resource : resources)
        registry.addApiResource(QString::fromLatin1(resource.name), resource.order, kOwner,
                                settingsTitle(resource.title));
}

void registerMonolithOutboundEvents(shell::UiRegistry& registry) {
    // These event names match what MainServices declares, so the two lists have to change
    // together.
    static const Named events[] = {
        {"call-started", 10, QT_TRANSLATE_NOOP("Settings", "A new call")},
        {"call-ended", 20, QT_TRANSLATE_NOOP("Settings", "A call ending")},
        {"call-state-changed", 30, QT_TRANSLATE_NOOP("Settings", "A call changing state")},
    };
    for (const Named& event : events)
        registry.addOutboundEvent(QString::fromLatin1(event.name), event.order, kOwner, settingsTitle(event.title));
}

}  // namespace kelvane::ui
