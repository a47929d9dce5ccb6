/*
 * Gives the text forms of chat roles, request statuses, JSON-asking styles and thinking settings,
 * with parsers back from text, and decides which request statuses are worth another try.
 */
#include "kelvane/core/ai/llm_request.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kRoleTexts = {"system", "user", "assistant"};
constexpr std::array<std::string_view, 10> kRequestStatusTexts = {
    "ok", "unauthorised", "rate-limited", "too-large", "unreachable",
    "refused", "unsupported", "malformed", "cancelled", "failed"};
constexpr std::array<std::string_view, 3> kJsonAskTexts = {"words", "response_format", "prefill"};
constexpr std::array<std::string_view, 3> kThinkingTexts = {"as-the-model-likes", "off", "low"};

}  // namespace

std::string_view toString(LlmRole role) {
    // The second entry is passed as the text to fall back on.
    return model_text::textOf(kRoleTexts, role, kRoleTexts[1]);
}

std::optional<LlmRole> parseLlmRole(std::string_view text) {
    return model_text::valueOf<LlmRole>(kRoleTexts, text);
}

std::string_view toString(LlmStatus status) {
    return model_text::textOf(kRequestStatusTexts, status, kRequestStatusTexts[9]);
}

bool worthRetrying(LlmStatus status) {
    // Only rate limiting, an unreachable service and a generic failure are retried; a refusal or a
    // malformed request would fail the same way again.
    return status == LlmStatus::rateLimited || status == LlmStatus::unreachable || status == LlmStatus::failed;
}

std::string_view toString(JsonAsk ask) {
    return model_text::textOf(kJsonAskTexts, ask, kJsonAskTexts[0]);
}

JsonAsk parseJsonAsk(std::string_view text, JsonAsk fallback) {
    // Unknown text yields the caller's fallback, which is how dialect overrides keep their
    // defaults.
    return model_text::valueOf<JsonAsk>(kJsonAskTexts, text).value_or(fallback);
}

std::string_view toString(Thinking thinking) {
    return model_text::textOf(kThinkingTexts, thinking, kThinkingTexts[0]);
}

Thinking parseThinking(std::string_view text, Thinking fallback) {
    return model_text::valueOf<Thinking>(kThinkingTexts, text).value_or(fallback);
}

std::vector<std::string> knownChatModels(std::string_view type) {
    // Only this type has a built-in list; every other type gets an empty one.
    if (type == "yandex")
        return {"yandexgpt-5.1",       "yandexgpt-5-pro",     "aliceai-llm",
                "aliceai-llm-flash",   "deepseek-v4.1-flash", "qwen3.6-35b-a3b"};
    return {};
}

}  // namespace kelvane::core
