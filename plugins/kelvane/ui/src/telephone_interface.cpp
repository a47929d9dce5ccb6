/*
 * Registers the telephone's part of the interface with the shell's registry, all under the owner
 * "kelvane": three settings sections of the group "telephone", the dialler and bar items, a
 * "people" window, its history tab, a toolbar action, and the module's translations. Each document
 * is a file of the Telephone module named through shell::moduleDocument. Each title pairs a
 * translation context with a text marked by QT_TRANSLATE_NOOP, so the two must stay in step. The
 * registration pointer below keeps the module's types linked in.
 */
#include "kelvane/plugins/kelvane/telephone_interface.h"

#include "kelvane/ui/shell/module_contributions.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Telephone();

namespace kelvane::plugins::kelvane {

namespace {

constexpr char kModule[] = "Telephone";
// gnu::used keeps this unreferenced pointer emitted, and it takes the registration function's
// address, so the linker cannot drop that function from the archive.
[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Telephone;

constexpr char kTelephone[] = "Telephone";
// The history tab's title shares the tab's own translation of its name.
constexpr char kHistoryTab[] = "HistoryTab";
// QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged; its context
// "Telephone" must match kTelephone, passed beside it to translatedTitle.
const char* const kAccountsTitle = QT_TRANSLATE_NOOP("Telephone", "Accounts");
const char* const kDevicesTitle = QT_TRANSLATE_NOOP("Telephone", "Devices");
const char* const kCallsTitle = QT_TRANSLATE_NOOP("Telephone", "Calls");
const char* const kPeopleTitle = QT_TRANSLATE_NOOP("Telephone", "Contacts and calls");
const char* const kHistoryTitle = QT_TRANSLATE_NOOP("HistoryTab", "History");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("kelvane");
    // The three sections share the group "telephone" and differ in the number passed after it: 10,
    // 20 and 30.
    registry.addSettingsSection("accounts", "telephone", 10, owner, shell::translatedTitle(kTelephone, kAccountsTitle),
                                shell::moduleDocument(kModule, "SettingsAccounts.qml"));
    registry.addSettingsSection("audio", "telephone", 20, owner, shell::translatedTitle(kTelephone, kDevicesTitle),
                                shell::moduleDocument(kModule, "SettingsAudio.qml"));
    registry.addSettingsSection("calls", "telephone", 30, owner, shell::translatedTitle(kTelephone, kCallsTitle),
                                shell::moduleDocument(kModule, "SettingsCalls.qml"));
    // Empty title and empty key: only the history tab below passes both.
    registry.addSlotItem("primary", "kelvane.dialler", 10, owner,
                         shell::moduleDocument(kModule, "Dialler.qml"), {}, QString());
    registry.addSlotItem("bar", "kelvane.bar", 10, owner, shell::moduleDocument(kModule, "BarPage.qml"), {}, QString());
    // No component: the window's body is the tab strip of "people.tabs", which the main window builds.
    registry.addWindow("people", 20, owner, shell::translatedTitle(kTelephone, kPeopleTitle), QUrl(), QString());
    // The tab goes into "people.tabs", the slot that forms the body of the "people" window, with
    // the key "history".
    registry.addSlotItem("people.tabs", "kelvane.history", 20, owner, shell::moduleDocument(kModule, "HistoryTab.qml"),
                         shell::translatedTitle(kHistoryTab, kHistoryTitle), QStringLiteral("history"));
    registry.addSlotItem("toolbar", "kelvane.history.act", 20, owner,
                         shell::moduleDocument(kModule, "HistoryAct.qml"), {}, QString());
    // The telephone's translations are added for the same owner, from ":/i18n/telephone" with the
    // prefix "telephone_".
    registry.addTranslations(owner, ":/i18n/telephone", "telephone_");
}

}  // namespace kelvane::plugins::kelvane
