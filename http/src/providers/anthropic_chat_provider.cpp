/*
 * Sends a conversation to a chat service that takes its system text as a separate field and
 * answers with typed content blocks, and turns the reply into an LlmAnswer. ask hands askOnce to
 * core::askLearning. askOnce builds the JSON body from the messages, dialect and knobs, posts it
 * to the "messages" path, and readAnswer maps the HTTP status and body. capabilities reads limits
 * from the endpoint knobs. probe lists models and runs a short fixed question through askOnce by
 * way of chat::probeChat.
 */
#include "kelvane/http/providers/anthropic_chat_provider.h"

#include <algorithm>

#include "chat_exchange.h"
#include "kelvane/core/ai/llm_dialect.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::LlmAnswer;
using core::LlmStatus;
using nlohmann::json;
using nlohmann::ordered_json;
using streaming::readOr;

constexpr std::string_view kFamily = "anthropic";
constexpr std::string_view kVersion = "2023-06-01";

// Built on the first call and shared by every later call; the list depends only on the family.
const std::vector<core::ProviderKnob>& knobs() {
    static const auto list = core::knobsFor(core::ProviderKind::llm, kFamily);
    return list;
}

core::HeaderPairs headersFor(const core::LlmEndpoint& endpoint) {
    // The version header goes first, followed by whatever key headers authorization builds from
    // the secret.
    core::HeaderPairs headers{{"anthropic-version", std::string(kVersion)}};
    for (auto& header : authorization("x-api-key", "", endpoint.secret)) headers.push_back(std::move(header));
    return headers;
}

// 529 is the service's own "overloaded".
LlmStatus statusOf(const core::HttpResponse& response) {
    const int status = response.status;
    // 0 means no HTTP answer arrived at all.
    if (status == 0) return LlmStatus::unreachable;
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
        case 529:
            return LlmStatus::rateLimited;
        case 400:
            // A 400 counts as too large only when the body contains "context" or "too long"; other
            // 400s are refusals.
            return chat::mentions(response.body, {"context", "too long"}) ? LlmStatus::tooLarge
                                                                          : LlmStatus::refused;
        default:
            // Remaining 5xx codes count as unreachable, and any other code as failed.
            return status >= 500 ? LlmStatus::unreachable : LlmStatus::failed;
    }
}

// The "message" of the body's "error" object; empty for any other shape.
std::string errorOf(std::string_view body) {
    return readOr<std::string>(readOr<json>(parseJson(body), "error", nullptr), "message", {});
}

// An answer that continues the opened text gets it back in front.
std::string withOpening(std::string text, const std::string& opening) {
    if (opening.empty() || text.empty()) return text;
    // An all-blank text makes find_first_not_of return npos, so start is clamped to the size, the
    // compare fails and the opening is prepended. Example: opening '{' and answer ' "ready":
    // true}' give '{ "ready": true}', while an answer already starting with '{' after its blanks
    // comes back unchanged.
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    if (text.compare(start, opening.size(), opening) == 0) return text;
    return opening + text;
}

LlmAnswer readAnswer(const core::HttpResponse& response, const core::LlmEndpoint& endpoint,
                     const std::string& request, const std::string& opening) {
    // Any non-2xx status returns before the body is parsed, carrying the service's error message.
    const LlmStatus status = statusOf(response);
    if (status != LlmStatus::ok)
        return chat::failedExchange(status, response, errorOf(response.body), request, endpoint.secret);

    const auto malformed = [&](std::string error) {
        LlmAnswer answer = chat::failure(LlmStatus::malformed, std::move(error));
        answer.response = withoutSecret(response.body, endpoint.secret);
        answer.request = request;
        return answer;
    };
    const json body = parseJson(response.body);
    if (!body.is_object()) return malformed("the answer was not JSON");

    LlmAnswer answer;
    answer.status = LlmStatus::ok;
    answer.response = withoutSecret(response.body, endpoint.secret);
    answer.request = request;
    answer.model = readOr<std::string>(body, "model", endpoint.model);
    // Only blocks typed "text" are joined, in order; other block types add nothing.
    if (const json blocks = readOr<json>(body, "content", nullptr); blocks.is_array())
        for (const json& block : blocks)
            if (readOr<std::string>(block, "type", {}) == "text")
                answer.text += readOr<std::string>(block, "text", {});
    // An empty text stays empty here, so it still counts as no answer in the checks below.
    answer.text = withOpening(std::move(answer.text), opening);
    if (const json usage = readOr<json>(body, "usage", nullptr); usage.is_object()) {
        answer.usage.inputTokens = readOr<int>(usage, "input_tokens", 0);
        answer.usage.outputTokens = readOr<int>(usage, "output_tokens", 0);
    }
    // A reply stopped by the output limit keeps its partial text but is reported as tooLarge. The
    // error tells an empty answer apart from an unfinished one.
    if (readOr<std::string>(body, "stop_reason", {}) == "max_tokens") {
        answer.status = LlmStatus::tooLarge;
        answer.error = answer.text.empty() ? "the model spent its whole limit thinking and wrote no answer"
                                           : "the model ran out of room before it finished";
        return answer;
    }
    if (answer.text.empty()) return malformed("the model answered with nothing");
    return answer;
}

}  // namespace

core::LlmCapabilities AnthropicChatProvider::capabilities(const core::LlmEndpoint& endpoint) const {
    const auto knob = [&](std::string_view name) { return core::knobValue(endpoint.params, knobs(), name); };
    core::LlmCapabilities caps;
    // Each limit falls back to its default when the knob is empty or not a whole number.
    // Concurrency is raised to at least 1.
    caps.contextTokens = chat::wholeNumber(knob("context_tokens"), 200000);
    caps.outputTokens = chat::wholeNumber(knob("max_output"), 8192);
    caps.jsonMode = false;
    // No native JSON mode is claimed. JSON comes through prefill only when the dialect asks for
    // it.
    caps.prefill =
        core::dialectFor(kFamily, endpoint.model, endpoint.params).jsonAsk == core::JsonAsk::prefill;
    caps.concurrency = std::max(chat::wholeNumber(knob("max_concurrent"), 2), 1);
    return caps;
}

core::LlmAnswer AnthropicChatProvider::ask(const core::LlmEndpoint& endpoint,
                                           const std::vector<core::LlmMessage>& messages,
                                           const core::LlmOptions& options,
                                           const std::function<bool()>& cancelled) {
    // Each attempt runs askOnce with the endpoint askLearning passes in, reusing the same
    // messages, options and cancel predicate.
    return core::askLearning(
        [&](const core::LlmEndpoint& attempt) { return askOnce(attempt, messages, options, cancelled); },
        kFamily, endpoint);
}

core::LlmAnswer AnthropicChatProvider::askOnce(const core::LlmEndpoint& endpoint,
                                               const std::vector<core::LlmMessage>& messages,
                                               const core::LlmOptions& options,
                                               const std::function<bool()>& cancelled) {
    if (auto problem = chat::addressProblem(endpoint)) return chat::failure(LlmStatus::unsupported, *problem);

    const core::LlmCapabilities caps = capabilities(endpoint);
    const core::LlmDialect dialect = core::dialectFor(kFamily, endpoint.model, endpoint.params);

    // System messages are joined with a blank line into one system field. Every other message goes
    // into the conversation in order.
    std::string system;
    ordered_json conversation = ordered_json::array();
    for (const core::LlmMessage& message : messages) {
        if (message.role == core::LlmRole::system) {
            if (!system.empty()) system += "\n\n";
            system += message.text;
        } else {
            conversation.push_back(
                {{"role", std::string(core::toString(message.role))}, {"content", message.text}});
        }
    }
    std::string opening = options.prefill;
    // An explicit prefill wins. Otherwise a JSON request under a prefill dialect opens the reply
    // with '{'. The opening is sent as a trailing assistant turn for the model to continue.
    if (opening.empty() && options.wantsJson && dialect.jsonAsk == core::JsonAsk::prefill) opening = "{";
    if (!opening.empty()) conversation.push_back({{"role", "assistant"}, {"content", opening}});
    // Checked after the opening is added, so a request made only of system messages fails unless
    // it has an opening.
    if (conversation.empty()) return chat::failure(LlmStatus::unsupported, "nothing to ask");

    ordered_json body = ordered_json::object();
    if (!endpoint.model.empty()) body["model"] = endpoint.model;
    body["messages"] = std::move(conversation);
    const std::string temperature = core::knobValue(endpoint.params, knobs(), "temperature");
    // Sent only when the knob is set and the dialect accepts a temperature; jsonValueOf converts
    // the knob text.
    if (!temperature.empty() && dialect.sendsTemperature) body["temperature"] = jsonValueOf(temperature);
    // The service insists on a limit, so the field always gets one, at least 1.
    if (!dialect.answerLimitField.empty())
        body[dialect.answerLimitField] =
            options.maxTokens > 0 ? options.maxTokens : (caps.outputTokens > 1 ? caps.outputTokens : 1);
    if (!system.empty()) body["system"] = system;
    // off and low set different fields; any other thinking setting adds neither.
    if (dialect.thinking == core::Thinking::off) body["thinking"] = {{"type", "disabled"}};
    if (dialect.thinking == core::Thinking::low) body["output_config"] = {{"effort", "low"}};
    // Added last, so parameters that are neither knobs nor dialect names go into the body as
    // given.
    chat::addExtraParameters(body, endpoint.params, knobs());

    const std::string sent = chat::bodyText(body);
    const core::HttpResponse response =
        client_.send(chat::postOf(endpoint, "messages", headersFor(endpoint), sent), cancelled);
    // Checked before the status, so a cancelled exchange reports cancelled rather than a transport
    // failure.
    if (auto answer = chat::cancelledAnswer(response, cancelled, sent)) return *answer;
    return readAnswer(response, endpoint, sent, opening);
}

core::LlmProbe AnthropicChatProvider::probe(const core::LlmEndpoint& endpoint) {
    const bool prefill =
        core::dialectFor(kFamily, endpoint.model, endpoint.params).jsonAsk == core::JsonAsk::prefill;
    // Under a prefill dialect the test asks for JSON, so the prefill path is used; otherwise it
    // asks for one word.
    const std::vector<core::LlmMessage> question{
        {core::LlmRole::user,
         prefill ? R"(Answer with the JSON object {"ready": true})" : "Reply with the single word: ready"}};
    core::LlmOptions options;
    options.maxTokens = 256;
    options.wantsJson = prefill;
    chat::ProbeSteps steps;
    steps.headers = headersFor(endpoint);
    steps.statusOf = statusOf;
    steps.errorOf = errorOf;
    // The test ask runs with no cancel predicate and with the endpoint that probeChat prepares.
    steps.askTest = [&](const core::LlmEndpoint& test) {
        return core::askLearning(
            [&](const core::LlmEndpoint& attempt) { return askOnce(attempt, question, options, {}); },
            kFamily, test);
    };
    return chat::probeChat(client_, endpoint, steps);
}

}  // namespace kelvane::http
