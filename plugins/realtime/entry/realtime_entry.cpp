// The live prompter plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/realtime/realtime_manifest.h"
#include "kelvane/plugins/realtime/realtime_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::realtime::RealtimePlugin, kelvane::plugins::realtime::realtimeManifest)
