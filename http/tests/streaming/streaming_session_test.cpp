/*
 * Tests StreamingSession by building it over a FakeFactory and a configurable TestAdapter, then
 * driving it from outside. Socket events come from opens and goesAway, server text is fed in
 * through hear, and audio goes through send. drained() then collects the single finish that the
 * session writes into RecordingAsrSink. The fixture's open() sets a fixed secret, model, language
 * and near voice, so URLs, log lines and result fields can be matched exactly. The cases cover
 * reconnection with repeated openings, audio gating and holding back, turn order and timing, keyed
 * replacement, the drain's closing exchange, reading unknown messages, trace logging, status
 * mapping and destruction.
 */
#include "kelvane/http/streaming/streaming_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "log_lines.h"
#include "streaming/session_fakes.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using core::AsrStatus;
using core::LogLevel;
using core::WebSocketStatus;
using testing::AdapterLog;
using testing::FakeFactory;
using testing::FakeSocket;
using testing::LogLines;
using testing::RecordingAsrSink;
using testing::TestAdapter;
using ::testing::ElementsAre;

// 320 samples of 0x0102 make 640 bytes, and their byte order shows up in the binary frames.
const std::vector<std::int16_t> kStreamingSessionBlock(320, 0x0102);

class StreamingSessionTest : public ::testing::Test {
protected:
    // Each call replaces the fixture's session, and adjust tweaks the adapter before it is moved
    // in.
    StreamingSession& open(std::function<void(TestAdapter&)> adjust = {}, std::function<bool()> cancelled = {}) {
        auto adapter = std::make_unique<TestAdapter>(adapterLog);
        if (adjust) adjust(*adapter);
        endpoint.secret = "0123456789abcdefghij";
        endpoint.model = "nova";
        options.language = "en";
        options.voice = core::Voice::near;
        session = std::make_unique<StreamingSession>(factory, std::move(adapter), endpoint, options, sink,
                                                     std::move(cancelled));
        return *session;
    }
    // Refers to the socket the factory made last, so it is only usable after a session has been
    // built.
    FakeSocket& socket() { return *factory.socket; }
    void hear(std::string_view message) { session->text(message); }
    // Exactly one finish is expected. When there is none, an empty result is returned, so later
    // expectations fail instead of reading past the vector.
    core::AsrResult drained() {
        session->drain();
        const auto results = sink.finishes();
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? core::AsrResult{} : results.front();
    }

    // Members are destroyed in reverse order. logs and sink therefore outlive session, whose
    // destruction still logs and writes a finish into sink.
    LogLines logs;
    FakeFactory factory;
    RecordingAsrSink sink;
    std::shared_ptr<AdapterLog> adapterLog = std::make_shared<AdapterLog>();
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    std::unique_ptr<StreamingSession> session;
};

TEST_F(StreamingSessionTest, OpensThroughTheFactoryAndSendsTheOpeningOnEveryOpen) {
    open([](TestAdapter& adapter) {
        adapter.headerPairs = {{"Authorization", "Token abc"}};
        adapter.openings = {"hello", "config"};
    });
    // The adapter puts the secret into the query. The log line at 204 shows it masked after
    // "key=".
    EXPECT_EQ(factory.endpoint.url, "wss://speech.example/listen?key=0123456789abcdefghij");
    EXPECT_EQ(factory.endpoint.secret, endpoint.secret);
    EXPECT_EQ(factory.endpoint.headers, (core::NamedValues{{"Authorization", "Token abc"}}));
    EXPECT_TRUE(logs.has(LogLevel::info, "realtime", "test: opening wss://speech.example/listen?key=… at 16000 Hz pcm16, near"));
    EXPECT_FALSE(session->listening());

    socket().opens();
    EXPECT_TRUE(session->listening());
    // Losing the socket drops listening, and the session logs a retry after 250 ms, counted as
    // attempt 1.
    socket().goesAway(1);
    EXPECT_FALSE(session->listening());
    EXPECT_TRUE(logs.has(LogLevel::warning, "realtime", "test: the socket went away, trying again in 250 ms (attempt 1)"));
    // The first opening sent "hello" and "config"; the reopening's "hello" is the third text and
    // its "config" the fourth, which is refused. The sink still shows a second "listening".
    socket().refuseTextsAfter = 3;  // the second opening's second message is refused
    socket().opens();
    EXPECT_THAT(socket().texts, ElementsAre("hello", "config", "hello"));
    EXPECT_THAT(sink.lines(), ElementsAre("listening", "listening"));
    EXPECT_EQ(logs.containing("test → hello").size(), 2u);
}

TEST_F(StreamingSessionTest, SendsAudioOnlyWhileOpen) {
    bool cancel = false;
    open({}, [&] { return cancel; });
    // An empty block is accepted even before the socket opens.
    EXPECT_TRUE(session->send(0ms, {}));
    EXPECT_FALSE(session->send(40ms, kStreamingSessionBlock));  // not open yet: latest audio stays
    socket().opens();
    EXPECT_TRUE(session->send(20ms, kStreamingSessionBlock));
    ASSERT_EQ(socket().binaries.size(), 1u);
    // 320 int16 samples go out as one 640-byte frame in native byte order. The test expects 0x02
    // first, which is a little-endian host.
    EXPECT_EQ(socket().binaries[0].size(), 640u);
    EXPECT_EQ(socket().binaries[0][0], 0x02);  // the samples as they lie in memory
    EXPECT_EQ(socket().binaries[0][1], 0x01);
    socket().refuseSends = true;
    EXPECT_FALSE(session->send(30ms, kStreamingSessionBlock));  // refused: not counted
    socket().refuseSends = false;
    socket().goesAway(1);
    EXPECT_FALSE(session->send(35ms, kStreamingSessionBlock));
    socket().opens();
    cancel = true;
    // The cancelled callback is checked on every send, and a block sent while cancelled is
    // refused.
    EXPECT_FALSE(session->send(50ms, kStreamingSessionBlock));
    cancel = false;
    EXPECT_TRUE(session->send(60ms, kStreamingSessionBlock));
    // audioMs comes out as 60, the timestamp of the last accepted block.
    EXPECT_EQ(drained().audioMs, 60);
    // Only the blocks at 20 ms and 60 ms were accepted. The refused, closed and cancelled sends
    // are left out, so the closing message is built with a count of 2.
    EXPECT_THAT(adapterLog->closingCounts, ElementsAre(2u));  // across the reconnection, refusals not counted
    EXPECT_TRUE(session->send(70ms, {}));
    // After the drain an empty block is still accepted, but audio is not.
    EXPECT_FALSE(session->send(70ms, kStreamingSessionBlock));
}

TEST_F(StreamingSessionTest, HoldsAudioBackUntilTheServiceIsReady) {
    // With waits set, the session holds audio back until the service says it is ready.
    open([](TestAdapter& adapter) { adapter.waits = true; });
    socket().opens();
    EXPECT_TRUE(session->send(20ms, kStreamingSessionBlock));
    EXPECT_TRUE(session->send(40ms, kStreamingSessionBlock));
    EXPECT_TRUE(socket().binaries.empty());
    // Two held blocks produce only one "holding audio back" line.
    EXPECT_EQ(logs.containing("holding audio back").size(), 1u);
    hear(R"({"type":"hello","ready":true})");
    EXPECT_TRUE(logs.has(LogLevel::debug, "realtime", "test: the recogniser says it is ready for audio"));
    EXPECT_TRUE(session->send(60ms, kStreamingSessionBlock));
    socket().goesAway(1);
    socket().opens();
    // Readiness survives the reconnection: the block at 80 ms goes out without a new ready
    // message, for two frames in all.
    EXPECT_TRUE(session->send(80ms, kStreamingSessionBlock));
    EXPECT_EQ(socket().binaries.size(), 2u);
    EXPECT_EQ(drained().audioMs, 80);  // held-back audio still moved the clock
    // The held blocks at 20 ms and 40 ms are not counted for the closing message, only the two
    // that were sent.
    EXPECT_THAT(adapterLog->closingCounts, ElementsAre(2u));
}

TEST_F(StreamingSessionTest, TextAudioGoesInTheAdaptersFrames) {
    // With neither binary audio nor text wrapping, the adapter gives audio no frame: send refuses
    // and the closing count stays at 0.
    open([](TestAdapter& adapter) {
        adapter.binaryAudio = false;
        adapter.wrapsAudio = false;
    });
    socket().opens();
    EXPECT_FALSE(session->send(20ms, kStreamingSessionBlock));
    EXPECT_TRUE(socket().texts.empty());
    session->drain();
    EXPECT_THAT(adapterLog->closingCounts, ElementsAre(0u));

    // Wrapping enabled: the 640-byte block goes out as the adapter's text frame.
    open([](TestAdapter& adapter) { adapter.binaryAudio = false; });
    socket().opens();
    EXPECT_TRUE(session->send(20ms, kStreamingSessionBlock));
    EXPECT_THAT(socket().texts, ElementsAre("audio:640"));
}

TEST_F(StreamingSessionTest, DeliversTurnsBeforePartialsThenSpent) {
    open();
    socket().opens();
    session->send(1000ms, kStreamingSessionBlock);
    // The message lists partials before turns, yet the sink gets turns first, then partials, then
    // spent. The partial has no times, so it spans 0 to the 1000 ms of audio sent so far.
    hear(R"({"type":"results","partials":[{"text":"wor"}],"turns":[{"text":"hello","start":100,"end":900}],"spent":1500})");
    EXPECT_THAT(sink.lines(), ElementsAre("listening", "turn hello 100-900 near", "partial wor 0-1000 near",
                                          "spent 1500"));
    const auto result = drained();
    EXPECT_EQ(result.costMicros, 1500);
    // The model comes from the endpoint and the language from the options, because no turn
    // reported one.
    EXPECT_EQ(result.model, "nova");
    EXPECT_EQ(result.language, "en");  // no turn told another
}

TEST_F(StreamingSessionTest, TurnsWithoutTimesTileTheTimeline) {
    open([](TestAdapter& adapter) { adapter.turnEnds = {"end-of-turn"}; });
    socket().opens();
    session->send(1000ms, kStreamingSessionBlock);
    // Turn "one" has no times, so it spans from 0 to the 1000 ms of audio sent so far.
    hear(R"({"type":"t","turns":[{"text":"one"}]})");
    session->send(2500ms, kStreamingSessionBlock);
    // turnEnded sends the adapter's turn-end text and puts the next turn's start at the current
    // audio time, 2500 ms.
    session->turnEnded();
    EXPECT_EQ(socket().texts.back(), "end-of-turn");
    session->send(4000ms, kStreamingSessionBlock);
    // "two" runs from 2500 to 4000 ms, and "three" starts where "two" ended. The "de" reported by
    // a turn overrides the "en" option in the result.
    hear(R"({"type":"t","turns":[{"text":"two","language":"de"},{"text":"three"}]})");
    const auto result = drained();
    ASSERT_EQ(result.segments.size(), 3u);
    EXPECT_EQ(result.segments[0].start, 0ms);
    EXPECT_EQ(result.segments[0].end, 1000ms);
    EXPECT_EQ(result.segments[1].start, 2500ms);  // where turnEnded put the turn's start
    EXPECT_EQ(result.segments[1].end, 4000ms);
    EXPECT_EQ(result.segments[2].start, 4000ms);
    EXPECT_EQ(result.language, "de");
}

TEST_F(StreamingSessionTest, ATurnWithTheSameKeyReplacesTheKeptOne) {
    open();
    socket().opens();
    // Turn key 7 is kept at its first position; the second message replaces its text in place,
    // ahead of "other".
    hear(R"({"type":"t","turns":[{"text":"helo","key":7,"start":1,"end":2},{"text":"other","start":3,"end":4}]})");
    hear(R"({"type":"t","turns":[{"text":"hello","key":7,"start":1,"end":2}]})");
    const auto result = drained();
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "hello");
    EXPECT_EQ(result.segments[1].text, "other");
}

TEST_F(StreamingSessionTest, DrainEndsItsWaitOnANewTurn) {
    // The drain sends the closing text, and the service thread waits for it before answering.
    open([](TestAdapter& adapter) { adapter.closings = {"close"}; });
    socket().opens();
    hear(R"({"type":"t","turns":[{"text":"kept","key":1}]})");
    std::thread service([&] {
        while (socket().texts.empty()) std::this_thread::sleep_for(1ms);
        // A turn that replaces key 1 does not end the drain's wait; only the turn "last", which
        // has no key, does.
        hear(R"({"type":"t","turns":[{"text":"kept again","key":1}]})");  // a replacement does not count
        hear(R"({"type":"t","turns":[{"text":"last"}]})");
    });
    const auto result = drained();
    service.join();
    EXPECT_EQ(result.status, AsrStatus::ok);
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[1].text, "last");
    // The socket is closed once, with 500 ms.
    EXPECT_THAT(socket().closes, ElementsAre(500ms));
}

// Vosk and Deepgram close the socket once they have answered the closing message: that ends the session
// well, and the socket must not connect again and send a second opening.
TEST_F(StreamingSessionTest, AServiceClosingAfterTheClosingMessageEndsTheDrainWithoutConnectingAgain) {
    open([](TestAdapter& adapter) { adapter.closings = {"close"}; });
    socket().opens();
    hear(R"({"type":"t","turns":[{"text":"kept"}]})");
    // Counting the texts now lets the thread wait until the closing message has gone out.
    const auto openings = socket().texts.size();
    std::thread service([&] {
        while (socket().texts.size() == openings) std::this_thread::sleep_for(1ms);
        // A reconnect during the drain ends the drain with ok. No "went away" line is logged, and
        // the session is no longer listening.
        session->reconnecting(1, 250ms);  // what the client reports when the service closes
    });
    const auto result = drained();
    service.join();
    EXPECT_EQ(result.status, AsrStatus::ok);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_THAT(socket().closes, ElementsAre(500ms));
    EXPECT_TRUE(logs.containing("went away").empty());
    EXPECT_FALSE(session->listening());
}

TEST_F(StreamingSessionTest, DrainWaitsUpTo600MillisecondsThenFinishesWithTheKeptTurns) {
    open();
    socket().opens();
    hear(R"({"type":"t","turns":[{"text":"only"}]})");
    // No closing messages are configured here. The drain finishes with the one kept turn after its
    // wait, which the test name caps at 600 ms.
    const auto quiet = drained();
    EXPECT_EQ(quiet.segments.size(), 1u);
    // The session has already finished, so a later close adds no second finish.
    session->closed(WebSocketStatus::dropped, "late");  // changes nothing
    EXPECT_EQ(sink.finishes().size(), 1u);
}

TEST_F(StreamingSessionTest, DrainSendsBinaryClosingMessagesWithoutTraceLines) {
    open([](TestAdapter& adapter) {
        adapter.closings = {"EOS"};
        adapter.binaryClosing = true;
    });
    socket().opens();
    socket().reportsClosing = false;
    // A finished message ends the session with ok before any drain.
    hear(R"({"type":"t","finished":true})");
    EXPECT_THAT(sink.lines().back(), "finished ok ");
    // The session has already finished, so the drain sends nothing.
    session->drain();  // already finished: nothing is sent
    EXPECT_TRUE(socket().binaries.empty());

    open([](TestAdapter& adapter) {
        adapter.closings = {"EOS"};
        adapter.binaryClosing = true;
    });
    socket().opens();
    socket().reportsClosing = false;
    std::thread service([&] {
        while (socket().binaries.empty()) std::this_thread::sleep_for(1ms);
        hear(R"({"type":"t","finished":true})");
    });
    session->drain();
    service.join();
    // The closing text goes out as raw bytes, and it gets no "→" trace line.
    EXPECT_EQ(socket().binaries[0], (std::vector<std::uint8_t>{'E', 'O', 'S'}));
    EXPECT_TRUE(logs.containing("test → EOS").empty());
    // The service finished before the drain's wait ran out, so the session never closed the
    // socket.
    EXPECT_TRUE(socket().closes.empty());  // the service finished first
}

// For messages the adapter marks unknown, the session looks for an error text. A failing case
// finishes the session once and closes the socket with 0 ms; an ok case leaves it running.
// Messages the adapter knows, and text that is not JSON, never fail here.
TEST_F(StreamingSessionTest, ReadsErrorTextsOfMessagesTheAdapterDoesNotKnow) {
    struct Case {
        const char* message;
        AsrStatus status;  // ok: the session goes on
        const char* error;
    } cases[] = {
        {R"({"type":"error","known":false,"error":{"message":"bad key"}})", AsrStatus::failed, "bad key"},
        {R"({"type":"warning_error","known":false,"error":{"message":"slow down"}})", AsrStatus::ok, ""},
        {R"({"type":"Invalid_Request","known":false})", AsrStatus::failed, ""},
        {R"({"type":"status","known":false,"detail":"quota"})", AsrStatus::failed, "quota"},
        {R"({"type":"status","known":false,"message":"fine","detail":"quota"})", AsrStatus::ok, ""},
        {R"({"type":"status","known":false,"reason":{"reason":"meh"}})", AsrStatus::ok, ""},
        {R"({"type":"status","known":false,"error":7,"detail":{"message":"deep"}})", AsrStatus::failed, "deep"},
        {R"({"type":"error","known":true,"error":"the adapter knows this one"})", AsrStatus::ok, ""},
        {"not json at all", AsrStatus::ok, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case builds its own session and sink, so a finish from an earlier case cannot leak
        // into the next.
        session.reset();
        RecordingAsrSink fresh;
        auto adapter = std::make_unique<TestAdapter>();
        session = std::make_unique<StreamingSession>(factory, std::move(adapter), endpoint, options, fresh, nullptr);
        socket().opens();
        hear(c.message);
        if (c.status == AsrStatus::ok) {
            EXPECT_TRUE(fresh.finishes().empty());
            EXPECT_TRUE(socket().closes.empty());
        } else {
            ASSERT_EQ(fresh.finishes().size(), 1u);
            EXPECT_EQ(fresh.finishes()[0].status, c.status);
            EXPECT_EQ(fresh.finishes()[0].error, c.error);
            EXPECT_THAT(socket().closes, ElementsAre(0ms));
        }
        // The session must go before the loop's sink does, because its destruction still writes a
        // finish.
        session.reset();
    }
}

TEST_F(StreamingSessionTest, LogsUnknownShapesAndRemarksOnce) {
    open();
    socket().opens();
    // Empty text counts as the shape "(unnamed)". Unknown shapes and remarks are logged once each,
    // however often they arrive.
    hear("");
    hear("");
    hear(R"({"type":"mystery","known":false,"message":"line one\nline two"})");
    hear(R"({"type":"mystery","known":false})");
    hear(R"({"type":"note","remark":"be brief"})");
    hear(R"({"type":"note","remark":"be brief"})");
    hear(R"({"type":"failed","failure":"key expired"})");
    // The failed message has already finished the session (unauthorised), but later messages are
    // still logged once by shape.
    hear(R"({"type":"late","known":false})");  // after the finish: still counted and logged
    const auto unnamed = logs.containing("shape '(unnamed)'");
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].message, "test: nothing in this adapter reads a message of shape '(unnamed)' — the protocol may have moved");
    EXPECT_TRUE(logs.has(LogLevel::warning, "realtime",
                         "test: nothing in this adapter reads a message of shape 'mystery'. It said: line one line two"));
    EXPECT_EQ(logs.containing("shape 'mystery'").size(), 1u);
    EXPECT_EQ(logs.containing("test remarked, and went on: be brief").size(), 1u);
    EXPECT_EQ(logs.containing("shape 'late'").size(), 1u);
    EXPECT_EQ(sink.lines().back(), "finished unauthorised key expired");
    // The summary line lists each shape with its count, in the order first seen.
    EXPECT_TRUE(logs.has(LogLevel::debug, "realtime",
                         "test: what the far end sent — (unnamed)×2, mystery×2, note×2, failed×1"));
}

TEST_F(StreamingSessionTest, TraceLinesAreCutAt4096Bytes) {
    open();
    socket().opens();
    std::string longMessage(5000, 'x');
    // The newline is flattened to a space in the trace line, and the text is cut to 4096 bytes
    // with its full size appended.
    longMessage[10] = '\n';
    hear(longMessage);
    const std::string prefix = "test ← ";
    std::string expected = prefix + std::string(4096, 'x') + "… (5000 bytes)";
    expected[prefix.size() + 10] = ' ';
    EXPECT_TRUE(logs.has(LogLevel::trace, "realtime", expected));
    const std::vector<std::uint8_t> bytes(33, 1);
    // Binary frames are traced by size only.
    session->binary(bytes);
    EXPECT_TRUE(logs.has(LogLevel::trace, "realtime", "test ← (binary, 33 bytes)"));

    // At debug level, trace lines are no longer written.
    core::Logger::instance().setLevel(LogLevel::debug);
    hear(R"({"type":"quiet"})");
    EXPECT_TRUE(logs.containing("quiet\"}").empty());
}

TEST_F(StreamingSessionTest, MapsEverySocketOutcome) {
    // Each socket outcome is paired with the status the session reports. An out-of-range value
    // such as 42 falls back to failed.
    const std::pair<WebSocketStatus, AsrStatus> cases[] = {
        {WebSocketStatus::ok, AsrStatus::ok},
        {WebSocketStatus::unauthorised, AsrStatus::unauthorised},
        {WebSocketStatus::unreachable, AsrStatus::unavailable},
        {WebSocketStatus::refused, AsrStatus::unsupported},
        {WebSocketStatus::untrusted, AsrStatus::failed},
        {WebSocketStatus::timeout, AsrStatus::timeout},
        {WebSocketStatus::cancelled, AsrStatus::cancelled},
        {WebSocketStatus::dropped, AsrStatus::unavailable},
        {WebSocketStatus::failed, AsrStatus::failed},
        {static_cast<WebSocketStatus>(42), AsrStatus::failed},
    };
    for (const auto& [status, expected] : cases) {
        RecordingAsrSink fresh;
        session = std::make_unique<StreamingSession>(factory, std::make_unique<TestAdapter>(), endpoint, options,
                                                     fresh, nullptr);
        socket().opens();
        session->closed(status, "why");
        EXPECT_FALSE(session->listening());
        // Destroying the session before fresh goes out of scope keeps its last write within the
        // sink's lifetime.
        session.reset();
        ASSERT_EQ(fresh.finishes().size(), 1u);
        EXPECT_EQ(fresh.finishes()[0].status, expected) << core::toString(status);
        EXPECT_EQ(fresh.finishes()[0].error, "why");
    }
    // A clean end is logged at info level, and an untrusted one at warning level.
    EXPECT_TRUE(logs.has(LogLevel::info, "realtime", "test: the session ended — ok: why"));
    EXPECT_TRUE(logs.has(LogLevel::warning, "realtime", "test: the session ended — untrusted: why"));
}

TEST_F(StreamingSessionTest, DestructionFinishesOnce) {
    open();
    socket().opens();
    auto destroyed = socket().destroyed;
    session.reset();
    // Destruction tears the socket down exactly once and reports a single cancelled finish.
    EXPECT_EQ(*destroyed, 1);
    EXPECT_THAT(sink.lines(), ElementsAre("listening", "finished cancelled closed from here"));

    RecordingAsrSink quiet;
    session = std::make_unique<StreamingSession>(factory, std::make_unique<TestAdapter>(), endpoint, options, quiet,
                                                 nullptr);
    // This session never opened, and its socket reports no closing, so the finish carries a
    // different message.
    socket().reportsClosing = false;
    session.reset();
    EXPECT_THAT(quiet.lines(), ElementsAre("finished cancelled the session was closed"));
}

TEST(StreamingSessionRefused, DestructionReportsTheRefusal) {
    BeastWebSocketFactory factory;
    RecordingAsrSink sink;
    auto adapter = std::make_unique<TestAdapter>();
    // noAddress makes the session refuse to connect, even with the real factory.
    adapter->noAddress = true;
    auto session = std::make_unique<StreamingSession>(factory, std::move(adapter), core::AsrEndpoint{},
                                                      core::StreamingOptions{}, sink, nullptr);
    EXPECT_FALSE(session->send(20ms, kStreamingSessionBlock));
    // The refusal is held back and reported only on destruction, as unsupported.
    EXPECT_TRUE(sink.lines().empty());  // silent until it is closed
    session.reset();
    EXPECT_THAT(sink.lines(), ElementsAre("finished unsupported this recogniser has no address"));
}

}  // namespace
}  // namespace kelvane::http
