/*
 * Gives the main program a place in the container: its three lifecycle hooks succeed without
 * touching the context, and its manifest makes the container start it after storage.
 */
#include "kelvane/plugins/monolith/monolith_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::monolith {

MonolithPlugin::~MonolithPlugin() = default;

bool MonolithPlugin::initialize(container::PluginContext&, std::string&) {
    return true;
}

bool MonolithPlugin::ready(container::PluginContext&, std::string&) {
    return true;
}

void MonolithPlugin::leaving() {}

container::Manifest monolithManifest() {
    return monolithManifest(core::versionString());
}

// Text that does not parse gives a default Version rather than an error: "2.0" becomes 2.0.0,
// while "1.1.7-beta" and "" both become 0.0.0.
container::Manifest monolithManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "application",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Application",
        .summary = "Everything this product does, before it was cut into plugins",
        .requires_ = {container::Dependency{.id = "storage"}},
        .suggests = {},
        .required = true,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::monolith
