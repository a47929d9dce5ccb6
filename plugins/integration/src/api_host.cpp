#include "kelvane/plugins/integration/api_host.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/services/api_help_page.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::plugins::integration {

namespace {

constexpr std::string_view kBearer = "Bearer ";

// What follows "Bearer " (exactly so: capital B, one blank), or the whole header: a bare token counts too.
std::string_view presentedToken(std::string_view authorization) {
    if (authorization.starts_with(kBearer)) authorization.remove_prefix(kBearer.size());
    return authorization;
}

}  // namespace

ApiHost::ApiHost(TokenFunction token)
    : token_(std::move(token)),
      settings_(std::make_shared<const core::ApiSettings>()),
      server_([this](const core::ApiRequest& request) { return answer(request); }) {
    router_.handleRoot([this](const core::ApiRequest& request) { return helpPage(request); });
}

ApiHost::~ApiHost() {
    server_.stop();
}

void ApiHost::apply(const core::ApiSettings& settings) {
    const bool wasRunning = server_.running();
    std::uint16_t keptPort = 0;
    {
        std::lock_guard lock(settingsLock_);
        keptPort = settings_->port;
        settings_ = std::make_shared<const core::ApiSettings>(settings);
    }
    if (!settings.enabled) {
        server_.stop();
        return;
    }
    // The server logs its own outcome; one that could not bind is tried again at the next start asked for.
    if (!wasRunning || settings.port != keptPort) server_.start(settings.port);
}

core::ApiPermissions ApiHost::permissionsFor(const core::ApiRequest& request) const {
    const std::string token = token_ ? token_() : std::string();
    const std::string authorization = request.header("Authorization");
    std::shared_ptr<const core::ApiSettings> settings;
    {
        std::lock_guard lock(settingsLock_);
        settings = settings_;
    }
    core::ApiPermissions permissions;
    permissions.tokenConfigured = !token.empty();
    // Never true for an empty token, so an empty header does not match an unset one.
    permissions.tokenPresented = core::sameSecret(token, presentedToken(authorization));
    permissions.serves = [settings = std::move(settings)](std::string_view owner) {
        const auto& off = settings->disabled;
        return std::find(off.begin(), off.end(), owner) == off.end();
    };
    return permissions;
}

core::ApiResponse ApiHost::answer(const core::ApiRequest& request) const {
    core::ApiResponse response;
    try {
        response = router_.route(request, permissionsFor(request));
    } catch (...) {
        // The server answers a handler that threw with 500: counted as a refusal like any other.
        core::metrics::apiRequests().add(1);
        core::metrics::apiRequestsRefused().add(1);
        throw;
    }
    core::metrics::apiRequests().add(1);
    if (response.status >= 400) core::metrics::apiRequestsRefused().add(1);
    return response;
}

core::ApiResponse ApiHost::helpPage(const core::ApiRequest& request) const {
    const core::ApiPermissions permissions = permissionsFor(request);
    const std::vector<core::ApiRoute> routes = router_.visible(permissions);
    core::ApiResponse response;
    response.status = 200;
    response.contentType = "text/html; charset=utf-8";
    response.body = core::apiHelpPage(routes, permissions.tokenPresented);
    return response;
}

}  // namespace kelvane::plugins::integration
