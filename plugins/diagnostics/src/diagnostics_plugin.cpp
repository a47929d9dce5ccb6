/*
 * Serves the process-wide metric readings over the local API. In ready, the plugin looks up the
 * "integration.routes" router and adds GET "/metrics" under the owner "metrics", and leaving
 * removes every route of that owner. When there is no router the plugin is still ready but serves
 * nothing. metricsAnswer takes a fresh snapshot of the registry's readings on each request.
 */
#include "kelvane/plugins/diagnostics/diagnostics_plugin.h"

#include <vector>

#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/services/metric_formats.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::plugins::diagnostics {

namespace {

// The route owner is not the plugin id; leaving removes routes by this name.
constexpr char kOwner[] = "metrics";

}  // namespace

DiagnosticsPlugin::~DiagnosticsPlugin() = default;

bool DiagnosticsPlugin::initialize(container::PluginContext& /*context*/, std::string& /*error*/) {
    return true;
}

bool DiagnosticsPlugin::ready(container::PluginContext& context, std::string& /*error*/) {
    auto* router = context.find<core::ApiRouter>("integration.routes", {});
    // A missing router is not an error; router_ stays null, so leaving has nothing to undo.
    if (!router) return true;
    router_ = router;
    router_->add({"GET", "/metrics", core::ApiAccess::read, kOwner, "Counters in Prometheus text format"},
                 &metricsAnswer);
    return true;
}

void DiagnosticsPlugin::leaving() {
    if (!router_) return;
    router_->removeRoutesOf(kOwner);
    // Clearing the pointer makes a second leaving do nothing.
    router_ = nullptr;
}

core::ApiResponse metricsAnswer(const core::ApiRequest& request) {
    const std::vector<core::MetricReading> readings = core::MetricRegistry::instance().readings();
    core::ApiResponse response;
    response.status = 200;
    // Only wantsPlainText picks the text format; any other Accept value, or none at all, gets
    // JSON.
    if (core::wantsPlainText(request.header("Accept"))) {
        response.contentType = "text/plain; version=0.0.4; charset=utf-8";
        response.body = core::prometheusText(readings);
    } else {
        response.contentType = "application/json";
        response.body = core::metricsJson(readings);
    }
    return response;
}

container::Manifest diagnosticsManifest() {
    return diagnosticsManifest(core::versionString());
}

// value_or turns unparsable text into the default Version, which is 0.0.0.
container::Manifest diagnosticsManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "diagnostics",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Diagnostics",
        .summary = "The SIP trace, the media statistics, the counters and the bus",
        .requires_ = {},
        .suggests = {container::Dependency{"integration", {}}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::diagnostics
