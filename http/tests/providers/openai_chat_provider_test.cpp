// The OpenAI-compatible chat provider against a fake service over TLS on 127.0.0.1, through the real HTTP
// client.
#include "kelvane/http/providers/openai_chat_provider.h"

#include <gtest/gtest.h>

#include "chat_testing.h"
#include "fake_service.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/yandex_headers.h"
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

// This secret lets the tests check that it travels only in the Authorization header and never
// appears in bodies, paths, errors or stored text.
constexpr std::string_view kOpenaiChatProviderSecret = "sk-chat-0123456789abcdef";
// The reply names a different model from the one asked for, and gives token counts of 12 in and 3
// out. A test can therefore tell that answer.model and usage are read from the reply.
const std::string kOpenaiChatProviderReply =
    R"({"id":"c1","model":"gpt-4o-2024-08-06","choices":[{"index":0,"message":{"role":"assistant",)"
    R"("content":"Hello back"},"finish_reason":"stop"}],"usage":{"prompt_tokens":12,"completion_tokens":3}})";
// This is the messages fragment for the default single "Hi" question. Expected bodies are spliced
// together around it.
const std::string kOpenaiChatProviderHi = R"("messages":[{"role":"user","content":"Hi"}])";

class OpenAiChatProviderTest : public ::testing::Test {
protected:
    LlmEndpoint endpoint(std::string model, Parameters params = {}) const {
        LlmEndpoint e;
        e.address = fake.address() + "/";
        e.secret = std::string(kOpenaiChatProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // By default a single user "Hi" is sent with empty options and no cancel predicate.
    LlmAnswer ask(const LlmEndpoint& e, std::vector<LlmMessage> messages = {{LlmRole::user, "Hi"}},
                  LlmOptions options = {}, const std::function<bool()>& cancel = {}) {
        return provider.ask(e, messages, options, cancel);
    }
    // This is the body of the most recent request the fake received.
    std::string lastBody() const { return fake.requests().back().body; }

    FakeService fake;
    // The recording client still sends over the network. Its sent() list is what the provider
    // handed to it, including headers and the timeout, and tests compare that with what the fake
    // received.
    RecordingClient client;
    OpenAiChatProvider provider{client, "openai"};
};

// The key order is fixed: model, temperature 0, messages, then the default max_tokens of 4096.
// Both system messages stay exactly where they were in the conversation. The endpoint's 30-second
// timeout reaches the client unchanged.
TEST_F(OpenAiChatProviderTest, SendsTheOpenAiDefaultsByteForByteAndReadsTheReply) {
    fake.script({{200, kOpenaiChatProviderReply}});
    const LlmAnswer answer = ask(endpoint("gpt-4o"), {{LlmRole::system, "Be brief."},
                                                      {LlmRole::user, "Hello"},
                                                      {LlmRole::assistant, "Hi"},
                                                      {LlmRole::system, "Mind the caller."},
                                                      {LlmRole::user, "Again"}});
    const std::string expected =
        R"({"model":"gpt-4o","temperature":0,"messages":[{"role":"system","content":"Be brief."},)"
        R"({"role":"user","content":"Hello"},{"role":"assistant","content":"Hi"},)"
        R"({"role":"system","content":"Mind the caller."},{"role":"user","content":"Again"}],"max_tokens":4096})";
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v1/chat/completions");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kOpenaiChatProviderSecret));
    EXPECT_EQ(requests[0].body, expected);
    EXPECT_EQ(client.sent().at(0).timeoutSeconds, 30);

    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.text, "Hello back");
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.model, "gpt-4o-2024-08-06");
    EXPECT_EQ(answer.usage.inputTokens, 12);
    EXPECT_EQ(answer.usage.outputTokens, 3);
    EXPECT_EQ(answer.request, expected);
    EXPECT_EQ(answer.response, kOpenaiChatProviderReply);
    EXPECT_TRUE(answer.learned.empty());
}

// Cases trace how the body is built. A gpt-5 model drops temperature and uses
// "max_completion_tokens". An empty "max_output" removes the limit even when the options ask for
// 500. The options' limit of 100 overrides the default 4096. A "max_output" of 0 means no limit.
// An emptied "dialect_answer_limit" drops the limit field. JSON mode adds "response_format" unless
// "json_mode" is false or "dialect_json" is "words". An empty temperature or model drops that key.
TEST_F(OpenAiChatProviderTest, PhrasesTheBodyByModelKnobsOptionsAndParameters) {
    struct Case {
        std::string name;
        std::string model;
        Parameters params;
        LlmOptions options;
        std::string body;
    } cases[] = {
        {"a gpt-5 model",
         "gpt-5-mini",
         {},
         {},
         R"({"model":"gpt-5-mini",)" + kOpenaiChatProviderHi + R"(,"max_completion_tokens":4096})"},
        {"max_output cleared",
         "gpt-4o",
         {{"max_output", ""}},
         {500, false, ""},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + "}"},
        {"the options' limit",
         "gpt-4o",
         {},
         {100, false, ""},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":100})"},
        {"max_output set",
         "gpt-4o",
         {{"max_output", "2048"}},
         {},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":2048})"},
        {"no limit of 0",
         "gpt-4o",
         {{"max_output", "0"}},
         {},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + "}"},
        {"no limit field",
         "gpt-4o",
         {{"dialect_answer_limit", ""}},
         {},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + "}"},
        {"JSON asked for",
         "gpt-4o",
         {},
         {0, true, ""},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi +
             R"(,"max_tokens":4096,"response_format":{"type":"json_object"}})"},
        {"JSON mode off",
         "gpt-4o",
         {{"json_mode", "false"}},
         {0, true, ""},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})"},
        {"JSON by words",
         "gpt-4o",
         {{"dialect_json", "words"}},
         {0, true, ""},
         R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})"},
        {"a temperature",
         "gpt-4o",
         {{"temperature", "0.7"}},
         {},
         R"({"model":"gpt-4o","temperature":0.7,)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})"},
        {"temperature cleared",
         "gpt-4o",
         {{"temperature", ""}},
         {},
         R"({"model":"gpt-4o",)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})"},
        {"no model", "", {}, {}, R"({"temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})"},
        {"extra parameters, knobs and dialect parameters",
         "gpt-4o",
         {{"seed", "42"},
          {"context_tokens", "9"},
          {"user", "abc"},
          {"max_concurrent", "4"},
          {"model", "gpt-4o-mini"},
          {"json_mode", "true"},
          {"dialect_temperature", "true"},
          {"dialect_thinking", "off"},
          {"stop", R"(["\n"])"}},
         {},
         R"({"model":"gpt-4o-mini","temperature":0,)" + kOpenaiChatProviderHi +
             R"(,"max_tokens":4096,"seed":42,"user":"abc","stop":["\n"]})"},
    };
    // Each case sends one request, and the stored request must equal what the fake received.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script({{200, kOpenaiChatProviderReply}});
        const LlmAnswer answer = ask(endpoint(c.model, c.params), {{LlmRole::user, "Hi"}}, c.options);
        EXPECT_EQ(lastBody(), c.body);
        EXPECT_EQ(answer.request, c.body);
        EXPECT_EQ(answer.status, LlmStatus::ok);
    }
}

TEST_F(OpenAiChatProviderTest, HeadersAndModelNamesFollowTheDialect) {
    const std::string token = std::string(kYandexIdentityTokenPrefix) + "9euelZqXk5KQ";
    struct Case {
        std::string dialect;
        std::string secret;
        std::string model;
        Parameters params;
        core::HeaderPairs headers;
        std::string sentModel;
    } cases[] = {
        {"openai",
         std::string(kOpenaiChatProviderSecret),
         "gpt-4o",
         {},
         {{"Authorization", "Bearer " + std::string(kOpenaiChatProviderSecret)}},
         "gpt-4o"},
        {"openai", "", "gpt-4o", {{"folder_id", "b1g"}}, {}, "gpt-4o"},
        {"xai",
         std::string(kOpenaiChatProviderSecret),
         "grok-4",
         {},
         {{"Authorization", "Bearer " + std::string(kOpenaiChatProviderSecret)}},
         "grok-4"},
        {"yandex",
         "AQVNkey0123456789",
         "yandexgpt-lite",
         {{"folder_id", "b1g"}},
         {{"Authorization", "Api-Key AQVNkey0123456789"},
          {"x-folder-id", "b1g"},
          {"x-data-logging-enabled", "false"}},
         "gpt://b1g/yandexgpt-lite"},
        {"yandex",
         token,
         "yandexgpt-lite",
         {},
         {{"Authorization", "Bearer " + token}, {"x-data-logging-enabled", "false"}},
         "yandexgpt-lite"},
        {"yandex",
         "",
         "gpt://b1g/yandexgpt/latest",
         {{"folder_id", "other"}},
         {{"x-folder-id", "other"}, {"x-data-logging-enabled", "false"}},
         "gpt://b1g/yandexgpt/latest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialect + " " + c.model);
        // A provider is built for each dialect, all sharing the one recording client.
        OpenAiChatProvider dialect{client, c.dialect};
        LlmEndpoint e = endpoint(c.model, c.params);
        e.secret = c.secret;
        fake.script({{200, kOpenaiChatProviderReply}});
        EXPECT_EQ(dialect.ask(e, {{LlmRole::user, "Hi"}}, {}, {}).status, LlmStatus::ok);
        // The header list is compared as a whole, so an extra pair or a changed order fails the
        // test.
        EXPECT_EQ(client.sent().back().headers, c.headers);
        const auto received = fake.requests().back();
        for (const auto& [name, value] : c.headers) EXPECT_EQ(received.header(name), value) << name;
        EXPECT_EQ(received.hasHeader("Authorization"), !c.secret.empty());
        const nlohmann::json body = parseJson(received.body);
        EXPECT_EQ(body.value("model", ""), c.sentModel);
        // "folder_id" is a knob of "yandex" only; elsewhere it is the caller's own parameter.
        EXPECT_EQ(body.contains("folder_id"), c.dialect != "yandex" && !c.params.empty());
    }
}

// The defaults per dialect are context 8192 for openai, 256000 for xai and 32000 for yandex, with
// output 4096 and concurrency 2. A context of " 12k" reads as 12, and 99999999999 falls back to
// 8192. An empty or unreadable "max_output" gives 0. A "max_concurrent" of 0 or -3 gives 1.
TEST_F(OpenAiChatProviderTest, CapabilitiesComeFromTheDialectsKnobs) {
    struct Case {
        std::string dialect;
        std::string model;
        Parameters params;
        core::LlmCapabilities caps;
    } cases[] = {
        {"openai", "gpt-4o", {}, {8192, 4096, true, false, 2}},
        {"xai", "grok-4", {}, {256000, 4096, true, false, 2}},
        {"yandex", "yandexgpt", {}, {32000, 4096, true, false, 2}},
        {"openai",
         "gpt-4o",
         {{"max_output", ""}, {"max_concurrent", "0"}, {"context_tokens", " 12k"}},
         {12, 0, true, false, 1}},
        {"openai",
         "gpt-4o",
         {{"max_output", "abc"}, {"max_concurrent", "-3"}, {"context_tokens", "99999999999"}},
         {8192, 0, true, false, 1}},
        {"openai", "gpt-4o", {{"json_mode", "false"}}, {8192, 4096, false, false, 2}},
        {"openai", "gpt-4o", {{"dialect_json", "words"}}, {8192, 4096, false, false, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialect + " " + ::testing::PrintToString(c.params));
        // A temporary provider is enough, since capabilities send nothing.
        const auto caps = OpenAiChatProvider(client, c.dialect).capabilities(endpoint(c.model, c.params));
        EXPECT_EQ(caps.contextTokens, c.caps.contextTokens);
        EXPECT_EQ(caps.outputTokens, c.caps.outputTokens);
        EXPECT_EQ(caps.jsonMode, c.caps.jsonMode);
        EXPECT_EQ(caps.prefill, c.caps.prefill);
        EXPECT_EQ(caps.concurrency, c.caps.concurrency);
    }
    EXPECT_TRUE(fake.requests().empty());
}

// 401 and 403 map to unauthorised, 404 to refused, 413 to tooLarge and 429 to rateLimited. A 400
// or 422 is tooLarge only when the message contains a length or size phrase in lower case, so "Too
// Long" is refused. 418 and 302 map to failed, and 5xx to unreachable. The error comes from
// "error.message", "detail" or a string "error"; otherwise it is "the provider answered N".
TEST_F(OpenAiChatProviderTest, MapsEveryFailingStatusWithTheServicesWords) {
    struct Case {
        int status;
        std::string body;
        LlmStatus mapped;
        std::string error;
    } cases[] = {
        {401, R"({"error":{"message":"Incorrect API key provided"}})", LlmStatus::unauthorised,
         "Incorrect API key provided"},
        {403, "", LlmStatus::unauthorised, "the provider answered 403"},
        {404, R"({"detail":"no such model"})", LlmStatus::refused, "no such model"},
        {413, "", LlmStatus::tooLarge, "the provider answered 413"},
        {429, R"({"error":"slow down"})", LlmStatus::rateLimited, "slow down"},
        {400, R"({"error":{"message":"maximum context length is 8192"}})", LlmStatus::tooLarge,
         "maximum context length is 8192"},
        {422, R"({"error":{"message":"input too long"}})", LlmStatus::tooLarge, "input too long"},
        {400, R"({"error":{"message":"request too large"}})", LlmStatus::tooLarge, "request too large"},
        {400, R"({"error":{"message":"Too Long"}})", LlmStatus::refused, "Too Long"},
        {422, R"({"error":{"message":"unknown field"}})", LlmStatus::refused, "unknown field"},
        {418, "not json", LlmStatus::failed, "the provider answered 418"},
        {302, "", LlmStatus::failed, "the provider answered 302"},
        {500, R"({"error":{"message":"boom"}})", LlmStatus::unreachable, "boom"},
        {503, "", LlmStatus::unreachable, "the provider answered 503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        fake.script({{c.status, c.body}});
        const std::size_t before = fake.requests().size();
        const LlmAnswer answer = ask(endpoint("gpt-4o"));
        // Exactly one request per case, so no failing status is retried.
        EXPECT_EQ(fake.requests().size(), before + 1);
        EXPECT_EQ(answer.status, c.mapped);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.response, c.body);
        EXPECT_EQ(answer.request, lastBody());
        EXPECT_EQ(answer.text, "");
    }

    // Nothing listening: no HTTP answer, the client's sentence.
    LlmEndpoint nobody = endpoint("gpt-4o");
    // A free port with nothing listening gives a connection failure instead of an HTTP status. The
    // error is then the client's own text, and the stored request is what the client was handed.
    nobody.address = "http://127.0.0.1:" + std::to_string(testkit::freePort()) + "/v1";
    const LlmAnswer answer = ask(nobody);
    EXPECT_EQ(answer.status, LlmStatus::unreachable);
    EXPECT_FALSE(answer.error.empty());
    EXPECT_EQ(answer.error.find("the provider answered"), std::string::npos);
    EXPECT_EQ(answer.request, client.sent().back().body);
}

// A finish_reason of "length" maps to tooLarge but keeps the partial text. The model falls back to
// the endpoint's model when the reply names none. The malformed cases leave the model and token
// counts empty, even when the reply carries "m2" and five prompt tokens. A "usage" that is not an
// object is ignored.
TEST_F(OpenAiChatProviderTest, ReadsWhatTheReplyHolds) {
    struct Case {
        std::string name;
        std::string body;
        LlmStatus status;
        std::string error;
        std::string text;
        std::string model;
        int inputTokens;
    } cases[] = {
        {"cut at its length",
         R"({"choices":[{"message":{"content":"Partial"},"finish_reason":"length"}],"usage":{"prompt_tokens":5}})",
         LlmStatus::tooLarge, "the model ran out of room before it finished", "Partial", "gpt-4o", 5},
        {"cut with nothing", R"({"choices":[{"message":{},"finish_reason":"length"}]})", LlmStatus::tooLarge,
         "the model ran out of room before it finished", "", "gpt-4o", 0},
        {"null content",
         R"({"model":"m2","choices":[{"message":{"content":null}}],"usage":{"prompt_tokens":5}})",
         LlmStatus::malformed, "the model answered with nothing", "", "", 0},
        {"no choices", R"({"object":"chat.completion"})", LlmStatus::malformed, "the answer carried no reply",
         "", "", 0},
        {"empty choices", R"({"choices":[]})", LlmStatus::malformed, "the answer carried no reply", "", "",
         0},
        {"choices not a list", R"({"choices":{"message":{"content":"x"}}})", LlmStatus::malformed,
         "the answer carried no reply", "", "", 0},
        {"not an object", R"(["Hello"])", LlmStatus::malformed, "the answer was not JSON", "", "", 0},
        {"not JSON", "Hello", LlmStatus::malformed, "the answer was not JSON", "", "", 0},
        {"usage not an object", R"({"choices":[{"message":{"content":"Yes"}}],"usage":7})", LlmStatus::ok, "",
         "Yes", "gpt-4o", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script({{200, c.body}});
        const LlmAnswer answer = ask(endpoint("gpt-4o"));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.model, c.model);
        EXPECT_EQ(answer.usage.inputTokens, c.inputTokens);
        EXPECT_EQ(answer.response, c.body);
        EXPECT_EQ(answer.request, lastBody());
    }
}

// The refusal names "temperature" as its param, so the provider asks again without that key. It
// reports "dialect_temperature=false" as learned, and the stored request is the second body.
TEST_F(OpenAiChatProviderTest, ARefusedTemperatureIsLearnedAndAskedAgainWithout) {
    fake.script(
        {{400,
          R"({"error":{"message":"Unsupported value: 'temperature' does not support 0 with this model.",)"
          R"("param":"temperature"}})"},
         {200, kOpenaiChatProviderReply}});
    const LlmAnswer answer = ask(endpoint("gpt-4o"));
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"model":"gpt-4o","temperature":0,)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})");
    EXPECT_EQ(requests[1].body, R"({"model":"gpt-4o",)" + kOpenaiChatProviderHi + R"(,"max_tokens":4096})");
    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.learned, (Parameters{{"dialect_temperature", "false"}}));
    EXPECT_EQ(answer.request, requests[1].body);
}

// With a model, the probe lists models and then asks a short test question. Ids that are empty,
// missing or not objects are skipped. An answer cut for length still proves the model is ready. A
// failing listing does not stop the test question, whose refusal decides the result. Without a
// model the probe lists only. An empty list, or a 503, gives "no model is chosen"; a 401 reports
// the service's message.
TEST_F(OpenAiChatProviderTest, ProbeListsModelsAndAsksItsTestQuestion) {
    const std::string models =
        R"({"data":[{"id":"gpt-4o"},{"id":""},{"object":"model"},"x",{"id":"gpt-4o-mini"}]})";
    const std::string cut = R"({"choices":[{"message":{"content":"rea"},"finish_reason":"length"}]})";
    struct Case {
        std::string name;
        std::string model;
        std::vector<ScriptedAnswer> script;
        bool ok;
        LlmStatus status;
        std::string error;
        std::vector<std::string> models;
    } cases[] = {
        {"answered",
         "gpt-4o",
         {{200, models}, {200, kOpenaiChatProviderReply}},
         true,
         LlmStatus::ok,
         "",
         {"gpt-4o", "gpt-4o-mini"}},
        {"ran out of room",
         "gpt-4o",
         {{200, models}, {200, cut}},
         true,
         LlmStatus::ok,
         "",
         {"gpt-4o", "gpt-4o-mini"}},
        {"test refused",
         "gpt-4o",
         {{500, ""}, {401, R"({"error":{"message":"bad key"}})"}},
         false,
         LlmStatus::unauthorised,
         "bad key",
         {}},
        {"no model, listed", "", {{200, models}}, true, LlmStatus::ok, "", {"gpt-4o", "gpt-4o-mini"}},
        {"no model, none listed",
         "",
         {{200, R"({"data":[]})"}},
         false,
         LlmStatus::ok,
         "no model is chosen",
         {}},
        {"no model, refused",
         "",
         {{401, R"({"error":{"message":"bad key"}})"}},
         false,
         LlmStatus::unauthorised,
         "bad key",
         {}},
        {"no model, failing", "", {{503, ""}}, false, LlmStatus::unreachable, "no model is chosen", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script(c.script);
        const std::size_t before = fake.requests().size();
        const core::LlmProbe probe = provider.probe(endpoint(c.model));
        EXPECT_EQ(probe.ok, c.ok);
        EXPECT_EQ(probe.status, c.status);
        EXPECT_EQ(probe.error, c.error);
        EXPECT_EQ(probe.models, c.models);
        // Each case consumes its whole script, so the probe makes exactly as many requests as the
        // answers scripted.
        EXPECT_EQ(fake.requests().size(), before + c.script.size());
    }

    // The first case's two requests, as sent.
    const auto requests = fake.requests();
    const auto sent = client.sent();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/models");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kOpenaiChatProviderSecret));
    // The model listing uses a 20-second timeout. The test question keeps the endpoint's 30
    // seconds and a 256-token limit.
    EXPECT_EQ(sent[0].timeoutSeconds, 20);
    EXPECT_EQ(requests[1].path, "/v1/chat/completions");
    EXPECT_EQ(requests[1].body, R"({"model":"gpt-4o","temperature":0,"messages":[{"role":"user",)"
                                R"("content":"Reply with the single word: ready"}],"max_tokens":256})");
    EXPECT_EQ(sent[1].timeoutSeconds, 30);
}

// An empty address, a scheme other than http(s) and an empty conversation are each refused before
// the client is called. The refusal is unsupported, and for the empty conversation the stored
// request is empty.
TEST_F(OpenAiChatProviderTest, NothingIsSentWithoutAnAddressOrAQuestion) {
    LlmEndpoint none = endpoint("gpt-4o");
    none.address.clear();
    LlmAnswer answer = ask(none);
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "no address is configured");
    core::LlmProbe probe = provider.probe(none);
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, LlmStatus::unsupported);
    EXPECT_EQ(probe.error, "no address is configured");

    LlmEndpoint elsewhere = endpoint("gpt-4o");
    elsewhere.address = "ftp://localhost/v1";
    answer = ask(elsewhere);
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "not an address this phone can send to: ftp://localhost/v1");

    answer = ask(endpoint("gpt-4o"), {});
    EXPECT_EQ(answer.status, LlmStatus::unsupported);
    EXPECT_EQ(answer.error, "nothing to ask");
    EXPECT_EQ(answer.request, "");
    EXPECT_TRUE(client.sent().empty());
    EXPECT_TRUE(fake.requests().empty());
}

// The valid two-byte sequence goes out unchanged. The stray byte is replaced with U+FFFD, so the
// body still parses as JSON.
TEST_F(OpenAiChatProviderTest, TextThatIsNotUtf8GoesOutReplaced) {
    fake.script({{200, kOpenaiChatProviderReply}});
    const LlmAnswer answer = ask(endpoint("gpt-4o"), {{LlmRole::user, "caf\xc3\xa9 \xff end"}});
    EXPECT_EQ(answer.status, LlmStatus::ok);
    const std::string received = lastBody();
    const nlohmann::json body = parseJson(received);
    ASSERT_FALSE(body.is_discarded()) << received;
    EXPECT_EQ(body["messages"][0]["content"], "caf\xc3\xa9 \xef\xbf\xbd end");
    EXPECT_EQ(answer.request, received);
}

// The third scripted field makes the fake hold its answer until the predicate turns true. The
// result is cancelled with an in-flight message, and that status is not worth retrying.
TEST_F(OpenAiChatProviderTest, ACancelIsCancelledAndNotAskedAgain) {
    // In flight: the fake holds its answer until the caller gives up.
    fake.script({{200, kOpenaiChatProviderReply, true}});
    const auto arrived = [this] { return !fake.requests().empty(); };
    LlmAnswer answer = ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, arrived);
    EXPECT_EQ(answer.status, LlmStatus::cancelled);
    EXPECT_EQ(answer.error, "cancelled while it was in flight");
    EXPECT_EQ(answer.request, fake.requests().at(0).body);
    EXPECT_FALSE(core::worthRetrying(answer.status));

    // Given up before the request went out.
    const auto always = [] { return true; };
    // The predicate is true from the start. The body still shows up in the client's record, but
    // the fake's count stays at 1, so nothing reached the service.
    answer = ask(endpoint("gpt-4o"), {{LlmRole::user, "Hi"}}, {}, always);
    EXPECT_EQ(answer.status, LlmStatus::cancelled);
    EXPECT_EQ(answer.error, "cancelled before it was sent");
    EXPECT_EQ(answer.request, client.sent().back().body);
    EXPECT_EQ(fake.requests().size(), 1u);
}

// The echoed secret is cut from the error, which keeps the service's words with an ellipsis. It is
// absent from every stored text and from the probe. On the wire it appears only as the Bearer
// header of each request.
TEST_F(OpenAiChatProviderTest, TheSecretTravelsInItsHeaderOnly) {
    const std::string echo =
        R"({"error":{"message":"Incorrect API key provided: )" + std::string(kOpenaiChatProviderSecret) + R"("}})";
    fake.script({{401, echo}, {200, R"({"data":[]})"}});
    const LlmAnswer answer = ask(endpoint("gpt-4o"));
    const core::LlmProbe probe = provider.probe(endpoint(""));
    EXPECT_EQ(answer.status, LlmStatus::unauthorised);
    EXPECT_EQ(answer.error, "Incorrect API key provided: \u2026");
    for (const std::string* text : {&answer.error, &answer.response, &answer.request, &probe.error})
        EXPECT_EQ(text->find(kOpenaiChatProviderSecret), std::string::npos) << *text;
    for (const auto& request : fake.requests()) {
        EXPECT_EQ(request.body.find(kOpenaiChatProviderSecret), std::string::npos);
        EXPECT_EQ(request.path.find(kOpenaiChatProviderSecret), std::string::npos);
        for (const auto& [name, value] : request.headers)
            if (value.find(kOpenaiChatProviderSecret) != std::string::npos) {
                EXPECT_EQ(name, "Authorization");
            }
        EXPECT_EQ(request.header("Authorization"), "Bearer " + std::string(kOpenaiChatProviderSecret));
    }
}

}  // namespace
}  // namespace kelvane::http
