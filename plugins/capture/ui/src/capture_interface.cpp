// The capture plugin's interface module, loaded beside the plugin: the module Kelvane.Capture.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::capture {

namespace {

constexpr char kModule[] = "Capture";
const char* const kCaptureTitle = QT_TRANSLATE_NOOP("Capture", "Capture");

}  // namespace

// The settings section, the strip at the phone's foot, the page for a phone without the telephone and the bar's
// key, then the module's catalogue, all owned by "capture". The slot items carry no title and no picture.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("capture");
    // Translated each time it is read, so it follows the interface language.
    registry.addSettingsSection("capture", "telephone", 60, owner,
                                shell::translatedTitle("Capture", kCaptureTitle),
                                shell::moduleDocument(kModule, "SettingsCapture.qml"));
    registry.addSlotItem("footer", "capture.strip", 10, owner,
                         shell::moduleDocument(kModule, "CaptureStrip.qml"), {}, QString());
    registry.addSlotItem("primary", "capture.page", 20, owner,
                         shell::moduleDocument(kModule, "CapturePage.qml"), {}, QString());
    registry.addSlotItem("bar-extras", "capture.bar", 10, owner,
                         shell::moduleDocument(kModule, "CaptureBar.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/capture", "capture_");
}

}  // namespace kelvane::plugins::capture

KELVANE_UI_PLUGIN_ENTRY("capture", ::kelvane::plugins::capture::contributeInterface)
