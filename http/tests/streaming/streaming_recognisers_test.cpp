// The WebSocket recognisers by type name, their sessions and their probe over the real WebSocket client.
#include <gtest/gtest.h>

#include <thread>

#include "kelvane/http/streaming/protocol_recogniser.h"
#include "kelvane/http/streaming/streaming_recognisers.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "streaming/session_fakes.h"
#include "websocket/websocket_peer.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using testing::RecordingAsrSink;
using testing::WebSocketPeer;
using Mode = WebSocketPeer::Mode;

// The table holds ten type names in a fixed order, and each one makes a recogniser whose type()
// echoes it. Names are matched exactly, so "Deepgram" with a capital letter is refused by both
// makeStreamingAsr and canStream.
TEST(StreamingRecognisers, TheTableByExactName) {
    const std::vector<std::string> names{"xai",    "elevenlabs", "deepgram", "openai", "speechmatics",
                                         "soniox", "assemblyai", "vosk",     "whisper-live", "riva"};
    EXPECT_EQ(streamingAsrTypes(), names);
    // Comparing addresses, not contents, checks that every call hands back one shared vector
    // rather than building a new one.
    EXPECT_EQ(&streamingAsrTypes(), &streamingAsrTypes());

    testing::FakeFactory factory;
    for (const auto& name : names) {
        const auto recogniser = makeStreamingAsr(name, factory);
        ASSERT_TRUE(recogniser) << name;
        EXPECT_EQ(recogniser->type(), name);
        EXPECT_TRUE(canStream(name)) << name;
    }
    EXPECT_FALSE(makeStreamingAsr("Deepgram", factory));
    EXPECT_FALSE(canStream("Deepgram"));
    EXPECT_FALSE(makeStreamingAsr("", factory));
    // SpeechKit streams over gRPC: the catalogue knows it, this table does not make it.
    EXPECT_FALSE(makeStreamingAsr("yandex", factory));
    // canStream reaches wider than this table: "yandex" counts as streamable, yet makeStreamingAsr
    // returns nothing for it.
    EXPECT_TRUE(canStream("yandex"));
    EXPECT_EQ(factory.socket, nullptr);  // making a recogniser connects nothing
}

// Built from two threads at once, the list is made once.
TEST(StreamingRecognisers, TheListIsMadeOnceFromAnyThread) {
    // Each thread writes only its own slot, and both are joined before the slots are read, so the
    // array itself is never raced on.
    const std::vector<std::string>* seen[2] = {};
    std::thread one([&] { seen[0] = &streamingAsrTypes(); });
    std::thread two([&] { seen[1] = &streamingAsrTypes(); });
    one.join();
    two.join();
    EXPECT_EQ(seen[0], seen[1]);
    // Ten entries, the same count as the table checked in the first test.
    EXPECT_EQ(seen[0]->size(), 10u);
}

// Uses the real Beast factory, so each probe opens an actual WebSocket to a local WebSocketPeer.
class ProtocolRecogniserPeer : public ::testing::Test {
protected:
    BeastWebSocketFactory factory;

    // Sets only the address; secret and model keep their defaults.
    static core::AsrEndpoint endpointAt(std::string address) {
        core::AsrEndpoint endpoint;
        endpoint.address = std::move(address);
        return endpoint;
    }
};

TEST_F(ProtocolRecogniserPeer, ProbeAnswers) {
    struct Row {
        const char* what;
        Mode mode;
        bool ok;
        core::AsrStatus status;
        std::string message;
    };
    // Each row pairs a peer behaviour with the probe it must yield, and the 401 refusal code is
    // what the unauthorised row expects to see in the message.
    const std::vector<Row> rows{
        {"echo", Mode::echo, true, core::AsrStatus::ok, "the socket opened and the configuration was accepted"},
        {"refusing 401", Mode::refuse, false, core::AsrStatus::unauthorised, "the handshake was answered with HTTP 401"},
        {"silent", Mode::silent, false, core::AsrStatus::unavailable, "nothing answered"},
    };
    // One recogniser serves every row, so one probe must leave nothing behind that changes the
    // next answer.
    const auto recogniser = makeStreamingAsr("vosk", factory);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh peer per row makes connections() count one probe's attempts, and every mode, the
        // silent one included, expects exactly one connection.
        WebSocketPeer peer({.mode = row.mode, .refusal = 401});
        const core::AsrProbe probe = recogniser->probe(endpointAt(peer.url()));
        EXPECT_EQ(probe.ok, row.ok);
        EXPECT_EQ(probe.status, row.status);
        EXPECT_EQ(probe.message, row.message);
        EXPECT_TRUE(probe.models.empty());
        EXPECT_EQ(peer.connections(), 1);
    }
}

// Addresses the client would never try are answered without a session, so without waiting for one.
TEST_F(ProtocolRecogniserPeer, AnAddressTheClientRefusesIsAnsweredAtOnce) {
    const auto recogniser = makeStreamingAsr("vosk", factory);
    // The empty address, a non-WebSocket scheme and an address with no scheme at all are all
    // refused as unsupported, before any connection is made.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"", "this recogniser has no address"},
        {"ftp://127.0.0.1:2700", "the address is not a WebSocket address"},
        {"127.0.0.1:2700", "the address is not a WebSocket address"},
    };
    for (const auto& [address, message] : rows) {
        const core::AsrProbe probe = recogniser->probe(endpointAt(address));
        EXPECT_FALSE(probe.ok) << address;
        EXPECT_EQ(probe.status, core::AsrStatus::unsupported) << address;
        EXPECT_EQ(probe.message, message) << address;
    }
    // The adapter's own address for the same, through the same rule.
    EXPECT_EQ(refusedAddress("ws://127.0.0.1:2700/"), "");
    EXPECT_EQ(refusedAddress("wss://asr.example/"), "");
}

// whisper-live's adapter remembers the segment it reported last; a second session's adapter must not.
TEST_F(ProtocolRecogniserPeer, TwoSessionsHoldTwoAdapters) {
    // The script answers every binary frame with the same completed segment, and answers nothing
    // to text frames or to a null frame. The opening configuration therefore gets no reply, and
    // each audio block gets exactly one.
    WebSocketPeer peer({.script = [](const WebSocketPeer::Frame* received) -> std::vector<std::string> {
        if (received == nullptr || received->text) return {};
        return {R"({"segments":[{"start":"0.100","end":"0.500","text":"hello","completed":true}]})"};
    }});
    const auto recogniser = makeStreamingAsr("whisper-live", factory);
    RecordingAsrSink first;
    RecordingAsrSink second;
    const std::vector<std::int16_t> block(320, 7);
    // Waiting for the "listening" line before going on makes sure each session is connected before
    // audio is sent.
    auto one = recogniser->open(endpointAt(peer.url("127.0.0.1", "/")), {}, first, {});
    ASSERT_TRUE(first.waitForLines(1));
    auto two = recogniser->open(endpointAt(peer.url("127.0.0.1", "/")), {}, second, {});
    ASSERT_TRUE(second.waitForLines(1));

    ASSERT_TRUE(one->send(20ms, block));
    ASSERT_TRUE(first.waitForLines(2));
    ASSERT_TRUE(two->send(20ms, block));
    ASSERT_TRUE(second.waitForLines(2));
    // Both sinks get the same turn. If the two sessions shared one adapter, the second segment
    // would be held back as a repeat of the last, so this shows each session has its own. Here
    // 0.100 s becomes 100 ms, and "far" is the voice left by the empty options.
    EXPECT_EQ(first.lines(), (std::vector<std::string>{"listening", "turn hello 100-500 far"}));
    EXPECT_EQ(second.lines(), (std::vector<std::string>{"listening", "turn hello 100-500 far"}));
    EXPECT_EQ(peer.connections(), 2);
}

}  // namespace
}  // namespace kelvane::http
