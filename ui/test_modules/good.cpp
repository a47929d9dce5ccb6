/*
 * Contributes under the name "good" through the plugin entry macro.
 */
#include "module_parts.h"

namespace {
void contributeInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "good");
}
}  // namespace

KELVANE_UI_PLUGIN_ENTRY("good", contributeInterface)
