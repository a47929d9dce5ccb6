/*
 * Shared steps for chat providers: reading whole-number knobs, building failure answers, checking
 * the address, assembling the JSON POST and probing an endpoint. The failure builders strip the
 * endpoint secret from error text and response bodies before keeping them. probeChat combines a
 * model listing with a test ask that the provider supplies. Each provider also passes its own
 * headers and its own status and error readers.
 */
#include "chat_exchange.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "kelvane/core/ai/llm_dialect.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http::chat {

using core::LlmAnswer;
using core::LlmStatus;

std::int32_t wholeNumber(std::string_view text, std::int32_t fallback) {
    if (text.empty()) return fallback;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    // strtol stops at the first non-digit, so "12abc" reads as 12. Text with no leading number
    // gives the fallback, and so does a value beyond the int32 range or beyond what long holds.
    // Example: "3000000000" is above the int32 maximum and falls back.
    const long value = std::strtol(copy.c_str(), &end, 10);
    if (end == copy.c_str() || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(value);
}

LlmAnswer failure(LlmStatus status, std::string error) {
    LlmAnswer answer;
    answer.status = status;
    answer.error = std::move(error);
    return answer;
}

std::optional<std::string> addressProblem(const core::LlmEndpoint& endpoint) {
    // An empty address is reported before the refusal check runs.
    if (endpoint.address.empty()) return "no address is configured";
    if (auto refusal = addressRefusal(endpoint.address)) return withoutSecret(*refusal, endpoint.secret);
    return std::nullopt;
}

void addExtraParameters(nlohmann::ordered_json& body, const core::Parameters& params,
                        const std::vector<core::ProviderKnob>& knobs) {
    for (const auto& [name, value] : params)
        if (!core::isKnob(knobs, name) && !core::isDialectName(name)) body[name] = jsonValueOf(value);
}

std::string bodyText(const nlohmann::ordered_json& body) {
    return dumpJson(body);
}

core::HttpRequest postOf(const core::LlmEndpoint& endpoint, std::string_view path, core::HeaderPairs headers,
                         std::string body) {
    core::HttpRequest request;
    request.method = core::HttpMethod::post;
    request.url = joinAddress(endpoint.address, path);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.contentType = "application/json";
    request.timeoutSeconds = endpoint.timeoutSeconds;
    return request;
}

std::optional<LlmAnswer> cancelledAnswer(const core::HttpResponse& response,
                                         const std::function<bool()>& cancelled, const std::string& request) {
    if (!cancelledNow(cancelled)) return std::nullopt;
    // The transport's own error text is kept when there is one.
    LlmAnswer answer = failure(LlmStatus::cancelled, response.error.empty() ? "cancelled" : response.error);
    answer.request = request;
    return answer;
}

LlmAnswer failedExchange(LlmStatus status, const core::HttpResponse& response, std::string said,
                         const std::string& request, const std::string& secret) {
    LlmAnswer answer = failure(status, withoutSecret(errorSentence(response, std::move(said)), secret));
    answer.response = withoutSecret(response.body, secret);
    answer.request = request;
    return answer;
}

std::vector<std::string> modelIds(std::string_view body) {
    std::vector<std::string> ids;
    const nlohmann::json answer = parseJson(body);
    const nlohmann::json data = streaming::readOr<nlohmann::json>(answer, "data", nullptr);
    if (!data.is_array()) return ids;
    for (const nlohmann::json& model : data)
        if (std::string id = streaming::readOr<std::string>(model, "id", {}); !id.empty())
            ids.push_back(std::move(id));
    return ids;
}

bool mentions(std::string_view body, std::initializer_list<std::string_view> words) {
    // Plain case-sensitive substring search that returns true on the first word found.
    for (const auto word : words)
        if (body.find(word) != std::string_view::npos) return true;
    return false;
}

core::LlmProbe probeChat(core::IHttpClient& client, const core::LlmEndpoint& endpoint,
                         const ProbeSteps& steps) {
    core::LlmProbe probe;
    if (auto problem = addressProblem(endpoint)) {
        probe.status = LlmStatus::unsupported;
        probe.error = std::move(*problem);
        return probe;
    }
    core::HttpRequest request;
    request.method = core::HttpMethod::get;
    request.url = joinAddress(endpoint.address, "models");
    request.headers = steps.headers;
    // The listing cannot be cancelled and has a fixed 20 s timeout. Its result only fills the
    // model list here.
    request.timeoutSeconds = 20;
    const core::HttpResponse listing = client.send(request, {});
    if (listing.ok()) probe.models = modelIds(listing.body);

    // With a model chosen, the test ask decides the outcome. tooLarge counts as success because
    // the service accepted the request and answered.
    if (!endpoint.model.empty()) {
        core::LlmEndpoint test = endpoint;
        test.timeoutSeconds = 30;
        const LlmAnswer answer = steps.askTest(test);
        probe.learned = answer.learned;
        if (answer.status == LlmStatus::ok || answer.status == LlmStatus::tooLarge) {
            probe.ok = true;
            probe.status = LlmStatus::ok;
        } else {
            probe.status = answer.status;
            probe.error = answer.error;
        }
        return probe;
    }

    // Without a model, a listing with at least one id is enough.
    if (listing.ok() && !probe.models.empty()) {
        probe.ok = true;
        probe.status = LlmStatus::ok;
        return probe;
    }
    // A successful listing with no ids still leaves ok false. The error then says no model is
    // chosen, unless the body carries its own message, and a status of 0 reports the transport
    // error.
    probe.status = listing.ok() ? LlmStatus::ok : steps.statusOf(listing);
    std::string said = steps.errorOf(listing.body);
    if (said.empty()) said = listing.status != 0 ? "no model is chosen" : listing.error;
    probe.error = withoutSecret(std::move(said), endpoint.secret);
    return probe;
}

}  // namespace kelvane::http::chat
