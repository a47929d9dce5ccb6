/*
 * Test plugin library made with the standard entry macro, with a valid manifest for "brittle",
 * whose instance can never be constructed because the constructor throws.
 */
#include <stdexcept>
#include <string>

#include "kelvane/container/plugin_entry.h"

// Its constructor throws, so its create never answers.
namespace kelvane::testplugins {

class Brittle : public container::IPlugin {
public:
    Brittle() { throw std::runtime_error("it breaks as it is made"); }
    bool initialize(container::PluginContext&, std::string&) override { return true; }
};

container::Manifest brittleManifest() {
    return container::Manifest{.id = "brittle", .version = {1, 0, 0}, .name = "Brittle"};
}

}  // namespace kelvane::testplugins

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::Brittle, kelvane::testplugins::brittleManifest)
