/*
 * Holds the table of local API routes and sends each request to the first registered handler whose
 * path pattern and method fit, after checking that the request came from this machine and that the
 * caller's permissions open the route. entries_ and routes_ are kept in step, index for index, so
 * routes() can hand out a copy without the handlers. add and removeRoutesOf change the table under
 * mutex_. route copies the chosen handler under the lock and calls it after the lock is released,
 * and any handler being dropped is destroyed only once the lock is gone.
 */
#include "kelvane/core/services/api_router.h"

#include <optional>
#include <utility>

#include "kelvane/core/services/api_checks.h"

namespace kelvane::core {
namespace {

// Why a caller may not use a route, if it may not.
enum class Closed { no, notServed, needsToken, needsAToken };

// Checks in this order: an owner the permissions do not serve stays hidden, even with the token; a
// presented token opens everything else; without one, reads are open, control is open only while
// no token is configured, and writes always need one.
Closed closedTo(const ApiRoute& route, const ApiPermissions& permissions) {
    if (permissions.serves && !permissions.serves(route.owner)) return Closed::notServed;
    if (permissions.tokenPresented) return Closed::no;
    switch (route.access) {
        case ApiAccess::read:
            return Closed::no;
        case ApiAccess::control:
            // Every user and process of the machine reaches 127.0.0.1: once the user has set a token, placing,
            // moving and ending calls needs it too.
            return permissions.tokenConfigured ? Closed::needsToken : Closed::no;
        case ApiAccess::write:
            break;
    }
    // Writing, and any level this build does not know, needs the token.
    return permissions.tokenConfigured ? Closed::needsToken : Closed::needsAToken;
}

}  // namespace

std::string_view toString(ApiAccess access) {
    switch (access) {
        case ApiAccess::read:
            return "read";
        case ApiAccess::control:
            return "control";
        case ApiAccess::write:
            return "write";
    }
    return "unknown";
}

void ApiRouter::add(ApiRoute route, ApiHandler handler) {
    // Declared before the lock_guard, so it is destroyed after the lock is released.
    ApiHandler replaced;  // let go outside the lock: what it holds may reach the router when freed
    std::lock_guard lock(mutex_);
    // A route with the same method and path replaces the old entry in place, keeping its position
    // and so its priority in route.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Registered& entry = entries_[i];
        if (entry.route.method == route.method && entry.route.path == route.path) {
            replaced = std::exchange(entry.handler, std::move(handler));
            entry.route = route;
            routes_[i] = std::move(route);
            return;
        }
    }
    routes_.push_back(route);
    entries_.push_back(Registered{std::move(route), std::move(handler)});
}

void ApiRouter::removeRoutesOf(const std::string& owner) {
    std::vector<ApiHandler> removed;  // let go outside the lock, as in add
    std::lock_guard lock(mutex_);
    // Stable compaction: kept entries slide down in their order, removed handlers move into
    // removed, and both vectors are cut to the kept count.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].route.owner == owner) {
            removed.push_back(std::move(entries_[i].handler));
            continue;
        }
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            routes_[kept] = std::move(routes_[i]);
        }
        ++kept;
    }
    entries_.resize(kept);
    routes_.resize(kept);
}

void ApiRouter::handleRoot(ApiHandler handler) {
    root_ = std::move(handler);
}

ApiResponse ApiRouter::route(const ApiRequest& request, const ApiPermissions& permissions) const {
    if (!fromThisMachine(request)) return apiError(403, "this API answers only to this machine");
    // GET / goes to the root handler before any permission check or table lookup.
    if (request.path == "/" && request.method == "GET") {
        if (!root_) return apiError(501, "this build serves no help page");
        return root_(request);
    }

    // Copied so the matched id can be filled in without touching the caller's request.
    ApiRequest copy = request;
    ApiHandler handler;
    bool pathFits = false;
    bool decided = false;
    Closed closed = Closed::no;
    {
        std::lock_guard lock(mutex_);
        for (const Registered& entry : entries_) {
            std::optional<std::string> id = matchPath(entry.route.path, copy.path);
            if (!id) continue;
            pathFits = true;
            if (entry.route.method != copy.method) continue;
            // The first entry that fits path and method decides.
            decided = true;
            closed = closedTo(entry.route, permissions);
            // An open route with no handler leaves handler empty while decided is set, which gives
            // 501 below.
            if (closed == Closed::no && entry.handler) {
                handler = entry.handler;
                copy.id = std::move(*id);
            }
            break;
        }
    }
    switch (closed) {
        case Closed::notServed:
            return apiError(404, "no such endpoint");
        case Closed::needsToken:
            return apiError(401, "this endpoint needs the authorization token");
        case Closed::needsAToken:
            return apiError(401, "writing needs a token, and none is configured");
        case Closed::no:
            break;
    }
    // Called outside the lock, so a handler may itself call add or removeRoutesOf without
    // deadlocking.
    if (handler) return handler(copy);
    if (decided) return apiError(501, "this build does not serve that yet");
    // A path that some entry matched under another method gives 405; a path nobody matched gives
    // 404.
    if (pathFits) return apiError(405, "that endpoint does not take this method");
    return apiError(404, "no such endpoint");
}

std::vector<ApiRoute> ApiRouter::routes() const {
    std::lock_guard lock(mutex_);
    return routes_;
}

std::vector<ApiRoute> ApiRouter::visible(const ApiPermissions& permissions) const {
    std::vector<ApiRoute> out;
    std::lock_guard lock(mutex_);
    for (const Registered& entry : entries_)
        if (entry.handler && closedTo(entry.route, permissions) == Closed::no) out.push_back(entry.route);
    return out;
}

}  // namespace kelvane::core
