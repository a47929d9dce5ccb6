#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"

namespace kelvane::plugins::blf {

// The plugin "blf": stands in the plugin list for the speed-dial and busy-lamp buttons, so they can be
// described and switched like any feature. The buttons and their lamps belong to the telephone engine and
// the program; the plugin itself does no work.
class BlfPlugin final : public container::IPlugin {
public:
    ~BlfPlugin() override;
    bool initialize(container::PluginContext& context, std::string& error) override;
};

// "blf", "Buttons", at the program's version; requires "kelvane".
container::Manifest blfManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest blfManifest(std::string_view versionText);

}  // namespace kelvane::plugins::blf
