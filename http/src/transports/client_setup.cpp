#include "client_setup.h"

#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/header_safety.h"

namespace kelvane::http {

httplib::Headers safeHeaders(const core::HeaderPairs& pairs) {
    httplib::Headers headers;
    for (const auto& [name, value] : pairs)
        headers.emplace(core::headerSafeName(name), core::headerSafeValue(value));
    if (headers.find("User-Agent") == headers.end())
        headers.emplace("User-Agent", std::string(core::userAgent()));
    return headers;
}

void limitTo(httplib::Client& client, std::chrono::seconds timeout) {
    const auto seconds = static_cast<time_t>(timeout.count());
    client.set_connection_timeout(seconds, 0);
    client.set_read_timeout(seconds, 0);
    client.set_write_timeout(seconds, 0);
    // Following would carry every header to another host and go from https to http.
    client.set_follow_location(false);
    // A line break in the address then goes out encoded instead of starting a header.
    client.set_url_encode(true);
}

}  // namespace kelvane::http
