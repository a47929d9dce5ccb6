// The recordings library's interface module, loaded beside the plugin: the module Kelvane.MediaStorage.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"

namespace kelvane::plugins::mediastorage {

namespace {

const char* const kRecordingsTitle = QT_TRANSLATE_NOOP("MediaStorage", "Recordings");

}  // namespace

// The recordings window, the toolbar act that opens it, then the module's catalogue, all owned by
// "mediastorage". The window's title is translated each time it is read, so it follows the interface language.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("mediastorage");
    const QString base = QStringLiteral("qrc:/qt/qml/Kelvane/MediaStorage/qml/");
    registry.addWindow("recordings", 10, owner,
                       [] { return QCoreApplication::translate("MediaStorage", kRecordingsTitle); },
                       QUrl(base + QStringLiteral("RecordingsBody.qml")), QStringLiteral("library"));
    registry.addSlotItem("toolbar", "mediastorage.recordings", 30, owner,
                         QUrl(base + QStringLiteral("RecordingsAct.qml")), {}, QString());
    registry.addTranslations(owner, ":/i18n/mediastorage", "mediastorage_");
}

}  // namespace kelvane::plugins::mediastorage

KELVANE_UI_PLUGIN_ENTRY("mediastorage", ::kelvane::plugins::mediastorage::contributeInterface)
