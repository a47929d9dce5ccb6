// The dictionaries' interface module, loaded beside the plugin: the module Kelvane.Taxonomy.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::taxonomy {

namespace {

constexpr char kModule[] = "Taxonomy";
const char* const kTitle = QT_TRANSLATE_NOOP("Taxonomy", "Dictionaries");

}  // namespace

// The dictionaries' section, then the module's catalogue, owned by "taxonomy". The section's id carries no
// owner before it.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("taxonomy");
    registry.addSettingsSection("dictionaries", "processing", 30, owner,
                                shell::translatedTitle("Taxonomy", kTitle),
                                shell::moduleDocument(kModule, "SettingsDictionaries.qml"));
    registry.addTranslations(owner, ":/i18n/taxonomy", "taxonomy_");
}

}  // namespace kelvane::plugins::taxonomy

KELVANE_UI_PLUGIN_ENTRY("taxonomy", ::kelvane::plugins::taxonomy::contributeInterface)
