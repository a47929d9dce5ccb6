// The provider against a fake ElevenLabs service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/elevenlabs_asr_provider.h"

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

// Must reach the service in the xi-api-key header, as the transcribe and probe tests check.
constexpr std::string_view kElevenlabsAsrProviderSecret = "xi-test-0123456789abcdef";

// Two words 1.2 s apart: one segment under the usual turn gap.
const std::string kElevenlabsAsrProviderAnswer = R"({"language_code":"deu","text":"Hallo Welt","words":[
  {"text":"Hallo","type":"word","start":0.1,"end":0.5,"speaker_id":"speaker_0","logprob":0},
  {"text":" ","type":"spacing","start":0.5,"end":1.7,"speaker_id":"speaker_0"},
  {"text":"Welt","type":"word","start":1.7,"end":2.0,"speaker_id":"speaker_0","logprob":0}]})";

// A fresh fixture per test, so the fake's request list starts empty; the provider follows the
// client because it is constructed from it.
class ElevenLabsAsrProviderTest : public ::testing::Test {
protected:
    // params carry both knobs the provider reads and extra fields it sends in the form.
    AsrEndpoint endpoint(std::string model, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address();
        e.secret = std::string(kElevenlabsAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // The format set here comes back as the file section's content type.
    AsrInput input() const {
        AsrInput in;
        in.path = audio.path;
        in.format = "audio/mpeg";
        return in;
    }

    FakeService fake;
    AudioFile audio{"kelvane-elevenlabs"};
    HttplibHttpClient client;
    ElevenLabsAsrProvider provider{client};
};

// Each case posts one multipart form; text fields are compared in order, and the audio is the last
// section.
TEST_F(ElevenLabsAsrProviderTest, SendsTheFormAndReadsTheWords) {
    struct Case {
        std::string name;
        std::string model;
        NamedValues params;
        AsrOptions options;
        std::vector<std::string> fields;
        std::string reported;
        std::size_t segments;
    } cases[] = {
        {"model and language",
         "scribe_v2",
         {},
         {"de", true, false},
         {"model_id=scribe_v2", "diarize=true", "timestamps_granularity=word", "language_code=de"},
         "scribe_v2",
         1},
        {"no model: none sent, the default reported; knobs withheld, other parameters sent",
         "",
         {{"diarisation", "false"},
          {"tag_audio_events", "false"},
          {"turn_gap_ms", "1000"},
          {"num_speakers", "2"}},
         {"", false, true},
         {"diarize=false", "timestamps_granularity=word", "tag_audio_events=false", "num_speakers=2"},
         "scribe_v1",
         2},
    };
    // Index i pairs each case with its own request, because the fake keeps every request made in
    // the test.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        fake.script({{200, kElevenlabsAsrProviderAnswer}});
        // The answer's words are 1.2 s apart (0.5 to 1.7), so a turn_gap_ms of 1000 yields two
        // segments where the first case's default yields one.
        const auto result = provider.transcribe(endpoint(c.model, c.params), input(), c.options, {});
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.model, c.reported);
        // Both cases report "de", the second without a language option, so the answer's "deu" is
        // read as "de".
        EXPECT_EQ(result.language, "de");
        EXPECT_EQ(result.raw, kElevenlabsAsrProviderAnswer);
        // The turn gap knob splits the two words when it is below their silence.
        EXPECT_EQ(result.segments.size(), c.segments);

        const auto request = fake.requests().at(i);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/v1/speech-to-text");
        EXPECT_EQ(request.header("xi-api-key"), kElevenlabsAsrProviderSecret);
        // The secret goes only in xi-api-key; no Authorization header is sent.
        EXPECT_FALSE(request.hasHeader("Authorization"));
        // Both cases send diarize and timestamps_granularity=word. language_code appears only with
        // a language, and knobs such as diarisation and turn_gap_ms are kept out while other
        // parameters follow in order.
        EXPECT_EQ(textFieldsOf(request), c.fields);
        const auto sections = sectionsOf(request);
        ASSERT_FALSE(sections.empty());
        const FormSection& file = sections.back();
        EXPECT_EQ(file.name, "file");
        EXPECT_EQ(file.fileName, "call 7.mp3");
        EXPECT_EQ(file.contentType, "audio/mpeg");
        EXPECT_EQ(file.data, AudioFile::bytes());
    }
}

// 401 maps to unauthorised, and the error is detail.message. With no model set, a failure reports
// none, whereas a success reports "scribe_v1".
TEST_F(ElevenLabsAsrProviderTest, AFailedAnswerCarriesTheDetail) {
    const std::string body = R"({"detail":{"status":"invalid_api_key","message":"Invalid API key"}})";
    fake.script({{401, body}});
    const auto result = provider.transcribe(endpoint(""), input(), {}, {});
    EXPECT_EQ(result.status, AsrStatus::unauthorised);
    EXPECT_EQ(result.error, "Invalid API key");
    EXPECT_EQ(result.raw, body);
    EXPECT_EQ(result.model, "");
}

// probe sends a GET to /v1/models and keeps scribe_v1 and scribe_v1_experimental in answer order,
// leaving out eleven_multilingual_v2, the numeric id and the bare string. A body that is not an
// array, or not JSON, still counts as a successful probe with no models.
TEST_F(ElevenLabsAsrProviderTest, ProbeListsTheScribeModelsInOrder) {
    struct Case {
        std::string body;
        std::vector<std::string> models;
    } cases[] = {
        {R"([{"model_id":"scribe_v1"},{"model_id":"eleven_multilingual_v2"},{"model_id":"scribe_v1_experimental"},
             {"model_id":7},"scribe_v2"])",
         {"scribe_v1", "scribe_v1_experimental"}},
        {R"({"models":[{"model_id":"scribe_v1"}]})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        fake.script({{200, c.body}});
        EXPECT_EQ(provider.probe(endpoint("")), (core::AsrProbe{true, AsrStatus::ok, "", c.models}));
    }
    // A detail that is a string is used whole as the error.
    fake.script({{401, R"({"detail":"invalid key"})"}});
    EXPECT_EQ(provider.probe(endpoint("")),
              (core::AsrProbe{false, AsrStatus::unauthorised, "invalid key", {}}));
    const auto requests = fake.requests();
    // Four probes, one request each.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/models");
    EXPECT_EQ(requests[0].header("xi-api-key"), kElevenlabsAsrProviderSecret);
}

// Capabilities come from parameters alone, with no request. multichannel stays off even when asked
// for, "off" turns diarisation off, and max_concurrent 4 is kept.
TEST_F(ElevenLabsAsrProviderTest, CapabilitiesFollowTheKnobs) {
    core::AsrCapabilities caps = provider.capabilities(endpoint(""));
    EXPECT_FALSE(caps.multichannel);
    EXPECT_TRUE(caps.diarisation);
    EXPECT_TRUE(caps.wordTimestamps);
    EXPECT_TRUE(caps.takesLanguage);
    EXPECT_TRUE(caps.tellsLanguage);
    EXPECT_TRUE(caps.timed);
    EXPECT_EQ(caps.maxBytes, 1073741824u);
    EXPECT_EQ(caps.maxSeconds.count(), 0);
    EXPECT_EQ(caps.maxConcurrent, 2);
    EXPECT_EQ(caps.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg",
                                                      "audio/flac", "audio/webm"}));
    caps = provider.capabilities(
        endpoint("", {{"multichannel", "true"}, {"diarisation", "off"}, {"max_concurrent", "4"}}));
    EXPECT_FALSE(caps.multichannel);
    EXPECT_FALSE(caps.diarisation);
    EXPECT_EQ(caps.maxConcurrent, 4);
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_EQ(provider.type(), "elevenlabs");
}

}  // namespace
}  // namespace kelvane::http
