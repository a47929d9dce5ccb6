#pragma once

// The entry point of an interface module built with kelvane_ui_plugin. Use it once, in one source of the
// module, at global scope, with the plugin's name and the module's contribute function:
//
//     void contributeInterface(kelvane::shell::UiRegistry& registry) { ... }
//     KELVANE_UI_PLUGIN_ENTRY("capture", contributeInterface)
//
// The module's build key is taken from the compiler that builds the module itself.

#include "kelvane/container/build_key.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "kelvane/ui/shell/ui_registry.h"

#define KELVANE_UI_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

#define KELVANE_UI_PLUGIN_ENTRY(pluginName, contributeFunction)                                    \
    namespace {                                                                                    \
    constexpr ::kelvane::shell::UiPluginEntry kelvaneUiPluginEntryRecord{                          \
        ::kelvane::shell::kUiContractVersion, ::kelvane::container::kInterfaceBuildKeyText,        \
        pluginName, &contributeFunction};                                                          \
    }                                                                                              \
    KELVANE_UI_PLUGIN_EXPORT const ::kelvane::shell::UiPluginEntry* kelvane_plugin_ui_entry() {    \
        return &kelvaneUiPluginEntryRecord;                                                        \
    }
