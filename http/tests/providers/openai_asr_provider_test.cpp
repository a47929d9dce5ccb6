// The provider against a fake OpenAI service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/openai_asr_provider.h"

#include <gtest/gtest.h>

#include <atomic>

#include "fake_service.h"
#include "kelvane/http/providers/provider_requests.h"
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
using testing::ScriptedAnswer;
using testing::sectionsOf;

// The secret is a fixed, recognisable string, so the redaction tests can search results and stored
// bodies for it and expect not to find it.
constexpr std::string_view kOpenaiAsrProviderSecret = "sk-test-0123456789abcdef";

// A verbose answer with one segment and two words, the second word without a probability. Its
// language is spelled out as "english", which the provider must turn into "en".
const std::string kVerboseAnswer = R"({"language":"english","duration":2.5,"text":"hello there",
  "segments":[{"start":0.0,"end":2.5,"text":" hello there","avg_logprob":-0.1}],
  "words":[{"word":"hello","start":0.1,"end":0.6,"probability":0.9},{"word":"there","start":0.7,"end":1.2}]})";

class OpenAiAsrProviderTest : public ::testing::Test {
protected:
    // The address gets a trailing slash, yet the requests still arrive at "/v1/models" and
    // "/v1/audio/transcriptions", so the provider builds clean paths from such an address. The
    // 30-second timeout and the secret are the same for every test unless a test overrides them.
    AsrEndpoint endpoint(std::string model, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address() + "/";
        e.secret = std::string(kOpenaiAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // A new input is built for each call. The length of 2500 ms is the figure a result falls back
    // on when the answer carries no timings.
    AsrInput input() const {
        AsrInput in;
        in.path = audio.path;
        in.format = "audio/mpeg";
        in.length = std::chrono::milliseconds(2500);
        return in;
    }
    // Every call sends the same audio file with the options and cancel predicate given. The
    // defaults are empty options and no cancellation.
    core::AsrResult transcribe(const AsrEndpoint& e, AsrOptions options = {},
                               const core::CancelPredicate& cancel = {}) {
        return provider.transcribe(e, input(), options, cancel);
    }
    // The form's text fields in order, as "name=value".
    std::vector<std::string> fieldsOf(std::size_t request) const {
        // Sections without a file name are the text fields, so the audio part is left out. `at`
        // throws if the request index was never recorded.
        std::vector<std::string> fields;
        for (const FormSection& s : sectionsOf(fake.requests().at(request)))
            if (s.fileName.empty()) fields.push_back(s.name + "=" + s.data);
        return fields;
    }
    // This collects the "response_format" value from every recorded request in the order sent, so
    // a test can read the whole retry sequence as a single list.
    std::vector<std::string> formatsAskedFor() const {
        std::vector<std::string> formats;
        for (const auto& request : fake.requests())
            for (const FormSection& s : sectionsOf(request))
                if (s.name == "response_format") formats.push_back(s.data);
        return formats;
    }

    // The fake records every request it receives and answers from its script in order, one
    // scripted answer per request.
    FakeService fake;
    AudioFile audio{"kelvane-openai"};
    // The client is declared before the provider. It is therefore constructed before the provider
    // that is given it and destroyed after it.
    HttplibHttpClient client;
    OpenAiAsrProvider provider{client};
};

// In the first case only ids naming whisper or transcribe survive; the string entry and the
// numeric id are skipped. In the second case no id matches, and the capitalised "Whisper-large"
// does not count as a match, so every id is listed. A "data" that is not a list, or a body that is
// not JSON, still gives an ok probe with no models.
TEST_F(OpenAiAsrProviderTest, ProbeListsTranscriptionModelsElseEveryId) {
    struct Case {
        std::string body;
        std::vector<std::string> models;
    } cases[] = {
        {R"({"data":[{"id":"gpt-4o"},{"id":"whisper-1"},"tts-1",{"id":7},{"id":"gpt-4o-transcribe"}]})",
         {"whisper-1", "gpt-4o-transcribe"}},
        {R"({"data":[{"id":"gpt-4o"},{"id":"Whisper-large"}]})", {"gpt-4o", "Whisper-large"}},
        {R"({"data":{"id":"whisper-1"}})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        fake.script({{200, c.body}});
        const core::AsrProbe probe = provider.probe(endpoint("whisper-1"));
        EXPECT_TRUE(probe.ok);
        EXPECT_EQ(probe.status, AsrStatus::ok);
        EXPECT_EQ(probe.message, "");
        EXPECT_EQ(probe.models, c.models);
    }
    // Each of the four cases made exactly one request. Only the first is inspected for method,
    // path and bearer header.
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v1/models");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kOpenaiAsrProviderSecret));
}

// A 401 maps to unauthorised, and the service's own message is kept. The secret it echoes is
// replaced by an ellipsis, leaving the trailing full stop in place.
TEST_F(OpenAiAsrProviderTest, ProbeRefusedTellsTheServicesMessageWithoutTheSecret) {
    fake.script(
        {{401, R"({"error":{"message":"Incorrect API key provided: )" + std::string(kOpenaiAsrProviderSecret) + R"(."}})"}});
    const core::AsrProbe probe = provider.probe(endpoint("whisper-1"));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, AsrStatus::unauthorised);
    EXPECT_EQ(probe.message, "Incorrect API key provided: \u2026.");
    EXPECT_TRUE(probe.models.empty());
}

// Each case shows how the model, the parameters and the words flag shape the text fields.
// "whisper-1" asks for "verbose_json" plus both granularities. "gpt-4o-transcribe" asks for plain
// "json" with none. A configured granularity suppresses the automatic ones and is not sent itself.
// An empty model sends no model field. Knobs such as "max_bytes" and "word_timestamps" stay out of
// the form, while "prompt" and "temperature" follow the automatic fields.
TEST_F(OpenAiAsrProviderTest, SendsThePartsInOrder) {
    struct Case {
        std::string name;
        std::string model;
        NamedValues params;
        bool words;
        std::vector<std::string> fields;
    } cases[] = {
        {"verbose with words",
         "whisper-1",
         {},
         true,
         {"model=whisper-1", "response_format=verbose_json", "language=de",
          "timestamp_granularities[]=segment", "timestamp_granularities[]=word"}},
        {"words off",
         "whisper-1",
         {},
         false,
         {"model=whisper-1", "response_format=verbose_json", "language=de"}},
        {"plain model",
         "gpt-4o-transcribe",
         {},
         true,
         {"model=gpt-4o-transcribe", "response_format=json", "language=de"}},
        {"granularity configured",
         "whisper-1",
         {{"timestamp_granularities[]", "word"}},
         true,
         {"model=whisper-1", "response_format=verbose_json", "language=de"}},
        {"knobs withheld, prompt sent",
         "",
         {{"max_bytes", "1"},
          {"prompt", "Kelvane, Anna"},
          {"word_timestamps", "false"},
          {"temperature", "0"}},
         true,
         {"response_format=verbose_json", "language=de", "timestamp_granularities[]=segment",
          "timestamp_granularities[]=word", "prompt=Kelvane, Anna", "temperature=0"}},
    };
    // Each case sends exactly one request, so case i matches recorded request i.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        fake.script({{200, kVerboseAnswer}});
        // The options are the language "de", the second flag off, and the case's words flag.
        const auto result = transcribe(endpoint(c.model, c.params), {"de", false, c.words});
        EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.model, c.model);  // the answer names none
        EXPECT_EQ(fieldsOf(i), c.fields);

        const auto request = fake.requests().at(i);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/v1/audio/transcriptions");
        EXPECT_EQ(request.query, "");
        EXPECT_EQ(request.header("Authorization"), "Bearer " + std::string(kOpenaiAsrProviderSecret));
        const auto sections = sectionsOf(request);
        ASSERT_FALSE(sections.empty());
        // Text fields go out before the file.
        const FormSection& file = sections.back();
        EXPECT_EQ(file.name, "file");
        EXPECT_EQ(file.fileName, "call 7.mp3");
        EXPECT_EQ(file.contentType, "audio/mpeg");
        EXPECT_EQ(file.data, AudioFile::bytes());
    }
}

// "english" from the answer becomes "en". The raw body is kept byte for byte. No notes are
// recorded because the first format was accepted.
TEST_F(OpenAiAsrProviderTest, ReadsTheAnswerIntoTheResult) {
    fake.script({{200, kVerboseAnswer}});
    const auto result = transcribe(endpoint("whisper-1"));
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "en");
    EXPECT_EQ(result.audioMs, 2500);
    EXPECT_EQ(result.raw, kVerboseAnswer);
    EXPECT_TRUE(result.notes.empty());
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, " hello there");
    ASSERT_EQ(result.segments[0].words.size(), 2u);
    EXPECT_EQ(result.segments[0].words[1].text, "there");
}

// Two answers are scripted, one for the transcription and one for the probe. Neither request may
// carry an Authorization header when the secret is empty.
TEST_F(OpenAiAsrProviderTest, AnEmptySecretSendsNoAuthorization) {
    fake.script({{200, kVerboseAnswer}, {200, R"({"data":[]})"}});
    AsrEndpoint open = endpoint("whisper-1");
    open.secret.clear();
    EXPECT_EQ(transcribe(open).status, AsrStatus::ok);
    EXPECT_TRUE(provider.probe(open).ok);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) EXPECT_FALSE(request.hasHeader("Authorization")) << request.path;
}

// A response_format set in the parameters goes out exactly as given. It is not retried, even
// though the refusal names "json". The empty language adds no language field. A 400 refusal maps
// to unsupported, with the service's message as the error.
TEST_F(OpenAiAsrProviderTest, ACallersFormatIsSentOnceAndNeverRetried) {
    const std::string refusal =
        R"({"error":{"message":"response_format 'srt' is not supported, use json or verbose_json"}})";
    fake.script({{400, refusal}});
    const auto result =
        transcribe(endpoint("whisper-1", {{"response_format", "srt"}, {"prompt", "p"}}), {"", false, true});
    EXPECT_EQ(result.status, AsrStatus::unsupported);
    EXPECT_EQ(result.error, "response_format 'srt' is not supported, use json or verbose_json");
    EXPECT_EQ(result.raw, refusal);
    EXPECT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fieldsOf(0), (std::vector<std::string>{"model=whisper-1", "response_format=srt", "prompt=p"}));
}

// The first request asks for "diarized_json". The refusal names "json", so a second request asks
// for that, and the result notes which format was used. The plain answer has no timings. It yields
// a single untimed segment ending at the input's 2500 ms, not at the 3 seconds in "usage".
TEST_F(OpenAiAsrProviderTest, ARefusedFormatIsAskedAgainAsTheRefusalNames) {
    fake.script(
        {{400, R"({"error":{"message":"Unsupported value for response_format: diarized_json. Use json."}})"},
         {200, R"({"text":"hello there","usage":{"seconds":3}})"}});
    const auto result = transcribe(endpoint("gpt-4o-transcribe-diarize"), {"", true, true});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.notes, (NamedValues{{"response_format", "json"}}));
    EXPECT_EQ(result.model, "gpt-4o-transcribe-diarize");
    EXPECT_FALSE(result.timed);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].end, std::chrono::milliseconds(2500));
    EXPECT_EQ(formatsAskedFor(), (std::vector<std::string>{"diarized_json", "json"}));
}

TEST_F(OpenAiAsrProviderTest, ARefusalOfTheSameFormatEndsAtOnce) {
    // "json" inside "verbose_json" is not a word of its own.
    const std::string refusal =
        R"({"error":{"message":"response_format verbose_json is not available for this model"}})";
    // The second scripted answer is never consumed, because the refusal names only the format
    // already asked for.
    fake.script({{400, refusal}, {200, kVerboseAnswer}});
    const auto result = transcribe(endpoint("whisper-1"));
    EXPECT_EQ(result.status, AsrStatus::unsupported);
    EXPECT_EQ(result.error, "response_format verbose_json is not available for this model");
    EXPECT_EQ(result.raw, refusal);
    EXPECT_TRUE(result.notes.empty());
    EXPECT_EQ(formatsAskedFor(), (std::vector<std::string>{"verbose_json"}));
}

// The formats go "diarized_json", then "json", then "verbose_json", each named by the previous
// refusal. After the third refusal no fourth request is made, even though a success is still
// scripted. The last refusal becomes the error.
TEST_F(OpenAiAsrProviderTest, ThreeRequestsAtMost) {
    const auto refusing = [](std::string format) {
        return ScriptedAnswer{400,
                              R"({"error":{"message":"response_format: use )" + format + R"( instead"}})"};
    };
    fake.script(
        {refusing("json"), refusing("verbose_json"), refusing("diarized_json"), {200, kVerboseAnswer}});
    const auto result = transcribe(endpoint("gpt-4o-transcribe-diarize"));
    EXPECT_EQ(result.status, AsrStatus::unsupported);
    EXPECT_EQ(result.error, "response_format: use diarized_json instead");
    EXPECT_EQ(result.raw, refusing("diarized_json").body);
    EXPECT_TRUE(result.notes.empty());  // not part of a failure
    EXPECT_EQ(formatsAskedFor(), (std::vector<std::string>{"diarized_json", "json", "verbose_json"}));
}

// A 404 whose message quotes the transcription route becomes an explanation naming the model, or
// "the model this row names" when the model is empty. The message can come from "error.message" or
// "detail". A 404 with any other message passes it through as the error. An empty body gives "the
// provider answered 404". Every case is unsupported, and the raw body is kept.
TEST_F(OpenAiAsrProviderTest, ANotFoundThatQuotesTheRouteSaysTheModelIsNotServedThere) {
    const std::string said = "Invalid URL (POST /v1/audio/transcriptions)";
    const std::string tail =
        " on it: /v1/audio/transcriptions is the right route for transcribing a file, so this is a "
        "model that is not available there \u2014 a model that only runs in a live session does "
        "exactly this. It said: " +
        said;
    struct Case {
        std::string model;
        std::string body;
        std::string error;
    } cases[] = {
        {"gpt-realtime", R"({"error":{"message":")" + said + R"("}})",
         "the address answered and will not serve 'gpt-realtime'" + tail},
        {"", R"({"detail":")" + said + R"("})",
         "the address answered and will not serve the model this row names" + tail},
        {"gpt-realtime", R"({"error":"no such thing"})", "no such thing"},
        {"gpt-realtime", "", "the provider answered 404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        fake.script({{404, c.body}});
        const auto result = transcribe(endpoint(c.model));
        EXPECT_EQ(result.status, AsrStatus::unsupported);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.raw, c.body);
    }
}

// A 429 mentioning insufficient_quota maps to unauthorised rather than a rate limit. The secret is
// cut from both the error and the stored raw body, and the ellipsis takes its place in each.
TEST_F(OpenAiAsrProviderTest, AFailedAnswerQuotingTheSecretIsStoredWithoutIt) {
    const std::string body = R"({"error":{"message":"key )" + std::string(kOpenaiAsrProviderSecret) +
                             R"( has no quota left: insufficient_quota"}})";
    fake.script({{429, body}});
    const auto result = transcribe(endpoint("whisper-1"));
    EXPECT_EQ(result.status, AsrStatus::unauthorised);
    EXPECT_EQ(result.error, "key \u2026 has no quota left: insufficient_quota");
    EXPECT_EQ(result.raw.find(kOpenaiAsrProviderSecret), std::string::npos);
    EXPECT_NE(result.raw.find("key \u2026 has"), std::string::npos);
}

// Every address here is refused before any request is made. The cases are an empty address, an ftp
// scheme, an upper-case scheme, a scheme with no host, and no scheme at all. Transcribe and probe
// refuse with the same message.
TEST_F(OpenAiAsrProviderTest, ARefusedAddressReachesNothing) {
    // This strips the scheme so each case can attach its own prefix to the fake's host and path.
    const std::string hostAndPath = fake.address().substr(std::string("https://").size());
    struct Case {
        std::string address;
        std::string error;
    } cases[] = {
        {"", "this provider has no address"},
        {"ftp://" + hostAndPath, "not an address this phone can send to: ftp://" + hostAndPath},
        {"HTTPS://" + hostAndPath, "not an address this phone can send to: HTTPS://" + hostAndPath},
        {"https://", "not an address this phone can send to: https://"},
        {"localhost/v1/Read", "not an address this phone can send to: localhost/v1/Read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        AsrEndpoint e = endpoint("whisper-1");
        e.address = c.address;
        const auto result = transcribe(e);
        EXPECT_EQ(result, asrFailure(AsrStatus::unsupported, c.error));
        const auto probe = provider.probe(e);
        EXPECT_EQ(probe, (core::AsrProbe{false, AsrStatus::unsupported, c.error, {}}));
    }
    EXPECT_TRUE(fake.requests().empty());
}

// The predicate becomes true once the fake has recorded the request. A full 200 answer still
// yields cancelled, so cancellation is checked after the answer has arrived.
TEST_F(OpenAiAsrProviderTest, ACancelAfterSendIsCancelled) {
    // Answered in full, but the caller gave up meanwhile.
    fake.script({{200, kVerboseAnswer}});
    const auto arrived = [this] { return !fake.requests().empty(); };
    auto result = transcribe(endpoint("whisper-1"), {}, arrived);
    EXPECT_EQ(result, asrFailure(AsrStatus::cancelled, "cancelled"));

    // Still in flight: the client gives up, which is no sign of an unavailable service.
    fake.script({{200, kVerboseAnswer, true}});
    // The first half left one request recorded, so the second predicate waits for the count to
    // grow past it.
    const std::size_t before = fake.requests().size();
    const auto arrivedAgain = [&] { return fake.requests().size() > before; };
    result = transcribe(endpoint("whisper-1"), {}, arrivedAgain);
    EXPECT_EQ(result, asrFailure(AsrStatus::cancelled, "cancelled"));
}

// "whisper-1" reports word timings and no duration cap (0). The gpt-4o models cap at 1380 seconds.
// Every case allows 26214400 bytes (25 × 1024 × 1024). "max_duration" 600 overrides the cap. A
// "max_concurrent" of 0 falls back to 1, and 99999999999 is clamped to 2147483647.
// "word_timestamps" given as "True" leaves word timings off, and a "max_bytes" of -1 is ignored.
TEST_F(OpenAiAsrProviderTest, CapabilitiesFollowTheModelAndTheKnobs) {
    struct Case {
        std::string model;
        NamedValues params;
        bool words;
        bool timed;
        std::int64_t seconds;
        std::uint64_t bytes;
        std::int32_t concurrent;
        bool diarisation;
    } cases[] = {
        {"whisper-1", {}, true, true, 0, 26214400, 1, false},
        {"gpt-4o-transcribe", {}, false, false, 1380, 26214400, 1, false},
        {"gpt-4o-transcribe-diarize", {{"diarisation", "yes"}}, false, true, 1380, 26214400, 1, true},
        {"gpt-4o-transcribe",
         {{"max_duration", "600"}, {"max_concurrent", "0"}},
         false,
         false,
         600,
         26214400,
         1,
         false},
        {"whisper-1",
         {{"word_timestamps", "True"}, {"max_bytes", "-1"}, {"max_concurrent", "99999999999"}},
         false,
         true,
         0,
         26214400,
         2147483647,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const core::AsrCapabilities caps = provider.capabilities(endpoint(c.model, c.params));
        EXPECT_EQ(caps.wordTimestamps, c.words);
        EXPECT_EQ(caps.timed, c.timed);
        EXPECT_EQ(caps.maxSeconds.count(), c.seconds);
        EXPECT_EQ(caps.maxBytes, c.bytes);
        EXPECT_EQ(caps.maxConcurrent, c.concurrent);
        EXPECT_EQ(caps.diarisation, c.diarisation);
        EXPECT_FALSE(caps.multichannel);
        EXPECT_TRUE(caps.takesLanguage);
        EXPECT_TRUE(caps.tellsLanguage);
        EXPECT_EQ(caps.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg",
                                                          "audio/flac", "audio/webm"}));
    }
    // Capabilities are worked out locally; no request reaches the fake.
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_EQ(provider.type(), "openai");
}

}  // namespace
}  // namespace kelvane::http
