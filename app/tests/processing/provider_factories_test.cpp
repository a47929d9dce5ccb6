// The provider factories: each type to its class, nothing for anything else, and one job through the OpenAI
// recogniser against a fake service over TLS on 127.0.0.1.
#include "kelvane/app/processing/provider_factories.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "fake_service.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/speech/streamed_transcription.h"
#include "kelvane/http/providers/anthropic_chat_provider.h"
#include "kelvane/http/providers/assemblyai_asr_provider.h"
#include "kelvane/http/providers/deepgram_asr_provider.h"
#include "kelvane/http/providers/elevenlabs_asr_provider.h"
#include "kelvane/http/providers/openai_asr_provider.h"
#include "kelvane/http/providers/openai_chat_provider.h"
#include "kelvane/http/providers/soniox_asr_provider.h"
#include "kelvane/http/providers/speechmatics_asr_provider.h"
#include "kelvane/http/providers/xai_asr_provider.h"
#include "kelvane/http/providers/yandex_asr_provider.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "line_catcher.h"
#include "store_double.h"

namespace kelvane::ui {
namespace {

// Only id and type are set, because the factories are tested on type alone; the id defaults to
// "p1".
core::ProviderConfig ofType(std::string type, std::string id = "p1") {
    core::ProviderConfig provider;
    provider.id = std::move(id);
    provider.type = std::move(type);
    return provider;
}

// Checks for null before the cast, so an absent object counts as "not a T" instead of failing
// later.
template <typename T, typename P>
bool is(const std::shared_ptr<P>& made) {
    return made != nullptr && dynamic_cast<const T*>(made.get()) != nullptr;
}

// The factories get a real HTTP client and WebSocket factory and a store double, so secret lookups
// and the keys they use can be checked without a real store.
class ProviderFactoriesTest : public ::testing::Test {
protected:
    http::HttplibHttpClient client;
    http::BeastWebSocketFactory sockets;
    testing::StoreDouble store;
    ProviderFactories factories{client, sockets, &store};
};

// Several streaming type names all map to one shared class. The chat side sends every type but
// "anthropic" to a single class.
TEST_F(ProviderFactoriesTest, EachTypeMakesItsClassAndNothingElseMakesAnything) {
    using Check = bool (*)(const std::shared_ptr<core::IAsrProvider>&);
    const std::vector<std::pair<std::string, Check>> recognisers = {
        {"openai", is<http::OpenAiAsrProvider>},          {"deepgram", is<http::DeepgramAsrProvider>},
        {"elevenlabs", is<http::ElevenLabsAsrProvider>},  {"speechmatics", is<http::SpeechmaticsAsrProvider>},
        {"xai", is<http::XaiAsrProvider>},                {"yandex", is<http::YandexAsrProvider>},
        {"assemblyai", is<http::AssemblyAiAsrProvider>},  {"soniox", is<http::SonioxAsrProvider>},
        {"vosk", is<core::StreamedTranscription>},        {"whisper-live", is<core::StreamedTranscription>},
        {"riva", is<core::StreamedTranscription>},
    };
    for (const auto& [type, check] : recognisers) {
        SCOPED_TRACE(type);
        const auto made = factories.recogniserFor(ofType(type));
        EXPECT_TRUE(check(made));
        // Two calls for the same type must return different objects.
        EXPECT_NE(factories.recogniserFor(ofType(type)), made) << "every call makes a new one";
    }
    for (const std::string type : {"anthropic", "openai", "xai", "yandex"}) {
        SCOPED_TRACE(type);
        const auto made = factories.chatModelFor(ofType(type));
        EXPECT_TRUE(type == "anthropic" ? is<http::AnthropicChatProvider>(made) : is<http::OpenAiChatProvider>(made));
    }
    // Type matching is exact. Different case or a trailing space yields null, and a type valid for
    // one kind of provider is refused by the other kind.
    for (const std::string type : {"OpenAI", "openai ", "", "anthropic", "gemini"}) {
        SCOPED_TRACE("recogniser '" + type + "'");
        EXPECT_EQ(factories.recogniserFor(ofType(type)), nullptr);
    }
    for (const std::string type : {"OpenAI", "openai ", "", "deepgram", "vosk"}) {
        SCOPED_TRACE("chat model '" + type + "'");
        EXPECT_EQ(factories.chatModelFor(ofType(type)), nullptr);
    }
}

// Each call must build a new object. That object must report the type it was built for, and
// non-streaming or empty names yield null.
TEST_F(ProviderFactoriesTest, StreamingRecognisersAreFreshEachTimeAndOnlyForStreamingTypes) {
    auto first = factories.streamingRecogniserFor("whisper-live");
    auto second = factories.streamingRecogniserFor("whisper-live");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->type(), "whisper-live");
    EXPECT_EQ(second->type(), "whisper-live");
    EXPECT_EQ(factories.streamingRecogniserFor("speechmatics-batch"), nullptr);
    EXPECT_EQ(factories.streamingRecogniserFor(""), nullptr);
}

// Turns logging up to trace and captures every line, so any log output produced while a secret is
// looked up would be caught.
TEST_F(ProviderFactoriesTest, SecretsComeFromTheStoreUnderTheProviderKeyAndAreNeverLogged) {
    auto lines = std::make_shared<core::testing::LineCatcher>();
    const core::LogLevel level = core::Logger::instance().level();
    core::Logger::instance().setLevel(core::LogLevel::trace);
    core::Logger::instance().setSink(lines);

    // Secrets are stored under "provider:" followed by the provider id. A missing key and an
    // unavailable store both give an empty string.
    store.put("provider:p7", "sk-kept-secret");
    EXPECT_EQ(factories.providerSecret("p7"), "sk-kept-secret");
    EXPECT_EQ(factories.providerSecret("never-stored"), "");
    store.fetchAnswer = secrets::SecretStatus::serviceUnavailable;
    EXPECT_EQ(factories.providerSecret("p7"), "");

    // The logger's sink and level are restored before the checks, so later tests log normally
    // whatever these checks find.
    core::Logger::instance().setSink(nullptr);
    core::Logger::instance().setLevel(level);
    // The double records each fetch, which proves one lookup per call, under the prefixed key,
    // with no caching between the two "p7" calls.
    EXPECT_EQ(store.asked(), (std::vector<std::string>{"fetch provider:p7", "fetch provider:never-stored",
                                                        "fetch provider:p7"}));
    EXPECT_TRUE(lines->lines.empty());

    // Without a store, the lookup returns an empty string.
    const ProviderFactories storeless{client, sockets, nullptr};
    EXPECT_EQ(storeless.providerSecret("p7"), "");
}

TEST_F(ProviderFactoriesTest, AJobThroughTheOpenAiRecogniserSendsTheSecretOnlyAsAuthorization) {
    const std::string secret = "sk-factory-0123456789abcdef";
    store.put("provider:openai-main", secret);
    http::testing::FakeService fake;
    // The fake service answers the single expected request with one scripted 200 reply containing
    // one segment.
    fake.script({{200, R"({"language":"english","duration":2.5,"text":"hello there",
        "segments":[{"start":0.0,"end":2.5,"text":" hello there"}]})"}});
    http::testing::AudioFile audio{"kelvane-factories"};

    // The secret is taken through providerSecret under the provider id, the same lookup path the
    // factories use.
    const auto recogniser = factories.recogniserFor(ofType("openai", "openai-main"));
    ASSERT_NE(recogniser, nullptr);
    core::AsrEndpoint endpoint;
    endpoint.address = fake.address() + "/";
    endpoint.secret = factories.providerSecret("openai-main");
    endpoint.model = "whisper-1";
    endpoint.timeoutSeconds = 30;
    core::AsrInput input;
    input.path = audio.path;
    input.length = std::chrono::milliseconds(2500);
    const core::AsrResult result = recogniser->transcribe(endpoint, input, {}, {});

    EXPECT_EQ(result.status, core::AsrStatus::ok) << result.error;
    ASSERT_FALSE(result.segments.empty());
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The secret may appear only as a Bearer token in the Authorization header, never in the
    // request target, the body, any other header or the raw result.
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + secret);
    EXPECT_EQ(requests[0].target.find(secret), std::string::npos);
    EXPECT_EQ(requests[0].body.find(secret), std::string::npos);
    for (const auto& [name, value] : requests[0].headers) {
        if (name != "Authorization") {
            EXPECT_EQ(value.find(secret), std::string::npos) << name;
        }
    }
    EXPECT_EQ(result.raw.find(secret), std::string::npos);
}

}  // namespace
}  // namespace kelvane::ui
