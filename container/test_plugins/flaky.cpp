#include <stdexcept>

#include "kelvane/container/plugin_entry.h"
#include "simple_plugin.h"

// The first description it is asked for fails; every later one works.
namespace kelvane::testplugins {

container::Manifest flakyManifest() {
    static int calls = 0;
    if (++calls == 1) throw std::runtime_error("the first description fails");
    return container::Manifest{.id = "flaky", .version = {1, 0, 0}, .name = "Flaky"};
}

}  // namespace kelvane::testplugins

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::SimplePlugin, kelvane::testplugins::flakyManifest)
