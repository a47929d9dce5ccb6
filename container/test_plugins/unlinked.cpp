#include "simple_plugin.h"

// Needs a function that no library of this installation has: what a library from a newer build looks like
// beside older ones.
extern "C" int kelvane_test_function_of_a_newer_build();

namespace {
const char* manifest() {
    return R"({"id": "unlinked", "version": "1.0.0"})";
}
kelvane::container::IPlugin* create() {
    return kelvane_test_function_of_a_newer_build() ? kelvane::testplugins::createSimple() : nullptr;
}
constexpr kelvane::container::PluginEntry kEntry{1, kelvane::container::kBuildKeyText, &manifest, &create,
                                                 &kelvane::testplugins::destroySimple};
}  // namespace

TEST_PLUGIN_EXPORT const kelvane::container::PluginEntry* kelvane_plugin_entry() {
    return &kEntry;
}
