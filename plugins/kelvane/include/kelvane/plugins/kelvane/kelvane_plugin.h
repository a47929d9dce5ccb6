#pragma once

#include <functional>
#include <string>

#include "kelvane/container/plugin.h"
#include "kelvane/core/calls/call_log.h"

namespace kelvane::plugins::kelvane {

class EngineHost;

// Joins the telephone engine host to the plugin container. The main program makes it with its host and
// adds it with `kelvaneManifest`; when started it declares the telephone's tables to the storage plugin and
// offers the store's call log as "kelvane.calls" and the host as "kelvane.engine". Its offers stay until
// the container withdraws them; a failed start leaves what it already did in place.
class KelvanePlugin : public container::IPlugin {
public:
    // Neither is owned; the host may be null (nothing offered for it), the function empty.
    KelvanePlugin(EngineHost* host, std::function<void(bool)> availability);
    ~KelvanePlugin() override;

    bool initialize(container::PluginContext& context, std::string& error) override;
    void leaving() override;

private:
    EngineHost* host_;
    std::function<void(bool)> availability_;
    core::ICallLog* callLog_ = nullptr;
};

}  // namespace kelvane::plugins::kelvane
