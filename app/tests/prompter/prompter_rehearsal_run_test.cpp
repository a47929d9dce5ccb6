// One rehearsal from end to end: a stereo recording read into the rehearsal feed, the real Vosk adapter over
// the real WebSocket client against a small Vosk-like server (Debian's python3-websockets) on 127.0.0.1, the
// real OpenAI chat adapter against the chat providers' fake service, and the results filed against the call's
// recording across two sessions.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_service.h"
#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/nghttp2_grpc_transport.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "kelvane/media/asr_reading.h"
#include "kelvane/testkit/child_process.h"
#include "media_samples.h"
#include "sessions_support.h"

namespace prompter_test {
namespace {

using Names = std::vector<std::string>;

// Answers the n-th connection with as many turns as the n-th number of its first argument says, one for
// every half second of audio that came, each a few words with their times; keeps the audio's length per
// connection in audio-<n>.txt.
constexpr const char* kServer = R"(import asyncio, itertools, json, sys
import websockets

port, counts, folder = int(sys.argv[1]), [int(n) for n in sys.argv[2].split(",")], sys.argv[3]
HALF_A_SECOND = 16000
connections = itertools.count()

async def serve(websocket, path=None):
    n = next(connections)
    wanted = counts[n] if n < len(counts) else 0
    received, told = 0, 0
    async for message in websocket:
        if isinstance(message, bytes):
            received += len(message)
            with open(folder + "/audio-" + str(n) + ".txt", "w") as out:
                out.write(str(received))
            while told < wanted and received >= (told + 1) * HALF_A_SECOND:
                start = told * 0.5
                words = ["what", "does", "it", "cost", str(n), str(told)]
                await websocket.send(json.dumps({"text": " ".join(words), "result": [
                    {"word": w, "start": start + i * 0.05, "end": start + i * 0.05 + 0.04, "conf": 1.0}
                    for i, w in enumerate(words)]}))
                told += 1
            continue
        if json.loads(message).get("eof") == 1:
            await websocket.send(json.dumps({"text": ""}))

async def main():
    async with websockets.serve(serve, "127.0.0.1", port):
        await asyncio.Future()

asyncio.run(main())
)";

const std::string kReply =
    R"({"id":"c1","model":"gpt-test","choices":[{"index":0,"message":{"role":"assistant",)"
    R"("content":"Say the price plainly."},"finish_reason":"stop"}],"usage":{"prompt_tokens":10,"completion_tokens":4}})";

struct PrompterRehearsalRun : SessionsFixture {};

TEST_F(PrompterRehearsalRun, TwoSessionsFileOneTranscriptAndOneSetOfSuggestionsUnderStableIds) {
    // The conversation: four seconds, our side and theirs on the two channels.
    const auto mp3 = profile / "near-far.mp3";
    kelvane::media::testing::writeMp3Of(mp3, 16000, kelvane::media::testing::chord(64000, 16000),
                                        kelvane::media::testing::chord(64000, 16000, 1.5));
    rehearsal->feed.expect(5000ms, false);
    int blocks = 0;
    ASSERT_TRUE(kelvane::media::readSidesForRehearsal(
        mp3, 16000, [&](std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
            ++blocks;
            rehearsal->feed.feedSides(near, far);
            return true;
        }));
    ASSERT_GT(blocks, 0);
    ASSERT_TRUE(rehearsal->feed.ready());
    rehearsal->rehearsing = true;

    writeText(profile / "server.py", kServer);
    const std::uint16_t port = kelvane::testkit::freePort();
    kelvane::testkit::Peer server({"/usr/bin/python3", (profile / "server.py").string(), std::to_string(port), "3,2",
                                   profile.path().string()},
                                  {.input = false, .output = profile / "server.log"});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(kelvane::testkit::waitForListener("-ltn", port)) << kelvane::testkit::tailOf(profile / "server.log");
    kelvane::http::testing::FakeService chat;
    chat.script(std::vector<kelvane::http::testing::ScriptedAnswer>(12, {200, kReply}));

    kelvane::http::HttplibHttpClient client;
    kelvane::http::BeastWebSocketFactory sockets;
    kelvane::http::Nghttp2GrpcTransport grpc;
    const kelvane::ui::ProviderFactories factories{client, sockets, nullptr};
    make(kelvane::ui::prompterProvidersFrom(factories, grpc));

    kelvane::core::ProviderConfig vosk;
    vosk.kind = kelvane::core::ProviderKind::asr;
    vosk.type = "vosk";
    vosk.realtimeEndpoint = "ws://127.0.0.1:" + std::to_string(port);
    vosk.params = {{"turn_join_ms", "0"}};
    ASSERT_EQ(host.providers()->save(vosk), StoreStatus::ok);
    kelvane::core::ProviderConfig chatModel;
    chatModel.kind = kelvane::core::ProviderKind::llm;
    chatModel.type = "openai";
    chatModel.endpoint = chat.address() + "/";
    chatModel.model = "gpt-test";
    chatModel.isDefault = true;
    ASSERT_EQ(host.providers()->save(chatModel), StoreStatus::ok);
    const std::string prompt = keepPrompt({}, "The other person has just said:\n{{reply}}");

    // The call the rehearsal runs beside, and its recording in the library.
    // The library's first page is read before the recording is there; only a reload shows it.
    hooks.wire();
    model.refresh();
    ASSERT_TRUE(settle());
    ASSERT_EQ(model.shownCount(), 0);
    engine.setCalls({call("call-1", "u-1", kelvane::core::CallState::active)});
    const std::string recordingId = keepRecordingOf("u-1");

    const auto session = [&](qsizetype turnsSoFar) {
        ASSERT_TRUE(start(prompt));
        ASSERT_TRUE(eventually([&] { return prompter.running(); }));
        // The playback moves on, and the feed with it.
        for (int ms = 0; ms <= 4000 && prompter.said().size() < turnsSoFar; ms += 100) {
            rehearsal->feed.upTo(std::chrono::milliseconds(ms));
            QCoreApplication::sendPostedEvents();
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(eventually([&] { return prompter.said().size() >= turnsSoFar; }))
            << kelvane::testkit::tailOf(profile / "server.log");
        ASSERT_TRUE(eventually([&] { return !prompter.answers().isEmpty(); }));
        lines->take();
        ASSERT_TRUE(end());
    };

    session(3);
    EXPECT_EQ(engine.take(), (Names{"resume a rehearsal", "pause a rehearsal", "stop listening realtime: (never opened)"}));
    auto transcripts = std::vector<kelvane::core::Transcript>{};
    ASSERT_EQ(host.transcripts()->transcripts(recordingId, transcripts), StoreStatus::ok);
    ASSERT_EQ(transcripts.size(), 1u);
    const std::string transcriptId = transcripts[0].id;
    ASSERT_EQ(host.transcripts()->transcript(transcriptId, transcripts[0]), StoreStatus::ok);
    EXPECT_EQ(transcripts[0].segments.size(), 3u);
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(model.shownCount(), 1);
    EXPECT_EQ(model.rowMap(0)["id"].toString().toStdString(), recordingId);

    const int reloadsBefore = reloads;
    session(5);
    const auto logged = lines->take();
    const std::size_t asked = chat.requests().size();
    // A question still on its way when the session ends is dropped with it: the answers filed are those that came
    // back, never more than were asked.
    const std::string filedHead = "info filed a live transcript of 5 replies and ";
    const std::string filedTail = " answers against " + recordingId;
    const auto filed = std::find_if(logged.begin(), logged.end(), [&](const std::string& line) {
        return line.starts_with(filedHead) && line.ends_with(filedTail);
    });
    ASSERT_NE(filed, logged.end()) << ::testing::PrintToString(logged);
    const std::size_t answered =
        std::stoul(filed->substr(filedHead.size(), filed->size() - filedHead.size() - filedTail.size()));
    EXPECT_GE(asked, 2u);
    EXPECT_GE(answered, 1u);
    EXPECT_LE(answered, asked);
    EXPECT_EQ(reloads, reloadsBefore + 1);

    transcripts.clear();
    ASSERT_EQ(host.transcripts()->transcripts(recordingId, transcripts), StoreStatus::ok);
    ASSERT_EQ(transcripts.size(), 1u);
    EXPECT_EQ(transcripts[0].id, transcriptId);
    ASSERT_EQ(host.transcripts()->transcript(transcriptId, transcripts[0]), StoreStatus::ok);
    EXPECT_EQ(transcripts[0].source, "realtime");
    ASSERT_EQ(transcripts[0].segments.size(), 5u);
    // Both rehearsals start at the recording's beginning, so their lines interleave by time.
    std::vector<std::string> texts;
    for (const auto& line : transcripts[0].segments) texts.push_back(line.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (Names{"what does it cost 0 0", "what does it cost 0 1", "what does it cost 0 2",
                            "what does it cost 1 0", "what does it cost 1 1"}));

    std::vector<kelvane::core::Artifact> suggestions;
    kelvane::core::ArtifactQuery query;
    query.recordingId = recordingId;
    ASSERT_EQ(host.artifacts()->artifacts(query, suggestions), StoreStatus::ok);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0].transcriptId, transcriptId);
    EXPECT_NE(suggestions[0].content.find("Say the price plainly."), std::string::npos);

    // The recogniser heard the rehearsal, not silence alone.
    EXPECT_GT(std::stoul(readText(profile / "audio-0.txt")), 32000u);
}

}  // namespace
}  // namespace prompter_test
