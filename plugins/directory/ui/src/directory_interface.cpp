// The address book's interface module, loaded beside the plugin: the module Kelvane.Directory.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::directory {

namespace {

constexpr char kModule[] = "Directory";
constexpr char kDirectory[] = "Directory";
// The tab's title shares the tab's own translation of its name.
constexpr char kContactsTab[] = "ContactsTab";
const char* const kPeopleTitle = QT_TRANSLATE_NOOP("Directory", "Contacts and calls");
const char* const kContactsTitle = QT_TRANSLATE_NOOP("ContactsTab", "Contacts");

}  // namespace

// The people window (a container of tabs, no component of its own), the contacts tab in it, the act at the
// phone's foot, then the module's catalogue, all owned by "directory". The telephone puts its history in the
// same window, so the window stands while either runs.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("directory");
    registry.addWindow("people", 20, owner, shell::translatedTitle(kDirectory, kPeopleTitle), QUrl(), QString());
    registry.addSlotItem(
        "people.tabs", "directory.contacts", 10, owner, shell::moduleDocument(kModule, "ContactsTab.qml"),
        shell::translatedTitle(kContactsTab, kContactsTitle), QStringLiteral("book-contacts"));
    registry.addSlotItem("toolbar", "directory.contacts.act", 10, owner,
                         shell::moduleDocument(kModule, "ContactsAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/directory", "directory_");
}

}  // namespace kelvane::plugins::directory

KELVANE_UI_PLUGIN_ENTRY("directory", ::kelvane::plugins::directory::contributeInterface)
