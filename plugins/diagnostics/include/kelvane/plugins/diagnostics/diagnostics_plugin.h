#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/services/api_router.h"

namespace kelvane::plugins::diagnostics {

// The plugin "diagnostics": puts GET "/metrics" on the router of "integration.routes", answering from the
// process-wide counters as Prometheus text or JSON. The main program makes it and adds it to the container.
class DiagnosticsPlugin final : public container::IPlugin {
public:
    ~DiagnosticsPlugin() override;

    bool initialize(container::PluginContext& context, std::string& error) override;
    // Adds the route when the router is there; true either way.
    bool ready(container::PluginContext& context, std::string& error) override;
    // Takes the route back.
    void leaving() override;

private:
    core::ApiRouter* router_ = nullptr;
};

// The answer to GET "/metrics": the text format when Accept asks for "text/plain", JSON otherwise.
core::ApiResponse metricsAnswer(const core::ApiRequest& request);

// "diagnostics", "Diagnostics", at the program's version; suggests "integration".
container::Manifest diagnosticsManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest diagnosticsManifest(std::string_view versionText);

}  // namespace kelvane::plugins::diagnostics
