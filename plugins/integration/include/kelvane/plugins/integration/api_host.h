#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "kelvane/core/services/api_records.h"
#include "kelvane/core/services/api_router.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/http/transports/httplib_server.h"

namespace kelvane::plugins::integration {

// The HTTP side of the local control API: the system's one route table and the loopback server (127.0.0.1
// only) that answers from it. For every request it works out from the configured token and the switched-off
// areas what the caller may do, lets the router answer and counts the request. Requests are answered on the
// server's threads, several at once; apply and the destructor belong to the owner's thread.
class ApiHost {
public:
    // Answers the configured token, empty when none is; asked once for every request. An empty function
    // stands for no token.
    using TokenFunction = std::function<std::string()>;

    explicit ApiHost(TokenFunction token);
    // Stops the server before anything it might still reach goes.
    ~ApiHost();
    ApiHost(const ApiHost&) = delete;
    ApiHost& operator=(const ApiHost&) = delete;

    // Keeps the settings and starts, moves or stops the server as they say; the same enabled port leaves a
    // running server alone (switched-off areas count from the next request). A port that cannot be had
    // leaves the API off with the server's own log line, and the next apply that asks for a start tries
    // again.
    void apply(const core::ApiSettings& settings);

    // Where the main program and the plugins add and remove their routes.
    core::ApiRouter& router() { return router_; }
    // The port served; 0 when not serving.
    std::uint16_t port() const { return server_.port(); }

private:
    core::ApiResponse answer(const core::ApiRequest& request) const;
    core::ApiPermissions permissionsFor(const core::ApiRequest& request) const;
    core::ApiResponse helpPage(const core::ApiRequest& request) const;

    TokenFunction token_;
    core::ApiRouter router_;
    // Replaced whole by apply while request threads read it: each request keeps the copy it took.
    mutable std::mutex settingsLock_;
    std::shared_ptr<const core::ApiSettings> settings_;
    http::HttplibServer server_;
};

}  // namespace kelvane::plugins::integration
