/*
 * Exports an entry point that returns its valid record on the first call and null on every later
 * call, as counted by a file-local counter.
 */
#include "module_parts.h"

// Answers its record the first time only.
namespace {
void contributeInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "fickle");
}
constexpr kelvane::shell::UiPluginEntry record{kelvane::shell::kUiContractVersion,
                                               kelvane::container::kInterfaceBuildKeyText, "fickle",
                                               &contributeInterface};
int asked = 0;
}  // namespace

KELVANE_UI_PLUGIN_EXPORT const kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {
    return asked++ == 0 ? &record : nullptr;
}
