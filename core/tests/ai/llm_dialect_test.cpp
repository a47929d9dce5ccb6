/*
 * Tests how request details for a chat model are chosen and then corrected. dialectFor picks a
 * fixed row from the provider family and model name, then lets stored dialect_ parameters adjust
 * it one field at a time. correctionsFor reads a provider's refusal against the dialect that was
 * sent and returns such parameter pairs, so storing them changes the next request. isDialectName
 * separates the four reserved names from other parameters.
 */
#include "kelvane/core/ai/llm_dialect.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

namespace {

using LlmDialectPairs = std::vector<std::pair<std::string, std::string>>;

// The six dialect fields compared, in the order expectDialect checks them.
struct Expected {
    std::string_view answerLimitField;
    bool familyFlag;
    bool sendsTemperature;
    double temperatureCeiling;
    JsonAsk jsonAsk;
    Thinking thinking;
};

void expectDialect(const LlmDialect& dialect, const Expected& expected) {
    EXPECT_EQ(dialect.answerLimitField, expected.answerLimitField);
    EXPECT_EQ(dialect.familyFlag, expected.familyFlag);
    EXPECT_EQ(dialect.sendsTemperature, expected.sendsTemperature);
    EXPECT_EQ(dialect.temperatureCeiling, expected.temperatureCeiling);
    EXPECT_EQ(dialect.jsonAsk, expected.jsonAsk);
    EXPECT_EQ(dialect.thinking, expected.thinking);
}

// Expected rows: reasoning models name max_completion_tokens and send no temperature, while the
// Anthropic rows cap temperature at 1.0 and ask for JSON in words.
constexpr Expected kReasoning = {"max_completion_tokens", true, false, 2.0, JsonAsk::responseFormat,
                                 Thinking::asTheModelLikes};
constexpr Expected kOpenAi = {"max_tokens", true, true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes};
constexpr Expected kThinkingOff = {"max_tokens", false, false, 1.0, JsonAsk::words, Thinking::off};
constexpr Expected kThinkingLow = {"max_tokens", false, false, 1.0, JsonAsk::words, Thinking::low};
constexpr Expected kAnthropic = {"max_tokens", false, true, 1.0, JsonAsk::words, Thinking::asTheModelLikes};
constexpr Expected kFallback = {"max_tokens", true, true, 2.0, JsonAsk::words, Thinking::asTheModelLikes};

// Only the four fields correctionsFor is judged on are set here; the rest keep LlmDialect's
// defaults.
LlmDialect dialect(std::string_view limit, bool temperature, JsonAsk json, Thinking thinking) {
    LlmDialect d;
    d.answerLimitField = std::string(limit);
    d.sendsTemperature = temperature;
    d.jsonAsk = json;
    d.thinking = thinking;
    return d;
}

}  // namespace

TEST(LlmDialects, TheFirstMatchingRowWins) {
    struct Case {
        std::string_view family;
        std::string_view model;
        Expected expected;
    };
    // Family names must match exactly, while model names match in any case. gpt-o3-mini is not
    // read as an o3 model, yet fable-5 anywhere in the name gives low thinking.
    const Case cases[] = {
        {"openai", "gpt-5-mini", kReasoning},
        {"openai", "GPT-5.1", kReasoning},
        {"openai", "o1-preview", kReasoning},
        {"openai", "o3", kReasoning},
        {"openai", "O4-mini", kReasoning},
        {"openai", "gpt-o3-mini", kOpenAi},
        {"openai", "gpt-4o", kOpenAi},
        {"openai", "", kOpenAi},
        {"anthropic", "claude-opus-5", kThinkingOff},
        {"anthropic", "Claude-Sonnet-5-20260101", kThinkingOff},
        {"anthropic", "my-fable-5-build", kThinkingLow},
        {"anthropic", "claude-haiku-4", kAnthropic},
        {"anthropic", "", kAnthropic},
        {"Anthropic", "claude-fable-5", kFallback},
        {"OpenAI", "gpt-5", kFallback},
        {"yandex", "gpt-5", kFallback},
        {"", "", kFallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " / " + std::string(c.model));
        expectDialect(dialectFor(c.family, c.model), c.expected);
        // Passing no parameters and passing an empty list give the same row.
        expectDialect(dialectFor(c.family, c.model, {}), c.expected);
    }
}

TEST(LlmDialects, StoredParametersAdjustTheRowOneByOne) {
    struct Case {
        std::string_view name;
        LlmDialectPairs params;
        Expected expected;
    };
    // An empty limit means no limit field is sent, and where a name repeats the first value
    // counts. For temperature, on, false and no all turn it off, and an empty value changes
    // nothing. Unrecognised values such as Words or high leave the row as it was.
    const Case cases[] = {
        {"empty limit sends none", {{"dialect_answer_limit", ""}}, {"", true, true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"other limit", {{"dialect_answer_limit", "max_output_tokens"}}, {"max_output_tokens", true, true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"first limit counts", {{"dialect_answer_limit", "a"}, {"dialect_answer_limit", "b"}}, {"a", true, true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"temperature on", {{"dialect_temperature", "on"}}, {"max_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"temperature false", {{"dialect_temperature", "false"}}, {"max_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"temperature empty leaves it", {{"dialect_temperature", ""}}, kOpenAi},
        {"first temperature counts", {{"dialect_temperature", "no"}, {"dialect_temperature", "true"}}, {"max_tokens", true, false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes}},
        {"json words", {{"dialect_json", "words"}}, {"max_tokens", true, true, 2.0, JsonAsk::words, Thinking::asTheModelLikes}},
        {"json prefill", {{"dialect_json", "prefill"}}, {"max_tokens", true, true, 2.0, JsonAsk::prefill, Thinking::asTheModelLikes}},
        {"json other leaves it", {{"dialect_json", "Words"}}, kOpenAi},
        {"thinking off", {{"dialect_thinking", "off"}}, {"max_tokens", true, true, 2.0, JsonAsk::responseFormat, Thinking::off}},
        {"thinking low", {{"dialect_thinking", "low"}}, {"max_tokens", true, true, 2.0, JsonAsk::responseFormat, Thinking::low}},
        {"thinking high changes nothing", {{"dialect_thinking", "high"}}, kOpenAi},
        {"other names are not the dialect's", {{"temperature", "0.3"}, {"max_tokens", "5"}}, kOpenAi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectDialect(dialectFor("openai", "gpt-4o", c.params), c.expected);
    }

    // yes turns temperature on for a row that sends none, and as-the-model-likes overrides the low
    // thinking of the fable-5 row.
    const LlmDialect anthropic = dialectFor("anthropic", "claude-fable-5",
                                            {{"dialect_temperature", "yes"}, {"dialect_thinking", "as-the-model-likes"}});
    expectDialect(anthropic, {"max_tokens", false, true, 1.0, JsonAsk::words, Thinking::asTheModelLikes});
    EXPECT_TRUE(dialectFor("x", "y", {{"dialect_temperature", "1"}}).sendsTemperature);
}

// Names match exactly: case, a trailing space and the bare prefix are rejected.
TEST(LlmDialects, OnlyTheFourReservedNamesAreTheDialects) {
    for (std::string_view name : {"dialect_answer_limit", "dialect_temperature", "dialect_json", "dialect_thinking"})
        EXPECT_TRUE(isDialectName(name)) << name;
    for (std::string_view name : {"", "dialect_", "Dialect_json", "dialect_json ", "temperature", "dialect_effort"})
        EXPECT_FALSE(isDialectName(name)) << name;
}

TEST(DialectCorrections, EachRuleGivesItsFixedPair) {
    // Each dialect differs in the respect a rule looks at, so every rule can be seen to fire or
    // stay quiet.
    const LlmDialect maxTokens = dialect("max_tokens", true, JsonAsk::responseFormat, Thinking::asTheModelLikes);
    const LlmDialect completion = dialect("max_completion_tokens", false, JsonAsk::words, Thinking::asTheModelLikes);
    const LlmDialect noLimit = dialect("", false, JsonAsk::words, Thinking::asTheModelLikes);
    const LlmDialect prefill = dialect("max_tokens", false, JsonAsk::prefill, Thinking::asTheModelLikes);
    const LlmDialect off = dialect("max_tokens", false, JsonAsk::words, Thinking::off);
    const LlmDialect low = dialect("max_tokens", false, JsonAsk::words, Thinking::low);
    struct Case {
        std::string_view name;
        std::string_view refusal;
        const LlmDialect& dialect;
        LlmDialectPairs expected;
    };
    // The limit rule fires only when the refusal names the field that was sent, in any case. It
    // prefers max_completion_tokens to max_output_tokens wherever each appears and skips the field
    // already sent. Given a refusal word such as unsupported or not permitted but no candidate, it
    // sends no limit.
    const Case cases[] = {
        {"empty refusal", "", maxTokens, {}},
        {"both limit names", "Unsupported parameter: 'max_tokens'. Use 'max_completion_tokens' instead.", maxTokens,
         {{"dialect_answer_limit", "max_completion_tokens"}}},
        {"first candidate wins", "max_tokens: use max_output_tokens or max_completion_tokens", maxTokens,
         {{"dialect_answer_limit", "max_completion_tokens"}}},
        {"output tokens", "MAX_TOKENS is not a field, try MAX_OUTPUT_TOKENS", maxTokens,
         {{"dialect_answer_limit", "max_output_tokens"}}},
        {"only the field, unsupported", "max_tokens is unsupported with this model", maxTokens,
         {{"dialect_answer_limit", ""}}},
        {"only the field, not permitted", "max_tokens not permitted", maxTokens, {{"dialect_answer_limit", ""}}},
        {"only the field, no refusal word", "max_tokens must be below 4096", maxTokens, {}},
        {"field not named", "unsupported parameter max_completion_tokens", maxTokens, {}},
        {"stored field skipped", "max_completion_tokens is not supported; send max_tokens", completion,
         {{"dialect_answer_limit", "max_tokens"}}},
        {"no limit sent", "max_tokens unsupported", noLimit, {}},
        {"temperature deprecated", "temperature is deprecated for this model", maxTokens,
         {{"dialect_temperature", "false"}}},
        {"temperature default only", "Only the default (1) value is supported for Temperature", maxTokens,
         {{"dialect_temperature", "false"}}},
        {"temperature not sent", "temperature is deprecated for this model", completion, {}},
        {"temperature without a refusal word", "temperature must be below 2", maxTokens, {}},
        {"response format", "Invalid parameter: response_format of type json_object", maxTokens,
         {{"dialect_json", "words"}}},
        {"response format when asking by words", "response_format unsupported", completion, {}},
        {"prefill", "This model does not support assistant message prefill", prefill, {{"dialect_json", "words"}}},
        {"conversation must end with the user", "The conversation must end with a user message", prefill,
         {{"dialect_json", "words"}}},
        {"thinking off refused", "thinking.type: Input should be 'enabled'", off, {{"dialect_thinking", "low"}}},
        {"thinking off without a refusal word", "thinking was used", off, {}},
        {"low effort refused", "output_config: Extra inputs are not permitted", low,
         {{"dialect_thinking", "as-the-model-likes"}}},
        {"low effort without a refusal word", "effort was low", low, {}},
        {"thinking left to the model", "thinking not supported", maxTokens, {}},
    };
    // Temperature, response_format and prefill corrections apply only when the dialect used what
    // was refused, and only with a refusal phrase. Thinking that was off steps to low, and low
    // steps to as-the-model-likes.
    for (const Case& c : cases) EXPECT_EQ(correctionsFor(c.refusal, c.dialect), c.expected) << c.name;
}

TEST(DialectCorrections, SeveralComeInTheirOrderAndNeverCopyTheRefusal) {
    const LlmDialect d = dialect("max_tokens", true, JsonAsk::responseFormat, Thinking::off);
    const std::string refusal =
        "Unsupported: thinking; response_format; temperature; max_tokens, use max_completion_tokens";
    // However the refusal orders its complaints, the pairs come as limit, temperature, JSON and
    // thinking.
    EXPECT_EQ(correctionsFor(refusal, d), (LlmDialectPairs{{"dialect_answer_limit", "max_completion_tokens"},
                                                 {"dialect_temperature", "false"},
                                                 {"dialect_json", "words"},
                                                 {"dialect_thinking", "low"}}));

    // A refusal naming a limit field of its own choosing teaches nothing of it: only the fixed texts.
    EXPECT_EQ(correctionsFor("max_tokens is not supported, use max_tokens_v2\"; rm -rf", d),
              (LlmDialectPairs{{"dialect_answer_limit", ""}}));
}
