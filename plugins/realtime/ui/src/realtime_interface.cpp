// The live prompter's interface module, loaded beside the plugin: the module Kelvane.Realtime.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::realtime {

namespace {

constexpr char kModule[] = "Realtime";
constexpr char kOwner[] = "realtime";
const char* const kPrompterTitle = QT_TRANSLATE_NOOP("Realtime", "Prompter");

}  // namespace

// The settings section, the window and its act at the foot of the phone, then the module's catalogue, all owned
// by "realtime". The act carries no title and no picture of its own.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QString::fromLatin1(kOwner);
    registry.addSettingsSection("realtime", "processing", 30, owner, shell::translatedTitle(kModule, kPrompterTitle),
                                shell::moduleDocument(kModule, "SettingsRealtime.qml"));
    registry.addWindow("prompter", 40, owner, shell::translatedTitle(kModule, kPrompterTitle),
                       shell::moduleDocument(kModule, "PrompterWindow.qml"), "sparkle");
    registry.addSlotItem("toolbar", "realtime.prompter", 50, owner,
                         shell::moduleDocument(kModule, "PrompterAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/realtime", "realtime_");
}

}  // namespace kelvane::plugins::realtime

KELVANE_UI_PLUGIN_ENTRY("realtime", ::kelvane::plugins::realtime::contributeInterface)
