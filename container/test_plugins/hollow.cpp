#include "simple_plugin.h"

// Its entry point is not exported: the library was built without the plugin's visibility.
namespace {
const char* manifest() {
    return R"({"id": "hollow", "version": "1.0.0"})";
}
constexpr kelvane::container::PluginEntry kEntry{1, kelvane::container::kBuildKeyText, &manifest,
                                                 &kelvane::testplugins::createSimple,
                                                 &kelvane::testplugins::destroySimple};
}  // namespace

extern "C" const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
