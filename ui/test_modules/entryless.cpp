#include "module_parts.h"

// A library without the entry point: its contribute function is never found.
void contributeEntrylessInterface(kelvane::shell::UiRegistry& registry) {
    contributeAs(registry, "entryless");
}
