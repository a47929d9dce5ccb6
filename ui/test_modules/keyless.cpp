/*
 * Exports an entry record with the current contract version and a working contribute function, but
 * carrying kBuildKeyText where the other test modules use kInterfaceBuildKeyText.
 */
#include "module_parts.h"

// Its build key names no Qt.
namespace {
void contributeInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "keyless");
}
constexpr kelvane::shell::UiPluginEntry record{kelvane::shell::kUiContractVersion,
                                               kelvane::container::kBuildKeyText, "keyless",
                                               &contributeInterface};
}  // namespace

KELVANE_UI_PLUGIN_EXPORT const kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {
    return &record;
}
