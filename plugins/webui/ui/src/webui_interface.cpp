// The browser pages' interface module, loaded beside the plugin: the module Kelvane.WebUi.

#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/module_contributions.h"

namespace kelvane::plugins::webui {

namespace {

constexpr char kModule[] = "WebUi";

}  // namespace

// The act that opens the pages, in the recordings window's library menu, then the module's catalogue, owned by
// "webui". The act carries no title and no picture of its own.
void contributeInterface(shell::UiRegistry& registry) {
    const QString owner = QStringLiteral("webui");
    registry.addSlotItem("recordings.acts", "webui.open", 10, owner,
                         shell::moduleDocument(kModule, "OpenInBrowserAct.qml"), {}, QString());
    registry.addTranslations(owner, ":/i18n/webui", "webui_");
}

}  // namespace kelvane::plugins::webui

KELVANE_UI_PLUGIN_ENTRY("webui", ::kelvane::plugins::webui::contributeInterface)
