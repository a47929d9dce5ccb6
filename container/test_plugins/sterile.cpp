/*
 * Test plugin entry with interface version 1, this build's key and a valid manifest, whose create
 * returns null while destroy is the ordinary deleter.
 */
#include "simple_plugin.h"

// Its create makes nothing.
namespace {
const char* manifest() {
    return R"({"id": "sterile", "version": "1.0.0"})";
}
kelvane::container::IPlugin* createNothing() {
    return nullptr;
}
constexpr kelvane::container::PluginEntry kEntry{1, kelvane::container::kBuildKeyText, &manifest,
                                                 &createNothing, &kelvane::testplugins::destroySimple};
}  // namespace

TEST_PLUGIN_EXPORT const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
