#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"

namespace kelvane::plugins::monolith {

// Stands for everything the main program does itself, so that the container starts it after the
// storage plugin and the plugin list shows it. It does nothing of its own.
class MonolithPlugin : public container::IPlugin {
public:
    ~MonolithPlugin() override;
    bool initialize(container::PluginContext& context, std::string& error) override;
    bool ready(container::PluginContext& context, std::string& error) override;
    void leaving() override;
};

// "application", at the program's version; requires "storage".
container::Manifest monolithManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest monolithManifest(std::string_view versionText);

}  // namespace kelvane::plugins::monolith
