/*
 * Sends one webhook request over cpp-httplib and turns every outcome into a WebhookResult instead
 * of throwing. The URL is split first, and one that cannot be split yields 400 without any
 * connection being made. Otherwise a client for the address base gets the machine's certificate
 * check for the URL's host, the transport's timeout and sanitised headers, then issues a GET, or a
 * POST with the body and content type. Only a 2xx answer counts as delivered, and a failure to get
 * any answer carries httplib's error text.
 */
#include "kelvane/http/transports/httplib_webhook_transport.h"

#include <httplib.h>

#include "client_setup.h"
#include "kelvane/core/services/header_safety.h"
#include "kelvane/http/transports/machine_trust.h"
#include "kelvane/http/transports/split_url.h"

namespace kelvane::http {

core::WebhookResult HttplibTransport::send(const core::WebhookRequest& request) {
    core::WebhookResult result;
    const SplitUrl address = split(request.url);
    if (!address.ok) {
        // 400 here stands for an address that could not be split; no request leaves the machine.
        result.status = 400;
        // The dispatcher logs this as one line.
        result.error = "not a URL this phone can send to: " + core::headerSafeValue(request.url);
        return result;
    }
    try {
        httplib::Client client(address.base);
        // Installs the verify callback on the client's TLS context, bound to the host this URL
        // names, before any request is made.
        trustTheMachine(client, address.host);
        limitTo(client, timeout_);
        const httplib::Headers headers = safeHeaders(request.headers);
        const httplib::Result answer =
            request.method == core::HttpMethod::get
                ? client.Get(address.path, headers)
                : client.Post(address.path, headers, request.body, core::headerSafeValue(request.contentType));
        // No answer at all, from a connection, TLS or timeout failure: this code sets only the
        // error text, not the status.
        if (!answer) {
            result.error = httplib::to_string(answer.error());
            return result;
        }
        result.status = answer->status;
        // For example 204 is delivered, while a 301 is not followed here and reports "the endpoint
        // answered 301".
        result.delivered = answer->status >= 200 && answer->status <= 299;
        if (!result.delivered) result.error = "the endpoint answered " + std::to_string(answer->status);
    } catch (const std::exception&) {
        // The dispatcher's worker must never see an exception.
        result = {};
        result.error = httplib::to_string(httplib::Error::Unknown);
    }
    return result;
}

}  // namespace kelvane::http
