#include "kelvane/plugins/diagnostics/diagnostics_interface.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Diagnostics();

namespace kelvane::plugins::diagnostics {

namespace {

[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Diagnostics;

constexpr char kOwner[] = "diagnostics";
constexpr char kBase[] = "qrc:/qt/qml/Kelvane/Diagnostics/qml/";
constexpr char kContext[] = "Diagnostics";
const char* const kDiagnosticsTitle = QT_TRANSLATE_NOOP("Diagnostics", "Diagnostics");
const char* const kCountersTitle = QT_TRANSLATE_NOOP("Diagnostics", "Counters");

// Translated each time it is read, so it follows the interface language.
shell::TitleFunction title(const char* text) {
    return [text] { return QCoreApplication::translate(kContext, text); };
}

QUrl component(const char* file) {
    return QUrl(QString::fromLatin1(kBase) + QString::fromLatin1(file));
}

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QString::fromLatin1(kOwner);
    registry.addSettingsSection("diagnostics", "application", 50, owner, title(kDiagnosticsTitle),
                                component("SettingsDiagnostics.qml"));
    registry.addApiResource("metrics", 60, owner, title(kCountersTitle));
    registry.addWindow("diagnostics", 90, owner, title(kDiagnosticsTitle), component("DiagnosticsBody.qml"),
                       "pulse");
    registry.addTranslations(owner, ":/i18n/diagnostics", "diagnostics_");
}

}  // namespace kelvane::plugins::diagnostics
