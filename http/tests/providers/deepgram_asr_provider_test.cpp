// The provider against a fake Deepgram service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/deepgram_asr_provider.h"

#include <gtest/gtest.h>

#include "fake_service.h"
#include "kelvane/http/transports/httplib_http_client.h"

namespace kelvane::http {
namespace {

using core::AsrEndpoint;
using core::AsrInput;
using core::AsrOptions;
using core::AsrStatus;
using core::NamedValues;
using testing::AudioFile;
using testing::FakeService;

// Must reach the service after "Token " in the Authorization header, as both the transcribe and
// the probe tests check.
constexpr std::string_view kDeepgramAsrProviderSecret = "dg-test-0123456789abcdef";

// A successful answer that names its own model, "nova-2-general", which the result reports in
// place of the requested "nova-2"; the whole text is expected back unchanged in result.raw.
const std::string kAnswer = R"({"metadata":{"duration":2.5,"model_info":{"m1":{"name":"nova-2-general"}}},
  "results":{"channels":[{"alternatives":[{"transcript":"hallo","confidence":0.9,
    "words":[{"word":"hallo","start":0.1,"end":0.6,"confidence":0.9}]}],"detected_language":"de"}]}})";

// gtest builds a fresh fixture for each test, so every test starts with an empty fake. The
// provider is declared after the client because it is constructed from it, and members are built
// in declaration order.
class DeepgramAsrProviderTest : public ::testing::Test {
protected:
    // Points the endpoint at the fake with a 30-second timeout; params hold both the knobs the
    // provider reads and extra items it passes on in the query.
    AsrEndpoint endpoint(std::string model, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address();
        e.secret = std::string(kDeepgramAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // Two channels add multichannel=true to the query, as the cases below show.
    AsrInput input(std::uint32_t channels = 1) const {
        AsrInput in;
        in.path = audio.path;
        in.format = "audio/ogg";
        in.channels = channels;
        return in;
    }
    // The query sent for these settings, after "?".
    std::string queryAfter(const AsrEndpoint& e, const AsrOptions& options, std::uint32_t channels = 1) {
        // One successful answer is scripted so the call completes and its request is recorded.
        fake.script({{200, kAnswer}});
        const auto result = provider.transcribe(e, input(channels), options, {});
        EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
        // back() is the request just made, because the fake keeps the requests of earlier calls in
        // the same test.
        return fake.requests().back().query;
    }

    FakeService fake;
    AudioFile audio{"kelvane-deepgram"};
    HttplibHttpClient client;
    DeepgramAsrProvider provider{client};
};

TEST_F(DeepgramAsrProviderTest, PostsTheFileAsTheBodyWithTheOptionsInTheQuery) {
    fake.script({{200, kAnswer}});
    // The second option adds diarize=true; the {"", false, true} cases below send no diarize item.
    const auto result = provider.transcribe(endpoint("nova-2"), input(), {"de", true, true}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "nova-2-general");  // the answer's own
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(result.raw, kAnswer);

    const auto request = fake.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1/listen");
    // Items come in a fixed order: model, language, utterances, smart_format, diarize.
    EXPECT_EQ(request.query, "model=nova-2&language=de&utterances=true&smart_format=true&diarize=true");
    EXPECT_EQ(request.header("Authorization"), "Token " + std::string(kDeepgramAsrProviderSecret));
    EXPECT_EQ(request.header("Content-Type"), "audio/ogg");
    // The audio file goes out as the raw body, not as a form.
    EXPECT_EQ(request.body, AudioFile::bytes());
}

// Each case compares the whole query, so both the items and their order are checked.
TEST_F(DeepgramAsrProviderTest, QueryItemsFollowTheOptionsAndTheParameters) {
    struct Case {
        std::string name;
        std::string model;
        NamedValues params;
        AsrOptions options;
        std::uint32_t channels;
        std::string query;
    } cases[] = {
        {"no language: detected instead",
         "",
         {},
         {"", false, true},
         1,
         "detect_language=true&utterances=true&smart_format=true"},
        {"two channels",
         "",
         {},
         {"", false, true},
         2,
         "detect_language=true&utterances=true&smart_format=true&multichannel=true"},
        {"the language exactly as given",
         "",
         {},
         {"pt-BR", false, true},
         1,
         "language=pt-BR&utterances=true&smart_format=true"},
        {"knobs withheld, other parameters encoded in order",
         "",
         {{"diarisation", "false"},
          {"punctuate", "true"},
          {"max_bytes", "1"},
          {"a b&c=d#\xc3\xa9", "x y&z=1#\xc3\xbc"},
          {"turn_idle_ms", "9"},
          {"keywords", "Kelvane:2"}},
         {"", false, true},
         1,
         "detect_language=true&utterances=true&smart_format=true&punctuate=true"
         "&a%20b%26c%3Dd%23%C3%A9=x%20y%26z%3D1%23%C3%BC&keywords=Kelvane%3A2"},
        {"a model and a language cannot end the path or add an item",
         "nova-2/../x?y#z",
         {},
         {"de&model=evil", false, true},
         1,
         "model=nova-2%2F..%2Fx%3Fy%23z&language=de%26model%3Devil&utterances=true&smart_format=true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Knobs such as diarisation, max_bytes and turn_idle_ms never reach the query. Other
        // parameters follow the built items in their given order, percent-encoded byte by byte, so
        // é becomes %C3%A9. A model or language holding / ? # & or = is encoded, so it stays one
        // item.
        EXPECT_EQ(queryAfter(endpoint(c.model, c.params), c.options, c.channels), c.query);
        EXPECT_EQ(fake.requests().back().path, "/v1/listen");
    }
}

// The status and the body together choose the mapping. A 429 that names a reason maps to
// unauthorised with that reason, while a 429 with an empty body maps to unavailable with a
// sentence naming the code.
TEST_F(DeepgramAsrProviderTest, FailedAnswersMapToStatusesWithTheServicesWords) {
    struct Case {
        int status;
        std::string body;
        AsrStatus mapped;
        std::string error;
    } cases[] = {
        {422, R"({"err_code":"X","err_msg":"could not process audio"})", AsrStatus::failed,
         "could not process audio"},
        {400, R"({"message":"bad request"})", AsrStatus::unsupported, "bad request"},
        {429, R"({"reason":"insufficient_quota"})", AsrStatus::unauthorised, "insufficient_quota"},
        {429, "", AsrStatus::unavailable, "the provider answered 429"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        fake.script({{c.status, c.body}});
        const auto result = provider.transcribe(endpoint("nova-2"), input(), {}, {});
        EXPECT_EQ(result.status, c.mapped);
        EXPECT_EQ(result.error, c.error);
        // The failing body is still kept as raw, though no segments are read from it.
        EXPECT_EQ(result.raw, c.body);
        EXPECT_TRUE(result.segments.empty());
    }
}

// The first answer has results but no metadata, so the endpoint's "nova-3" is reported. The second
// has no results, is malformed, and still reports "nova-3".
TEST_F(DeepgramAsrProviderTest, TheEndpointsModelStandsInWhenTheAnswerNamesNone) {
    fake.script({{200, R"({"results":{"channels":[]}})"}, {200, R"({"metadata":{}})"}});
    EXPECT_EQ(provider.transcribe(endpoint("nova-3"), input(), {}, {}).model, "nova-3");
    const auto malformed = provider.transcribe(endpoint("nova-3"), input(), {}, {});
    EXPECT_EQ(malformed.status, AsrStatus::malformed);
    EXPECT_EQ(malformed.error, "the answer carried no results");
    EXPECT_EQ(malformed.model, "nova-3");
}

// A successful probe does not parse the body, so its model list stays empty even though the answer
// names a project. A 422 gives a false first member, status failed and the err_msg text.
TEST_F(DeepgramAsrProviderTest, ProbeAsksForTheProjectsAndReadsNothingOfThem) {
    fake.script({{200, R"({"projects":[{"name":"nova-2"}]})"}, {422, R"({"err_msg":"no"})"}});
    EXPECT_EQ(provider.probe(endpoint("nova-2")), (core::AsrProbe{true, AsrStatus::ok, "", {}}));
    EXPECT_EQ(provider.probe(endpoint("nova-2")), (core::AsrProbe{false, AsrStatus::failed, "no", {}}));
    const auto requests = fake.requests();
    // Two probes make exactly two requests, so the failed one was not retried.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/projects");
    EXPECT_EQ(requests[0].header("Authorization"), "Token " + std::string(kDeepgramAsrProviderSecret));
}

// Capabilities come from the endpoint's parameters alone; no request reaches the fake.
TEST_F(DeepgramAsrProviderTest, CapabilitiesFollowTheKnobs) {
    core::AsrCapabilities caps = provider.capabilities(endpoint(""));
    EXPECT_TRUE(caps.multichannel);
    EXPECT_TRUE(caps.diarisation);
    EXPECT_TRUE(caps.wordTimestamps);
    EXPECT_TRUE(caps.takesLanguage);
    EXPECT_TRUE(caps.tellsLanguage);
    EXPECT_TRUE(caps.timed);
    // These are the values with no knob set; without max_duration, maxSeconds is 0.
    EXPECT_EQ(caps.maxBytes, 2147483648u);
    EXPECT_EQ(caps.maxSeconds.count(), 0);
    EXPECT_EQ(caps.maxConcurrent, 2);
    EXPECT_EQ(caps.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg",
                                                      "audio/flac", "audio/webm"}));
    // Knob values are read loosely: "no" turns multichannel off and "1" turns diarisation on,
    // while a max_concurrent of 0 is raised to 1.
    caps = provider.capabilities(endpoint("", {{"multichannel", "no"},
                                               {"diarisation", "1"},
                                               {"max_bytes", "10"},
                                               {"max_duration", "600"},
                                               {"max_concurrent", "0"}}));
    EXPECT_FALSE(caps.multichannel);
    EXPECT_TRUE(caps.diarisation);
    EXPECT_EQ(caps.maxBytes, 10u);
    EXPECT_EQ(caps.maxSeconds.count(), 600);
    EXPECT_EQ(caps.maxConcurrent, 1);
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_EQ(provider.type(), "deepgram");
}

}  // namespace
}  // namespace kelvane::http
