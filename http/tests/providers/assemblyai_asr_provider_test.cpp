// The provider against a fake AssemblyAI service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/assemblyai_asr_provider.h"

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

// Every request the provider makes, including the probe, must carry exactly this value as its
// Authorization header.
constexpr std::string_view kAssemblyaiAsrProviderSecret = "aai-test-0123456789abcdef";
const std::string kUpload = "/v2/upload";
const std::string kTranscript = "/v2/transcript";
const std::string kQueued = R"({"id":"t1","status":"queued"})";
// The answer names speech_model universal, which must win over the endpoint's model. Its
// audio_duration of 2.0 s becomes a segment ending at 2000 ms.
const std::string kCompleted = R"({"id":"t1","status":"completed","speech_model":"universal",
  "language_code":"en","audio_duration":2.0,"text":"hello there","confidence":0.9})";

// Each test gets a fresh fake service and audio file. The provider's requests pass through
// NotingClient around the real client, so tests can read when each request was sent and returned.
class AssemblyAiAsrProviderTest : public ::testing::Test {
protected:
    // A slash is appended to the fake's address, yet the targets asserted below, such as
    // /v2/upload, still carry a single slash.
    AsrEndpoint endpoint(std::string model = {}, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address() + "/";
        e.secret = std::string(kAssemblyaiAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
    // The input is declared as audio/mpeg, but the upload test expects the raw file bytes sent as
    // application/octet-stream.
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
    // The upload answers an address on the fake itself, so a request to it would show.
    std::string uploadUrl() const { return fake.address() + "/cdn/upload-1"; }
    // This scripts the three steps of a job: the upload answers uploadUrl, the submission answers
    // the id as queued, and the poll path for that id answers polls in order. The id goes into the
    // submission JSON unescaped, so a test with an unusual id rescripts the submission afterwards.
    void scriptJob(const std::string& id, std::vector<testing::ScriptedAnswer> polls) {
        fake.script(kUpload, {{200, R"({"upload_url":")" + uploadUrl() + "\"}"}});
        fake.script(kTranscript, {{200, R"({"id":")" + id + R"(","status":"queued"})"}});
        fake.script(kTranscript + "/" + id, std::move(polls));
    }

    // Members are constructed in declaration order, so client exists before noting is built from
    // it, and noting exists before the provider.
    FakeJobService fake;
    testing::JobAudioFile audio{"assemblyai"};
    HttplibHttpClient client;
    NotingClient noting{client};
    AssemblyAiAsrProvider provider{noting};
};

// Only some params reach the job body. Capability keys such as max_bytes and diarisation are
// absent. audio_url x gives way to the upload's address, speech_models becomes the endpoint model
// best, and language_code z becomes the options' de. speaker_labels 0 becomes true, and the string
// true for multichannel becomes JSON true. The later punctuate true beats the earlier false, and
// the array text for keyterms_prompt is sent as an array. The invalid byte in note becomes U+FFFD,
// and keys come out in sorted order.
TEST_F(AssemblyAiAsrProviderTest, UploadsTheFileThenAsksForTheJob) {
    scriptJob("t1", {{200, kCompleted}});
    const NamedValues params{
        {"max_bytes", "1"},       {"max_duration", "2"},   {"max_concurrent", "3"},
        {"diarisation", "no"},    {"audio_url", "x"},      {"speech_models", "[\"y\"]"},
        {"language_code", "z"},   {"speaker_labels", "0"}, {"speech_model", "slam-1"},
        {"multichannel", "true"}, {"punctuate", "false"},  {"keyterms_prompt", "[\"Kelvane\"]"},
        {"punctuate", "true"},    {"note", "a\xff"}};
    const core::AsrResult result = transcribe(endpoint("best", params), {"de", true, true});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "universal");

    const auto requests = fake.requests();
    // There are exactly three requests, because the first poll already answers completed, so no
    // second poll follows.
    ASSERT_EQ(requests.size(), 3u);
    const ReceivedRequest& upload = requests[0];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.target, kUpload);
    EXPECT_EQ(upload.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(upload.body, testing::jobAudio());
    const ReceivedRequest& job = requests[1];
    EXPECT_EQ(job.method, "POST");
    EXPECT_EQ(job.target, kTranscript);
    EXPECT_EQ(job.header("Content-Type"), "application/json");
    EXPECT_EQ(job.body,
              R"({"audio_url":")" + uploadUrl() +
                  R"(","keyterms_prompt":["Kelvane"],"language_code":"de","multichannel":true,"note":"a)"
                  "\xef\xbf\xbd"
                  R"(","punctuate":true,"speaker_labels":true,"speech_model":"slam-1",)"
                  R"("speech_models":["best"]})");
    EXPECT_EQ(requests[2].method, "GET");
    EXPECT_EQ(requests[2].target, kTranscript + "/t1");
    // The key itself, with no scheme before it, on every request; nothing goes to the upload's address.
    for (const auto& request : requests) EXPECT_EQ(request.header("Authorization"), kAssemblyaiAsrProviderSecret);
    EXPECT_TRUE(fake.requestsTo("/cdn/upload-1").empty());
}

// With no model, params or options, the job body holds nothing but audio_url.
TEST_F(AssemblyAiAsrProviderTest, TheJobRequestWithoutOptions) {
    scriptJob("t1", {{200, kCompleted}});
    EXPECT_EQ(transcribe(endpoint()).status, AsrStatus::ok);
    EXPECT_EQ(fake.requests().at(1).body, R"({"audio_url":")" + uploadUrl() + "\"}");
}

// The model comes from the answer's speech_model when that is a string. A null or a number falls
// back to the endpoint's model best.
TEST_F(AssemblyAiAsrProviderTest, CompletedTakesTheServicesModelElseTheEndpoints) {
    struct Case {
        std::string body;
        AsrStatus status;
        std::string model;
        std::string error;
    } cases[] = {
        {kCompleted, AsrStatus::ok, "universal", ""},
        {R"({"status":"completed","speech_model":null,"text":"hi"})", AsrStatus::ok, "best", ""},
        {R"({"status":"completed","speech_model":7,"text":"hi"})", AsrStatus::ok, "best", ""},
        // A reading failure still names the model.
        {R"({"status":"completed","speech_model":"nano","text":""})", AsrStatus::malformed, "nano",
         "the answer carried no transcript"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        scriptJob("t1", {{200, c.body}});
        const core::AsrResult result = transcribe(endpoint("best"));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.model, c.model);
        EXPECT_EQ(result.error, c.error);
    }
    // A completed answer without utterances yields one segment holding the root text, running from
    // 0 to audio_duration, with the language taken from language_code.
    scriptJob("t1", {{200, kCompleted}});
    const core::AsrResult result = transcribe(endpoint("best"));
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "hello there");
    EXPECT_EQ(result.segments[0].end, milliseconds(2000));
    EXPECT_EQ(result.language, "en");
}

// Each case replaces the answer of one step and leaves the others to scriptJob's successful ones,
// so the job stops at that step. raw keeps the failing body, except when a 200 answer lacks the
// address or identifier. Status follows the HTTP code: 401 gives unauthorised, 400 gives
// unsupported and 502 gives unavailable. The error text is read from error or message, and when
// the body has neither, the text reports the code.
TEST_F(AssemblyAiAsrProviderTest, FailuresOfTheJobAndItsRequests) {
    struct Case {
        std::string name;
        std::vector<testing::ScriptedAnswer> upload, submit, poll;
        AsrStatus status;
        std::string error;
        bool keepsBody;
    } cases[] = {
        {"error with a text",
         {},
         {},
         {{200, R"({"status":"error","error":"Audio is too short"})"}},
         AsrStatus::failed,
         "Audio is too short",
         true},
        {"error without a text",
         {},
         {},
         {{200, R"({"status":"error","error":""})"}},
         AsrStatus::failed,
         "the provider could not transcribe this recording",
         true},
        {"a refused upload",
         {{401, R"({"error":"Invalid API key"})"}},
         {},
         {},
         AsrStatus::unauthorised,
         "Invalid API key",
         true},
        {"an upload without an address",
         {{200, R"({"upload_url":5})"}},
         {},
         {},
         AsrStatus::malformed,
         "the upload answered no address",
         false},
        {"a refused job",
         {},
         {{400, R"({"message":"bad language_code"})"}},
         {},
         AsrStatus::unsupported,
         "bad language_code",
         true},
        {"a job without an identifier",
         {},
         {{200, R"({"id":""})"}},
         {},
         AsrStatus::malformed,
         "the job was accepted without an identifier",
         false},
        {"a failed status request",
         {},
         {},
         {{502, "<html>bad gateway</html>"}},
         AsrStatus::unavailable,
         "the provider answered 502",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // scriptJob runs first so that every step has a successful answer, and the case's own
        // upload or submit answer then replaces it.
        scriptJob("t1", c.poll);
        if (!c.upload.empty()) fake.script(kUpload, c.upload);
        if (!c.submit.empty()) fake.script(kTranscript, c.submit);
        const core::AsrResult result = transcribe(endpoint());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        // This picks the body of the failing step: the poll's answer if one is scripted, otherwise
        // the submission's, otherwise the upload's.
        const std::string body =
            c.poll.empty() ? (c.submit.empty() ? c.upload : c.submit)[0].body : c.poll[0].body;
        EXPECT_EQ(result.raw, c.keepsBody ? body : "");
    }
}

// The identifier a/../b?x#y is sent as a%2F..%2Fb%3Fx%23y, with the dots left as they are. A total
// of three requests shows that no poll went to a decoded or normalised path.
TEST_F(AssemblyAiAsrProviderTest, AnIdentifierGoesOutAsOneEncodedSegment) {
    scriptJob("a%2F..%2Fb%3Fx%23y", {{200, kCompleted}});
    // The submission is rescripted to answer the raw identifier, since scriptJob placed the
    // encoded form there.
    fake.script(kTranscript, {{200, R"({"id":"a/../b?x#y"})"}});
    EXPECT_EQ(transcribe(endpoint()).status, AsrStatus::ok);
    const auto polls = fake.requestsTo(kTranscript + "/a%2F..%2Fb%3Fx%23y");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].target, kTranscript + "/a%2F..%2Fb%3Fx%23y");
    EXPECT_EQ(fake.requests().size(), 3u);
}

// A timeout of 0 still allows one status request, then the result reports timeout without any
// further poll.
TEST_F(AssemblyAiAsrProviderTest, ATimeOutOfZeroAsksOnce) {
    scriptJob("t1", {{200, kQueued}});
    noting.leastTimeout(30);
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 0;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the provider did not finish in time");
    EXPECT_EQ(fake.requestsTo(kTranscript + "/t1").size(), 1u);
}

// The sleeps of 2 s and 1 s add up to the 3 s budget, so the third poll is the last one. sent[3]
// is the second poll, and returned[2] is when the first poll returned.
TEST_F(AssemblyAiAsrProviderTest, ATimeOutOfThreeAsksThriceAfterSleepsOfTwoAndOne) {
    scriptJob("t1", {{200, kQueued}});
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 3;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the provider did not finish in time");
    EXPECT_EQ(fake.requestsTo(kTranscript + "/t1").size(), 3u);
    // Upload, job, then three polls: each poll waits at least its sleep after the one before returned.
    const auto sent = noting.sent();
    const auto returned = noting.returnedAt();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_GE(sent[3] - returned[2], milliseconds(2000));
    EXPECT_GE(sent[4] - returned[3], milliseconds(1000));
}

// The predicate turns true 300 ms into the 2 s sleep. The result returns well before that sleep
// would end, with only one poll made, which shows the sleep is checked in shorter slices.
TEST_F(AssemblyAiAsrProviderTest, ACancelDuringTheFirstSleepEndsItWithinASlice) {
    scriptJob("t1", {{200, kQueued}});
    // Upload, job and the first status request have returned: the first sleep of 2 s has begun.
    const auto cancel = [this] {
        // The check stays false while the upload, the submission and the first poll are in flight.
        if (noting.returned() < 3) return false;
        return NotingClient::Clock::now() - noting.returnedAt()[2] >= milliseconds(300);
    };
    const core::AsrResult result = transcribe(endpoint(), {}, cancel);
    const auto ended = NotingClient::Clock::now();
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(fake.requestsTo(kTranscript + "/t1").size(), 1u);
    EXPECT_LT(ended - noting.returnedAt().at(2), milliseconds(2000));
}

// Cancelling right after the first poll returns prevents a second poll, and raw stays empty even
// though a queued body arrived.
TEST_F(AssemblyAiAsrProviderTest, ACancelOnceTheFirstStatusReturnedEndsAfterIt) {
    scriptJob("t1", {{200, kQueued}});
    const core::AsrResult result = transcribe(endpoint(), {}, [this] { return noting.returned() >= 3; });
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(result.raw, "");
    EXPECT_EQ(fake.requestsTo(kTranscript + "/t1").size(), 1u);
}

// The predicate turns true as soon as the fake has recorded the status request, and the result
// reports cancelled.
TEST_F(AssemblyAiAsrProviderTest, AnAbandonedStatusRequestIsCancelled) {
    scriptJob("t1", {{200, kQueued, true}});
    const core::AsrResult result =
        transcribe(endpoint(), {}, [this] { return !fake.requestsTo(kTranscript + "/t1").empty(); });
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
}

// An empty address and an uppercase HTTPS scheme are both refused with the same text by transcribe
// and by probe, and the fake receives no request at all.
TEST_F(AssemblyAiAsrProviderTest, ARefusedAddressReachesNothing) {
    struct Case {
        std::string address;
        std::string error;
    } cases[] = {
        {"", "this provider has no address"},
        {"HTTPS://localhost:1", "not an address this phone can send to: HTTPS://localhost:1"},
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
    EXPECT_TRUE(fake.requests().empty());
}

// The two scripted answers are used in order, first the 200 answer and then the 401. The probe
// sends GET ?limit=1 and takes its message from the answer's error text.
TEST_F(AssemblyAiAsrProviderTest, ProbeAsksForOneTranscript) {
    fake.script(kTranscript, {{200, R"({"transcripts":[]})"}, {401, R"({"error":"Authentication error"})"}});
    EXPECT_TRUE(provider.probe(endpoint()).ok);
    const core::AsrProbe refused = provider.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.message, "Authentication error");
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, kTranscript + "?limit=1");
    EXPECT_EQ(requests[0].header("Authorization"), kAssemblyaiAsrProviderSecret);
}

// The defaults are 5368709120 bytes, 4 concurrent jobs, eight formats, diarisation on,
// multichannel off and no duration limit. Yes is not taken as true, and 0 turns diarisation off.
// Unparsable max_bytes keeps the default, and max_duration -1 gives 0. max_concurrent 0 becomes 1,
// while -1 falls back to 4.
TEST_F(AssemblyAiAsrProviderTest, CapabilitiesFromTheEndpointsOwnParameters) {
    const core::AsrCapabilities defaults = provider.capabilities(endpoint());
    EXPECT_FALSE(defaults.multichannel);
    EXPECT_TRUE(defaults.diarisation);
    EXPECT_EQ(defaults.maxBytes, 5368709120u);
    EXPECT_EQ(defaults.maxSeconds.count(), 0);
    EXPECT_EQ(defaults.maxConcurrent, 4);
    EXPECT_EQ(defaults.formats.size(), 8u);
    const core::AsrCapabilities set = provider.capabilities(endpoint({}, {{"multichannel", "Yes"},
                                                                          {"diarisation", "0"},
                                                                          {"max_bytes", "abc"},
                                                                          {"max_concurrent", "0"},
                                                                          {"max_duration", "-1"}}));
    EXPECT_FALSE(set.multichannel);
    EXPECT_FALSE(set.diarisation);
    EXPECT_EQ(set.maxBytes, 5368709120u);
    EXPECT_EQ(set.maxConcurrent, 1);
    EXPECT_EQ(set.maxSeconds.count(), 0);
    EXPECT_EQ(provider.capabilities(endpoint({}, {{"max_concurrent", "-1"}, {"multichannel", "yes"}}))
                  .maxConcurrent,
              4);
}

}  // namespace
}  // namespace kelvane::http
