// The recording plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/recording/recording_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::recording::RecordingPlugin, kelvane::plugins::recording::recordingManifest)
