// The provider against a fake xAI service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/xai_asr_provider.h"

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
using testing::FormSection;
using testing::sectionsOf;
using testing::textFieldsOf;

// Sent as the bearer token; the form and probe tests compare the Authorization header against it.
constexpr std::string_view kXaiAsrProviderSecret = "xai-test-0123456789abcdef";

// Two words 1.2 s apart: one segment under the usual turn gap.
const std::string kXaiAsrProviderAnswer = R"({"language":"en-GB","duration":2,"text":"hello world","words":[
  {"text":"hello","start":0.1,"end":0.5,"speaker":0,"confidence":0.9},
  {"text":"world","start":1.7,"end":2.0,"speaker":0,"confidence":0.7}]})";

// gtest builds a new fixture for each test, so the fake's script and recorded requests start empty
// every time. provider is declared after client, so client already exists when provider is built
// from it, and provider is destroyed first.
class XaiAsrProviderTest : public ::testing::Test {
protected:
    // Points at the fake's local address with the test secret; only model and params vary between
    // tests.
    AsrEndpoint endpoint(std::string model, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address();
        e.secret = std::string(kXaiAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // format becomes the file part's content type, and channels decides whether multichannel may
    // be sent.
    AsrInput input(std::uint32_t channels = 1) const {
        AsrInput in;
        in.path = audio.path;
        in.format = "audio/flac";
        in.channels = channels;
        return in;
    }

    FakeService fake;
    AudioFile audio{"kelvane-xai"};
    HttplibHttpClient client;
    XaiAsrProvider provider{client};
};

// Across the cases, the format field is sent only with a language. It defaults to true, takes the
// value of a format parameter, and is left out when that parameter is empty. multichannel is sent
// for the two-channel input, never for one channel, and a false knob withholds it. The
// multichannel, turn_gap_ms and max_bytes knobs never become fields, while other parameters follow
// in their given order. No model field is sent, although the endpoint names grok-stt.
TEST_F(XaiAsrProviderTest, SendsTheFormWithoutAModel) {
    struct Case {
        std::string name;
        NamedValues params;
        AsrOptions options;
        std::uint32_t channels;
        std::vector<std::string> fields;
    } cases[] = {
        {"one channel, a language: the format knob's default goes with it",
         {},
         {"de", true, true},
         1,
         {"language=de", "diarize=true", "format=true"}},
        {"two channels: multichannel; no language, no format",
         {{"format", "true"}},
         {"", false, true},
         2,
         {"diarize=false", "multichannel=true"}},
        {"a false multichannel knob withholds it",
         {{"multichannel", "false"}},
         {"", false, true},
         2,
         {"diarize=false"}},
        {"one channel never sends it; knobs withheld, other parameters sent in order",
         {{"multichannel", "true"},
          {"keyterms", "Kelvane"},
          {"turn_gap_ms", "100"},
          {"max_bytes", "1"},
          {"filler", "no"}},
         {"", false, true},
         1,
         {"diarize=false", "keyterms=Kelvane", "filler=no"}},
        {"a parameter named format is the format field's value, not a field of its own",
         {{"format", "false"}},
         {"fr", false, true},
         2,
         {"language=fr", "diarize=false", "multichannel=true", "format=false"}},
        {"an empty format sends none",
         {{"format", ""}},
         {"fr", false, true},
         1,
         {"language=fr", "diarize=false"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        fake.script({{200, kXaiAsrProviderAnswer}});
        const auto result =
            provider.transcribe(endpoint("grok-stt", c.params), input(c.channels), c.options, {});
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;

        // The fake keeps every request made in this test, so case i's request sits at index i.
        const auto request = fake.requests().at(i);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/v1/stt");
        EXPECT_EQ(request.header("Authorization"), "Bearer " + std::string(kXaiAsrProviderSecret));
        EXPECT_EQ(textFieldsOf(request), c.fields);
        const auto sections = sectionsOf(request);
        // This is checked first because back() on an empty vector is undefined; the file part is
        // expected after every text field.
        ASSERT_FALSE(sections.empty());
        const FormSection& file = sections.back();
        EXPECT_EQ(file.name, "file");
        EXPECT_EQ(file.fileName, "call 7.mp3");
        // The content type comes from the input's format, audio/flac, not from the .mp3 file name.
        EXPECT_EQ(file.contentType, "audio/flac");
        EXPECT_EQ(file.data, AudioFile::bytes());
    }
}

// The model comes from the endpoint, en-GB is cut to en, a duration of 2 becomes 2000 ms, and
// speaker 0 is named speaker 1. A turn_gap_ms knob of 1000 is shorter than the 1200 ms silence, so
// the second call gives two segments. An empty endpoint model leaves the result's model empty.
TEST_F(XaiAsrProviderTest, ReadsTheAnswerWithTheKnobsTurnGapAndTheEndpointsModel) {
    fake.script({{200, kXaiAsrProviderAnswer}, {200, kXaiAsrProviderAnswer}});
    auto result = provider.transcribe(endpoint("grok-stt"), input(), {}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "grok-stt");
    EXPECT_EQ(result.language, "en");
    EXPECT_EQ(result.audioMs, 2000);
    EXPECT_EQ(result.raw, kXaiAsrProviderAnswer);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "hello world");
    EXPECT_EQ(result.segments[0].speaker, "speaker 1");

    result = provider.transcribe(endpoint("", {{"turn_gap_ms", "1000"}}), input(), {}, {});
    EXPECT_EQ(result.model, "");
    EXPECT_EQ(result.segments.size(), 2u);
}

// An error field inside a 200 answer is ignored, and the top-level text becomes one segment. A 413
// maps to tooLarge and a 503 to unavailable. The message is the string error when there is one,
// otherwise detail.
TEST_F(XaiAsrProviderTest, AnErrorInsideASuccessfulAnswerIsStillATranscription) {
    const std::string body = R"({"error":"partial audio","text":"what was heard"})";
    fake.script(
        {{200, body}, {413, R"({"error":"file too large","detail":"d"})"}, {503, R"({"detail":"busy"})"}});
    const auto heard = provider.transcribe(endpoint("grok-stt"), input(), {}, {});
    ASSERT_EQ(heard.status, AsrStatus::ok);
    EXPECT_EQ(heard.error, "");
    ASSERT_EQ(heard.segments.size(), 1u);
    EXPECT_EQ(heard.segments[0].text, "what was heard");

    const auto tooLarge = provider.transcribe(endpoint("grok-stt"), input(), {}, {});
    EXPECT_EQ(tooLarge.status, AsrStatus::tooLarge);
    EXPECT_EQ(tooLarge.error, "file too large");
    const auto busy = provider.transcribe(endpoint("grok-stt"), input(), {}, {});
    EXPECT_EQ(busy.status, AsrStatus::unavailable);
    EXPECT_EQ(busy.error, "busy");
}

// A 200 list of models means the key is accepted; a 403 maps to unauthorised, with the nested
// error.message as its text. Both probes are sent as a GET of /v1/models.
TEST_F(XaiAsrProviderTest, ProbeTellsOnlyWhetherTheKeyIsTaken) {
    fake.script({{200, R"({"data":[{"id":"grok-stt"},{"id":"grok-4"}]})"},
                 {403, R"({"error":{"message":"team blocked"}})"}});
    EXPECT_EQ(provider.probe(endpoint("grok-stt")), (core::AsrProbe{true, AsrStatus::ok, "", {}}));
    EXPECT_EQ(provider.probe(endpoint("grok-stt")),
              (core::AsrProbe{false, AsrStatus::unauthorised, "team blocked", {}}));
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/models");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kXaiAsrProviderSecret));
}

// Capabilities come without any request. With no knobs every flag is on, with 500000000 bytes,
// maxSeconds 0, two concurrent calls and six formats.
TEST_F(XaiAsrProviderTest, CapabilitiesFollowTheKnobs) {
    core::AsrCapabilities caps = provider.capabilities(endpoint(""));
    EXPECT_TRUE(caps.multichannel);
    EXPECT_TRUE(caps.diarisation);
    EXPECT_TRUE(caps.wordTimestamps);
    EXPECT_TRUE(caps.takesLanguage);
    EXPECT_TRUE(caps.tellsLanguage);
    EXPECT_TRUE(caps.timed);
    EXPECT_EQ(caps.maxBytes, 500000000u);
    EXPECT_EQ(caps.maxSeconds.count(), 0);
    EXPECT_EQ(caps.maxConcurrent, 2);
    EXPECT_EQ(caps.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/ogg", "audio/flac",
                                                      "audio/mp4", "audio/aac"}));
    // A max_bytes of 12abc reads its leading digits as 12, an unreadable max_duration keeps 0, and
    // a false multichannel knob turns multichannel off.
    caps = provider.capabilities(
        endpoint("", {{"multichannel", "false"}, {"max_bytes", "12abc"}, {"max_duration", "x"}}));
    EXPECT_FALSE(caps.multichannel);
    EXPECT_EQ(caps.maxBytes, 12u);
    EXPECT_EQ(caps.maxSeconds.count(), 0);
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_EQ(provider.type(), "xai");
}

}  // namespace
}  // namespace kelvane::http
