// The transcription plugin's interface module, loaded beside the plugin: the module Kelvane.Transcription.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::transcription {

namespace {

constexpr char kModule[] = "Transcription";
const char* const kTitle = QT_TRANSLATE_NOOP("Transcription", "Transcription");

}  // namespace

// The recognisers' section, the transcripts under a recording, then the module's catalogue, owned by
// "transcription". The panel carries no title and no picture of its own.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("transcription");
    registry.addSettingsSection("transcription", "processing", 10, owner,
                                shell::translatedTitle("Transcription", kTitle),
                                shell::moduleDocument(kModule, "SettingsTranscription.qml"));
    registry.addSlotItem("recordings.reading", "transcription.readings", 10, owner,
                         shell::moduleDocument(kModule, "ReadingPanel.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/transcription", "transcription_");
}

}  // namespace kelvane::plugins::transcription

KELVANE_UI_PLUGIN_ENTRY("transcription", ::kelvane::plugins::transcription::contributeInterface)
