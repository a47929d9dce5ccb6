// The directory plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/directory/directory_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::directory::DirectoryPlugin,
                     kelvane::plugins::directory::directoryManifest)
