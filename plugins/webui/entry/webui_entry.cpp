// The browser pages' plugin library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/webui/webui_manifest.h"
#include "kelvane/plugins/webui/webui_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::webui::WebUiPlugin, kelvane::plugins::webui::webUiManifest)
