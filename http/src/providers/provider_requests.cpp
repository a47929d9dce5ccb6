/*
 * Shared building blocks for the provider calls: joining a route onto an endpoint address,
 * refusing unusable addresses, bearer-style headers, failure results with the secret scrubbed, and
 * a cancel test. `runProbe` combines these into one GET request and reports its status, with a
 * readable, secret-free message when the request fails.
 */
#include "kelvane/http/providers/provider_requests.h"

#include "kelvane/http/transports/split_url.h"

namespace kelvane::http {

std::string joinAddress(std::string_view address, std::string_view path) {
    while (!address.empty() && address.back() == '/') address.remove_suffix(1);
    std::string joined(address);
    joined += '/';
    joined += path;
    return joined;
}

std::optional<std::string> addressRefusal(std::string_view address) {
    if (address.empty()) return "this provider has no address";
    // The address has to split as a URL for the transports to use it.
    if (!split(address).ok) return "not an address this phone can send to: " + std::string(address);
    return std::nullopt;
}

core::HeaderPairs authorization(std::string_view name, std::string_view prefix, const std::string& secret) {
    // With no secret, no header is sent at all, rather than a bare prefix.
    if (secret.empty()) return {};
    return {{std::string(name), std::string(prefix) + secret}};
}

core::AsrResult asrFailure(core::AsrStatus status, std::string error) {
    core::AsrResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

core::AsrResult failedAnswer(core::AsrStatus status, const std::string& error, const std::string& body,
                             std::string_view secret) {
    // The secret is scrubbed from both the error and the raw body, since either can echo the
    // request.
    core::AsrResult result = asrFailure(status, withoutSecret(error, secret));
    result.raw = withoutSecret(body, secret);
    return result;
}

bool cancelledNow(const core::CancelPredicate& cancelled) {
    // An empty predicate means the call can never be cancelled.
    return cancelled && cancelled();
}

ProbeAnswer runProbe(core::IHttpClient& client, const core::AsrEndpoint& endpoint, std::string_view path,
                     core::HeaderPairs headers, const ErrorReader& readError, Unprocessable unprocessable) {
    ProbeAnswer answer;
    if (const auto refusal = addressRefusal(endpoint.address)) {
        answer.probe.status = core::AsrStatus::unsupported;
        answer.probe.message = withoutSecret(*refusal, endpoint.secret);
        return answer;
    }
    core::HttpRequest request;
    request.method = core::HttpMethod::get;
    request.url = joinAddress(endpoint.address, path);
    request.headers = std::move(headers);
    // A probe uses a fixed 15-second timeout and no cancel predicate, whatever the endpoint's own
    // timeout is.
    request.timeoutSeconds = 15;
    answer.response = client.send(request, {});
    answer.probe.status = asrStatusFor(answer.response, unprocessable);
    answer.probe.ok = answer.probe.status == core::AsrStatus::ok;
    if (!answer.probe.ok) {
        // Without an error reader, the sentence is built from the response alone.
        const std::string said = readError ? readError(answer.response.body) : std::string();
        answer.probe.message = withoutSecret(errorSentence(answer.response, said), endpoint.secret);
    }
    return answer;
}

}  // namespace kelvane::http
