// The mediastorage plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/mediastorage/mediastorage_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::mediastorage::MediaStoragePlugin,
                     kelvane::plugins::mediastorage::mediaStorageManifest)
