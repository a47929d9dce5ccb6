#include "module_parts.h"

// Built against a later contract than this program's.
namespace {
void contributeInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "contract");
}
constexpr kelvane::shell::UiPluginEntry record{2, kelvane::container::kInterfaceBuildKeyText, "contract",
                                               &contributeInterface};
}  // namespace

KELVANE_UI_PLUGIN_EXPORT const kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {
    return &record;
}
