#pragma once

#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_plugin_entry.h"

// What a test module contributes under its plugin's name: a settings section "<name>.page" and a slot
// item "<name>.item" in "toolbar".
inline void contributeAs(kelvane::shell::UiRegistry& registry, const QString& name) {
    registry.addSettingsSection(name + ".page", "other", 50, name, [name] { return name; },
                                QUrl("qrc:/" + name + "/Page.qml"));
    registry.addSlotItem("toolbar", name + ".item", 10, name, QUrl("qrc:/" + name + "/Item.qml"), {}, {});
}
