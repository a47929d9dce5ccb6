// The busy-lamp keys' interface module, loaded beside the plugin: the module Kelvane.Blf.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::blf {

namespace {

constexpr char kModule[] = "Blf";
const char* const kButtonsTitle = QT_TRANSLATE_NOOP("Blf", "Buttons");

}  // namespace

// The settings page of the keys among the telephone's, the key panel in the phone's side slot, then the
// module's catalogue, all owned by "blf". Neither id carries the owner's prefix: other windows name them so.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("blf");
    // Translated each time it is read, so it follows the interface language.
    registry.addSettingsSection("buttons", "telephone", 40, owner,
                                shell::translatedTitle("Blf", kButtonsTitle),
                                shell::moduleDocument(kModule, "SettingsButtons.qml"));
    registry.addSlotItem("side", "keys", 10, owner, shell::moduleDocument(kModule, "KeyPanel.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/blf", "blf_");
}

}  // namespace kelvane::plugins::blf

KELVANE_UI_PLUGIN_ENTRY("blf", ::kelvane::plugins::blf::contributeInterface)
