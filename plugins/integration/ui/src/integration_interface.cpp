/*
 * Adds the integration module to the shell registry: one settings section in the "application"
 * group at order 40, owned by "integration", with a title translated when asked and
 * SettingsIntegration.qml from this module as its document, then the module's catalogue, once the
 * section is in.
 */
#include "kelvane/plugins/integration/integration_interface.h"

#include "kelvane/ui/shell/module_contributions.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Integration();

namespace kelvane::plugins::integration {

namespace {

constexpr char kModule[] = "Integration";
// Taking the registration function's address in a variable kept by gnu::used makes the linker pull
// that function in from the archive.
[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Integration;

const char* const kIntegrationTitle = QT_TRANSLATE_NOOP("Integration", "Integration");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("integration");
    registry.addSettingsSection(
        "integration", "application", 40, owner,
        shell::translatedTitle("Integration", kIntegrationTitle),
        shell::moduleDocument(kModule, "SettingsIntegration.qml"));
    registry.addTranslations(owner, ":/i18n/integration", "integration_");
}

}  // namespace kelvane::plugins::integration
