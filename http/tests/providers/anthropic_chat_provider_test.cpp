// The Anthropic chat provider against a fake service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/anthropic_chat_provider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chat_testing.h"
#include "fake_service.h"
#include "kelvane/testkit/child_process.h"

namespace kelvane::http {
namespace {

using core::LlmAnswer;
using core::LlmEndpoint;
using core::LlmMessage;
using core::LlmOptions;
using core::LlmRole;
using core::LlmStatus;
using core::Parameters;
using testing::FakeService;
using testing::RecordingClient;
using testing::ScriptedAnswer;

constexpr std::string_view kSecret = "sk-ant-0123456789abcdef";
const std::string kReply =
    R"({"id":"msg_1","type":"message","role":"assistant","model":"claude-sonnet-4-20250514","content":[)"
    R"({"type":"text","text":"Hello "},{"type":"tool_use","id":"t1","name":"look","input":{}},)"
    R"({"type":"text","text":"back"}],"stop_reason":"end_turn","usage":{"input_tokens":12,"output_tokens":3}})";
const std::string kHi = R"("messages":[{"role":"user","content":"Hi"}])";

// A reply whose one text block holds `text`.
std::string replyWith(const std::string& text) {
    return R"({"content":[{"type":"text","text":)" + nlohmann::json(text).dump() +
           R"(}],"stop_reason":"end_turn"})";
}

class AnthropicChatProviderTest : public ::testing::Test {
protected:
    LlmEndpoint endpoint(std::string model, Parameters params = {}) const {
        LlmEndpoint e;
        e.address = fake.address();
        e.secret = std::string(kSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    LlmAnswer ask(const LlmEndpoint& e, std::vector<LlmMessage> messages = {{LlmRole::user, "Hi"}},
                  LlmOptions options = {}, const std::function<bool()>& cancel = {}) {
        return provider.ask(e, messages, options, cancel);
    }
    std::string lastBody() const { return fake.requests().back().body; }

    FakeService fake;
    RecordingClient client;
    AnthropicChatProvider provider{client};
};

TEST_F(AnthropicChatProviderTest, SendsSystemTextApartAndReadsTheTextBlocks) {
    fake.script({{200, kReply}});
    const LlmAnswer answer = ask(endpoint("claude-sonnet-4"), {{LlmRole::system, "Be brief."},
                                                               {LlmRole::user, "Hello"},
                                                               {LlmRole::assistant, "Hi"},
                                                               {LlmRole::system, "Mind the caller."},
                                                               {LlmRole::user, "Again"}});
    const std::string expected =
        R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Hello"},)"
        R"({"role":"assistant","content":"Hi"},{"role":"user","content":"Again"}],"temperature":0,)"
        R"("max_tokens":8192,"system":"Be brief.\n\nMind the caller."})";
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v1/messages");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, expected);
    EXPECT_EQ(client.sent().at(0).headers,
              (core::HeaderPairs{{"anthropic-version", "2023-06-01"}, {"x-api-key", std::string(kSecret)}}));
    EXPECT_EQ(requests[0].header("anthropic-version"), "2023-06-01");
    EXPECT_EQ(requests[0].header("x-api-key"), kSecret);
    EXPECT_FALSE(requests[0].hasHeader("Authorization"));

    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.text, "Hello back");
    EXPECT_EQ(answer.model, "claude-sonnet-4-20250514");
    EXPECT_EQ(answer.usage.inputTokens, 12);
    EXPECT_EQ(answer.usage.outputTokens, 3);
    EXPECT_EQ(answer.request, expected);
    EXPECT_EQ(answer.response, kReply);

    LlmEndpoint keyless = endpoint("claude-sonnet-4");
    keyless.secret.clear();
    fake.script({{200, kReply}});
    ask(keyless);
    EXPECT_EQ(client.sent().back().headers, (core::HeaderPairs{{"anthropic-version", "2023-06-01"}}));
    EXPECT_FALSE(fake.requests().back().hasHeader("x-api-key"));
}

TEST_F(AnthropicChatProviderTest, PhrasesTheBodyByDialectKnobsAndOptions) {
    struct Case {
        std::string name;
        std::string model;
        Parameters params;
        LlmOptions options;
        std::vector<LlmMessage> messages;
        std::string body;
    } cases[] = {
        {"thinking off",
         "claude-opus-5",
         {},
         {},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-opus-5",)" + kHi + R"(,"max_tokens":8192,"thinking":{"type":"disabled"}})"},
        {"thinking low",
         "claude-fable-5",
         {},
         {},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-fable-5",)" + kHi + R"(,"max_tokens":8192,"output_config":{"effort":"low"}})"},
        {"the options' limit",
         "claude-sonnet-4",
         {},
         {300, false, ""},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4",)" + kHi + R"(,"temperature":0,"max_tokens":300})"},
        {"a limit of 0 sends 1",
         "claude-sonnet-4",
         {{"max_output", "0"}},
         {},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4",)" + kHi + R"(,"temperature":0,"max_tokens":1})"},
        {"no limit field",
         "claude-sonnet-4",
         {{"dialect_answer_limit", ""}},
         {},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4",)" + kHi + R"(,"temperature":0})"},
        {"JSON by prefill",
         "claude-sonnet-4",
         {{"dialect_json", "prefill"}},
         {0, true, ""},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Hi"},{"role":"assistant","content":"{"}],)"
         R"("temperature":0,"max_tokens":8192})"},
        {"JSON by words",
         "claude-sonnet-4",
         {},
         {0, true, ""},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4",)" + kHi + R"(,"temperature":0,"max_tokens":8192})"},
        {"the options' opening",
         "claude-sonnet-4",
         {{"dialect_json", "prefill"}},
         {0, true, "Sure:"},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Hi"},{"role":"assistant","content":"Sure:"}],)"
         R"("temperature":0,"max_tokens":8192})"},
        {"only system text, opened",
         "claude-sonnet-4",
         {{"dialect_json", "prefill"}},
         {0, true, ""},
         {{LlmRole::system, "Answer in JSON."}},
         R"({"model":"claude-sonnet-4","messages":[{"role":"assistant","content":"{"}],"temperature":0,)"
         R"("max_tokens":8192,"system":"Answer in JSON."})"},
        {"extra parameters, knobs and dialect parameters",
         "claude-sonnet-4",
         {{"top_k", "5"},
          {"context_tokens", "9"},
          {"model", "claude-haiku-4"},
          {"max_concurrent", "4"},
          {"metadata", "abc"},
          {"dialect_thinking", "as-the-model-likes"},
          {"temperature", "0.5"}},
         {},
         {{LlmRole::user, "Hi"}},
         R"({"model":"claude-haiku-4",)" + kHi +
             R"(,"temperature":0.5,"max_tokens":8192,"top_k":5,"metadata":"abc"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script({{200, kReply}});
        const LlmAnswer answer = ask(endpoint(c.model, c.params), c.messages, c.options);
        EXPECT_EQ(lastBody(), c.body);
        EXPECT_EQ(answer.request, c.body);
    }
}

TEST_F(AnthropicChatProviderTest, AnOpeningIsPutBackInFrontOfAnAnswerThatContinuesIt) {
    struct Case {
        std::string opening;  // empty: the "{" of the prefill dialect
        std::string reply;
        std::string text;
    } cases[] = {
        {"", R"("ready": true})", R"({"ready": true})"},
        {"", " \n{\"ready\": true}", " \n{\"ready\": true}"},
        {"Sure:", " here it is", "Sure: here it is"},
        {"Sure:", "Sure: here it is", "Sure: here it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        fake.script({{200, replyWith(c.reply)}});
        const LlmAnswer answer = ask(endpoint("claude-sonnet-4", {{"dialect_json", "prefill"}}),
                                     {{LlmRole::user, "Hi"}}, {0, true, c.opening});
        EXPECT_EQ(answer.status, LlmStatus::ok);
        EXPECT_EQ(answer.text, c.text);
    }
}

TEST_F(AnthropicChatProviderTest, NothingIsSentWithoutAnAddressOrAQuestion) {
    LlmEndpoint none = endpoint("claude-sonnet-4");
    none.address.clear();
    LlmAnswer answer = ask(none);
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "no address is configured");
    const core::LlmProbe probe = provider.probe(none);
    EXPECT_EQ(probe.status, LlmStatus::unsupported);
    EXPECT_EQ(probe.error, "no address is configured");

    for (const auto& messages :
         {std::vector<LlmMessage>{}, std::vector<LlmMessage>{{LlmRole::system, "Be brief."}}}) {
        answer = ask(endpoint("claude-sonnet-4"), messages, {0, true, ""});
        EXPECT_EQ(answer.status, LlmStatus::unsupported);
        EXPECT_EQ(answer.error, "nothing to ask");
    }
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(AnthropicChatProviderTest, MapsEveryFailingStatusWithTheServicesWords) {
    struct Case {
        int status;
        std::string body;
        LlmStatus mapped;
        std::string error;
    } cases[] = {
        {529, R"({"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}})",
         LlmStatus::rateLimited, "Overloaded"},
        {429, "", LlmStatus::rateLimited, "the provider answered 429"},
        {422, R"({"error":{"message":"unprocessable"}})", LlmStatus::failed, "unprocessable"},
        {400, R"({"error":{"message":"input length and max_tokens exceed context limit"}})",
         LlmStatus::tooLarge, "input length and max_tokens exceed context limit"},
        {400, R"({"error":{"message":"prompt is too long"}})", LlmStatus::tooLarge, "prompt is too long"},
        {400, R"({"error":{"message":"request too large"}})", LlmStatus::refused, "request too large"},
        {400, R"({"error":"bad"})", LlmStatus::refused, "the provider answered 400"},
        {401, R"({"error":{"message":"invalid x-api-key"}})", LlmStatus::unauthorised, "invalid x-api-key"},
        {403, "", LlmStatus::unauthorised, "the provider answered 403"},
        {404, R"({"detail":"not found"})", LlmStatus::refused, "the provider answered 404"},
        {413, "", LlmStatus::tooLarge, "the provider answered 413"},
        {418, "not json", LlmStatus::failed, "the provider answered 418"},
        {500, R"({"error":{"message":"boom"}})", LlmStatus::unreachable, "boom"},
        {503, "", LlmStatus::unreachable, "the provider answered 503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        fake.script({{c.status, c.body}});
        const std::size_t before = fake.requests().size();
        const LlmAnswer answer = ask(endpoint("claude-sonnet-4"));
        EXPECT_EQ(fake.requests().size(), before + 1);
        EXPECT_EQ(answer.status, c.mapped);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.response, c.body);
        EXPECT_EQ(answer.request, lastBody());
    }

    LlmEndpoint nobody = endpoint("claude-sonnet-4");
    nobody.address = "http://127.0.0.1:" + std::to_string(testkit::freePort()) + "/v1";
    const LlmAnswer answer = ask(nobody);
    EXPECT_EQ(answer.status, LlmStatus::unreachable);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(AnthropicChatProviderTest, ReadsWhatTheReplyHolds) {
    struct Case {
        std::string name;
        std::string body;
        LlmStatus status;
        std::string error;
        std::string text;
        std::string model;
        int outputTokens;
    } cases[] = {
        {"thought to the limit",
         R"({"content":[{"type":"thinking","thinking":"hmm"}],"stop_reason":"max_tokens","usage":{"output_tokens":256}})",
         LlmStatus::tooLarge, "the model spent its whole limit thinking and wrote no answer", "",
         "claude-sonnet-4", 256},
        {"cut while writing", R"({"content":[{"type":"text","text":"Part"}],"stop_reason":"max_tokens"})",
         LlmStatus::tooLarge, "the model ran out of room before it finished", "Part", "claude-sonnet-4", 0},
        {"no text block",
         R"({"model":"m","content":[{"type":"tool_use"},{"type":"text"}],"usage":{"output_tokens":4}})",
         LlmStatus::malformed, "the model answered with nothing", "", "", 0},
        {"no content", R"({"content":"Hello"})", LlmStatus::malformed, "the model answered with nothing", "",
         "", 0},
        {"not an object", R"(["Hello"])", LlmStatus::malformed, "the answer was not JSON", "", "", 0},
        {"not JSON", "Hello", LlmStatus::malformed, "the answer was not JSON", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script({{200, c.body}});
        const LlmAnswer answer = ask(endpoint("claude-sonnet-4"));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.model, c.model);
        EXPECT_EQ(answer.usage.outputTokens, c.outputTokens);
        EXPECT_EQ(answer.response, c.body);
    }
}

TEST_F(AnthropicChatProviderTest, ARefusedThinkingSettingIsLearned) {
    fake.script(
        {{400, R"({"error":{"message":"thinking.type: Input should be 'enabled'"}})"}, {200, kReply}});
    const LlmAnswer answer = ask(endpoint("claude-opus-5"));
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, R"({"model":"claude-opus-5",)" + kHi +
                                    R"(,"max_tokens":8192,"output_config":{"effort":"low"}})");
    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.learned, (Parameters{{"dialect_thinking", "low"}}));
}

TEST_F(AnthropicChatProviderTest, CapabilitiesComeFromTheKnobsAndTheDialect) {
    auto caps = provider.capabilities(endpoint("claude-sonnet-4"));
    EXPECT_EQ(caps.contextTokens, 200000);
    EXPECT_EQ(caps.outputTokens, 8192);
    EXPECT_FALSE(caps.jsonMode);
    EXPECT_FALSE(caps.prefill);
    EXPECT_EQ(caps.concurrency, 2);
    caps = provider.capabilities(endpoint(
        "claude-sonnet-4", {{"dialect_json", "prefill"}, {"max_concurrent", "0"}, {"max_output", "x"}}));
    EXPECT_TRUE(caps.prefill);
    EXPECT_EQ(caps.concurrency, 1);
    EXPECT_EQ(caps.outputTokens, 8192);
}

TEST_F(AnthropicChatProviderTest, ProbeAsksForJsonWhereTheDialectOpensTheAnswer) {
    const std::string models = R"({"data":[{"id":"claude-sonnet-4"},{"id":""},{"id":"claude-haiku-4"}]})";
    const std::string cut = R"({"content":[{"type":"text","text":"\"ready\""}],"stop_reason":"max_tokens"})";
    struct Case {
        std::string name;
        std::string model;
        Parameters params;
        std::vector<ScriptedAnswer> script;
        bool ok;
        LlmStatus status;
        std::string error;
        std::string question;  // the test question's body; empty when none is asked
    } cases[] = {
        {"prefill",
         "claude-sonnet-4",
         {{"dialect_json", "prefill"}},
         {{200, models}, {200, cut}},
         true,
         LlmStatus::ok,
         "",
         R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Answer with the JSON object {\"ready\": true}"},)"
         R"({"role":"assistant","content":"{"}],"temperature":0,"max_tokens":256})"},
        {"words",
         "claude-sonnet-4",
         {},
         {{200, models}, {200, kReply}},
         true,
         LlmStatus::ok,
         "",
         R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Reply with the single word: ready"}],)"
         R"("temperature":0,"max_tokens":256})"},
        {"test refused",
         "claude-sonnet-4",
         {},
         {{200, models}, {401, R"({"error":{"message":"invalid x-api-key"}})"}},
         false,
         LlmStatus::unauthorised,
         "invalid x-api-key",
         ""},
        {"no model, none listed",
         "",
         {},
         {{200, R"({"data":[]})"}},
         false,
         LlmStatus::ok,
         "no model is chosen",
         ""},
        {"no model, overloaded",
         "",
         {},
         {{529, ""}},
         false,
         LlmStatus::rateLimited,
         "no model is chosen",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script(c.script);
        const std::size_t before = fake.requests().size();
        const core::LlmProbe probe = provider.probe(endpoint(c.model, c.params));
        EXPECT_EQ(probe.ok, c.ok);
        EXPECT_EQ(probe.status, c.status);
        EXPECT_EQ(probe.error, c.error);
        const auto requests = fake.requests();
        ASSERT_EQ(requests.size(), before + c.script.size());
        EXPECT_EQ(requests[before].method, "GET");
        EXPECT_EQ(requests[before].path, "/v1/models");
        EXPECT_EQ(requests[before].header("x-api-key"), kSecret);
        EXPECT_EQ(requests[before].header("anthropic-version"), "2023-06-01");
        if (!c.question.empty()) {
            EXPECT_EQ(requests.back().body, c.question);
        }
        if (c.ok) {
            EXPECT_EQ(probe.models, (std::vector<std::string>{"claude-sonnet-4", "claude-haiku-4"}));
        }
    }
}

TEST_F(AnthropicChatProviderTest, ACancelIsCancelledAndTheSecretStaysInItsHeader) {
    fake.script({{200, kReply, true}});
    const auto arrived = [this] { return !fake.requests().empty(); };
    const LlmAnswer answer = ask(endpoint("claude-sonnet-4"), {{LlmRole::user, "Hi \xff"}}, {}, arrived);
    EXPECT_EQ(answer.status, LlmStatus::cancelled);
    EXPECT_EQ(answer.error, "cancelled while it was in flight");
    const auto received = fake.requests().at(0);
    EXPECT_EQ(answer.request, received.body);
    EXPECT_EQ(received.body, R"({"model":"claude-sonnet-4","messages":[{"role":"user","content":"Hi )"
                             "\xef\xbf\xbd"
                             R"("}],"temperature":0,"max_tokens":8192})");
    EXPECT_EQ(received.body.find(kSecret), std::string::npos);
    for (const auto& [name, value] : received.headers)
        if (value.find(kSecret) != std::string::npos) {
            EXPECT_EQ(name, "x-api-key");
        }
}

}  // namespace
}  // namespace kelvane::http
