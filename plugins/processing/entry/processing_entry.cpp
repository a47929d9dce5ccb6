// The processing plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/processing/processing_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::processing::ProcessingPlugin,
                     kelvane::plugins::processing::processingManifest)
