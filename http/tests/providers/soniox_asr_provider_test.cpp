// The provider against a fake Soniox service on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/soniox_asr_provider.h"

#include <gtest/gtest.h>

#include "fake_job_service.h"
#include "job_test_support.h"
#include "kelvane/http/transports/httplib_http_client.h"

namespace kelvane::http {
namespace {

using core::AsrEndpoint;
using core::AsrOptions;
using core::AsrStatus;
using core::NamedValues;
using std::chrono::milliseconds;
using testing::FakeJobService;
using testing::NotingClient;
using testing::ReceivedRequest;
using testing::ScriptedAnswer;

// Sent as "Bearer <secret>" on every request; the tests compare the Authorization header against
// it.
constexpr std::string_view kSonioxAsrProviderSecret = "soniox-test-0123456789abcdef";
// Targets as the fake records them, with the endpoint's address ending in "/".
const std::string kFiles = "/v1/files";
const std::string kTranscriptions = "/v1/transcriptions";
// Status answers: queued keeps the provider polling, and completed lets it fetch the transcript.
const std::string kSonioxAsrProviderQueued = R"({"id":"t1","status":"queued"})";
const std::string kSonioxAsrProviderCompleted = R"({"id":"t1","status":"completed"})";
// Two tokens 100-400 and 450-800, 50 ms apart, so the reader makes one segment "Hello there" in
// language "en".
const std::string kSonioxAsrProviderTranscript = R"({"id":"t1","text":"Hello there","tokens":[
  {"text":"Hello","start_ms":100,"end_ms":400,"confidence":0.9,"language":"en"},
  {"text":" there","start_ms":450,"end_ms":800,"confidence":0.7,"language":"en"}]})";

class SonioxAsrProviderTest : public ::testing::Test {
protected:
    // Points at the fake with a 30 s budget; model and params default to empty so that each test
    // sets only what it checks.
    AsrEndpoint endpoint(std::string model = {}, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address() + "/";
        e.secret = std::string(kSonioxAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // The format given here reaches the upload's multipart section as its content type.
    core::AsrInput input() const {
        core::AsrInput in;
        in.path = audio.path;
        in.format = "audio/mpeg";
        return in;
    }
    core::AsrResult transcribe(const AsrEndpoint& e, AsrOptions options = {},
                               const core::CancelPredicate& cancel = {}) {
        return provider.transcribe(e, input(), options, cancel);
    }
    // A file accepted as "f1", a transcription created as `id`, its polls answered by `polls`.
    void scriptJob(const std::string& id, std::vector<ScriptedAnswer> polls,
                   const std::string& transcript = kSonioxAsrProviderTranscript) {
        // Scripts the four paths in the order the provider uses them: upload, creation, status
        // polls and transcript.
        fake.script(kFiles, {{201, R"({"id":"f1","filename":"call 7.mp3"})"}});
        // The id is pasted into the JSON unescaped, so it must not contain a quote; the provider
        // then uses this id in the poll paths.
        fake.script(kTranscriptions, {{201, R"({"id":")" + id + R"(","status":"queued"})"}});
        // The fake matches literal targets, so an id that needs encoding must be passed here in
        // its encoded form.
        fake.script(kTranscriptions + "/" + id, std::move(polls));
        fake.script(kTranscriptions + "/" + id + "/transcript", {{200, transcript}});
    }

    // Plain HTTP here; the last test repeats the exchange over TLS.
    FakeJobService fake{FakeJobService::Wire::plain};
    testing::JobAudioFile audio{"soniox"};
    // Members are built in declaration order: noting wraps client, and provider sends through
    // noting, so this order must stay.
    HttplibHttpClient client;
    NotingClient noting{client};
    SonioxAsrProvider provider{noting};
};

// One full job. Params mix capability knobs, keys the provider sets itself and free keys, and the
// options ask for "de".
TEST_F(SonioxAsrProviderTest, UploadsCreatesPollsAndFetchesTheTranscript) {
    scriptJob("t1", {{200, kSonioxAsrProviderCompleted}});
    // "context" appears twice, and its later value "a\xff" is the one that reaches the body.
    const NamedValues params{{"max_bytes", "1"},
                             {"max_duration", "2"},
                             {"max_concurrent", "3"},
                             {"diarisation", "no"},
                             {"file_id", "other"},
                             {"language_hints", "[\"fr\"]"},
                             {"enable_speaker_diarization", "false"},
                             {"model", "other"},
                             {"multichannel", "true"},
                             {"context", "Kelvane"},
                             {"enable_language_identification", "false"},
                             {"context", "a\xff"}};
    // Three requests to the fake come before the transcript: the upload, the creation and one poll
    // answered completed at once.
    const core::AsrResult result = transcribe(endpoint("stt-async-v3", params), {"de", true, true});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "stt-async-v3");
    EXPECT_EQ(result.language, "en");
    // raw is the transcript body verbatim, not the status answer.
    EXPECT_EQ(result.raw, kSonioxAsrProviderTranscript);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "Hello there");

    const auto requests = fake.requests();
    // Exactly four requests: the first poll said completed, so no sleep or second poll happened.
    ASSERT_EQ(requests.size(), 4u);
    const ReceivedRequest& upload = requests[0];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.target, kFiles);
    const auto sections = testing::sectionsOf(upload);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].name, "file");
    EXPECT_EQ(sections[0].fileName, "call 7.mp3");
    EXPECT_EQ(sections[0].contentType, "audio/mpeg");
    // The uploaded bytes must equal the audio file's contents.
    EXPECT_EQ(sections[0].data, testing::jobAudio());

    const ReceivedRequest& creation = requests[1];
    EXPECT_EQ(creation.method, "POST");
    EXPECT_EQ(creation.target, kTranscriptions);
    EXPECT_EQ(creation.header("Content-Type"), "application/json");
    // Reserved names stay out, a parameter replaces a key of the request, bytes that are not UTF-8 go as
    // U+FFFD.
    EXPECT_EQ(creation.body,
              R"({"context":"a)"
              "\xef\xbf\xbd"
              R"(","enable_language_identification":false,"enable_speaker_diarization":true,)"
              R"("file_id":"f1","language_hints":["de"],"model":"stt-async-v3","multichannel":true})");
    EXPECT_EQ(requests[2].method, "GET");
    EXPECT_EQ(requests[2].target, kTranscriptions + "/t1");
    EXPECT_EQ(requests[3].method, "GET");
    EXPECT_EQ(requests[3].target, kTranscriptions + "/t1/transcript");
    // The key goes on the upload, the creation, the poll and the transcript fetch alike.
    for (const auto& request : requests) EXPECT_EQ(request.header("Authorization"), "Bearer " + std::string(kSonioxAsrProviderSecret));
}

// With no model and no options the body holds only file_id and enable_language_identification,
// which defaults to true. An empty secret sends no Authorization header at all.
TEST_F(SonioxAsrProviderTest, TheCreationBodyWithoutOptionsAndWithoutAKey) {
    scriptJob("t1", {{200, kSonioxAsrProviderCompleted}});
    AsrEndpoint e = endpoint();
    e.secret.clear();
    const core::AsrResult result = transcribe(e);
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "");
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].body, R"({"enable_language_identification":true,"file_id":"f1"})");
    for (const auto& request : requests) EXPECT_FALSE(request.hasHeader("Authorization"));
}

// The first poll's answer lacks "status" and is treated as still running, so a second poll follows
// and finds the job completed.
TEST_F(SonioxAsrProviderTest, AStatusAnswerWithoutAStatusCountsAsRunning) {
    scriptJob("t1", {{200, R"({"id":"t1"})"}, {200, kSonioxAsrProviderCompleted}});
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 1;  // the first sleep of 2 s is cut to the second that remains
    noting.leastTimeout(30);
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    // Two polls means the shortened sleep still led to a second request before giving up.
    EXPECT_EQ(fake.requestsTo(kTranscriptions + "/t1").size(), 2u);
}

// Each stage list, when empty, keeps scriptJob's default answer. keepsBody tells whether raw holds
// the failing answer's body; it does for HTTP errors and error statuses, and not for malformed
// answers.
TEST_F(SonioxAsrProviderTest, FailuresOfTheTranscriptionAndItsRequests) {
    struct Case {
        std::string name;
        std::vector<ScriptedAnswer> upload, creation, poll, transcript;
        AsrStatus status;
        std::string error;
        bool keepsBody;
    } cases[] = {
        {"error with a message",
         {}, {}, {{200, R"({"status":"error","error_type":"x","error_message":"Audio is corrupt"})"}}, {},
         AsrStatus::failed, "Audio is corrupt", true},
        {"error without a message",
         {}, {}, {{200, R"({"status":"error"})"}}, {},
         AsrStatus::failed, "the provider answered 200", true},
        {"a refused upload",
         {{401, R"({"error_type":"unauthenticated","message":"Invalid API key"})"}}, {}, {}, {},
         AsrStatus::unauthorised, "unauthenticated", true},
        {"an upload without an identifier",
         {{201, R"({"id":7})"}}, {}, {}, {},
         AsrStatus::malformed, "the upload answered no identifier", false},
        {"a refused creation",
         {}, {{400, R"({"message":"unknown model"})"}}, {}, {},
         AsrStatus::unsupported, "unknown model", true},
        {"a creation without an identifier",
         {}, {{201, R"({"status":"queued"})"}}, {}, {},
         AsrStatus::malformed, "the job was accepted without an identifier", false},
        {"a failed status request",
         {}, {}, {{502, "<html>bad gateway</html>"}}, {},
         AsrStatus::unavailable, "the provider answered 502", true},
        {"a failed transcript",
         {}, {}, {{200, kSonioxAsrProviderCompleted}}, {{404, R"({"detail":"no transcript yet"})"}},
         AsrStatus::unsupported, "no transcript yet", true},
        {"a transcript that is not an object",
         {}, {}, {{200, kSonioxAsrProviderCompleted}}, {{200, "[]"}},
         AsrStatus::malformed, "the answer was not an object", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Defaults first, then a case's own answers for the same path, scripted afterwards, take
        // their place.
        scriptJob("t1", c.poll);
        if (!c.upload.empty()) fake.script(kFiles, c.upload);
        if (!c.creation.empty()) fake.script(kTranscriptions, c.creation);
        if (!c.transcript.empty()) fake.script(kTranscriptions + "/t1/transcript", c.transcript);
        const core::AsrResult result = transcribe(endpoint("stt-async-v3"));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        // The body expected in raw is that of the last stage the case scripted, which is the stage
        // that fails.
        const std::string body = !c.transcript.empty() ? c.transcript[0].body
                                 : !c.poll.empty()     ? c.poll[0].body
                                 : !c.creation.empty() ? c.creation[0].body
                                                       : c.upload[0].body;
        EXPECT_EQ(result.raw, c.keepsBody ? body : "");
    }
}

// The creation answers "a/b?c". "/" and "?" are percent-encoded so the id stays one path segment
// and starts no query.
TEST_F(SonioxAsrProviderTest, AnIdentifierGoesOutAsOneEncodedSegment) {
    scriptJob("a%2Fb%3Fc", {{200, kSonioxAsrProviderCompleted}});
    // Re-scripted with the raw id, since scriptJob would have put the encoded form into the
    // creation answer.
    fake.script(kTranscriptions, {{201, R"({"id":"a/b?c"})"}});
    EXPECT_EQ(transcribe(endpoint()).status, AsrStatus::ok);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].target, kTranscriptions + "/a%2Fb%3Fc");
    EXPECT_EQ(requests[3].target, kTranscriptions + "/a%2Fb%3Fc/transcript");
}

// With zero seconds the provider polls once, sees queued, and stops without sleeping or fetching
// the transcript.
TEST_F(SonioxAsrProviderTest, ATimeOutOfZeroAsksOnce) {
    scriptJob("t1", {{200, kSonioxAsrProviderQueued}});
    noting.leastTimeout(30);
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 0;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the provider did not finish in time");
    EXPECT_EQ(fake.requestsTo(kTranscriptions + "/t1").size(), 1u);
    EXPECT_TRUE(fake.requestsTo(kTranscriptions + "/t1/transcript").empty());
}

// sent[0] is the upload, sent[1] the creation and sent[2..4] the polls. The sleeps are 2 s and
// then the 1 s left of the 3 s budget, after which the budget is spent.
TEST_F(SonioxAsrProviderTest, ATimeOutOfThreeAsksThriceAfterSleepsOfTwoAndOne) {
    scriptJob("t1", {{200, kSonioxAsrProviderQueued}});
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 3;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the provider did not finish in time");
    EXPECT_EQ(fake.requestsTo(kTranscriptions + "/t1").size(), 3u);
    // Upload, creation, then three polls: each poll waits at least its sleep after the one before returned.
    const auto sent = noting.sent();
    const auto returned = noting.returnedAt();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_GE(sent[3] - returned[2], milliseconds(2000));
    // The second sleep is cut to the remaining second rather than doubling or repeating 2 s.
    EXPECT_GE(sent[4] - returned[3], milliseconds(1000));
}

// The cancel turns true 300 ms into the first 2 s sleep; the sleep checks it in slices, so the job
// ends well before the sleep would.
TEST_F(SonioxAsrProviderTest, ACancelDuringASleepEndsItWithinASlice) {
    scriptJob("t1", {{200, kSonioxAsrProviderQueued}});
    // Upload, creation and the first status request have returned: the first sleep of 2 s has begun.
    const auto cancel = [this] {
        // returned() counts completed requests; 3 means the first status poll is back.
        if (noting.returned() < 3) return false;
        return NotingClient::Clock::now() - noting.returnedAt()[2] >= milliseconds(300);
    };
    const core::AsrResult result = transcribe(endpoint(), {}, cancel);
    const auto ended = NotingClient::Clock::now();
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    // The cancel came during the sleep, so no second poll was sent.
    EXPECT_EQ(fake.requestsTo(kTranscriptions + "/t1").size(), 1u);
    EXPECT_LT(ended - noting.returnedAt().at(2), milliseconds(2000));
}

// The cancel turns true as soon as the fake has recorded the status request. The result is
// cancelled and keeps no body from that request.
TEST_F(SonioxAsrProviderTest, AnAbandonedStatusRequestIsCancelled) {
    scriptJob("t1", {{200, kSonioxAsrProviderQueued, true}});
    const core::AsrResult result =
        transcribe(endpoint(), {}, [this] { return !fake.requestsTo(kTranscriptions + "/t1").empty(); });
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(result.raw, "");
}

// An empty address and an ftp address are refused before any connection, both by transcribe and by
// probe, with the same message.
TEST_F(SonioxAsrProviderTest, ARefusedAddressReachesNothing) {
    struct Case {
        std::string address;
        std::string error;
    } cases[] = {
        {"", "this provider has no address"},
        {"ftp://localhost:1", "not an address this phone can send to: ftp://localhost:1"},
    };
    for (const auto& c : cases) {
        AsrEndpoint e = endpoint();
        e.address = c.address;
        const core::AsrResult result = transcribe(e);
        EXPECT_EQ(result.status, AsrStatus::unsupported);
        EXPECT_EQ(result.error, c.error);
        const core::AsrProbe probe = provider.probe(e);
        EXPECT_EQ(probe.status, AsrStatus::unsupported);
        EXPECT_EQ(probe.message, c.error);
    }
    // Neither refused address reached the fake.
    EXPECT_TRUE(fake.requests().empty());
}

// The three probes consume the three scripted answers in turn.
TEST_F(SonioxAsrProviderTest, ProbeListsTheModels) {
    fake.script("/v1/models",
                {{200, R"({"models":[{"id":"stt-async-v3","name":"x"},{"id":""},{"name":"y"},"stt-rt-v3","",7]})"},
                 {200, R"({"models":{}})"},
                 {401, R"({"error_type":"unauthenticated","error_message":"Invalid API key"})"}});
    const core::AsrProbe listed = provider.probe(endpoint());
    EXPECT_TRUE(listed.ok);
    EXPECT_EQ(listed.status, AsrStatus::ok);
    EXPECT_EQ(listed.models, (std::vector<std::string>{"stt-async-v3", "stt-rt-v3", ""}));
    // "models" as an object rather than an array still counts as a successful probe, with no
    // models.
    const core::AsrProbe unlisted = provider.probe(endpoint());
    EXPECT_TRUE(unlisted.ok);
    EXPECT_TRUE(unlisted.models.empty());
    const core::AsrProbe refused = provider.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    // The refused probe takes error_message for its message.
    EXPECT_EQ(refused.message, "Invalid API key");
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/v1/models");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kSonioxAsrProviderSecret));
}

// Limits and flags come only from the endpoint's params. The defaults are no multichannel,
// diarisation on, no byte or duration limit, four at a time and eight formats.
TEST_F(SonioxAsrProviderTest, CapabilitiesFromTheEndpointsOwnParameters) {
    const core::AsrCapabilities defaults = provider.capabilities(endpoint());
    EXPECT_FALSE(defaults.multichannel);
    EXPECT_TRUE(defaults.diarisation);
    EXPECT_EQ(defaults.maxBytes, 0u);
    EXPECT_EQ(defaults.maxSeconds.count(), 0);
    EXPECT_EQ(defaults.maxConcurrent, 4);
    EXPECT_EQ(defaults.formats,
              (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/x-wav", "audio/mp4", "audio/aac",
                                        "audio/flac", "audio/ogg", "audio/webm"}));
    const core::AsrCapabilities set = provider.capabilities(endpoint(
        {}, {{"multichannel", "yes"}, {"diarisation", "True"}, {"max_bytes", "12abc"}, {"max_concurrent", "0"}}));
    EXPECT_TRUE(set.multichannel);
    EXPECT_FALSE(set.diarisation);
    EXPECT_EQ(set.maxBytes, 12u);
    EXPECT_EQ(set.maxConcurrent, 1);
}

// The same exchange over TLS, as the service is reached.
TEST(SonioxAsrProviderOverTls, TranscribesAndProbes) {
    // Here the address has no trailing "/" and the input gives no format, and the job still
    // completes.
    FakeJobService fake(FakeJobService::Wire::tls);
    fake.script("/v1/files", {{201, R"({"id":"f1"})"}});
    fake.script("/v1/transcriptions", {{201, R"({"id":"t1"})"}});
    fake.script("/v1/transcriptions/t1", {{200, kSonioxAsrProviderCompleted}});
    fake.script("/v1/transcriptions/t1/transcript", {{200, kSonioxAsrProviderTranscript}});
    // A models list of plain strings is accepted.
    fake.script("/v1/models", {{200, R"({"models":["stt-async-v3"]})"}});
    testing::JobAudioFile audio("soniox-tls");
    HttplibHttpClient client;
    SonioxAsrProvider provider(client);
    AsrEndpoint e;
    e.address = fake.address();
    e.secret = std::string(kSonioxAsrProviderSecret);
    core::AsrInput in;
    in.path = audio.path;
    const core::AsrResult result = provider.transcribe(e, in, {}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(provider.probe(e).models, std::vector<std::string>{"stt-async-v3"});
}

}  // namespace
}  // namespace kelvane::http
