#include "kelvane/plugins/kelvane/telephone_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Telephone();

namespace kelvane::plugins::kelvane {

namespace {

[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Telephone;

const QString kBase = QStringLiteral("qrc:/qt/qml/Kelvane/Telephone/qml/");
constexpr char kTelephone[] = "Telephone";
// The history tab's title shares the tab's own translation of its name.
constexpr char kHistoryTab[] = "HistoryTab";
const char* const kAccountsTitle = QT_TRANSLATE_NOOP("Telephone", "Accounts");
const char* const kDevicesTitle = QT_TRANSLATE_NOOP("Telephone", "Devices");
const char* const kCallsTitle = QT_TRANSLATE_NOOP("Telephone", "Calls");
const char* const kPeopleTitle = QT_TRANSLATE_NOOP("Telephone", "Contacts and calls");
const char* const kHistoryTitle = QT_TRANSLATE_NOOP("HistoryTab", "History");

// Translated each time it is read, so it follows the interface language.
shell::TitleFunction title(const char* context, const char* text) {
    return [context, text] { return QCoreApplication::translate(context, text); };
}

QUrl component(const char* file) {
    return QUrl(kBase + QString::fromLatin1(file));
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("kelvane");
    registry.addSettingsSection("accounts", "telephone", 10, owner, title(kTelephone, kAccountsTitle),
                                component("SettingsAccounts.qml"));
    registry.addSettingsSection("audio", "telephone", 20, owner, title(kTelephone, kDevicesTitle),
                                component("SettingsAudio.qml"));
    registry.addSettingsSection("calls", "telephone", 30, owner, title(kTelephone, kCallsTitle),
                                component("SettingsCalls.qml"));
    registry.addSlotItem("primary", "kelvane.dialler", 10, owner, component("Dialler.qml"), {}, QString());
    registry.addSlotItem("bar", "kelvane.bar", 10, owner, component("BarPage.qml"), {}, QString());
    // No component: the window's body is the tab strip of "people.tabs", which the main window builds.
    registry.addWindow("people", 20, owner, title(kTelephone, kPeopleTitle), QUrl(), QString());
    registry.addSlotItem("people.tabs", "kelvane.history", 20, owner, component("HistoryTab.qml"),
                         title(kHistoryTab, kHistoryTitle), QStringLiteral("history"));
    registry.addSlotItem("toolbar", "kelvane.history.act", 20, owner, component("HistoryAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/telephone", "telephone_");
}

}  // namespace kelvane::plugins::kelvane
