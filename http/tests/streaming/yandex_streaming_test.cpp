// The SpeechKit recogniser over the real gRPC transport, against a scripted service on 127.0.0.1 over TLS.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "kelvane/http/streaming/protobuf.h"
#include "kelvane/http/streaming/speechkit_messages.h"
#include "kelvane/http/streaming/yandex_streaming.h"
#include "kelvane/http/transports/grpc_wire.h"
#include "kelvane/http/transports/nghttp2_grpc_transport.h"
#include "log_lines.h"
#include "streaming/session_fakes.h"
#include "streaming/yandex_session.h"
#include "tls_certificates.h"
#include "transports/h2_peer.h"

namespace kelvane::http {
namespace {

namespace yandexStreamingPb = protobuf;
using namespace std::chrono_literals;
using testing::H2Peer;
using testing::Headers;
using testing::LogLines;
using testing::RecordingAsrSink;
using testing::SeenRequest;
using Event = H2Peer::Event;
using std::chrono::milliseconds;

// The last check of the first test scans every log line for this value, to prove the key never
// reaches the log.
constexpr std::string_view kYandexStreamingSecret = "AQVN-s3cr3t-0123456789";
// Turned into bytes by yandexStreamingBytesOf, this block is 640 bytes, two per sample.
const std::vector<std::int16_t> kYandexStreamingBlock(320, 0x0102);  // 20 ms at 16 kHz

// Reinterprets the samples' memory as bytes, two per sample in host byte order. This matches the
// bytes the session sends, which the tests compare through yandex::audioChunk.
std::string yandexStreamingBytesOf(const std::vector<std::int16_t>& samples) {
    return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
}

// One answer of the service, as the transport frames it.
std::string answer(const std::string& message) { return grpcwire::framed(message); }

// One recognised alternative as protobuf fields: text at 2, start at 3, end at 4. It is the
// payload of partial, final and refinement answers alike.
std::string yandexStreamingAlternative(const std::string& text, std::int64_t start, std::int64_t end) {
    std::string out;
    yandexStreamingPb::putBytes(out, 2, text);
    yandexStreamingPb::putInt(out, 3, start);
    yandexStreamingPb::putInt(out, 4, end);
    return out;
}

// A partial (field 4) or final (field 5) answer of one yandexStreamingAlternative.
std::string result(std::uint32_t field, const std::string& text, std::int64_t start, std::int64_t end) {
    // The alternative goes into an update at field 1, and the update into the caller's field: 4
    // for a partial, 5 for a final.
    std::string update;
    yandexStreamingPb::putMessage(update, 1, yandexStreamingAlternative(text, start, end));
    std::string out;
    yandexStreamingPb::putMessage(out, field, update);
    return answer(out);
}

// A refinement is field 7, holding the index of the final it replaces at 1 and an update at 2. Its
// alternative has zero times, which is why the refined turn reads 0-0.
std::string refinement(std::int64_t index, const std::string& text) {
    std::string update;
    yandexStreamingPb::putMessage(update, 1, yandexStreamingAlternative(text, 0, 0));
    std::string inner;
    yandexStreamingPb::putInt(inner, 1, index);
    yandexStreamingPb::putMessage(inner, 2, update);
    std::string out;
    yandexStreamingPb::putMessage(out, 7, inner);
    return answer(out);
}

// The call's own metadata among the request headers, in the order received.
Headers credentialsIn(const SeenRequest& seen) {
    // Only these two names are kept, in the order received, so the test can check that
    // authorization comes before x-folder-id. HTTP/2 carries header names in lower case, hence the
    // lower-case comparison.
    Headers found;
    for (const auto& header : seen.headers)
        if (header.first == "authorization" || header.first == "x-folder-id") found.push_back(header);
    return found;
}

// An answer with only field 3 set. The tests send it as the first data that makes a waiting
// session report "listening".
std::string progress() {
    std::string out;
    yandexStreamingPb::putInt(out, 3, 1700000000000);
    return answer(out);
}

// The members are built in declaration order, so the transport exists before the recogniser made
// from it. Members are destroyed in reverse order, so the transport also outlives the recogniser.
// The certificates are made once per process and shared by every test.
class YandexStreamingPeer : public ::testing::Test {
protected:
    const testing::TestCertificates& pki = testing::testCertificates();
    Nghttp2GrpcTransport transport;
    std::unique_ptr<core::IStreamingAsr> recogniser = makeYandexStreaming(transport);
    RecordingAsrSink sink;

    // The folder_id parameter is what becomes the x-folder-id metadata. With no "auth" parameter
    // the secret goes as an Api-Key.
    core::AsrEndpoint endpointOf(const H2Peer& peer) {
        core::AsrEndpoint endpoint;
        endpoint.address = peer.address();
        endpoint.secret = std::string(kYandexStreamingSecret);
        endpoint.model = "general";
        endpoint.params = {{"folder_id", "b1g-folder"}};
        return endpoint;
    }
    // The language asked for here comes back in the finished result's language field.
    core::StreamingOptions options() {
        core::StreamingOptions made;
        made.language = "ru-RU";
        return made;
    }
};

// A service that sends its headers only with its first answer, after the session options came.
TEST_F(YandexStreamingPeer, OptionsGoFirstAndAudioWaitsForTheAnswer) {
    LogLines log;
    // With no script the peer answers nothing by itself; the test drives each step by hand.
    H2Peer peer(pki.localhost, nullptr);
    auto session = recogniser->open(endpointOf(peer), options(), sink, {});
    // A send before the service has answered returns false and is not kept. The two refused blocks
    // at 100 and 120 ms never reach the peer.
    EXPECT_FALSE(session->send(100ms, kYandexStreamingBlock));
    // The session options are sent as the first message as soon as the call opens, before any
    // answer.
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 1; }));
    EXPECT_FALSE(session->listening());
    EXPECT_FALSE(session->send(120ms, kYandexStreamingBlock));  // the service has not answered yet
    // Only once both headers and a first answer have arrived does the sink see "listening".
    peer.grpcHeaders();
    peer.data(progress());
    ASSERT_TRUE(sink.waitForLines(1));
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"listening"});
    EXPECT_TRUE(session->listening());

    EXPECT_TRUE(session->send(140ms, kYandexStreamingBlock));
    EXPECT_TRUE(session->send(160ms, std::vector<std::int16_t>(160, -2)));
    // Three messages: the options and the two blocks sent after listening began.
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 3; }));
    const SeenRequest seen = peer.request();
    const std::vector<std::string> expected{yandex::sessionOptions(endpointOf(peer), options()),
                                            yandex::audioChunk(yandexStreamingBytesOf(kYandexStreamingBlock)),
                                            yandex::audioChunk(yandexStreamingBytesOf(std::vector<std::int16_t>(160, -2)))};
    EXPECT_EQ(seen.messages, expected);

    // The credentials travel only in the call's metadata, "authorization" before "x-folder-id".
    const Headers wanted{{"authorization", "Api-Key " + std::string(kYandexStreamingSecret)}, {"x-folder-id", "b1g-folder"}};
    EXPECT_EQ(credentialsIn(seen), wanted);
    // The session is ended before the log is scanned, so lines written while closing are checked
    // for the key too.
    session.reset();
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find(kYandexStreamingSecret), std::string::npos) << line.message;
}

// A service that answers the call with its headers at once.
TEST_F(YandexStreamingPeer, AServiceThatAnswersAtOnceIsHeardToo) {
    // Here the headers alone, with no data answer yet, are enough for the session to report
    // listening.
    H2Peer peer(pki.localhost, [](H2Peer& p, Event event, const SeenRequest&) {
        if (event == Event::request) p.grpcHeaders();
    });
    core::AsrEndpoint endpoint = endpointOf(peer);
    // "auth" set to iam switches the secret to a Bearer token. This folder_id replaces the
    // fixture's value.
    endpoint.params = {{"auth", "iam"}, {"folder_id", "b1g-other"}};
    auto session = recogniser->open(endpoint, options(), sink, {});
    ASSERT_TRUE(sink.waitForLines(1));
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"listening"});
    EXPECT_TRUE(session->listening());
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 1; }));
    const SeenRequest seen = peer.request();
    EXPECT_EQ(seen.messages[0], yandex::sessionOptions(endpoint, options()));
    const Headers wanted{{"authorization", "Bearer " + std::string(kYandexStreamingSecret)}, {"x-folder-id", "b1g-other"}};
    EXPECT_EQ(credentialsIn(seen), wanted);
}

TEST_F(YandexStreamingPeer, PartialsFinalsAndARefinementMakeTheResult) {
    LogLines log;
    // When the client ends its stream, the peer closes with status 0 and message "done", which
    // reads as "finished ok done".
    H2Peer peer(pki.localhost, [](H2Peer& p, Event event, const SeenRequest&) {
        if (event == Event::request) p.grpcHeaders();
        if (event == Event::endStream) p.trailers(0, "done");
    });
    core::StreamingOptions asked = options();
    // The voice appears at the end of each sink line and at the start of each trace line.
    asked.voice = core::Voice::near;
    auto session = recogniser->open(endpointOf(peer), asked, sink, {});
    ASSERT_TRUE(sink.waitForLines(1));
    // The blocks go out of time order. The result's audioMs ends at 900, the time given with the
    // last block, not 60 from three 20 ms blocks.
    for (const auto at : {500ms, 300ms, 900ms}) EXPECT_TRUE(session->send(at, kYandexStreamingBlock));
    // The options plus the three audio blocks.
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 4; }));

    // Field 10 is a shape the adapter does not read, and field 8 carries a remark. Each is sent
    // twice below but must be logged once.
    std::string field10;
    yandexStreamingPb::putBytes(field10, 10, "classifier");
    std::string status;
    std::string code;
    yandexStreamingPb::putBytes(code, 2, "speak up");
    yandexStreamingPb::putMessage(status, 8, code);
    // Finals are keyed by their position among finals: one gets 0, two gets 1, three gets 2. The
    // refinement of 1 becomes a turn with key 1. The empty final takes key 3 without a turn, so
    // four gets 4. The partial takes no key.
    peer.data(result(4, "on", 100, 200) + result(5, "one", 100, 400) + answer(field10) + answer(status) +
              result(5, "two", 450, 700) + answer(field10) + answer(status) + result(5, "three", 700, 900) +
              refinement(1, "Two.") +
              result(5, "", 900, 950) +  // no text: its number 3 is used up all the same
              result(5, "four", 950, 990));
    // Seven lines: listening, the partial and five turns. drain then ends the stream, and the
    // peer's closing status makes the eighth.
    ASSERT_TRUE(sink.waitForLines(7));
    session->drain();
    ASSERT_TRUE(sink.waitForLines(8));

    EXPECT_EQ(sink.lines(),
              (std::vector<std::string>{"listening", "partial on 100-200 near", "turn one 100-400 near",
                                        "turn two 450-700 near", "turn three 700-900 near", "turn Two. 0-0 near",
                                        "turn four 950-990 near", "finished ok done"}));
    std::vector<std::optional<std::uint32_t>> keys;
    for (const auto& turn : sink.turns()) keys.push_back(turn.key);
    EXPECT_EQ(keys, (std::vector<std::optional<std::uint32_t>>{0u, 1u, 2u, 1u, 4u}));
    for (const auto& turn : sink.turns()) EXPECT_EQ(turn.boundary, core::TurnBoundary::provider);

    // The refinement replaced "two" in place, and the empty final left no segment, so four
    // segments remain.
    const core::AsrResult finished = sink.finishes().at(0);
    std::vector<std::string> texts;
    for (const auto& segment : finished.segments) texts.push_back(segment.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "Two.", "three", "four"}));
    EXPECT_EQ(finished.audioMs, 900);
    EXPECT_EQ(finished.model, "general");
    EXPECT_EQ(finished.language, "ru-RU");
    // drain must have closed the client's side of the stream for the peer to send its trailers.
    EXPECT_TRUE(peer.request().endStream);

    // Each unread shape and each remark once; every answer at trace level.
    EXPECT_EQ(log.containing("yandex: nothing in this adapter reads a message of shape").size(), 1u);
    EXPECT_TRUE(log.has(core::LogLevel::warning, "realtime",
                        "yandex: nothing in this adapter reads a message of shape 'field 10' — the protocol may have moved"));
    EXPECT_EQ(log.containing("yandex remarked").size(), 1u);
    EXPECT_TRUE(log.has(core::LogLevel::info, "realtime", "yandex remarked, and went on: speak up"));
    EXPECT_TRUE(log.has(core::LogLevel::trace, "realtime", "near yandex ← final_refinement: Two. (refines 1)"));
    EXPECT_TRUE(log.has(core::LogLevel::trace, "realtime", "near yandex ← final"));

    session.reset();
    EXPECT_EQ(sink.lines().size(), 8u);  // destroying an ended session tells nothing more
}

TEST_F(YandexStreamingPeer, RefusedKeyEndsTheSessionUnauthorised) {
    H2Peer peer(pki.localhost, [](H2Peer& p, Event event, const SeenRequest&) {
        if (event == Event::request) p.grpcHeaders();
        // The call is refused with status 16 on the first message, after the headers already made
        // the session listening. The percent-encoded message arrives decoded.
        if (event == Event::message) p.trailers(16, "the%20key%20is%20unauthorised");
    });
    auto session = recogniser->open(endpointOf(peer), options(), sink, {});
    ASSERT_TRUE(sink.waitForLines(2));
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"listening", "finished unauthorised the key is unauthorised"}));
    EXPECT_FALSE(session->listening());
    // An ended session takes no more audio.
    EXPECT_FALSE(session->send(20ms, kYandexStreamingBlock));
}

TEST_F(YandexStreamingPeer, DestroyingAnOpenSessionCancelsIt) {
    H2Peer peer(pki.localhost, [](H2Peer& p, Event event, const SeenRequest&) {
        if (event == Event::request) p.grpcHeaders();
    });
    // The session is given this callable. Once it returns true, sends fail.
    std::atomic<bool> stop{false};
    auto session = recogniser->open(endpointOf(peer), options(), sink, [&] { return stop.load(); });
    ASSERT_TRUE(sink.waitForLines(1));
    EXPECT_TRUE(session->send(20ms, kYandexStreamingBlock));
    stop = true;
    EXPECT_FALSE(session->send(40ms, kYandexStreamingBlock));
    // Destroying a session that is still open reports a cancellation from this side. audioMs stays
    // at 20, the one accepted block.
    session.reset();
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"listening", "finished cancelled closed from here"}));
    EXPECT_EQ(sink.finishes().at(0).audioMs, 20);
}

// "accepted" needs headers and a data answer after the first message. "refused" ends the call in
// its first headers with status 16. A null script never answers, which reads as unavailable. No
// row expects a model list.
TEST_F(YandexStreamingPeer, ProbeAnswers) {
    struct Row {
        const char* what;
        H2Peer::Script script;
        bool ok;
        core::AsrStatus status;
        std::string message;
    };
    const std::vector<Row> rows{
        {"accepted",
         [](H2Peer& p, Event event, const SeenRequest&) {
             if (event == Event::message) {
                 p.grpcHeaders();
                 p.data(progress());
             }
         },
         true, core::AsrStatus::ok, "SpeechKit accepted the stream"},
        {"refused",
         [](H2Peer& p, Event event, const SeenRequest&) {
             if (event == Event::request)
                 p.headers({{":status", "200"}, {"content-type", "application/grpc"}, {"grpc-status", "16"},
                            {"grpc-message", "unknown%20api%20key"}},
                           true);
         },
         false, core::AsrStatus::unauthorised, "unknown api key"},
        {"silent", nullptr, false, core::AsrStatus::unavailable, "nothing accepted a stream at that address"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        H2Peer peer(pki.localhost, row.script);
        const core::AsrProbe probe = recogniser->probe(endpointOf(peer));
        EXPECT_EQ(probe.ok, row.ok);
        EXPECT_EQ(probe.status, row.status);
        EXPECT_EQ(probe.message, row.message);
        EXPECT_TRUE(probe.models.empty());
    }
}

// No authorization without a secret and no x-folder-id for an empty folder_id. Only the exact text
// "iam" selects Bearer, and any other auth value, "IAM" included, gives Api-Key. Of two auth
// settings the first wins.
TEST(YandexStreaming, MetadataByTheAuthSettingAndFolder) {
    struct Row {
        const char* what;
        std::string secret;
        core::NamedValues params;
        Headers metadata;
    };
    const std::vector<Row> rows{
        {"nothing", "", {{"folder_id", ""}}, {}},
        {"folder without secret", "", {{"folder_id", "f"}}, {{"x-folder-id", "f"}}},
        {"key", "k", {}, {{"authorization", "Api-Key k"}}},
        {"identity token", "t", {{"auth", "iam"}, {"folder_id", "f"}},
         {{"authorization", "Bearer t"}, {"x-folder-id", "f"}}},
        {"IAM is not iam", "t", {{"auth", "IAM"}}, {{"authorization", "Api-Key t"}}},
        {"api-key", "k", {{"auth", "api-key"}}, {{"authorization", "Api-Key k"}}},
        {"the first setting counts", "t", {{"auth", "iam"}, {"auth", "api-key"}}, {{"authorization", "Bearer t"}}},
    };
    for (const auto& row : rows) {
        core::AsrEndpoint endpoint;
        endpoint.secret = row.secret;
        endpoint.params = row.params;
        EXPECT_EQ(yandex::YandexSession::metadataFor(endpoint), row.metadata) << row.what;
    }
}

// Unlike xAI, diarisation is off while diarisationFlag is on. The format list has no 24 kHz entry,
// and the 20 languages run from "ru" to "ka".
TEST(YandexStreaming, CapabilitiesAndType) {
    Nghttp2GrpcTransport transport;
    const auto recogniser = makeYandexStreaming(transport);
    EXPECT_EQ(recogniser->type(), "yandex");
    const core::StreamingCapabilities caps = recogniser->capabilities({});
    EXPECT_TRUE(caps.marksTurns);
    EXPECT_FALSE(caps.takesTurnEnds);
    EXPECT_FALSE(caps.translates);
    EXPECT_TRUE(caps.tellsLanguage);
    EXPECT_EQ(caps.languages.size(), 20u);
    EXPECT_EQ(caps.languages.front(), "ru");
    EXPECT_EQ(caps.languages.back(), "ka");
    const std::vector<core::AsrWireFormat> formats{{core::AsrEncoding::pcm16, 16000, 1},
                                                   {core::AsrEncoding::pcm16, 8000, 1},
                                                   {core::AsrEncoding::pcm16, 48000, 1}};
    EXPECT_EQ(caps.formats, formats);
    EXPECT_FALSE(caps.diarisation);
    EXPECT_TRUE(caps.diarisationFlag);
    EXPECT_EQ(caps.shortestSend, 0ms);
}

}  // namespace
}  // namespace kelvane::http
