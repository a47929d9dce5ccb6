#pragma once

// What the two chat providers share: reading their knobs, the frame of one exchange and of the probe.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/core/services/http_records.h"

namespace kelvane::http::chat {

// A knob's text as a whole number read like std::stoi (leading white space, a sign, digits, anything
// after them ignored); the empty text, text that does not begin with a number and a number beyond 32
// bits give `fallback`.
std::int32_t wholeNumber(std::string_view text, std::int32_t fallback);

// An answer with only its status and error set.
core::LlmAnswer failure(core::LlmStatus status, std::string error);

// Why the endpoint cannot be asked, unsent: "no address is configured", or the address the client would
// refuse; nothing when it may be used.
std::optional<std::string> addressProblem(const core::LlmEndpoint& endpoint);

// Every endpoint parameter that is neither one of `knobs` nor a dialect parameter, as its JSON value and
// in the endpoint's order; one whose name is already a key replaces that key's value where it stands.
void addExtraParameters(nlohmann::ordered_json& body, const core::Parameters& params,
                        const std::vector<core::ProviderKnob>& knobs);

// `body` written as it goes out: compact, bytes that are not UTF-8 as U+FFFD.
std::string bodyText(const nlohmann::ordered_json& body);

// One POST of `body` to `path` under the endpoint's address with `headers` and the endpoint's time-out.
core::HttpRequest postOf(const core::LlmEndpoint& endpoint, std::string_view path, core::HeaderPairs headers,
                         std::string body);

// The answer when the caller's predicate says true once `send` returned: cancelled, whatever came, with
// the client's sentence; nothing when the request was not cancelled. A cancelled job is not asked again.
std::optional<core::LlmAnswer> cancelledAnswer(const core::HttpResponse& response,
                                               const std::function<bool()>& cancelled,
                                               const std::string& request);

// A failing HTTP answer: `status`, the service's words (`said`) or "the provider answered " and the
// status or the client's sentence, the body as received; the secret masked in both.
core::LlmAnswer failedExchange(core::LlmStatus status, const core::HttpResponse& response, std::string said,
                               const std::string& request, const std::string& secret);

// The "id" of every element of a models answer's "data", in order, empty ones left out.
std::vector<std::string> modelIds(std::string_view body);

// One body of text contains any of `words` (exact bytes).
bool mentions(std::string_view body, std::initializer_list<std::string_view> words);

// The probe both providers run: the models listed by GET "models" (20 s, no cancel); with a model named,
// `askTest` on a copy of the endpoint with 30 s decides (an answer that ran out of room is ok); without
// one, the listing must name a model.
struct ProbeSteps {
    core::HeaderPairs headers;
    std::function<core::LlmStatus(const core::HttpResponse&)> statusOf;
    std::function<std::string(std::string_view body)> errorOf;
    std::function<core::LlmAnswer(const core::LlmEndpoint&)> askTest;
};
core::LlmProbe probeChat(core::IHttpClient& client, const core::LlmEndpoint& endpoint,
                         const ProbeSteps& steps);

}  // namespace kelvane::http::chat
