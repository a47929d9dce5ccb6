#pragma once

#include "kelvane/ui/shell/ui_registry.h"

// What the program itself contributes to the interface registry, owned by "application", as a module
// would: the settings window's groups, its own settings sections, and the local API's resources and
// webhook events of its routes. Titles are translated in the context "Settings" each time they are asked.
// Called once, right after the registry is made and before any interface module is loaded.
namespace kelvane::ui {

// The address base of the program's settings pages.
inline constexpr char kSettingsPageBase[] = "qrc:/qt/qml/Kelvane/qml/Settings";

void registerMonolithSectionGroups(shell::UiRegistry& registry);
void registerMonolithSections(shell::UiRegistry& registry);
void registerMonolithApiResources(shell::UiRegistry& registry);
void registerMonolithOutboundEvents(shell::UiRegistry& registry);

}  // namespace kelvane::ui
