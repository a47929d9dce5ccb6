// The recordings library's interface module, loaded beside the plugin: the module Kelvane.MediaStorage.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::mediastorage {

namespace {

constexpr char kModule[] = "MediaStorage";
const char* const kRecordingsTitle = QT_TRANSLATE_NOOP("MediaStorage", "Recordings");

}  // namespace

// The recordings window, the toolbar act that opens it, then the module's catalogue, all owned by
// "mediastorage". The window's title is translated each time it is read, so it follows the interface language.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("mediastorage");
    registry.addWindow("recordings", 10, owner,
                       shell::translatedTitle("MediaStorage", kRecordingsTitle),
                       shell::moduleDocument(kModule, "RecordingsBody.qml"), QStringLiteral("library"));
    registry.addSlotItem("toolbar", "mediastorage.recordings", 30, owner,
                         shell::moduleDocument(kModule, "RecordingsAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/mediastorage", "mediastorage_");
}

}  // namespace kelvane::plugins::mediastorage

KELVANE_UI_PLUGIN_ENTRY("mediastorage", ::kelvane::plugins::mediastorage::contributeInterface)
