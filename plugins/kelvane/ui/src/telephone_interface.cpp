#include "kelvane/plugins/kelvane/telephone_interface.h"

#include <QString>
#include <QUrl>

// The module's type registration, kept in every program that links this archive.
void qml_register_types_Kelvane_Telephone();

namespace kelvane::plugins::kelvane {

namespace {

[[gnu::used]] void (*const kRegistration)() = &qml_register_types_Kelvane_Telephone;

const QString kBase = QStringLiteral("qrc:/qt/qml/Kelvane/Telephone/qml/");

}  // namespace

void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("kelvane");
    registry.addSlotItem("bar", "kelvane.bar", 10, owner, QUrl(kBase + "BarPage.qml"), {}, QString());
    registry.addSlotItem("primary", "kelvane.dialler", 10, owner, QUrl(kBase + "Dialler.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/telephone", "telephone_");
}

}  // namespace kelvane::plugins::kelvane
