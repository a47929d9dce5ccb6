/*
 * Exports an entry record with the current contract and interface build key but a null contribute
 * function.
 */
#include "module_parts.h"

// A record without a contribute function.
namespace {
constexpr kelvane::shell::UiPluginEntry record{kelvane::shell::kUiContractVersion,
                                               kelvane::container::kInterfaceBuildKeyText, "barren", nullptr};
}  // namespace

KELVANE_UI_PLUGIN_EXPORT const kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {
    return &record;
}
