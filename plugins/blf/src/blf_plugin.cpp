/*
 * Gives the busy-lamp plugin an initialize that does nothing and succeeds, and builds its
 * manifest, taking the version from the program's version text.
 */
#include "kelvane/plugins/blf/blf_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::blf {

BlfPlugin::~BlfPlugin() = default;

// Ignores the context and leaves error untouched, since there is nothing to register.
bool BlfPlugin::initialize(container::PluginContext& /*context*/, std::string& /*error*/) {
    return true;
}

container::Manifest blfManifest() {
    return blfManifest(core::versionString());
}

// Text that parseVersion rejects, such as an empty string, gives a default Version. The one
// dependency, on kelvane, carries an empty constraint.
container::Manifest blfManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "blf",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Buttons",
        .summary = "The buttons beside the dialler, and the lamps on them",
        .requires_ = {container::Dependency{"kelvane", {}}},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::blf
