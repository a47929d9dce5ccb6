/*
 * Test plugin library with interface version 1 and this build's key, whose entry record has a null
 * manifest function.
 */
#include "simple_plugin.h"

// Its entry record carries no manifest function.
namespace {
constexpr kelvane::container::PluginEntry kEntry{1, kelvane::container::kBuildKeyText, nullptr,
                                                 &kelvane::testplugins::createSimple,
                                                 &kelvane::testplugins::destroySimple};
}  // namespace

TEST_PLUGIN_EXPORT const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
