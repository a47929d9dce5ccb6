// The transcription plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/transcription/transcription_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::transcription::TranscriptionPlugin,
                     kelvane::plugins::transcription::transcriptionManifest)
