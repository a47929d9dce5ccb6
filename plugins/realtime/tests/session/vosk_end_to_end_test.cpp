// The session over a real streaming adapter: the Vosk recogniser made by its type name, through the real
// WebSocket client, against a small Vosk-like server on Debian's python3-websockets on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/http/streaming/streaming_recognisers.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "kelvane/plugins/realtime/session.h"
#include "kelvane/testkit/child_process.h"
#include "test_folder.h"

namespace kelvane::plugins::realtime {
namespace {

using namespace std::chrono_literals;

// Keeps every audio frame (appended to audio.raw, its length a line of frames.txt) and every text message
// (a line of messages.txt), and the close code the client ended with. Once half a second of audio came it
// answers two partials and a turn; the closing message is answered with an empty text, and the client closes.
constexpr const char* kServer = R"(import asyncio, json, sys
import websockets

port, folder = int(sys.argv[1]), sys.argv[2]
HALF_A_SECOND = 16000  # bytes of 16-bit audio at 16 kHz

def note(name, line):
    with open(folder + "/" + name, "a") as out:
        out.write(line + "\n")

async def serve(websocket, path=None):
    received, told = 0, False
    async for message in websocket:
        if isinstance(message, bytes):
            with open(folder + "/audio.raw", "ab") as audio:
                audio.write(message)
            note("frames.txt", str(len(message)))
            received += len(message)
            if not told and received >= HALF_A_SECOND:
                told = True
                await websocket.send(json.dumps({"partial": "hello"}))
                await websocket.send(json.dumps({"partial": "hello there"}))
                await websocket.send(json.dumps({"text": "hello there", "result": [
                    {"word": "hello", "start": 0.1, "end": 0.4, "conf": 1.0},
                    {"word": "there", "start": 0.5, "end": 0.9, "conf": 0.8}]}))
            continue
        note("messages.txt", message)
        if json.loads(message).get("eof") == 1:
            await websocket.send(json.dumps({"text": ""}))
    note("messages.txt", "closed " + str(websocket.close_code))

async def main():
    async with websockets.serve(serve, "127.0.0.1", port):
        await asyncio.Future()

asyncio.run(main())
)";

constexpr std::int64_t kOffsetMs = 90000;
constexpr std::size_t kBlock = 800;  // 50 ms at 16 kHz
constexpr std::size_t kBlocks = 20;

// What the owner was told.
struct VoskTold {
    std::mutex mutex;
    std::condition_variable changed;
    bool listening = false;
    std::vector<std::string> said;
    std::vector<std::pair<core::AsrTurn, std::size_t>> turns;
    std::vector<core::AsrResult> finished;

    Session::Listener listener() {
        Session::Listener l;
        l.listening = [this] { note([&] { listening = true; }); };
        l.said = [this](core::Voice, std::string text, std::chrono::milliseconds) {
            note([&] { said.push_back(std::move(text)); });
        };
        l.turn = [this](core::AsrTurn turn, std::size_t index) { note([&] { turns.emplace_back(turn, index); }); };
        l.finished = [this](core::AsrResult result) { note([&] { finished.push_back(result); }); };
        return l;
    }
    template <typename Change>
    void note(Change change) {
        std::lock_guard held(mutex);
        change();
        changed.notify_all();
    }
    template <typename Condition>
    bool waitFor(Condition condition) {
        std::unique_lock held(mutex);
        return changed.wait_for(held, 15s, condition);
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

template <typename Condition>
bool eventually(Condition condition) {
    for (int i = 0; i < 1500 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(RealtimeVoskPeer, ATurnComesBackMovedAndTheServerHearsTheRingPaddedWithSilence) {
    TestFolder folder;
    writeText(folder / "server.py", kServer);
    const std::uint16_t port = testkit::freePort();
    testkit::Peer server({"/usr/bin/python3", (folder / "server.py").string(), std::to_string(port),
                          folder.path().string()},
                         {.input = false, .output = folder / "server.log"});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(testkit::waitForListener("-ltn", port)) << testkit::tailOf(folder / "server.log");

    http::BeastWebSocketFactory factory;
    auto recogniser = http::makeStreamingAsr("vosk", factory);
    ASSERT_TRUE(recogniser);
    core::RealtimeRing far{core::RealtimeRing::roomFor(16000, 4), 64};
    Session::Opening opening;
    opening.prompt.name = "assistant";
    opening.prompt.body = "{{reply}}";
    opening.endpoint.address = "ws://127.0.0.1:" + std::to_string(port);
    opening.far = &far;
    opening.rules.join = 0ms;
    opening.offsetMs = kOffsetMs;
    VoskTold told;
    Session::Ask ask = [](const core::RenderedPrompt&, const core::CancelPredicate&) {
        return Session::Answered{true, "an answer", 0};
    };
    Session session(opening, std::move(recogniser), ask, told.listener());
    // Audio offered before the socket opened would be refused and lost.
    ASSERT_TRUE(told.waitFor([&] { return told.listening; }));

    // One second of a signal that is never zero, in 50 ms blocks as the call's audio thread writes them.
    std::vector<std::int16_t> written(kBlock * kBlocks);
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::int16_t>(1 + (i * 37) % 20000);
    for (std::size_t block = 0; block < kBlocks; ++block)
        far.write(block * kBlock, written.data() + block * kBlock, kBlock);

    ASSERT_TRUE(told.waitFor([&] { return !told.turns.empty(); }));
    // Past the audio, so silence has followed it.
    ASSERT_TRUE(eventually([&] { return readText(folder / "audio.raw").size() > written.size() * 2 + 4 * kBlock; }));
    session.stop();
    ASSERT_TRUE(told.waitFor([&] { return !told.finished.empty(); }));
    ASSERT_TRUE(eventually([&] { return readText(folder / "messages.txt").find("closed") != std::string::npos; }));

    {
        std::lock_guard held(told.mutex);
        ASSERT_EQ(told.turns.size(), 1u);
        const auto& [turn, index] = told.turns[0];
        EXPECT_EQ(index, 0u);
        EXPECT_EQ(turn.text, "hello there");
        EXPECT_EQ(turn.voice, core::Voice::far);
        // The end is the server's last word; the line began with the first partial, which Vosk sends without
        // a time, so its start is where the session's clock stood then.
        EXPECT_EQ(turn.end, std::chrono::milliseconds(kOffsetMs + 900));
        EXPECT_GE(turn.start, std::chrono::milliseconds(kOffsetMs));
        EXPECT_LT(turn.start, turn.end);
        ASSERT_EQ(turn.words.size(), 2u);
        EXPECT_EQ(turn.words[1].text, "there");
        EXPECT_EQ(told.said, (std::vector<std::string>{"hello", "hello there"}));
        EXPECT_EQ(told.finished[0].status, core::AsrStatus::ok);
    }

    // The opening configuration first, then the closing message, then a normal close from here.
    EXPECT_EQ(linesOf(readText(folder / "messages.txt")),
              (std::vector<std::string>{R"({"config":{"sample_rate":16000,"words":true}})", R"({"eof":1})",
                                        "closed 1000"}));

    // The ring's samples as written, then only silence; every frame whole 50 ms ticks.
    const std::string bytes = readText(folder / "audio.raw");
    ASSERT_EQ(bytes.size() % 2, 0u);
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), bytes.size());
    ASSERT_GT(heard.size(), written.size());
    EXPECT_TRUE(std::equal(written.begin(), written.end(), heard.begin()));
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(written.size()), heard.end(),
                            [](std::int16_t sample) { return sample == 0; }));
    for (const auto& frame : linesOf(readText(folder / "frames.txt")))
        EXPECT_EQ(std::stoul(frame) % (kBlock * 2), 0u) << frame;
}

}  // namespace
}  // namespace kelvane::plugins::realtime
