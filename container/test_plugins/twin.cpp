#include "kelvane/container/plugin_entry.h"
#include "simple_plugin.h"

// Installed twice under two directory names; the second copy is one too many.
namespace {
kelvane::container::Manifest twinManifest() {
    return {.id = "twin", .version = {1, 0, 0}};
}
}  // namespace

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::SimplePlugin, twinManifest)
