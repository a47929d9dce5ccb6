/*
 * Registers the diagnostics module with the shell's registry, all under the owner "diagnostics": a
 * settings section, an API resource named "metrics" and a window, followed by the module's
 * translations. The titles are only marked with QT_TRANSLATE_NOOP here and are translated later
 * through translatedTitle in the "Diagnostics" context. The two QML documents are resolved through
 * moduleDocument for the same module.
 */
#include "kelvane/plugins/diagnostics/diagnostics_interface.h"

#include "kelvane/ui/shell/module_contributions.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Diagnostics();

namespace kelvane::plugins::diagnostics {

namespace {

constexpr char kModule[] = "Diagnostics";
// The function is never called here; the used attribute keeps this constant emitted, so its
// reference to the registration function is kept.
[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Diagnostics;

constexpr char kOwner[] = "diagnostics";
const char* const kDiagnosticsTitle = QT_TRANSLATE_NOOP("Diagnostics", "Diagnostics");
const char* const kCountersTitle = QT_TRANSLATE_NOOP("Diagnostics", "Counters");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    // One owner string is shared by every contribution, so all of them are registered under
    // "diagnostics".
    const QString owner = QString::fromLatin1(kOwner);
    registry.addSettingsSection("diagnostics", "application", 50, owner,
                                shell::translatedTitle(kModule, kDiagnosticsTitle),
                                shell::moduleDocument(kModule, "SettingsDiagnostics.qml"));
    registry.addApiResource("metrics", 60, owner, shell::translatedTitle(kModule, kCountersTitle));
    registry.addWindow("diagnostics", 90, owner, shell::translatedTitle(kModule, kDiagnosticsTitle),
                       shell::moduleDocument(kModule, "DiagnosticsBody.qml"), "pulse");
    registry.addTranslations(owner, ":/i18n/diagnostics", "diagnostics_");
}

}  // namespace kelvane::plugins::diagnostics
