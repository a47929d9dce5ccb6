// The provider against a fake SpeechKit and operation service on 127.0.0.1, through the real HTTP client.
#include "kelvane/http/providers/yandex_asr_provider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "fake_job_service.h"
#include "job_test_support.h"
#include "kelvane/http/providers/base64.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/yandex_headers.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/testkit/child_process.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrEndpoint;
using core::AsrOptions;
using core::AsrStatus;
using core::NamedValues;
using nlohmann::json;
using std::chrono::milliseconds;
using testing::FakeJobService;
using testing::NotingClient;
using testing::ReceivedRequest;
using testing::ScriptedAnswer;

// The key has no identity-token prefix, so the tests expect it sent as "Api-Key " followed by this
// value; TheHeadersInTheirOrder switches to "Bearer " for a secret that starts with
// kYandexIdentityTokenPrefix.
const std::string kApiKey = "AQVN-test-0123456789abcdef";
const std::string kRecognize = "/stt/v3/recognizeFileAsync";
const std::string kFetch = "/stt/v3/getRecognition";
const std::string kOperations = "/ops/operations/";
// An unfinished operation: each poll that gets it makes the provider call its wait function and
// ask again, until the deadline.
const std::string kYandexAsrProviderRunning = R"({"id":"op1","done":false})";
// A finished operation with an empty response: the provider then fetches the recognition from
// kFetch instead of reading the operation.
const std::string kYandexAsrProviderDone = R"({"id":"op1","done":true,"response":{}})";
// One wrapped final with its start as a decimal string; it reads as the line "100-900 ch- hello",
// and result.raw is expected to equal this text byte for byte.
const std::string kRecognition =
    R"({"result":{"final":{"alternatives":[{"text":"hello","startTimeMs":"100","endTimeMs":"900"}]},)"
    R"("audioCursors":{"finalIndex":"0"}}})";

// Keeps the headers of every request as the provider hands them over, in their order.
class HeaderNotingClient final : public core::IHttpClient {
public:
    // Sits between the provider and another client and forwards every request unchanged, so tests
    // can compare the exact header pairs and their order.
    explicit HeaderNotingClient(core::IHttpClient& inner) : inner_(inner) {}
    core::HttpResponse send(const core::HttpRequest& request,
                            const std::function<bool()>& cancelled) override {
        {
            const std::lock_guard guard(lock_);
            // Noted before forwarding, so a request that the inner client fails or cuts off is
            // still counted.
            headers_.push_back(request.headers);
        }
        return inner_.send(request, cancelled);
    }
    // Returns a copy taken under the lock, so the caller can index it while further sends append.
    std::vector<core::HeaderPairs> headers() const {
        const std::lock_guard guard(lock_);
        return headers_;
    }

private:
    core::IHttpClient& inner_;
    mutable std::mutex lock_;
    std::vector<core::HeaderPairs> headers_;
};

// Requests pass from the provider through HeaderNotingClient and NotingClient to the real
// HttplibHttpClient and the fake service; waits are recorded in waits instead of being slept.
class YandexAsrProviderTest : public ::testing::Test {
protected:
    // The operation service sits under "/ops" of the same fake.
    AsrEndpoint endpoint(std::string model = {}, NamedValues params = {}) const {
        AsrEndpoint e;
        e.address = fake.address() + "/";
        e.secret = kApiKey;
        e.model = std::move(model);
        e.params = std::move(params);
        // Inserted at the front, so a case that adds its own "operations_url" comes later, and
        // ARefusedAddressReachesNothing can reach this entry as params[0].
        e.params.insert(e.params.begin(), {"operations_url", fake.address() + "/ops/"});
        e.timeoutSeconds = 30;
        return e;
    }
    // The default "audio/mpeg" yields the MP3 container in the request body.
    core::AsrInput input(std::string format = "audio/mpeg") const {
        core::AsrInput in;
        in.path = audio.path;
        in.format = std::move(format);
        return in;
    }
    core::AsrResult transcribe(const AsrEndpoint& e, AsrOptions options = {},
                               const core::CancelPredicate& cancel = {}) {
        return provider.transcribe(e, input(), options, cancel);
    }
    // Scripts one whole exchange: the recognize call answers with the operation id, the operation
    // path answers each poll from polls in turn, and the fetch answers with recognition.
    void scriptOperation(const std::string& id, std::vector<ScriptedAnswer> polls,
                         const std::string& recognition = kRecognition) {
        // The id is spliced into the JSON unescaped; AnIdentifierGoesOutEncoded scripts this
        // answer again afterwards to send an id that needs escaping.
        fake.script(kRecognize, {{200, R"({"id":")" + id + R"(","done":false})"}});
        fake.script(kOperations + id, std::move(polls));
        fake.script(kFetch, {{200, recognition}});
    }
    json recognitionBody() const {
        const auto sent = fake.requestsTo(kRecognize);
        // Yields a null json when nothing was sent, so a member lookup on it finds nothing instead
        // of failing on an empty list.
        return sent.empty() ? json() : json::parse(sent.back().body);
    }

    FakeJobService fake{FakeJobService::Wire::plain};
    testing::JobAudioFile audio{"yandex"};
    HttplibHttpClient client;
    NotingClient noting{client};
    HeaderNotingClient noted{noting};
    std::vector<milliseconds> waits;
    // Members are built in declaration order and each wrapper keeps a reference to the one above
    // it, so this order must stay as it is.
    YandexAsrProvider provider{noted, [this](milliseconds wait) { waits.push_back(wait); }};
};

TEST_F(YandexAsrProviderTest, RequestsPollsAndFetchesTheRecognition) {
    // Two running answers, then a done one: two waits, doubling from 1 s.
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}, {200, kYandexAsrProviderRunning}, {200, kYandexAsrProviderDone}});
    // folder_id only becomes a header, the max_ and turn_ knobs must not reach the body,
    // speakerLabeling is JSON text that lands as an object, and note carries a byte that is not
    // UTF-8.
    const NamedValues params{{"folder_id", "b1g-folder"}, {"text_normalization", "yes"},
                             {"max_bytes", "100000"},     {"max_duration", "5"},
                             {"max_concurrent", "3"},     {"turn_longest_words", "9"},
                             {"turn_idle_ms", "1"},       {"speakerLabeling", "{\"speakerLabeling\":\"SPEAKER_LABELING_ENABLED\"}"},
                             {"note", "a\xff"}};
    // The language "de" becomes "de-DE" in a WHITELIST restriction, and the endpoint's model is
    // echoed in the result.
    const core::AsrResult result = transcribe(endpoint("general:rc", params), {"de", false, true});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "general:rc");
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(result.raw, kRecognition);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(testing::lineOf(result.segments[0]), "100-900 ch- hello");
    EXPECT_EQ(waits, (std::vector<milliseconds>{milliseconds(1000), milliseconds(2000)}));

    const auto requests = fake.requests();
    // One recognition, three polls, one fetch.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, kRecognize);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    // Compact, members by name, knobs never sent, bytes that are not UTF-8 as U+FFFD.
    EXPECT_EQ(requests[0].body,
              R"({"content":")" + base64Of(testing::jobAudio()) +
                  R"(","note":"a)"
                  "\xef\xbf\xbd"
                  R"(","recognitionModel":{"audioFormat":{"containerAudio":{"containerAudioType":"MP3"}},)"
                  R"("audioProcessingType":"FULL_DATA","languageRestriction":{"languageCode":["de-DE"],)"
                  R"("restrictionType":"WHITELIST"},"model":"general:rc","textNormalization":)"
                  R"({"literatureText":false,"profanityFilter":false,)"
                  R"("textNormalization":"TEXT_NORMALIZATION_ENABLED"}},)"
                  R"("speakerLabeling":{"speakerLabeling":"SPEAKER_LABELING_ENABLED"}})");
    // Requests 1 to 3 are the three polls, one per scripted operation answer.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(requests[static_cast<std::size_t>(i)].method, "GET");
        EXPECT_EQ(requests[static_cast<std::size_t>(i)].target, kOperations + "op1");
    }
    EXPECT_EQ(requests[4].method, "GET");
    EXPECT_EQ(requests[4].target, kFetch + "?operationId=op1");
    // The polls and the fetch carry the same three headers as the recognition request.
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Authorization"), "Api-Key " + kApiKey);
        EXPECT_EQ(request.header("x-folder-id"), "b1g-folder");
        EXPECT_EQ(request.header("x-data-logging-enabled"), "false");
    }
}

TEST_F(YandexAsrProviderTest, TheHeadersInTheirOrder) {
    const std::string token = std::string(kYandexIdentityTokenPrefix) + "identity-0123456789";
    struct Case {
        std::string secret;
        NamedValues params;
        core::HeaderPairs headers;
    } cases[] = {
        {token, {{"folder_id", "b1g"}},
         {{"Authorization", "Bearer " + token}, {"x-folder-id", "b1g"}, {"x-data-logging-enabled", "false"}}},
        {kApiKey, {}, {{"Authorization", "Api-Key " + kApiKey}, {"x-data-logging-enabled", "false"}}},
        {"", {{"folder_id", "b1g"}}, {{"x-folder-id", "b1g"}, {"x-data-logging-enabled", "false"}}},
        {"", {}, {{"x-data-logging-enabled", "false"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secret);
        scriptOperation("op1", {{200, kYandexAsrProviderDone}});
        AsrEndpoint e = endpoint({}, c.params);
        e.secret = c.secret;
        // noted keeps every request across cases, so only those added by this case are checked.
        const std::size_t before = noted.headers().size();
        ASSERT_EQ(transcribe(e).status, AsrStatus::ok);
        provider.probe(e);
        const auto headers = noted.headers();
        // Four requests per case: recognition, one poll, fetch, and the probe, each with identical
        // headers; an empty secret drops Authorization and no folder drops x-folder-id.
        ASSERT_EQ(headers.size(), before + 4);
        for (std::size_t i = before; i < headers.size(); ++i) EXPECT_EQ(headers[i], c.headers);
    }
}

TEST_F(YandexAsrProviderTest, TheContainerByMimeType) {
    struct Case {
        std::string mime;
        std::string container;
    } cases[] = {{"audio/mpeg", "MP3"},      {"audio/wav", "WAV"},       {"audio/x-wav", "WAV"},
                 {"audio/ogg", "OGG_OPUS"},  {"audio/opus", "OGG_OPUS"}, {"audio/flac", "MP3"},
                 {"AUDIO/WAV", "MP3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mime);
        scriptOperation("op1", {{200, kYandexAsrProviderDone}});
        // Calls the provider directly because the transcribe helper always uses the default
        // format.
        ASSERT_EQ(provider.transcribe(endpoint(), input(c.mime), {}, {}).status, AsrStatus::ok);
        EXPECT_EQ(recognitionBody()["recognitionModel"]["audioFormat"]["containerAudio"]["containerAudioType"],
                  c.container);
    }
}

// Each case names a JSON pointer into the recognition body and either the value expected there or
// null for absence.
TEST_F(YandexAsrProviderTest, NormalisationLanguageAndParametersInTheBody) {
    struct Case {
        std::string name;
        NamedValues params;
        std::string language;
        std::string path;  // a JSON pointer into the body
        json expected;     // null: the member is absent
    } cases[] = {
        {"normalisation by default", {}, "", "/recognitionModel/textNormalization/textNormalization",
         "TEXT_NORMALIZATION_ENABLED"},
        {"normalisation left empty", {{"text_normalization", ""}}, "",
         "/recognitionModel/textNormalization/textNormalization", "TEXT_NORMALIZATION_ENABLED"},
        {"normalisation off", {{"text_normalization", "false"}}, "",
         "/recognitionModel/textNormalization/textNormalization", "TEXT_NORMALIZATION_DISABLED"},
        {"normalisation in other case", {{"text_normalization", "True"}}, "",
         "/recognitionModel/textNormalization/textNormalization", "TEXT_NORMALIZATION_DISABLED"},
        {"no model", {}, "", "/recognitionModel/model", nullptr},
        {"a language of the table", {}, "en", "/recognitionModel/languageRestriction/languageCode",
         json::array({"en-US"})},
        {"a code with its region", {}, "de-DE", "/recognitionModel/languageRestriction", nullptr},
        {"a code in upper case", {}, "DE", "/recognitionModel/languageRestriction", nullptr},
        {"no language", {}, "", "/recognitionModel/languageRestriction", nullptr},
        {"a parameter replaces a whole member", {{"recognitionModel", R"({"model":"x"})"}}, "de",
         "/recognitionModel", json{{"model", "x"}}},
        {"even the audio", {{"content", "none"}}, "", "/content", "none"},
        {"knobs stay out", {{"operations_url", "http://127.0.0.1:1/"}, {"folder_id", "f"}}, "", "/folder_id",
         nullptr},
        {"the operations address too", {{"operations_url", "http://127.0.0.1:1/"}}, "", "/operations_url",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scriptOperation("op1", {{200, kYandexAsrProviderDone}});
        // The fake's "operations_url" comes first, so it is the one polled.
        ASSERT_EQ(transcribe(endpoint({}, c.params), {c.language, false, true}).status, AsrStatus::ok);
        const json body = recognitionBody();
        // contains() with a pointer checks the whole path, so a missing parent also counts as
        // absent.
        const json::json_pointer pointer(c.path);
        if (c.expected.is_null()) {
            EXPECT_FALSE(body.contains(pointer)) << body.dump();
        } else {
            // The default json() turns a missing member into null, which fails the comparison
            // instead of throwing.
            EXPECT_EQ(body.value(pointer, json()), c.expected);
        }
    }
}

TEST_F(YandexAsrProviderTest, AFileOfMaxBytesIsSentAndOneByteMoreIsNot) {
    // max_bytes equal to the file size must still pass, so the limit is inclusive.
    const auto size = std::to_string(testing::jobAudio().size());
    scriptOperation("op1", {{200, kYandexAsrProviderDone}});
    EXPECT_EQ(transcribe(endpoint({}, {{"max_bytes", size}})).status, AsrStatus::ok);
    EXPECT_EQ(fake.requestsTo(kRecognize).size(), 1u);

    // The temporary stream appends one byte to the file on disk, making it one byte over the
    // limit.
    std::ofstream(audio.path, std::ios::binary | std::ios::app) << 'x';
    const core::AsrResult tooLarge = transcribe(endpoint({}, {{"max_bytes", size}}));
    EXPECT_EQ(tooLarge.status, AsrStatus::tooLarge);
    EXPECT_EQ(tooLarge.error, "the recording is larger than this provider takes in one request");

    core::AsrInput missing = input();
    // A file beside the audio that does not exist.
    missing.path = audio.path.parent_path() / "gone.mp3";
    const core::AsrResult unread = provider.transcribe(endpoint(), missing, {}, {});
    EXPECT_EQ(unread.status, AsrStatus::failed);
    EXPECT_EQ(unread.error, "the audio could not be read");
    // Neither rejected call reached the fake: the size and the read are checked before sending.
    EXPECT_EQ(fake.requests().size(), 3u);  // the first call's three
}

TEST_F(YandexAsrProviderTest, WaitsGrowToTenSecondsAndTheDeadlineEndsThem) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}});
    // Worked through: 1+2+4+8+10 = 25 s is still under 30, so one more 10 s wait brings it to 35,
    // the seventh poll still says running, and the call ends with timeout without fetching.
    const core::AsrResult result = transcribe(endpoint());  // 30 s: waits of 1, 2, 4, 8, 10, 10
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the recognition was still running when the deadline passed");
    EXPECT_EQ(waits, (std::vector<milliseconds>{milliseconds(1000), milliseconds(2000), milliseconds(4000),
                                                milliseconds(8000), milliseconds(10000), milliseconds(10000)}));
    // One poll before the first wait and one after each of the six.
    EXPECT_EQ(fake.requestsTo(kOperations + "op1").size(), 7u);
    EXPECT_TRUE(fake.requestsTo(kFetch).empty());
}

// With 1200 s: 1+2+4+8 = 15 s, then 119 waits of 10 s reach 1205 s, the first sum at or past 1200,
// giving 123 waits and 124 polls.
TEST_F(YandexAsrProviderTest, TheDefaultTimeOutAsks124Times) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}});
    AsrEndpoint e = endpoint();
    e.timeoutSeconds = 1200;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(fake.requestsTo(kOperations + "op1").size(), 124u);
    ASSERT_EQ(waits.size(), 123u);
    milliseconds total{0};
    for (const milliseconds wait : waits) total += wait;
    EXPECT_EQ(total, milliseconds(1205000));  // the last wait is not shortened
    EXPECT_EQ(waits.back(), milliseconds(10000));
}

TEST_F(YandexAsrProviderTest, ATimeOutOfZeroAsksOnceWithoutWaiting) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}});
    noting.leastTimeout(30);
    AsrEndpoint e = endpoint();
    // Even with no time at all the operation is asked once before the deadline is judged.
    e.timeoutSeconds = 0;
    const core::AsrResult result = transcribe(e);
    EXPECT_EQ(result.status, AsrStatus::timeout);
    EXPECT_EQ(result.error, "the recognition was still running when the deadline passed");
    EXPECT_EQ(fake.requestsTo(kOperations + "op1").size(), 1u);
    EXPECT_TRUE(waits.empty());
}

// Each case answers the single poll with its own operation text and checks the resulting status,
// error and raw body.
TEST_F(YandexAsrProviderTest, WhatTheOperationSays) {
    struct Case {
        std::string name;
        std::string operation;
        AsrStatus status;
        std::string error;
    } cases[] = {
        {"an error with a message", R"({"done":true,"error":{"code":3,"message":"audio is broken"}})",
         AsrStatus::unsupported, "audio is broken"},
        {"an error without one", R"({"done":false,"error":{"code":13}})", AsrStatus::unsupported,
         "the provider could not recognise it"},
        {"an empty error is none", R"({"done":true,"error":{}})", AsrStatus::ok, ""},
        {"an error that is no object is none", R"({"done":true,"error":"x"})", AsrStatus::ok, ""},
        {"not an object", R"(["done"])", AsrStatus::malformed, "the operation said nothing about itself"},
        {"not json", "<html>", AsrStatus::malformed, "the operation said nothing about itself"},
        {"done as a string is not done", R"({"done":"true"})", AsrStatus::timeout,
         "the recognition was still running when the deadline passed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scriptOperation("op1", {{200, c.operation}});
        AsrEndpoint e = endpoint();
        // One second keeps the still-running case short: it times out after its first 1 s wait.
        e.timeoutSeconds = 1;
        const core::AsrResult result = transcribe(e);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        // raw holds the fetched recognition only on success; failures of the operation leave it
        // empty.
        EXPECT_EQ(result.raw, c.status == AsrStatus::ok ? kRecognition : "");
    }
}

TEST_F(YandexAsrProviderTest, FailedRequests) {
    struct Case {
        std::string name;
        std::vector<ScriptedAnswer> recognize, poll, fetch;
        AsrStatus status;
        std::string error;
        bool keepsBody;
    } cases[] = {
        {"a refused recognition", {{401, R"({"code":16,"message":"Unknown api key"})"}}, {}, {},
         AsrStatus::unauthorised, "Unknown api key", true},
        {"a recognition without an operation", {{200, R"({"done":false})"}}, {}, {}, AsrStatus::malformed,
         "the recognition was accepted without an operation", false},
        {"a failed operation request", {}, {{503, R"({"error":{"message":"try later"}})"}}, {},
         AsrStatus::unavailable, "try later", false},
        {"a failed fetch", {}, {}, {{404, "<html>not found</html>"}}, AsrStatus::unsupported,
         "the provider answered 404", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that script no polls get a single done answer so the exchange reaches the fetch.
        scriptOperation("op1", c.poll.empty() ? std::vector<ScriptedAnswer>{{200, kYandexAsrProviderDone}} : c.poll);
        // Scripted after scriptOperation so the case's own answer replaces the default one.
        if (!c.recognize.empty()) fake.script(kRecognize, c.recognize);
        if (!c.fetch.empty()) fake.script(kFetch, c.fetch);
        const core::AsrResult result = transcribe(endpoint());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        // The body that can be kept comes from the fetch when a case scripts one, else from the
        // recognition, else none.
        const std::string body = !c.fetch.empty() ? c.fetch[0].body : c.recognize.empty() ? "" : c.recognize[0].body;
        EXPECT_EQ(result.raw, c.keepsBody ? body : "");
    }
}

TEST_F(YandexAsrProviderTest, ARecognitionWithoutFinalsTakesTheOptionsLanguageAndTheGeneralModel) {
    // A result with only a partial: no segments, yet the call succeeds.
    scriptOperation("op1", {{200, kYandexAsrProviderDone}}, R"({"result":{"partial":{}}})");
    const core::AsrResult result = transcribe(endpoint(), {"kk", false, true});
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_TRUE(result.segments.empty());
    EXPECT_EQ(result.language, "kk");
    // The model falls back to "general" when the endpoint names none.
    EXPECT_EQ(result.model, "general");
}

TEST_F(YandexAsrProviderTest, AnIdentifierGoesOutEncoded) {
    // The poll route is scripted under the encoded form, since that is the target the provider
    // must send.
    scriptOperation("a%2Fb%3Fc", {{200, kYandexAsrProviderDone}});
    fake.script(kRecognize, {{200, R"({"id":"a/b?c"})"}});
    ASSERT_EQ(transcribe(endpoint()).status, AsrStatus::ok);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);
    // The slash and question mark in the id are percent-encoded both in the operation path and in
    // the fetch query.
    EXPECT_EQ(requests[1].target, kOperations + "a%2Fb%3Fc");
    EXPECT_EQ(requests[2].target, kFetch + "?operationId=a%2Fb%3Fc");
}

// Each case answers the probe's fetch with one status and checks that only 401 and 403 count as a
// refusal.
TEST_F(YandexAsrProviderTest, ProbeCountsEveryAnswerButARefusal) {
    struct Case {
        ScriptedAnswer answer;
        bool ok;
        AsrStatus status;
        std::string message;
    } cases[] = {
        {{404, R"({"message":"operation not found"})"}, true, AsrStatus::ok, ""},
        {{500, "<html>"}, true, AsrStatus::ok, ""},
        {{200, "{}"}, true, AsrStatus::ok, ""},
        {{401, R"({"code":16,"message":"Unknown api key"})"}, false, AsrStatus::unauthorised, "Unknown api key"},
        {{403, R"({"error":{"message":"Permission denied"}})"}, false, AsrStatus::unauthorised,
         "Permission denied"},
        {{403, ""}, false, AsrStatus::unauthorised, "the provider answered 403"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.status);
        fake.script(kFetch, {c.answer});
        const core::AsrProbe probe = provider.probe(endpoint());
        EXPECT_EQ(probe.ok, c.ok);
        EXPECT_EQ(probe.status, c.status);
        EXPECT_EQ(probe.message, c.message);
        EXPECT_TRUE(probe.models.empty());
        const auto sent = fake.requests().back();
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.target, kFetch + "?operationId=probe");
    }

    AsrEndpoint nobody = endpoint();
    // A port found free, so the connection fails and the probe reports unavailable with the
    // transport's message.
    nobody.address = "http://127.0.0.1:" + std::to_string(testkit::freePort());
    const core::AsrProbe unreached = provider.probe(nobody);
    EXPECT_FALSE(unreached.ok);
    EXPECT_EQ(unreached.status, AsrStatus::unavailable);
    EXPECT_FALSE(unreached.message.empty());
}

TEST_F(YandexAsrProviderTest, ARefusedAddressReachesNothing) {
    struct Case {
        std::string address;
        std::string operations;
        std::string error;
    } cases[] = {
        {"", "", "this provider has no address"},
        {"ftp://localhost:1", "", "not an address this phone can send to: ftp://localhost:1"},
        {"http://127.0.0.1:1/", "ftp://x/", "not an address this phone can send to: ftp://x/"},
        {"http://127.0.0.1:1/", "<empty>", "this provider has no operations address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        AsrEndpoint e = endpoint();
        e.address = c.address;
        // params[0] is the fixture's operations_url; "<empty>" stands for clearing it, since an
        // empty field means the case leaves it alone.
        if (!c.operations.empty()) e.params[0].second = c.operations == "<empty>" ? "" : c.operations;
        const core::AsrResult result = transcribe(e);
        EXPECT_EQ(result.status, AsrStatus::unsupported);
        EXPECT_EQ(result.error, c.error);
    }
    AsrEndpoint e = endpoint();
    e.address.clear();
    const core::AsrProbe probe = provider.probe(e);
    EXPECT_EQ(probe.status, AsrStatus::unsupported);
    EXPECT_EQ(probe.message, "this provider has no address");
    // None of the refused addresses, nor the probe, led to a request.
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(YandexAsrProviderTest, Capabilities) {
    const core::AsrCapabilities defaults = provider.capabilities(endpoint());
    EXPECT_FALSE(defaults.multichannel);
    EXPECT_FALSE(defaults.diarisation);
    EXPECT_TRUE(defaults.wordTimestamps);
    EXPECT_EQ(defaults.formats, (std::vector<std::string>{"audio/mpeg", "audio/wav", "audio/ogg"}));
    EXPECT_EQ(defaults.maxBytes, 45000000u);
    EXPECT_EQ(defaults.maxSeconds.count(), 14400);
    EXPECT_EQ(defaults.maxConcurrent, 2);
    // An unparsable max_bytes keeps the default, and a max_concurrent of 0 is raised to 1.
    const core::AsrCapabilities set = provider.capabilities(
        endpoint({}, {{"max_bytes", "abc"}, {"max_duration", "60"}, {"max_concurrent", "0"}}));
    EXPECT_EQ(set.maxBytes, 45000000u);
    EXPECT_EQ(set.maxSeconds.count(), 60);
    EXPECT_EQ(set.maxConcurrent, 1);
}

// Without a wait function the provider sleeps itself, in slices a cancel cuts short.
TEST_F(YandexAsrProviderTest, ACancelDuringItsOwnWaitEndsItWithinASlice) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}});
    YandexAsrProvider sleeping(noting);
    // Recognition and the first operation request have returned: the wait of 1 s has begun.
    const auto cancel = [this] {
        // Until the recognition and the first poll have both returned, the wait has not started
        // yet.
        if (noting.returned() < 2) return false;
        // returnedAt()[1] is when the first poll's answer arrived, so the cancel turns true 200 ms
        // into the 1 s wait.
        return NotingClient::Clock::now() - noting.returnedAt()[1] >= milliseconds(200);
    };
    const core::AsrResult result = sleeping.transcribe(endpoint(), input(), {}, cancel);
    const auto ended = NotingClient::Clock::now();
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(fake.requestsTo(kOperations + "op1").size(), 1u);
    // Under a second after that answer means the wait was cut short rather than finished.
    EXPECT_LT(ended - noting.returnedAt().at(1), milliseconds(1000));
}

TEST_F(YandexAsrProviderTest, ItsOwnWaitSleeps) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning}, {200, kYandexAsrProviderDone}});
    YandexAsrProvider sleeping(noting);
    EXPECT_EQ(sleeping.transcribe(endpoint(), input(), {}, {}).status, AsrStatus::ok);
    const auto sent = noting.sent();
    const auto returned = noting.returnedAt();
    ASSERT_EQ(sent.size(), 4u);
    // The second poll went out at least 1 s after the first poll's answer: the provider slept
    // between them.
    EXPECT_GE(sent[2] - returned[1], milliseconds(1000));
}

TEST_F(YandexAsrProviderTest, AnAbandonedOperationRequestIsCancelled) {
    scriptOperation("op1", {{200, kYandexAsrProviderRunning, true}});
    // Turns true once the poll has reached the fake, while that request is still under way.
    const core::AsrResult result =
        transcribe(endpoint(), {}, [this] { return !fake.requestsTo(kOperations + "op1").empty(); });
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    // The call ended during the poll itself, before any wait began.
    EXPECT_TRUE(waits.empty());
}

// The same exchange over TLS, as the service is reached.
TEST(YandexAsrProviderOverTls, TranscribesAndProbes) {
    FakeJobService fake(FakeJobService::Wire::tls);
    fake.script(kRecognize, {{200, R"({"id":"op1"})"}});
    // The operations address here has no trailing slash, so the poll goes to "/operations/op1";
    // the main address also lacks one and still reaches kRecognize.
    fake.script("/operations/op1", {{200, kYandexAsrProviderDone}});
    fake.script(kFetch, {{200, kRecognition}});
    testing::JobAudioFile audio("yandex-tls");
    HttplibHttpClient client;
    YandexAsrProvider provider(client, [](milliseconds) {});
    AsrEndpoint e;
    e.address = fake.address();
    e.secret = kApiKey;
    e.params = {{"operations_url", fake.address()}};
    // The format is left unset here.
    core::AsrInput in;
    in.path = audio.path;
    const core::AsrResult result = provider.transcribe(e, in, {}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.segments.size(), 1u);
    EXPECT_TRUE(provider.probe(e).ok);
}

}  // namespace
}  // namespace kelvane::http
