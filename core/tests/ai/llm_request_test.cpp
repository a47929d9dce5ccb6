/*
 * Pins the text tables and small helpers around a model request: how roles, statuses, JSON-ask
 * modes and thinking levels are read and printed, which statuses are worth retrying, the known
 * model list per provider, the defaults of the request records, the byte-based token estimate and
 * how the first closed JSON value is cut from a reply. Each test runs table rows through the free
 * functions and streams the row's text, so a failure names its row. Out-of-range enum values are
 * cast in on purpose to fix the fallback each printer and parser uses.
 */
#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/llm_text.h"

#include <gtest/gtest.h>

#include "enum_round_trip.h"

using namespace kelvane::core;

TEST(LlmTexts, RolesAndStatusesReadAndPrintAsTheirTables) {
    kelvane::core::testing::expectRoundTrip<LlmRole>(3, parseLlmRole, "user", "system");
    EXPECT_EQ(toString(LlmRole::assistant), "assistant");

    // Each named status prints its own text, hyphenated where the enumerator is camel case; 10,
    // one past the last, and -1 both print as failed, so a damaged status never prints as empty
    // text.
    const std::pair<LlmStatus, std::string_view> statuses[] = {
        {LlmStatus::ok, "ok"},
        {LlmStatus::unauthorised, "unauthorised"},
        {LlmStatus::rateLimited, "rate-limited"},
        {LlmStatus::tooLarge, "too-large"},
        {LlmStatus::unreachable, "unreachable"},
        {LlmStatus::refused, "refused"},
        {LlmStatus::unsupported, "unsupported"},
        {LlmStatus::malformed, "malformed"},
        {LlmStatus::cancelled, "cancelled"},
        {LlmStatus::failed, "failed"},
        {static_cast<LlmStatus>(10), "failed"},
        {static_cast<LlmStatus>(-1), "failed"},
    };
    for (const auto& [status, text] : statuses) EXPECT_EQ(toString(status), text);
}

TEST(LlmTexts, JsonAskAndThinkingFallBackForAnyOtherText) {
    struct Case {
        std::string_view text;
        JsonAsk fallback;
        JsonAsk expected;
    };
    // Known texts need their exact spelling and case. Each known row uses a fallback other than
    // its answer, so a hit can't pass for the fallback. Upper case, a hyphen in place of the
    // underscore and the empty text all give the fallback back.
    const Case asks[] = {
        {"words", JsonAsk::prefill, JsonAsk::words},
        {"response_format", JsonAsk::words, JsonAsk::responseFormat},
        {"prefill", JsonAsk::words, JsonAsk::prefill},
        {"PREFILL", JsonAsk::responseFormat, JsonAsk::responseFormat},
        {"response-format", JsonAsk::prefill, JsonAsk::prefill},
        {"", JsonAsk::responseFormat, JsonAsk::responseFormat},
    };
    for (const Case& c : asks) EXPECT_EQ(parseJsonAsk(c.text, c.fallback), c.expected) << c.text;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(parseJsonAsk(toString(static_cast<JsonAsk>(i)), JsonAsk::words), static_cast<JsonAsk>(i));
    EXPECT_EQ(toString(JsonAsk::responseFormat), "response_format");
    // Values outside the enum print as words, the same text that parses back to JsonAsk::words.
    EXPECT_EQ(toString(static_cast<JsonAsk>(3)), "words");
    EXPECT_EQ(toString(static_cast<JsonAsk>(-1)), "words");

    struct ThinkingCase {
        std::string_view text;
        Thinking fallback;
        Thinking expected;
    };
    // Thinking levels parse the same way: exact, case-sensitive texts only, and high is no level,
    // so it gives the fallback.
    const ThinkingCase thinkings[] = {
        {"as-the-model-likes", Thinking::low, Thinking::asTheModelLikes},
        {"off", Thinking::low, Thinking::off},
        {"low", Thinking::off, Thinking::low},
        {"OFF", Thinking::low, Thinking::low},
        {"Low", Thinking::asTheModelLikes, Thinking::asTheModelLikes},
        {"high", Thinking::off, Thinking::off},
        {"", Thinking::low, Thinking::low},
    };
    for (const ThinkingCase& c : thinkings) EXPECT_EQ(parseThinking(c.text, c.fallback), c.expected) << c.text;
    EXPECT_EQ(toString(Thinking::asTheModelLikes), "as-the-model-likes");
    EXPECT_EQ(toString(Thinking::low), "low");
    // An out-of-range level prints as as-the-model-likes rather than as off.
    EXPECT_EQ(toString(static_cast<Thinking>(3)), "as-the-model-likes");
}

TEST(LlmTexts, OnlyPassingTroublesAreWorthRetrying) {
    // 0 to 9 runs over every named status from ok to failed; only a rate limit, an unreachable
    // server and a plain failure count as passing. Value 10 prints as failed yet is not retried,
    // so retrying goes by the enum value, not by its text.
    for (int i = 0; i <= 9; ++i) {
        const auto status = static_cast<LlmStatus>(i);
        const bool passing =
            status == LlmStatus::rateLimited || status == LlmStatus::unreachable || status == LlmStatus::failed;
        EXPECT_EQ(worthRetrying(status), passing) << toString(status);
    }
    EXPECT_FALSE(worthRetrying(static_cast<LlmStatus>(10)));
}

// The list is looked up by the exact lower-case provider name and keeps this order; any other
// name, a capitalised one or the empty one gives no models.
TEST(LlmTexts, OnlyYandexHasKnownChatModels) {
    EXPECT_EQ(knownChatModels("yandex"),
              (std::vector<std::string>{"yandexgpt-5.1", "yandexgpt-5-pro", "aliceai-llm", "aliceai-llm-flash",
                                        "deepseek-v4.1-flash", "qwen3.6-35b-a3b"}));
    EXPECT_TRUE(knownChatModels("openai").empty());
    EXPECT_TRUE(knownChatModels("Yandex").empty());
    EXPECT_TRUE(knownChatModels("").empty());
}

// A fresh answer or probe reads as failed, not ok, until something fills it in, and fresh
// capabilities start at modest limits with neither JSON mode nor prefill.
TEST(LlmRecords, DefaultsAreThoseACallerLeansOn) {
    const LlmEndpoint endpoint;
    EXPECT_EQ(endpoint.timeoutSeconds, 120);
    const LlmAnswer answer;
    EXPECT_EQ(answer.status, LlmStatus::failed);
    EXPECT_EQ(answer.usage.inputTokens, 0);
    const LlmCapabilities capabilities;
    EXPECT_EQ(capabilities.contextTokens, 8192);
    EXPECT_EQ(capabilities.outputTokens, 4096);
    EXPECT_FALSE(capabilities.jsonMode);
    EXPECT_FALSE(capabilities.prefill);
    EXPECT_EQ(capabilities.concurrency, 2);
    const LlmProbe probe;
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::failed);
}

// Text costs its byte count divided by three, rounded up: 1 to 3 bytes give 1 token, 4 give 2, 7
// give 3, and empty text costs nothing.
TEST(TokenEstimate, CountsAThirdOfTheBytesRoundedUp) {
    const std::pair<std::string_view, int> texts[] = {{"", 0}, {"a", 1}, {"abc", 1}, {"abcd", 2}, {"abcdef", 2},
                                                      {"abcdefg", 3}};
    for (const auto& [text, tokens] : texts) EXPECT_EQ(estimateTokens(text), tokens) << text;

    // A message list costs 8 on its own plus, per message, 4 and its text's estimate, so one empty
    // user message is 8 + 4 + 0 = 12.
    EXPECT_EQ(estimateTokens(std::vector<LlmMessage>{}), 8);
    EXPECT_EQ(estimateTokens(std::vector<LlmMessage>{{LlmRole::user, ""}}), 12);
    const std::vector<LlmMessage> messages = {{LlmRole::system, "abcd"}, {LlmRole::user, std::string(300, 'x')},
                                              {LlmRole::assistant, "{"}};
    // The 4-byte system text costs 2, the 300 x's cost 100 and the single brace costs 1.
    EXPECT_EQ(estimateTokens(messages), 8 + (2 + 4) + (100 + 4) + (1 + 4));
}

// Outside strings, depth counts only the bracket kind the value opened with, so a stray brace
// inside an array or a bracket inside an object doesn't keep it from closing; backslash escapes
// keep quotes and brackets inside strings from counting. When an opening never closes, the search
// restarts at the next opening, even one that sat inside a string the first time, and an empty
// result means nothing closed.
TEST(FirstJsonValue, FindsTheFirstClosedObjectOrArray) {
    struct Case {
        std::string_view name;
        std::string_view reply;
        std::string_view expected;
    };
    // A code fence followed by a line break is searched first, up to its closing fence or to the
    // end; if that part holds no complete value, or the fence has no line break, the whole reply
    // is searched from its start.
    const Case cases[] = {
        {"bare object", R"({"a":1})", R"({"a":1})"},
        {"brace inside a string", R"(Here it is: {"note":"a } b"} and that is all.)", R"({"note":"a } b"})"},
        {"escaped quotation mark", R"(x {"q":"say \"}\" now","n":[1]} y)", R"({"q":"say \"}\" now","n":[1]})"},
        {"escaped backslash ends the string", R"({"p":"c:\\"} tail})", R"({"p":"c:\\"})"},
        {"fenced with a language word", "Sure:\n```json\n{\"a\": [1, 2]}\n```\nDone {\"b\":2}", "{\"a\": [1, 2]}"},
        {"fenced without a closing fence", "```\n[1, {\"x\": 2}]\nand more", "[1, {\"x\": 2}]"},
        {"fence without a line break searches the whole", "```{\"a\":1}", "{\"a\":1}"},
        {"fenced part with no complete value", "{\"before\":true}\n```json\n{\"a\":\n```\n", "{\"before\":true}"},
        {"value after the fence when the fenced part is empty", "```\nnothing\n``` {\"late\":1}", "{\"late\":1}"},
        {"stray brace inside an array", "[1, {, 2] rest", "[1, {, 2]"},
        {"stray bracket inside an object", R"({"a": [ } more])", R"({"a": [ })"},
        {"nested objects", R"(pre {"a":{"b":{}}} post)", R"({"a":{"b":{}}})"},
        {"unclosed object before a complete array", R"({"a": 1, "list": [1, 2] and no end)", "[1, 2]"},
        {"unclosed opening string before a value", R"({" {"k":1})", R"({"k":1})"},
        {"array first", R"([{"a":1}] {"b":2})", R"([{"a":1}])"},
        {"no value at all", "plain words only", ""},
        {"only openings", "{ [ {", ""},
        {"closers only", "} ] }", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(firstJsonValue(c.reply), c.expected) << c.name;
}
