// The live prompter's interface module, loaded beside the plugin: the module Kelvane.Realtime.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"

namespace kelvane::plugins::realtime {

namespace {

constexpr char kOwner[] = "realtime";
constexpr char kBase[] = "qrc:/qt/qml/Kelvane/Realtime/qml/";
constexpr char kContext[] = "Realtime";
const char* const kPrompterTitle = QT_TRANSLATE_NOOP("Realtime", "Prompter");

// Translated each time it is read, so it follows the interface language.
shell::TitleFunction title(const char* text) {
    return [text] { return QCoreApplication::translate(kContext, text); };
}

QUrl component(const char* file) {
    return QUrl(QString::fromLatin1(kBase) + QString::fromLatin1(file));
}

}  // namespace

// The settings section, the window and its act at the foot of the phone, then the module's catalogue, all owned
// by "realtime". The act carries no title and no picture of its own.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QString::fromLatin1(kOwner);
    registry.addSettingsSection("realtime", "processing", 30, owner, title(kPrompterTitle),
                                component("SettingsRealtime.qml"));
    registry.addWindow("prompter", 40, owner, title(kPrompterTitle), component("PrompterWindow.qml"), "sparkle");
    registry.addSlotItem("toolbar", "realtime.prompter", 50, owner, component("PrompterAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/realtime", "realtime_");
}

}  // namespace kelvane::plugins::realtime

KELVANE_UI_PLUGIN_ENTRY("realtime", ::kelvane::plugins::realtime::contributeInterface)
