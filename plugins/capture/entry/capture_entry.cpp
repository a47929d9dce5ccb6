// The capture plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/capture/capture_manifest.h"
#include "kelvane/plugins/capture/capture_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::capture::CapturePlugin, kelvane::plugins::capture::captureManifest)
