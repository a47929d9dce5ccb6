#pragma once

#include <chrono>

#include "kelvane/core/services/webhook_transport.h"

namespace kelvane::http {

// Delivers one webhook with one HTTP exchange over a client of its own; no retries, no queue, no log.
// Redirects are not followed, so the secret header stays with the configured host, and TLS is judged by
// the machine's certificate store and the host name. Any number of threads may send at once.
class HttplibTransport final : public core::IWebhookTransport {
public:
    // Each of connecting, reading and writing waits at most `timeout`.
    explicit HttplibTransport(std::chrono::seconds timeout) : timeout_(timeout) {}

    // Delivered for 200 to 299; status 400 with "not a URL this phone can send to: " and the address
    // for anything but "http://" and "https://" (nothing is sent); "the endpoint answered " and the
    // status for other answers; status 0 with the library's name of its failure when none came.
    core::WebhookResult send(const core::WebhookRequest& request) override;

    static bool supportsTls() { return true; }

private:
    std::chrono::seconds timeout_;
};

}  // namespace kelvane::http
