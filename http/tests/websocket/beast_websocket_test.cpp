/*
 * Tests the Beast-based WebSocket factory. Each case connects through BeastWebSocketFactory with
 * an Events sink and waits for what the client reports from its own thread: opens, echoed frames,
 * reconnect attempts and a closing status. WebSocketPeer plays the far end in a chosen mode (echo,
 * refuse, close at once, close later, silent, or TLS). This lets the tests pin down refusal
 * reasons, retry backoff, the reset of the attempt count, the handshake timeout and header
 * handling. The last case runs a whole StreamingSession over the client, from opening to drain.
 */
#include "kelvane/http/websocket/beast_websocket_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "kelvane/http/streaming/streaming_session.h"
#include "log_lines.h"
#include "streaming/session_fakes.h"
#include "websocket/websocket_peer.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using core::WebSocketStatus;
using testing::WebSocketPeer;
using ::testing::ElementsAre;
using BeastWebsocketMode = WebSocketPeer::Mode;

// Keeps what a socket reports and lets the test wait for it.
class Events final : public core::IWebSocketSink {
public:
    void opened() override { note([&] { ++opens; }); }
    void text(std::string_view message) override { note([&] { texts.emplace_back(message); }); }
    void binary(std::span<const std::uint8_t> message) override {
        note([&] { binaries.emplace_back(message.begin(), message.end()); });
    }
    void reconnecting(std::uint32_t attempt, std::chrono::milliseconds wait) override {
        note([&] { retries.emplace_back(attempt, wait.count()); });
    }
    void closed(WebSocketStatus status, std::string_view reason) override {
        note([&] { ends.emplace_back(status, std::string(reason)); });
    }

    // Returns false if the condition still fails after longest, ten seconds by default. The
    // condition runs with the mutex held, so it may read the fields directly.
    template <typename Condition>
    bool waitFor(Condition condition, std::chrono::milliseconds longest = 10s) {
        std::unique_lock hold(mutex);
        return changed.wait_for(hold, longest, condition);
    }
    // Runs reader under the mutex, for checks made while the socket's thread may still be
    // reporting.
    template <typename Read>
    auto read(Read reader) {
        std::lock_guard hold(mutex);
        return reader();
    }

    // The fields are written only through note, under the mutex.
    int opens = 0;
    std::vector<std::string> texts;
    std::vector<std::vector<std::uint8_t>> binaries;
    // Each entry is an attempt number and the wait before it, in milliseconds.
    std::vector<std::pair<std::uint32_t, std::int64_t>> retries;
    std::vector<std::pair<WebSocketStatus, std::string>> ends;

private:
    // Every callback changes its field under the mutex and then wakes all waiters, so a pending
    // waitFor rechecks its condition after each event.
    template <typename Change>
    void note(Change change) {
        std::lock_guard hold(mutex);
        change();
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
};

// An endpoint with only the URL set; every other field keeps its default.
core::WebSocketEndpoint endpointAt(const std::string& url) {
    core::WebSocketEndpoint endpoint;
    endpoint.url = url;
    return endpoint;
}

// A refused address still yields a socket. That socket is not open and sends nothing, and the
// refusal is not reported at connect time. It is reported exactly once, when the socket is closed
// or destroyed, with a reason naming the cause.
TEST(WebSocketFactory, RefusedAddressesStaySilentUntilClosed) {
    struct Case {
        std::string url, proxy, reason;
    } cases[] = {
        {"ws://127.0.0.1:9/x", "http://proxy:3128", "realtime recognition cannot go through an HTTP proxy yet"},
        {"", "", "this recogniser has no address"},
        {"WS://127.0.0.1:9/x", "", "the address is not a WebSocket address"},
        {"https://127.0.0.1:9/x", "", "the address is not a WebSocket address"},
        {"127.0.0.1:9", "", "the address is not a WebSocket address"},
    };
    BeastWebSocketFactory factory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Events events;
        auto endpoint = endpointAt(c.url);
        endpoint.proxy = c.proxy;
        auto socket = factory.connect(endpoint, events);
        EXPECT_FALSE(socket->isOpen());
        EXPECT_FALSE(socket->sendText("x"));
        EXPECT_TRUE(events.ends.empty());
        // The empty address is closed explicitly before reset and the others only by destruction;
        // either way one refused end is expected.
        if (c.url.empty()) socket->close(0ms);
        socket.reset();
        ASSERT_EQ(events.ends.size(), 1u);
        EXPECT_EQ(events.ends[0], std::pair(WebSocketStatus::refused, c.reason));
    }
    EXPECT_EQ(webSocketLibraryVersion(), "Boost.Beast 1.74.0");
}

// Header names that differ only in case reach the peer as a single header carrying the last value.
// A value containing CR LF adds no Injected header.
TEST(WebSocketClientPeer, EchoesTextAndBinaryAndClosesWithGoing) {
    WebSocketPeer peer({});
    Events events;
    BeastWebSocketFactory factory;
    auto endpoint = endpointAt(peer.url("127.0.0.1", "/listen?key=abc"));
    endpoint.headers = {{"X-Token", "first"}, {"x-token", "second"}, {"X-Line", "a\r\nInjected: yes"}};
    auto socket = factory.connect(endpoint, events);
    ASSERT_TRUE(events.waitFor([&] { return events.opens == 1; }));
    EXPECT_TRUE(socket->isOpen());
    EXPECT_TRUE(socket->sendText("hello"));
    const std::vector<std::uint8_t> block(640, 7);
    EXPECT_TRUE(socket->sendBinary(block));
    ASSERT_TRUE(events.waitFor([&] { return !events.texts.empty() && !events.binaries.empty(); }));
    EXPECT_THAT(events.texts, ElementsAre("hello"));
    EXPECT_EQ(events.binaries[0], block);
    // Once the echo has come back, nothing is left buffered for sending.
    EXPECT_EQ(socket->buffered(), 0u);

    std::vector<std::string> tokens;
    bool injected = false;
    for (const auto& [name, value] : peer.lastHeaders()) {
        if (name == "X-Token" || name == "x-token") tokens.push_back(value);
        if (name == "Injected") injected = true;
    }
    EXPECT_THAT(tokens, ElementsAre("second"));
    EXPECT_FALSE(injected);

    // Closing from this side reports cancelled before returning, and the peer sees close code 1000
    // with reason going.
    socket->close(2000ms);
    EXPECT_THAT(events.ends, ElementsAre(std::pair(WebSocketStatus::cancelled, std::string("closed from here"))));
    socket->close(2000ms);  // already closed: returns at once, reports nothing
    EXPECT_FALSE(socket->sendText("late"));
    // closeSeen waits up to five seconds for the peer's thread to record the close frame.
    EXPECT_EQ(peer.closeSeen(5s), std::optional(std::pair(1000, std::string("going"))));
    // Destroying a socket that is already closed reports no second end.
    socket.reset();
    EXPECT_EQ(events.ends.size(), 1u);
    EXPECT_TRUE(events.retries.empty());
}

// One TLS peer is reached by host name and by IP address, and both must pass verification with the
// localhost certificate.
TEST(WebSocketClientPeer, EchoesOverTlsByNameAndByAddress) {
    const auto& certificates = testing::testCertificates();
    WebSocketPeer peer({.tls = &certificates.localhost});
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        Events events;
        BeastWebSocketFactory factory;
        auto socket = factory.connect(endpointAt(peer.url(host)), events);
        // Waits for either outcome, so a failed open prints the end reason instead of stalling
        // until the timeout.
        ASSERT_TRUE(events.waitFor([&] { return events.opens == 1 || !events.ends.empty(); }));
        ASSERT_EQ(events.opens, 1) << (events.ends.empty() ? "" : events.ends[0].second);
        socket->sendText("secure");
        ASSERT_TRUE(events.waitFor([&] { return !events.texts.empty(); }));
        EXPECT_EQ(events.texts[0], "secure");
    }
}

// The elsewhere and self-signed certificates both end with untrusted on the first connection, with
// no open and no reconnect.
TEST(WebSocketClientPeer, UntrustedCertificatesEndAtOnce) {
    const auto& certificates = testing::testCertificates();
    for (const auto* pair : {&certificates.elsewhere, &certificates.selfSigned}) {
        WebSocketPeer peer({.tls = pair});
        Events events;
        BeastWebSocketFactory factory;
        auto socket = factory.connect(endpointAt(peer.url("localhost")), events);
        ASSERT_TRUE(events.waitFor([&] { return !events.ends.empty(); }));
        EXPECT_EQ(events.ends[0].first, WebSocketStatus::untrusted) << events.ends[0].second;
        EXPECT_EQ(events.opens, 0);
        EXPECT_TRUE(events.retries.empty());
        // A single connection on the peer confirms that no retry was made.
        EXPECT_EQ(peer.connections(), 1);
    }
}

// 401 and 403 map to unauthorised and 500 to refused. None of them is retried, and the reason
// quotes the HTTP status.
TEST(WebSocketClientPeer, RefusedUpgradesAreNotRetried) {
    const std::pair<unsigned, WebSocketStatus> cases[] = {
        {401, WebSocketStatus::unauthorised}, {403, WebSocketStatus::unauthorised}, {500, WebSocketStatus::refused}};
    for (const auto& [refusal, status] : cases) {
        WebSocketPeer peer({.mode = BeastWebsocketMode::refuse, .refusal = refusal});
        Events events;
        BeastWebSocketFactory factory;
        auto socket = factory.connect(endpointAt(peer.url()), events);
        ASSERT_TRUE(events.waitFor([&] { return !events.ends.empty(); }));
        EXPECT_EQ(events.ends[0], std::pair(status, "the handshake was answered with HTTP " + std::to_string(refusal)));
        EXPECT_TRUE(events.retries.empty());
    }
}

// A far end that takes every connection and drops it at once (a bad key, an account run dry) is not hammered
// for ever: the attempts start again only after a connection stayed open for the endpoint's spareSeconds.
TEST(WebSocketClientPeer, APeerClosingAtOnceIsRetriedFourTimesThenDropped) {
    WebSocketPeer peer({.mode = BeastWebsocketMode::closeAtOnce});
    Events events;
    BeastWebSocketFactory factory;
    auto endpoint = endpointAt(peer.url());
    // With firstWait at 10 ms, each wait doubles: 10, 20, 40 and 80 ms over four retries. That
    // gives five connections in all before dropped is reported.
    endpoint.firstWait = 10ms;
    auto socket = factory.connect(endpoint, events);
    ASSERT_TRUE(events.waitFor([&] { return !events.ends.empty(); }));
    // Read under the mutex, since the client's thread wrote these fields.
    events.read([&] {
        using Retry = std::pair<std::uint32_t, std::int64_t>;
        EXPECT_THAT(events.retries, ElementsAre(Retry{1, 10}, Retry{2, 20}, Retry{3, 40}, Retry{4, 80}));
        EXPECT_EQ(events.opens, 5);
        EXPECT_EQ(events.ends[0].first, WebSocketStatus::dropped) << events.ends[0].second;
    });
    EXPECT_EQ(peer.connections(), 5);
}

TEST(WebSocketClientPeer, APeerClosingAfterTheSpareTimeIsRetriedFromTheFirstAttempt) {
    // The peer holds each connection for 1.5 s, longer than the spareSeconds of 1, so every
    // reconnect starts again at attempt 1.
    WebSocketPeer peer({.mode = BeastWebsocketMode::closeLater, .closeAfter = 1500ms});
    Events events;
    BeastWebSocketFactory factory;
    auto endpoint = endpointAt(peer.url());
    endpoint.firstWait = 10ms;
    endpoint.spareSeconds = 1;
    auto socket = factory.connect(endpoint, events);
    // Allows 20 s, because each cycle lasts at least 1.5 s plus the wait.
    ASSERT_TRUE(events.waitFor([&] { return events.retries.size() >= 3; }, 20s));
    // Closing in the middle of the retry cycle ends with cancelled rather than dropped.
    socket->close(2000ms);
    events.read([&] {
        EXPECT_GE(events.opens, 3);
        for (const auto& [attempt, wait] : events.retries) EXPECT_EQ(attempt, 1u);
        EXPECT_THAT(events.ends, ElementsAre(std::pair(WebSocketStatus::cancelled, std::string("closed from here"))));
    });
}

// With the default first wait the retries come after 250, 500, 1000 and 2000 ms. After the fourth
// one fails, the end is unreachable.
TEST(WebSocketClientPeer, NothingListeningIsRetriedFourTimes) {
    Events events;
    BeastWebSocketFactory factory;
    auto socket = factory.connect(endpointAt("ws://127.0.0.1:" + std::to_string(testing::closedPort()) + "/"), events);
    ASSERT_TRUE(events.waitFor([&] { return !events.ends.empty(); }));
    using Retry = std::pair<std::uint32_t, std::int64_t>;
    EXPECT_THAT(events.retries, ElementsAre(Retry{1, 250}, Retry{2, 500}, Retry{3, 1000}, Retry{4, 2000}));
    EXPECT_EQ(events.ends[0].first, WebSocketStatus::unreachable) << events.ends[0].second;
}

// The silent peer accepts the TCP connection but never answers the upgrade. The handshake
// therefore times out after handshakeSeconds, and with reconnectAttempts at 0 that first timeout
// ends the socket.
TEST(WebSocketClientPeer, ASilentPeerTimesOut) {
    WebSocketPeer peer({.mode = BeastWebsocketMode::silent});
    Events events;
    BeastWebSocketFactory factory;
    auto endpoint = endpointAt(peer.url());
    endpoint.handshakeSeconds = 1;
    endpoint.reconnectAttempts = 0;
    auto socket = factory.connect(endpoint, events);
    ASSERT_TRUE(events.waitFor([&] { return !events.ends.empty(); }));
    EXPECT_EQ(events.ends[0].first, WebSocketStatus::timeout) << events.ends[0].second;
}

TEST(WebSocketClientPeer, ASessionRunsOverTheClientFromOpeningToDrain) {
    testing::LogLines logs;
    WebSocketPeer peer({});
    BeastWebSocketFactory factory;
    testing::RecordingAsrSink sink;
    auto adapter = std::make_unique<testing::TestAdapter>();
    // The echo peer sends the adapter's messages back, so this turn and the done message return as
    // the recogniser's answers.
    adapter->openings = {R"({"type":"t","turns":[{"text":"hi","start":5,"end":10}]})"};
    adapter->closings = {R"({"type":"done","finished":true})"};
    core::AsrEndpoint endpoint;
    endpoint.address = peer.url();
    auto session = std::make_unique<StreamingSession>(factory, std::move(adapter), endpoint, core::StreamingOptions{},
                                                      sink, nullptr);
    // Two lines come first: listening, then the echoed turn.
    ASSERT_TRUE(sink.waitForLines(2));
    const std::vector<std::int16_t> block(320, 1);
    // 320 samples are sent as 20 ms of audio, which the finish reports as audioMs.
    EXPECT_TRUE(session->send(20ms, block));
    session->drain();
    // The echoed end of stream finishes the session on the client's thread, which may still be telling
    // the sink when drain returns.
    EXPECT_TRUE(sink.waitForLines(3));
    EXPECT_THAT(sink.lines(), ElementsAre("listening", "turn hi 5-10 far", "finished ok "));
    ASSERT_EQ(sink.finishes().size(), 1u);
    EXPECT_EQ(sink.finishes()[0].segments.size(), 1u);
    EXPECT_EQ(sink.finishes()[0].audioMs, 20);
    // Destroying a session that has already finished reports no second finish.
    session.reset();
    EXPECT_EQ(sink.finishes().size(), 1u);
    // The session logs the address it opens.
    EXPECT_FALSE(logs.containing("test: opening ws://127.0.0.1:").empty());
}

}  // namespace
}  // namespace kelvane::http
