#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/services/api_records.h"

namespace kelvane::core {

// Who may use a route.
enum class ApiAccess : std::int32_t {
    read = 0,     // reads state; open to every caller on this machine
    control = 1,  // acts on calls; open to every caller on this machine while no token is configured
    write = 2,    // changes what is stored; only with the configured token
};
std::string_view toString(ApiAccess access);  // "read", "control", "write"; "unknown" otherwise

// One endpoint of the local API. (method, path) is its key.
struct ApiRoute {
    std::string method;  // compared byte for byte with the request's
    std::string path;    // a pattern; a segment that is exactly "{id}" fits any non-empty segment
    ApiAccess access = ApiAccess::read;
    std::string owner;        // who added it: what removeRoutesOf, the owner filter and the help page group by
    std::string description;  // one line for the help page

    bool operator==(const ApiRoute&) const = default;
};

// What the caller of one request may do; the API host builds it for every request.
struct ApiPermissions {
    bool tokenConfigured = false;
    bool tokenPresented = false;  // the request carried the configured token (never without one configured)
    std::function<bool(std::string_view owner)> serves;  // empty: every owner is served
};

using ApiHandler = std::function<ApiResponse(const ApiRequest&)>;

// The local API's route table and the one function that answers a request. route, routes, visible, add
// and removeRoutesOf may be called from any thread; handlers run outside the table's lock, so a handler
// may add or remove routes, its own among them.
class ApiRouter {
public:
    struct Registered {
        ApiRoute route;
        ApiHandler handler;  // may be empty: the route is known but not served yet
    };

    ApiRouter() = default;
    ApiRouter(const ApiRouter&) = delete;
    ApiRouter& operator=(const ApiRouter&) = delete;

    // Replaces the route with the same method and path in place, or appends it.
    void add(ApiRoute route, ApiHandler handler);
    // Removes every route of that owner; the others keep their order.
    void removeRoutesOf(const std::string& owner);
    // The answer to GET "/". Takes no lock: set it before the server starts.
    void handleRoot(ApiHandler handler);

    // Answers one request; every refusal is an answer made by apiError.
    ApiResponse route(const ApiRequest& request, const ApiPermissions& permissions) const;
    // Every route in registration order, those without handler included.
    std::vector<ApiRoute> routes() const;
    // The routes this caller may use, in registration order.
    std::vector<ApiRoute> visible(const ApiPermissions& permissions) const;

private:
    mutable std::mutex mutex_;
    std::vector<Registered> entries_;
    std::vector<ApiRoute> routes_;  // the same routes as entries_, for routes()
    ApiHandler root_;
};

}  // namespace kelvane::core
