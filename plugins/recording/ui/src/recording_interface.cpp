// The recording plugin's interface module, loaded beside the plugin: the module Kelvane.Recording.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::recording {

namespace {

constexpr char kModule[] = "Recording";
const char* const kRecordingTitle = QT_TRANSLATE_NOOP("Recording", "Recording");

}  // namespace

// The recording settings section, then the module's catalogue, both owned by "recording".
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("recording");
    // Translated each time it is read, so it follows the interface language.
    registry.addSettingsSection("recording", "telephone", 50, owner,
                                shell::translatedTitle("Recording", kRecordingTitle),
                                shell::moduleDocument(kModule, "SettingsRecording.qml"));
    registry.addTranslations(owner, ":/i18n/recording", "recording_");
}

}  // namespace kelvane::plugins::recording

KELVANE_UI_PLUGIN_ENTRY("recording", ::kelvane::plugins::recording::contributeInterface)
