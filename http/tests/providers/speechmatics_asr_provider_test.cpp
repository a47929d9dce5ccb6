// The provider against a fake Speechmatics batch service over TLS on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/speechmatics_asr_provider.h"

#include <gtest/gtest.h>

#include <atomic>

#include "fake_job_service.h"
#include "job_test_support.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/transports/httplib_http_client.h"

namespace kelvane::http {
namespace {

using core::AsrEndpoint;
using core::AsrOptions;
using core::AsrStatus;
using core::NamedValues;
using std::chrono::milliseconds;
using testing::FakeJobService;
using testing::FormSection;
using testing::NotingClient;
using testing::ReceivedRequest;
using testing::sectionsOf;

// Sent as "Bearer <secret>"; one case checks that it is hidden when an error message quotes it.
constexpr std::string_view kSpeechmaticsAsrProviderSecret = "sm-test-0123456789abcdef";
const std::string kJobs = "/v2/jobs";
const std::string kRunning = R"({"job":{"id":"j1","status":"running"}})";
const std::string kDone = R"({"job":{"id":"j1","status":"done"}})";
// One word from 0.5 s to 1.0 s, spoken by S1.
const std::string kSpeechmaticsAsrProviderTranscript = R"({"results":[{"type":"word","start_time":0.5,"end_time":1.0,
  "alternatives":[{"content":"hello","confidence":0.9,"speaker":"S1"}]}]})";

class SpeechmaticsAsrProviderTest : public ::testing::Test {
protected:
    AsrEndpoint endpoint(std::string model = {}, NamedValues params = {}) const {
        AsrEndpoint e;
        // The address carries "/v2/", so job requests are built beneath it, as the "/v2/jobs"
        // targets show.
        e.address = fake.address() + "/v2/";
        e.secret = std::string(kSpeechmaticsAsrProviderSecret);
        e.model = std::move(model);
        e.params = std::move(params);
        e.timeoutSeconds = 30;
        return e;
    }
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
    // A job that is accepted as `id`, runs `running` polls and is then done with `transcript`.
    void scriptJob(const std::string& id, int running, const std::string& transcript = kSpeechmaticsAsrProviderTranscript) {
        // The id is pasted into the JSON unescaped and is also used as the literal poll path.
        fake.script(kJobs, {{201, R"({"id":")" + id + "\"}"}});
        // running copies of the running answer, then done, so the provider polls running + 1
        // times.
        std::vector<testing::ScriptedAnswer> polls(static_cast<std::size_t>(running), {200, kRunning});
        polls.push_back({200, kDone});
        fake.script(kJobs + "/" + id, polls);
        fake.script(kJobs + "/" + id + "/transcript", {{200, transcript}});
    }
    std::string configOf(const ReceivedRequest& request) const {
        for (const FormSection& s : sectionsOf(request))
            if (s.name == "config") return s.data;
        return {};
    }

    // Scripted per path; each test reads back what the provider sent.
    FakeJobService fake;
    testing::JobAudioFile audio{"speechmatics"};
    HttplibHttpClient client;
    NotingClient noting{client};
    // Filled by the provider's wait function in place of real sleeps, so the tests can read every
    // wait it asked for.
    std::vector<milliseconds> waits;
    // waits is declared before provider, so the captured vector exists before any wait is
    // recorded.
    SpeechmaticsAsrProvider provider{noting, [this](milliseconds wait) { waits.push_back(wait); }};
};

// Each case stops the job at submission with a 400, so only the multipart config and the audio
// sent are checked.
TEST_F(SpeechmaticsAsrProviderTest, SubmitsTheFileAndTheJobsConfiguration) {
    struct Case {
        std::string name;
        std::string model;
        NamedValues params;
        AsrOptions options;
        std::string config;
    } cases[] = {
        {"auto without a language",
         "",
         {},
         {},
         R"({"transcription_config":{"language":"auto"},"type":"transcription"})"},
        {"the model without an operating point",
         "enhanced",
         {},
         {"de", false, true},
         R"({"transcription_config":{"language":"de","model":"enhanced"},"type":"transcription"})"},
        {"the operating point withholds the model",
         "enhanced",
         {{"operating_point", "standard"}},
         {"", true, true},
         R"({"transcription_config":{"diarization":"speaker","language":"auto","operating_point":"standard"},)"
         R"("type":"transcription"})"},
        {"knobs withheld, parameters typed, a later one replacing",
         "",
         {{"diarisation", "false"},
          {"max_bytes", "5"},
          {"turn_gap_ms", "10"},
          {"enable_entities", "true"},
          {"max_delay", "2.5"},
          {"domain", "finance"},
          {"additional_vocab", R"([{"content":"Kelvane"}])"},
          {"language", "fr"},
          {"domain", "medical"},
          {"note", "\xc3\xa9t\xc3\xa9"}},
         {"de", false, true},
         R"({"transcription_config":{"additional_vocab":[{"content":"Kelvane"}],"domain":"medical",)"
         R"("enable_entities":true,"language":"fr","max_delay":2.5,"note":"été"},"type":"transcription"})"},
        {"a stray byte becomes U+FFFD",
         "",
         {{"note", "a\xff"}},
         {},
         R"({"transcription_config":{"language":"auto","note":"a)"
         "\xef\xbf\xbd"
         R"("},"type":"transcription"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A 400 maps to unsupported, with the body's "error" as its text and the body kept in raw.
        fake.script(kJobs, {{400, R"({"error":"stop here"})"}});
        const core::AsrResult result = transcribe(endpoint(c.model, c.params), c.options);
        EXPECT_EQ(result.status, AsrStatus::unsupported);
        EXPECT_EQ(result.error, "stop here");
        EXPECT_EQ(result.raw, R"({"error":"stop here"})");
        // The latest request is this case's submission, since earlier cases' requests stay
        // recorded.
        const ReceivedRequest request = fake.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, kJobs);
        const auto sections = sectionsOf(request);
        ASSERT_EQ(sections.size(), 2u);
        // The config section comes first, without a file name, and the audio second as data_file.
        EXPECT_EQ(sections[0].name, "config");
        EXPECT_EQ(sections[0].fileName, "");
        EXPECT_EQ(sections[0].data, c.config);
        EXPECT_FALSE(parseJson(sections[0].data).is_discarded());
        EXPECT_EQ(sections[1].name, "data_file");
        EXPECT_EQ(sections[1].fileName, "call 7.mp3");
        EXPECT_EQ(sections[1].contentType, "audio/mpeg");
        EXPECT_EQ(sections[1].data, testing::jobAudio());
    }
}

// Two running polls lead to waits of 2 s and then 4 s, one wait before each poll after the first.
TEST_F(SpeechmaticsAsrProviderTest, DoneFetchesTheTranscriptWithTheKeyOnEveryRequest) {
    scriptJob("j1", 2);
    const core::AsrResult result = transcribe(endpoint("enhanced"), {"fr", false, true});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "hello");
    EXPECT_EQ(result.segments[0].speaker, "S1");
    EXPECT_EQ(result.raw, kSpeechmaticsAsrProviderTranscript);
    // The transcript names neither: the options' language and the endpoint's model.
    EXPECT_EQ(result.language, "fr");
    EXPECT_EQ(result.model, "enhanced");
    // Each wait doubles the one before.
    EXPECT_EQ(waits, (std::vector<milliseconds>{milliseconds(2000), milliseconds(4000)}));

    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"POST", kJobs},
        {"GET", kJobs + "/j1"},
        {"GET", kJobs + "/j1"},
        {"GET", kJobs + "/j1"},
        {"GET", kJobs + "/j1/transcript?format=json-v2"}};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, expected[i].first);
        EXPECT_EQ(requests[i].target, expected[i].second);
        EXPECT_EQ(requests[i].header("Authorization"), "Bearer " + std::string(kSpeechmaticsAsrProviderSecret));
    }
}

// The transcript's metadata language and operating point replace the options' "fr" and the
// endpoint's "enhanced". Zero running polls means no wait.
TEST_F(SpeechmaticsAsrProviderTest, TheTranscriptsLanguageAndOperatingPointComeFirst) {
    scriptJob(
        "j1", 0,
        R"({"metadata":{"transcription_config":{"language":"de","operating_point":"standard"}},"results":[]})");
    const core::AsrResult result = transcribe(endpoint("enhanced"), {"fr", false, true});
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(result.model, "standard");
    EXPECT_TRUE(waits.empty());
}

// Each case ends at the first poll, so no transcript is fetched and no wait happens.
TEST_F(SpeechmaticsAsrProviderTest, AJobThatEndsBadly) {
    struct Case {
        std::string name;
        int http;
        std::string body;
        AsrStatus status;
        std::string error;
    } cases[] = {
        {"rejected with no errors", 200, R"({"job":{"status":"rejected","errors":[]}})",
         AsrStatus::unsupported, "the provider rejected the job"},
        {"expired without errors", 200, R"({"job":{"status":"expired"}})", AsrStatus::unsupported,
         "the provider expired the job"},
        {"rejected with errors", 200,
         R"({"job":{"status":"rejected","errors":[{"timestamp":"2024-01-01T00:00:00Z", "message":"bad audio"}]}})",
         AsrStatus::unsupported, R"([{"message":"bad audio","timestamp":"2024-01-01T00:00:00Z"}])"},
        {"a status without a job", 200, R"({"status":"done"})", AsrStatus::malformed,
         "the job said nothing about itself"},
        {"an empty status", 200, R"({"job":{"status":""}})", AsrStatus::malformed,
         "the job said nothing about itself"},
        {"refused, quoting the key", 401, R"({"error":"bad key )" + std::string(kSpeechmaticsAsrProviderSecret) + "\"}",
         AsrStatus::unauthorised, "bad key \u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.script(kJobs, {{201, R"({"id":"j1"})"}});
        fake.script(kJobs + "/j1", {{c.http, c.body}});
        const core::AsrResult result = transcribe(endpoint());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.raw, "");
        EXPECT_TRUE(result.segments.empty());
    }
    EXPECT_TRUE(fake.requestsTo(kJobs + "/j1/transcript").empty());
    EXPECT_TRUE(waits.empty());
}

TEST_F(SpeechmaticsAsrProviderTest, ASubmissionWithoutAnIdentifier) {
    // An empty id, a numeric id, a missing id and a body that is not JSON each count as no
    // identifier.
    for (const std::string body : {R"({"id":""})", R"({"id":7})", R"({})", "accepted"}) {
        SCOPED_TRACE(body);
        fake.script(kJobs, {{201, body}});
        const core::AsrResult result = transcribe(endpoint());
        EXPECT_EQ(result.status, AsrStatus::malformed);
        EXPECT_EQ(result.error, "the job was accepted without an identifier");
    }
    // Each submission was the only request of its attempt: four attempts, four requests.
    EXPECT_EQ(fake.requests().size(), 4u);
}

// "/", "?" and "#" are percent-encoded while the dots stay, so the id is one segment and no query
// is sent.
TEST_F(SpeechmaticsAsrProviderTest, AnIdentifierGoesOutAsOneEncodedSegment) {
    fake.script(kJobs, {{201, R"({"id":"a/../b?x#y"})"}});
    fake.script(kJobs + "/a%2F..%2Fb%3Fx%23y", {{200, kDone}});
    fake.script(kJobs + "/a%2F..%2Fb%3Fx%23y/transcript", {{200, kSpeechmaticsAsrProviderTranscript}});
    EXPECT_EQ(transcribe(endpoint()).status, AsrStatus::ok);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].target, kJobs + "/a%2F..%2Fb%3Fx%23y");
    EXPECT_EQ(requests[1].query, "");
    EXPECT_EQ(requests[2].target, kJobs + "/a%2F..%2Fb%3Fx%23y/transcript?format=json-v2");
}

// A 503 maps to unavailable, the error joins "error" and "detail" with ": ", and raw keeps the
// body.
TEST_F(SpeechmaticsAsrProviderTest, FailedTranscriptKeepsItsBody) {
    fake.script(kJobs, {{201, R"({"id":"j1"})"}});
    fake.script(kJobs + "/j1", {{200, kDone}});
    fake.script(kJobs + "/j1/transcript", {{503, R"({"error":"Service Unavailable","detail":"try later"})"}});
    const core::AsrResult result = transcribe(endpoint());
    EXPECT_EQ(result.status, AsrStatus::unavailable);
    EXPECT_EQ(result.error, "Service Unavailable: try later");
    EXPECT_EQ(result.raw, R"({"error":"Service Unavailable","detail":"try later"})");
}

// Waits grow 2, 4 and 8 s, then stay at 15 s. After 82 waits they total 1199 s, below 1200, so one
// more wait and an 84th poll follow. The total then reaches 1214 s and polling stops.
TEST_F(SpeechmaticsAsrProviderTest, PollsEightyFourTimesAtTheDefaultTimeOut) {
    fake.script(kJobs, {{201, R"({"id":"j1"})"}});
    fake.script(kJobs + "/j1", {{200, kRunning}});
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 1200;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the job was still running when the deadline passed");
    EXPECT_EQ(fake.requestsTo(kJobs + "/j1").size(), 84u);
    ASSERT_EQ(waits.size(), 83u);
    EXPECT_EQ(waits[0], milliseconds(2000));
    EXPECT_EQ(waits[1], milliseconds(4000));
    EXPECT_EQ(waits[2], milliseconds(8000));
    for (std::size_t i = 3; i < waits.size(); ++i) EXPECT_EQ(waits[i], milliseconds(15000)) << i;
    milliseconds total{0};
    for (const milliseconds wait : waits) total += wait;
    EXPECT_EQ(total, milliseconds(1214000));

    // The fake's counts run on from the first run: 84 polls before and 1 now makes 85.
    waits.clear();
    noting.leastTimeout(30);
    e.timeoutSeconds = 0;
    EXPECT_EQ(transcribe(e).status, AsrStatus::timeout);
    EXPECT_EQ(fake.requestsTo(kJobs + "/j1").size(), 85u);
    EXPECT_TRUE(waits.empty());
}

// The cancel turns true once the fake has recorded the first poll; the job ends cancelled without
// any wait.
TEST_F(SpeechmaticsAsrProviderTest, AnAbandonedStatusRequestIsCancelled) {
    fake.script(kJobs, {{201, R"({"id":"j1"})"}});
    fake.script(kJobs + "/j1", {{200, kRunning, true}});
    const core::AsrResult result =
        transcribe(endpoint(), {}, [this] { return !fake.requestsTo(kJobs + "/j1").empty(); });
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_TRUE(waits.empty());
}

TEST_F(SpeechmaticsAsrProviderTest, ARefusedAddressReachesNothing) {
    struct Case {
        std::string address;
        std::string error;
    } cases[] = {
        {"", "this provider has no address"},
        {"localhost:1/v2", "not an address this phone can send to: localhost:1/v2"},
    };
    for (const auto& c : cases) {
        AsrEndpoint e = endpoint();
        e.address = c.address;
        const core::AsrResult result = transcribe(e);
        EXPECT_EQ(result.status, AsrStatus::unsupported);
        EXPECT_EQ(result.error, c.error);
        const core::AsrProbe probe = provider.probe(e);
        EXPECT_FALSE(probe.ok);
        EXPECT_EQ(probe.status, AsrStatus::unsupported);
        EXPECT_EQ(probe.message, c.error);
    }
    EXPECT_TRUE(fake.requests().empty());
}

// The probe lists at most one job. An ok answer carries no models, and a 401 takes the body's
// "error".
TEST_F(SpeechmaticsAsrProviderTest, ProbeAsksForOneJob) {
    fake.script(kJobs, {{200, R"({"jobs":[]})"}, {401, R"({"code":401,"error":"Permission Denied"})"}});
    const core::AsrProbe ok = provider.probe(endpoint());
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(ok.models.empty());
    const core::AsrProbe refused = provider.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.message, "Permission Denied");
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, kJobs + "?limit=1");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + std::string(kSpeechmaticsAsrProviderSecret));
}

// The defaults include a 4294967296-byte (2^32) limit, two jobs at a time and six formats.
TEST_F(SpeechmaticsAsrProviderTest, Capabilities) {
    const core::AsrCapabilities defaults = provider.capabilities(endpoint());
    EXPECT_FALSE(defaults.multichannel);
    EXPECT_TRUE(defaults.diarisation);
    EXPECT_TRUE(defaults.wordTimestamps);
    EXPECT_FALSE(defaults.tellsLanguage);
    EXPECT_EQ(defaults.maxBytes, 4294967296u);
    EXPECT_EQ(defaults.maxSeconds.count(), 0);
    EXPECT_EQ(defaults.maxConcurrent, 2);
    EXPECT_EQ(defaults.formats.size(), 6u);
    const core::AsrCapabilities set = provider.capabilities(endpoint(
        {}, {{"diarisation", "no"}, {"max_concurrent", "0"}, {"max_bytes", "-1"}, {"max_duration", "60"}}));
    EXPECT_FALSE(set.diarisation);
    EXPECT_EQ(set.maxConcurrent, 1);
    EXPECT_EQ(set.maxBytes, 4294967296u);
    EXPECT_EQ(set.maxSeconds.count(), 60);
}

// With no wait function the provider sleeps itself, and a cancel ends that sleep.
class SpeechmaticsOwnSleepTest : public SpeechmaticsAsrProviderTest {
protected:
    // Built without a wait function, so it sleeps on its own between polls; it shares noting with
    // the fixture's provider.
    SpeechmaticsAsrProvider sleeping{noting};
};

// Five running polls are scripted, but the cancel turns true 300 ms into the first 2 s sleep and
// ends it before it runs out.
TEST_F(SpeechmaticsOwnSleepTest, ACancelDuringTheFirstWaitEndsItWithinASlice) {
    scriptJob("j1", 5);
    // The submission and the first status request have returned: the first wait of 2 s has begun.
    const auto cancel = [this] {
        // Two returned requests are the submission and the first status poll.
        if (noting.returned() < 2) return false;
        return NotingClient::Clock::now() - noting.returnedAt()[1] >= milliseconds(300);
    };
    const core::AsrResult result = sleeping.transcribe(endpoint(), input(), {}, cancel);
    const auto ended = NotingClient::Clock::now();
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(fake.requestsTo(kJobs + "/j1").size(), 1u);
    EXPECT_LT(ended - noting.returnedAt().at(1), milliseconds(2000));
}

// The cancel is true as soon as the first poll is back, so nothing further is sent: one submission
// and one poll.
TEST_F(SpeechmaticsOwnSleepTest, ACancelOnceTheFirstStatusReturnedEndsAfterIt) {
    scriptJob("j1", 5);
    const auto cancel = [this] { return noting.returned() >= 2; };
    const core::AsrResult result = sleeping.transcribe(endpoint(), input(), {}, cancel);
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(fake.requestsTo(kJobs + "/j1").size(), 1u);
    EXPECT_EQ(fake.requests().size(), 2u);
}

// One running poll: sent[1] and sent[2] are the polls, and the real sleep between them lasts at
// least 2 s.
TEST_F(SpeechmaticsOwnSleepTest, SleepsBetweenPolls) {
    scriptJob("j1", 1);
    EXPECT_EQ(sleeping.transcribe(endpoint(), input(), {}, {}).status, AsrStatus::ok);
    const auto sent = noting.sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_GE(sent[2] - noting.returnedAt()[1], milliseconds(2000));
}

}  // namespace
}  // namespace kelvane::http
