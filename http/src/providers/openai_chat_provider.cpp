/*
 * Chat completions for OpenAI-style services, in three dialects: "openai", "xai" and "yandex". The
 * dialect picks the knob list, the headers and, for "yandex", how the model is named; the request
 * itself is always built for the "openai" family. `ask` hands each attempt to `core::askLearning`,
 * which calls `askOnce`. `askOnce` builds the JSON body, sends it to `chat/completions` and turns
 * the reply into an `LlmAnswer` through `openaiChatProviderReadAnswer`. `probe` sends a one-word
 * test question through the same path.
 */
#include "kelvane/http/providers/openai_chat_provider.h"

#include <algorithm>

#include "chat_exchange.h"
#include "kelvane/core/ai/llm_dialect.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/openai_asr_provider.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/yandex_headers.h"

namespace kelvane::http {
namespace {

using core::LlmAnswer;
using core::LlmStatus;
using nlohmann::json;
using nlohmann::ordered_json;
using streaming::readOr;

// Every dialect is phrased as the "openai" family; only the knobs and headers differ.
constexpr std::string_view kOpenaiChatProviderFamily = "openai";

// Each knob list is built once, on first use; an unknown dialect falls back to the "openai" knobs.
const std::vector<core::ProviderKnob>& knobsOf(std::string_view dialect) {
    static const auto openai = core::knobsFor(core::ProviderKind::llm, "openai");
    static const auto xai = core::knobsFor(core::ProviderKind::llm, "xai");
    static const auto yandex = core::knobsFor(core::ProviderKind::llm, "yandex");
    if (dialect == "xai") return xai;
    if (dialect == "yandex") return yandex;
    return openai;
}

LlmStatus openaiChatProviderStatusOf(const core::HttpResponse& response) {
    const int status = response.status;
    // Status 0, no answer at all, counts as unreachable along with any server error.
    if (status == 0 || status >= 500) return LlmStatus::unreachable;
    if (status >= 200 && status <= 299) return LlmStatus::ok;
    switch (status) {
        case 401:
        case 403:
            return LlmStatus::unauthorised;
        case 404:
            return LlmStatus::refused;
        case 413:
            return LlmStatus::tooLarge;
        case 429:
            return LlmStatus::rateLimited;
        case 400:
        case 422:
            // A 400 or a 422 counts as too large only when the body mentions the context or the
            // size; otherwise it is a plain refusal.
            return chat::mentions(response.body, {"context", "too long", "too large"}) ? LlmStatus::tooLarge
                                                                                       : LlmStatus::refused;
        default:
            return LlmStatus::failed;
    }
}

// A "yandex" model without a folder of its own is named inside the configured folder.
std::string modelNameFor(std::string_view dialect, const core::LlmEndpoint& endpoint,
                         const std::vector<core::ProviderKnob>& knobs) {
    if (dialect != "yandex" || endpoint.model.empty() || endpoint.model.find("://") != std::string::npos)
        return endpoint.model;
    const std::string folder = core::knobValue(endpoint.params, knobs, "folder_id");
    if (folder.empty()) return endpoint.model;
    return "gpt://" + folder + "/" + endpoint.model;
}

LlmAnswer openaiChatProviderReadAnswer(const core::HttpResponse& response, const core::LlmEndpoint& endpoint,
                     const std::string& request) {
    const LlmStatus status = openaiChatProviderStatusOf(response);
    if (status != LlmStatus::ok)
        return chat::failedExchange(status, response, openAiErrorText(response.body), request,
                                    endpoint.secret);

    // Every malformed answer still carries the scrubbed body and the sent request, for the caller
    // to show.
    const auto malformed = [&](std::string error) {
        LlmAnswer answer = chat::failure(LlmStatus::malformed, std::move(error));
        answer.response = withoutSecret(response.body, endpoint.secret);
        answer.request = request;
        return answer;
    };
    const json body = parseJson(response.body);
    if (!body.is_object()) return malformed("the answer was not JSON");
    const json choices = readOr<json>(body, "choices", nullptr);
    if (!choices.is_array() || choices.empty()) return malformed("the answer carried no reply");

    LlmAnswer answer;
    answer.status = LlmStatus::ok;
    answer.response = withoutSecret(response.body, endpoint.secret);
    answer.request = request;
    answer.model = readOr<std::string>(body, "model", endpoint.model);
    const json& first = choices.front();
    answer.text = readOr<std::string>(readOr<json>(first, "message", nullptr), "content", {});
    // A cut-off answer keeps its partial text but is reported as too large, not as ok.
    if (readOr<std::string>(first, "finish_reason", {}) == "length") {
        answer.status = LlmStatus::tooLarge;
        answer.error = "the model ran out of room before it finished";
    }
    if (const json usage = readOr<json>(body, "usage", nullptr); usage.is_object()) {
        answer.usage.inputTokens = readOr<int>(usage, "prompt_tokens", 0);
        answer.usage.outputTokens = readOr<int>(usage, "completion_tokens", 0);
    }
    // Empty text is malformed only when the status is still ok; a cut-off answer with no text
    // stays too large.
    if (answer.text.empty() && answer.status == LlmStatus::ok)
        return malformed("the model answered with nothing");
    return answer;
}

}  // namespace

core::LlmCapabilities OpenAiChatProvider::capabilities(const core::LlmEndpoint& endpoint) const {
    const auto& knobs = knobsOf(dialect_);
    const auto knob = [&](std::string_view name) { return core::knobValue(endpoint.params, knobs, name); };
    core::LlmCapabilities caps;
    // The defaults are 8192 context tokens and 0 output tokens, where 0 means no limit is set.
    caps.contextTokens = chat::wholeNumber(knob("context_tokens"), 8192);
    caps.outputTokens = chat::wholeNumber(knob("max_output"), 0);
    // JSON mode needs both the `json_mode` knob and a model whose dialect asks for JSON through
    // `response_format`.
    caps.jsonMode =
        knobSwitch(knob("json_mode"), false) &&
        core::dialectFor(kOpenaiChatProviderFamily, endpoint.model, endpoint.params).jsonAsk == core::JsonAsk::responseFormat;
    caps.prefill = false;
    // Concurrency defaults to 2 and is never below 1, even if the knob says 0 or less.
    caps.concurrency = std::max(chat::wholeNumber(knob("max_concurrent"), 2), 1);
    return caps;
}

core::HeaderPairs OpenAiChatProvider::headersFor(const core::LlmEndpoint& endpoint) const {
    if (dialect_ == "yandex")
        return yandexHeaders(endpoint.secret,
                             core::knobValue(endpoint.params, knobsOf(dialect_), "folder_id"));
    return authorization("Authorization", "Bearer ", endpoint.secret);
}

core::LlmAnswer OpenAiChatProvider::ask(const core::LlmEndpoint& endpoint,
                                        const std::vector<core::LlmMessage>& messages,
                                        const core::LlmOptions& options,
                                        const std::function<bool()>& cancelled) {
    // Each attempt that `askLearning` makes runs through `askOnce` with the endpoint it hands
    // over; this provider does no retrying itself.
    return core::askLearning(
        [&](const core::LlmEndpoint& attempt) { return askOnce(attempt, messages, options, cancelled); },
        kOpenaiChatProviderFamily, endpoint);
}

core::LlmAnswer OpenAiChatProvider::askOnce(const core::LlmEndpoint& endpoint,
                                            const std::vector<core::LlmMessage>& messages,
                                            const core::LlmOptions& options,
                                            const std::function<bool()>& cancelled) {
    if (auto problem = chat::addressProblem(endpoint)) return chat::failure(LlmStatus::unsupported, *problem);
    if (messages.empty()) return chat::failure(LlmStatus::unsupported, "nothing to ask");

    const auto& knobs = knobsOf(dialect_);
    // Capabilities are worked out again from this attempt's endpoint, so a changed model or
    // changed parameters are reflected in them.
    const core::LlmCapabilities caps = capabilities(endpoint);
    const core::LlmDialect dialect = core::dialectFor(kOpenaiChatProviderFamily, endpoint.model, endpoint.params);

    ordered_json body = ordered_json::object();
    if (std::string model = modelNameFor(dialect_, endpoint, knobs); !model.empty()) body["model"] = model;
    const std::string temperature = core::knobValue(endpoint.params, knobs, "temperature");
    // The knob's text goes through `jsonValueOf`, and some dialects never send a temperature at
    // all.
    if (!temperature.empty() && dialect.sendsTemperature) body["temperature"] = jsonValueOf(temperature);
    ordered_json conversation = ordered_json::array();
    for (const core::LlmMessage& message : messages)
        conversation.push_back(
            {{"role", std::string(core::toString(message.role))}, {"content", message.text}});
    body["messages"] = std::move(conversation);
    // A cleared "max_output" lets the model decide, whatever the options ask for.
    const std::int32_t limit = options.maxTokens > 0 ? options.maxTokens : caps.outputTokens;
    // The limit is sent only when `max_output` is set, the limit is at least 1, and the dialect
    // names a field for it.
    if (!core::knobValue(endpoint.params, knobs, "max_output").empty() && limit >= 1 &&
        !dialect.answerLimitField.empty())
        body[dialect.answerLimitField] = limit;
    if (options.wantsJson && caps.jsonMode) body["response_format"] = {{"type", "json_object"}};
    // Extra parameters are added last, after the fields built above.
    chat::addExtraParameters(body, endpoint.params, knobs);

    // The same text is both sent and kept in the answer, so the request shown with a reply is
    // exactly what went out.
    const std::string sent = chat::bodyText(body);
    const core::HttpResponse response =
        client_.send(chat::postOf(endpoint, "chat/completions", headersFor(endpoint), sent), cancelled);
    if (auto answer = chat::cancelledAnswer(response, cancelled, sent)) return *answer;
    return openaiChatProviderReadAnswer(response, endpoint, sent);
}

core::LlmProbe OpenAiChatProvider::probe(const core::LlmEndpoint& endpoint) {
    const std::vector<core::LlmMessage> question{{core::LlmRole::user, "Reply with the single word: ready"}};
    core::LlmOptions options;
    // 256 tokens gives room for the one-word reply.
    options.maxTokens = 256;
    chat::ProbeSteps steps;
    steps.headers = headersFor(endpoint);
    steps.statusOf = openaiChatProviderStatusOf;
    steps.errorOf = openAiErrorText;
    // The test question goes through `askLearning` and `askOnce` exactly as `ask` would, with no
    // cancel predicate.
    steps.askTest = [&](const core::LlmEndpoint& test) {
        return core::askLearning(
            [&](const core::LlmEndpoint& attempt) { return askOnce(attempt, question, options, {}); },
            kOpenaiChatProviderFamily, test);
    };
    return chat::probeChat(client_, endpoint, steps);
}

}  // namespace kelvane::http
