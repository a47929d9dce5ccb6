// The taxonomy plugin's library: its entry point and nothing else.
#include "kelvane/container/plugin_entry.h"
#include "kelvane/plugins/taxonomy/taxonomy_plugin.h"

KELVANE_PLUGIN_ENTRY(kelvane::plugins::taxonomy::TaxonomyPlugin, kelvane::plugins::taxonomy::taxonomyManifest)
