/*
 * Decides how to phrase chat requests for a model family. A fixed table, matched by family and
 * lowercased model name, gives a default LlmDialect, and named endpoint parameters can override
 * it. When an answer is refused, correctionsFor reads the refusal text for known complaints and
 * proposes parameter changes. askLearning applies those changes and asks again, up to three asks
 * in all, and returns the changes behind the first answer that was not refused.
 */
#include "kelvane/core/ai/llm_dialect.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {
namespace {

// Parameter names that carry dialect overrides; isDialectName recognises exactly these four.
constexpr std::string_view kAnswerLimitName = "dialect_answer_limit";
constexpr std::string_view kTemperatureName = "dialect_temperature";
constexpr std::string_view kJsonName = "dialect_json";
constexpr std::string_view kThinkingName = "dialect_thinking";

enum class Match { beginsWith, contains };

struct Row {
    std::string_view family;
    std::string_view pattern;  // empty matches any model
    Match match;
    LlmDialect dialect;
};

// Rows are tried in order and the first match wins, so each family's specific models come before
// its empty-pattern catch-all. For example "GPT-5-mini" lowers to "gpt-5-mini" and takes the first
// row.
const std::array<Row, 9>& table() {
    // Built once, on first use from any thread, and only read afterwards.
    static const std::array<Row, 9> rows = {{
        {"openai", "gpt-5", Match::beginsWith, {"max_completion_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"openai", "o1", Match::beginsWith, {"max_completion_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"openai", "o3", Match::beginsWith, {"max_completion_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"openai", "o4", Match::beginsWith, {"max_completion_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"openai", "", Match::beginsWith, {"max_tokens", true, true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"anthropic", "opus-5", Match::contains, {"max_tokens", false, false, 1.0, JsonAsk::words, Thinking::off}},
        {"anthropic", "sonnet-5", Match::contains, {"max_tokens", false, false, 1.0, JsonAsk::words, Thinking::off}},
        {"anthropic", "fable-5", Match::contains, {"max_tokens", false, false, 1.0, JsonAsk::words, Thinking::low}},
        {"anthropic", "", Match::beginsWith, {"max_tokens", false, true, 1.0, JsonAsk::words, Thinking::asTheModelLikes}},
    }};
    return rows;
}

bool matches(const Row& row, std::string_view family, std::string_view loweredModel) {
    if (row.family != family) return false;
    // substr clamps to the model's length, so a shorter name simply compares unequal.
    if (row.match == Match::beginsWith) return loweredModel.substr(0, row.pattern.size()) == row.pattern;
    return loweredModel.find(row.pattern) != std::string_view::npos;
}

const std::string* firstValueOf(const std::vector<std::pair<std::string, std::string>>& params,
                                std::string_view name) {
    // Only the first pair with the name counts; later duplicates are ignored.
    for (const auto& [key, value] : params)
        if (key == name) return &value;
    return nullptr;
}

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// Sets the first pair of the name, or appends one.
void put(std::vector<std::pair<std::string, std::string>>& pairs, const std::pair<std::string, std::string>& pair) {
    // Overwriting the first pair keeps it the one that firstValueOf reads.
    for (auto& existing : pairs) {
        if (existing.first == pair.first) {
            existing.second = pair.second;
            return;
        }
    }
    pairs.push_back(pair);
}

}  // namespace

LlmDialect dialectFor(std::string_view family, std::string_view model) {
    const std::string loweredModel = model_text::lowered(model);
    for (const Row& row : table())
        if (matches(row, family, loweredModel)) return row.dialect;
    // Used when the family or model matches no row.
    return LlmDialect{"max_tokens", true, true, 2.0, JsonAsk::words, Thinking::asTheModelLikes};
}

LlmDialect dialectFor(std::string_view family, std::string_view model,
                      const std::vector<std::pair<std::string, std::string>>& params) {
    LlmDialect dialect = dialectFor(family, model);
    // Even an empty value replaces the field; correctionsFor proposes an empty one when no other
    // field name fits.
    if (const std::string* limit = firstValueOf(params, kAnswerLimitName)) dialect.answerLimitField = *limit;
    if (const std::string* temperature = firstValueOf(params, kTemperatureName); temperature && !temperature->empty())
        dialect.sendsTemperature = *temperature == "true" || *temperature == "1" || *temperature == "yes";
    // Text that does not parse keeps the table's choice.
    if (const std::string* json = firstValueOf(params, kJsonName)) dialect.jsonAsk = parseJsonAsk(*json, dialect.jsonAsk);
    if (const std::string* thinking = firstValueOf(params, kThinkingName))
        dialect.thinking = parseThinking(*thinking, dialect.thinking);
    return dialect;
}

bool isDialectName(std::string_view name) {
    return name == kAnswerLimitName || name == kTemperatureName || name == kJsonName || name == kThinkingName;
}

std::vector<std::pair<std::string, std::string>> correctionsFor(std::string_view refusal, const LlmDialect& dialect) {
    std::vector<std::pair<std::string, std::string>> corrections;
    // No refusal text means there is nothing to correct.
    if (refusal.empty()) return corrections;
    const std::string text = model_text::lowered(refusal);
    const auto unsupported = {std::string_view("unsupported"), std::string_view("not supported"),
                              std::string_view("not permitted")};

    const std::string field = model_text::lowered(dialect.answerLimitField);
    // Only a refusal that names the limit field now in use leads to a change of that field.
    if (!field.empty() && contains(text, field)) {
        bool found = false;
        for (std::string_view candidate : {"max_completion_tokens", "max_output_tokens", "max_tokens"}) {
            // The field already in use is skipped, so a refusal mentioning both "max_tokens" and
            // "max_completion_tokens" while using max_tokens proposes max_completion_tokens.
            if (candidate == dialect.answerLimitField || !contains(text, candidate)) continue;
            corrections.emplace_back(kAnswerLimitName, candidate);
            found = true;
            break;
        }
        // No other name is offered, so the field is cleared.
        if (!found && containsAny(text, unsupported)) corrections.emplace_back(kAnswerLimitName, "");
    }

    if (dialect.sendsTemperature && contains(text, "temperature") &&
        containsAny(text, {"unsupported", "not supported", "not permitted", "deprecated", "only the default"}))
        corrections.emplace_back(kTemperatureName, "false");

    // Asking for JSON in plain words is the last resort, so nothing corrects away from it.
    if ((dialect.jsonAsk == JsonAsk::responseFormat && contains(text, "response_format")) ||
        (dialect.jsonAsk == JsonAsk::prefill && containsAny(text, {"prefill", "end with a user message"})))
        corrections.emplace_back(kJsonName, toString(JsonAsk::words));

    const bool refuses = containsAny(text, {"unsupported", "not supported", "not permitted", "disabled",
                                            "extra inputs", "not allowed", "input should"});
    // Thinking steps from off to low to as-the-model-likes, one step per refusal.
    if (dialect.thinking == Thinking::off && contains(text, "thinking") && refuses)
        corrections.emplace_back(kThinkingName, toString(Thinking::low));
    else if (dialect.thinking == Thinking::low && containsAny(text, {"effort", "output_config"}) && refuses)
        corrections.emplace_back(kThinkingName, toString(Thinking::asTheModelLikes));
    return corrections;
}

LlmAnswer askLearning(const std::function<LlmAnswer(const LlmEndpoint&)>& ask, std::string_view family,
                      const LlmEndpoint& endpoint) {
    LlmEndpoint copy = endpoint;
    Parameters learned;
    for (int attempt = 1;; ++attempt) {
        LlmAnswer answer = ask(copy);
        if (answer.status != LlmStatus::refused) {
            answer.learned = std::move(learned);
            return answer;
        }
        // A third refusal ends the loop with no further changes, so at most three asks are made.
        const auto corrections =
            attempt == 3 ? Parameters{} : correctionsFor(answer.error, dialectFor(family, copy.model, copy.params));
        if (corrections.empty()) {
            // On giving up, no guesses are passed on as learned.
            answer.learned.clear();
            return answer;
        }
        for (const auto& correction : corrections) {
            // Each change goes into the retried request and into the learned list, where a later
            // change of the same name overwrites an earlier one.
            put(copy.params, correction);
            put(learned, correction);
        }
    }
}

}  // namespace kelvane::core
