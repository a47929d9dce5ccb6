/*
 * Tests askLearning, which calls a given ask function and, on a refusal whose error text it
 * recognises, adds or replaces dialect_ parameters on a copy of the endpoint and asks again.
 * ScriptedService stands in for the service: it replays a fixed list of answers in order and
 * records the endpoint of each call. The cases cover the limit of three asks, refusals that teach
 * nothing, the learned parameters reported after a later success, other statuses passed straight
 * through, and a stored correction replaced in place.
 */
#include "kelvane/core/ai/llm_dialect.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

namespace {

using Pairs = Parameters;

LlmAnswer refusal(std::string error) {
    LlmAnswer answer;
    answer.status = LlmStatus::refused;
    answer.error = std::move(error);
    return answer;
}

LlmAnswer success(std::string text) {
    LlmAnswer answer;
    answer.status = LlmStatus::ok;
    answer.text = std::move(text);
    return answer;
}

// Answers from a script in turn and keeps the endpoint of every call.
struct ScriptedService {
    // Answers are given in call order: the n-th call gets script[n-1].
    std::vector<LlmAnswer> script;
    // A copy of each endpoint as it was asked, so tests can check the parameters of every try.
    std::vector<LlmEndpoint> seen;

    // The returned function captures this, so the service must outlive every call made through it;
    // calls beyond the script add a failure and return a default answer.
    std::function<LlmAnswer(const LlmEndpoint&)> ask() {
        return [this](const LlmEndpoint& endpoint) {
            seen.push_back(endpoint);
            if (seen.size() > script.size()) ADD_FAILURE() << "asked more often than scripted";
            return seen.size() <= script.size() ? script[seen.size() - 1] : LlmAnswer{};
        };
    }
};

// A fixed model, secret and single temperature parameter, so the caller's parameters can be told
// apart from learned ones.
LlmEndpoint endpointFor(std::string model) {
    LlmEndpoint endpoint;
    endpoint.address = "http://127.0.0.1:9";
    endpoint.model = std::move(model);
    endpoint.params = {{"temperature", "0.2"}};
    endpoint.secret = "token";
    return endpoint;
}

}  // namespace

TEST(AskLearning, ARefusalThatKeepsTeachingIsAskedThreeTimes) {
    ScriptedService service;
    service.script = {refusal("temperature is deprecated for this model"),
                      refusal("Unsupported parameter: 'max_tokens'; use 'max_completion_tokens'"),
                      refusal("response_format is not supported")};
    const LlmEndpoint endpoint = endpointFor("gpt-4o");

    const LlmAnswer answer = askLearning(service.ask(), "openai", endpoint);

    // Every refusal teaches something, yet the third ask ends the loop. Its refusal comes back as
    // is, with nothing learned because nothing succeeded.
    ASSERT_EQ(service.seen.size(), 3u);
    EXPECT_EQ(answer.status, LlmStatus::refused);
    EXPECT_EQ(answer.error, "response_format is not supported");
    EXPECT_TRUE(answer.learned.empty());

    EXPECT_EQ(service.seen[0].params, endpoint.params);
    // Corrections are appended after the caller's parameters, in the order they were learned.
    EXPECT_EQ(service.seen[1].params, (Pairs{{"temperature", "0.2"}, {"dialect_temperature", "false"}}));
    // The first correction is still in force on the third try.
    EXPECT_EQ(service.seen[2].params, (Pairs{{"temperature", "0.2"},
                                            {"dialect_temperature", "false"},
                                            {"dialect_answer_limit", "max_completion_tokens"}}));
    for (const LlmEndpoint& seen : service.seen) {
        EXPECT_EQ(seen.model, "gpt-4o");
        EXPECT_EQ(seen.secret, "token");
    }
    // The caller's endpoint is left as it was.
    EXPECT_EQ(endpoint.params, (Pairs{{"temperature", "0.2"}}));
}

TEST(AskLearning, ARefusalThatTeachesNothingEndsAtOnce) {
    ScriptedService service;
    service.script = {refusal("the prompt breaks the usage policy")};
    const LlmAnswer answer = askLearning(service.ask(), "openai", endpointFor("gpt-4o"));
    // An unrecognised refusal is returned after a single ask.
    EXPECT_EQ(service.seen.size(), 1u);
    EXPECT_EQ(answer.status, LlmStatus::refused);
    EXPECT_EQ(answer.error, "the prompt breaks the usage policy");
    EXPECT_TRUE(answer.learned.empty());
}

TEST(AskLearning, ASuccessAfterARefusalCarriesWhatWasLearned) {
    ScriptedService service;
    service.script = {refusal("temperature: only the default value is supported"), success("{\"a\":1}")};
    const LlmAnswer answer = askLearning(service.ask(), "openai", endpointFor("gpt-4o"));
    ASSERT_EQ(service.seen.size(), 2u);
    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.text, "{\"a\":1}");
    // learned holds only the correction, not the caller's own temperature.
    EXPECT_EQ(answer.learned, (Pairs{{"dialect_temperature", "false"}}));
}

TEST(AskLearning, OtherFailuresAndFirstSuccessesAreReturnedAsTheyCame) {
    for (const LlmStatus status : {LlmStatus::ok, LlmStatus::rateLimited, LlmStatus::unauthorised}) {
        ScriptedService service;
        LlmAnswer scripted;
        scripted.status = status;
        scripted.error = "temperature is deprecated";  // read only for a refusal
        service.script = {scripted};
        const LlmAnswer answer = askLearning(service.ask(), "openai", endpointFor("gpt-4o"));
        // Any status other than a refusal is returned after one ask, whatever its error text says.
        EXPECT_EQ(service.seen.size(), 1u) << toString(status);
        EXPECT_EQ(answer.status, status);
        EXPECT_TRUE(answer.learned.empty());
    }
}

TEST(AskLearning, ACorrectionReplacesAStoredValueInPlace) {
    ScriptedService service;
    service.script = {refusal("thinking: Input should be 'enabled'"), success("done")};
    LlmEndpoint endpoint = endpointFor("claude-opus-5");
    endpoint.params = {{"dialect_thinking", "off"}, {"top_p", "0.9"}};
    const LlmAnswer answer = askLearning(service.ask(), "anthropic", endpoint);
    ASSERT_EQ(service.seen.size(), 2u);
    // The stored dialect_thinking keeps its position but takes the new value, and top_p is
    // untouched.
    EXPECT_EQ(service.seen[1].params, (Pairs{{"dialect_thinking", "low"}, {"top_p", "0.9"}}));
    EXPECT_EQ(answer.learned, (Pairs{{"dialect_thinking", "low"}}));
}
