// The busy-lamp plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/blf/blf_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::blf::BlfPlugin, kelvane::plugins::blf::blfManifest)
