#pragma once

#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// The system's HTTP client over cpp-httplib. Each request runs on a detached worker thread of its own
// with a fresh connection, so a cancelled request is abandoned at once while the worker finishes alone.
// TLS is always judged by the machine's certificate store and the host name; redirects are not followed.
// Holds no state: any number of threads may send at once.
class HttplibHttpClient final : public core::IHttpClient {
public:
    HttplibHttpClient() = default;

    // Status 0 with a sentence when no answer came: "cancelled before it was sent", "cancelled while it
    // was in flight", or the library's name of its failure ("Connection", "SSLServerVerification", ...).
    // An address other than http:// or https:// with a host is refused unsent with status 400 and "not an
    // address this phone can send to: " and the address. Throws only when no thread can start.
    core::HttpResponse send(const core::HttpRequest& request,
                            const std::function<bool()>& cancelled) override;
};

}  // namespace kelvane::http
