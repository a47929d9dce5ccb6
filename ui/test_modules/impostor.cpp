#include "module_parts.h"

// Lies in the "impostor" plugin's directory, but is the capture plugin's interface.
namespace {
void contributeInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "capture");
}
}  // namespace

KELVANE_UI_PLUGIN_ENTRY("capture", contributeInterface)
