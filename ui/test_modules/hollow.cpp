#include "module_parts.h"

// An entry point that answers with nothing.
KELVANE_UI_PLUGIN_EXPORT const kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {
    return nullptr;
}
