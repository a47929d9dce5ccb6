// The processing plugin's interface module, loaded beside the plugin: the module Kelvane.Processing.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::processing {

namespace {

constexpr char kModule[] = "Processing";
const char* const kTitle = QT_TRANSLATE_NOOP("Processing", "Processing");

}  // namespace

// The section of models, prompts and rules, the answers under a recording, then the module's catalogue, owned
// by "processing". The panel carries no title and no picture of its own.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("processing");
    registry.addSettingsSection("processing", "processing", 20, owner,
                                shell::translatedTitle("Processing", kTitle),
                                shell::moduleDocument(kModule, "SettingsProcessing.qml"));
    registry.addSlotItem("recordings.reading", "processing.answers", 20, owner,
                         shell::moduleDocument(kModule, "AnswerPanel.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/processing", "processing_");
}

}  // namespace kelvane::plugins::processing

KELVANE_UI_PLUGIN_ENTRY("processing", ::kelvane::plugins::processing::contributeInterface)
