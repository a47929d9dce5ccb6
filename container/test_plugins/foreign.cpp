/*
 * Test plugin entry whose build key keeps this container's version and standard library but names
 * the compiler "othercc-1", so its key differs from this build's.
 */
#include "simple_plugin.h"

// Claims to come from another compiler.
namespace {
const char* manifest() {
    return R"({"id": "foreign", "version": "1.0.0"})";
}
constexpr kelvane::container::PluginEntry kEntry{
    1,
    "container=" KELVANE_CONTAINER_VERSION ";compiler=othercc-1;stdlib=" KELVANE_STDLIB_ID
    ";system=linux;machine=x86_64",
    &manifest, &kelvane::testplugins::createSimple, &kelvane::testplugins::destroySimple};
}  // namespace

TEST_PLUGIN_EXPORT const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
