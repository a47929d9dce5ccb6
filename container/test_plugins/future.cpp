#include "simple_plugin.h"

// Built against a plugin interface this container does not know.
namespace {
const char* manifest() {
    return R"({"id": "future", "version": "1.0.0"})";
}
constexpr kelvane::container::PluginEntry kEntry{2, kelvane::container::kBuildKeyText, &manifest,
                                                 &kelvane::testplugins::createSimple,
                                                 &kelvane::testplugins::destroySimple};
}  // namespace

TEST_PLUGIN_EXPORT const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
