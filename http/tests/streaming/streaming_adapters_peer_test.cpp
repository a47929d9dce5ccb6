// Every adapter in a session over the real WebSocket client, against a scripted service on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_session.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "log_lines.h"
#include "streaming/session_fakes.h"
#include "websocket/websocket_peer.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using testing::LogLines;
using testing::RecordingAsrSink;
using testing::WebSocketPeer;
using ::testing::ElementsAre;
using Frame = WebSocketPeer::Frame;

// The endpoint carries this value, and the tests search headers, frames and log lines for it, so
// any place it shows up outside its one expected header is caught.
constexpr std::string_view kStreamingAdaptersSecret = "s3cr3t-0123456789";
// Every audio frame is built from this block, so the scripts and the checks recognise audio by
// exact byte equality; 320 samples make 640 bytes.
const std::vector<std::int16_t> kBlock(320, 0x0102);  // 20 ms at 16 kHz

// Reinterprets the samples as raw bytes in host byte order, with no conversion; 320 samples give
// 640 bytes. This is both the binary audio payload and what recorded frames are compared against.
std::string bytesOf(const std::vector<std::int16_t>& samples) {
    return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
}

// One service's conversation from opening to the end of the stream.
struct Flow {
    std::string name{};
    // Called more than once per flow (by audioFrame and by runFlow), each call giving a fresh
    // protocol object.
    std::unique_ptr<IStreamingProtocol> (*make)() = nullptr;
    // Sent as the endpoint's model and expected back in the result. The first flow's model holds a
    // space, '&' and '=' so its target proves escaping: "a b&x=1" becomes "a%20b%26x%3D1".
    std::string model{};
    std::string target{};                       // the upgrade's target, query included
    std::pair<std::string, std::string> key{};  // the one header that carries the secret; none when empty
    bool textAudio = false;                   // audio as JSON text with base64
    std::string translateTo{};                  // the options' translation target
    std::vector<std::string> opening{};         // what the client must send before its audio
    std::vector<std::string> greeting{};        // what the service says when the connection opens
    std::vector<std::string> onAudio{};         // what it answers to the first audio frame
    std::vector<std::string> closing{};         // what drain must send, in order; "{count}": audio messages sent
    // When set, the closing messages go as binary frames instead of text; both scriptOf and
    // runFlow check the frame kind against it.
    bool binaryClosing = false;
    std::string end{};                          // what it answers to the last closing message
    // Each line is kind, text and a start-end span in milliseconds; for example start 0.1 s and
    // end 0.3 s appear as 100-300.
    std::vector<std::string> heard{};           // the sink's partials and turns
    std::vector<std::string> segments{};        // the result's texts
};

// Builds one flow per adapter (nine in all) and returns a fresh vector on each call. scriptOf
// keeps a pointer into it, so the vector must outlive every peer built from its flows.
std::vector<Flow> flows() {
    std::vector<Flow> all;
    all.push_back({
        .name = "deepgram",
        .make = makeDeepgramStreaming,
        .model = "a b&x=1",
        .target = "/v1/listen?encoding=linear16&sample_rate=16000&channels=1&interim_results=true&punctuate=true&"
                  "smart_format=true&endpointing=300&model=a%20b%26x%3D1&language=en-US",
        .key = {"Authorization", "Token " + std::string(kStreamingAdaptersSecret)},
        .onAudio = {R"({"type":"Results","start":0.1,"duration":0.2,"speech_final":false,"channel":{"alternatives":[{"transcript":"hel"}]}})",
                    R"({"type":"Results","start":0.1,"duration":0.4,"speech_final":true,"channel":{"alternatives":[{"transcript":"hello","confidence":0.9}]}})"},
        .closing = {R"({"type":"Finalize"})", R"({"type":"CloseStream"})"},
        .end = R"({"type":"Metadata","request_id":"r1"})",
        .heard = {"partial hel 100-300 far", "turn hello 100-500 far"},
        .segments = {"hello"},
    });
    // Audio here travels as JSON text, so audioFrame asks the adapter to wrap it. The closing
    // message is an empty audio chunk with commit set.
    all.push_back({
        .name = "elevenlabs",
        .make = makeElevenLabsStreaming,
        .model = "scribe_v2_realtime",
        .target = "/v1/speech-to-text/realtime?model_id=scribe_v2_realtime&audio_format=pcm_16000&language_code=en-US&"
                  "include_timestamps=true&include_language_detection=true",
        .key = {"xi-api-key", std::string(kStreamingAdaptersSecret)},
        .textAudio = true,
        .greeting = {R"({"message_type":"session_started","session_id":"s1"})"},
        // One commit reported twice, plainly and with timestamps: one turn.
        .onAudio = {R"({"message_type":"partial_transcript","text":"hel","start":0.1,"end":0.3})",
                    R"({"message_type":"committed_transcript","text":"hello","start":0.1,"end":0.5})",
                    R"({"message_type":"committed_transcript_with_timestamps","text":"hello","start":0.1,"end":0.5,"words":[{"text":"hello","start":0.1,"end":0.5}]})"},
        .closing = {R"({"message_type":"input_audio_chunk","audio_base_64":"","commit":true})"},
        .end = R"({"message_type":"session_ended"})",
        .heard = {"partial hel 100-300 far", "turn hello 100-500 far"},
        .segments = {"hello"},
    });
    // The first partial's span comes from start plus duration (0.1 + 0.2 gives 100-300). The
    // second comes from start_ms and end_ms and becomes a turn through speech_final.
    all.push_back({
        .name = "xai",
        .make = makeXaiStreaming,
        .model = "grok-stt",
        .target = "/v1/stt?model=grok-stt&encoding=pcm&sample_rate=16000&language=en-US&interim_results=true",
        .key = {"Authorization", "Bearer " + std::string(kStreamingAdaptersSecret)},
        .greeting = {R"({"type":"transcript.created"})"},
        .onAudio = {R"({"type":"transcript.partial","text":"hel","start":0.1,"duration":0.2})",
                    R"({"type":"transcript.partial","text":"hello","start_ms":100,"end_ms":500,"speech_final":true})"},
        .closing = {R"({"type":"finalize"})", R"({"type":"audio.done"})"},
        .end = R"({"type":"transcript.done"})",
        .heard = {"partial hel 100-300 far", "turn hello 100-500 far"},
        .segments = {"hello"},
    });
    // Both end_of_turn messages reach the sink as turns, but the result keeps only the last text,
    // "Hello!".
    all.push_back({
        .name = "assemblyai",
        .make = makeAssemblyAiStreaming,
        .model = "universal-streaming",
        .target = "/v3/ws?sample_rate=16000&encoding=pcm_s16le&format_turns=true&speech_model=universal-streaming",
        .key = {"Authorization", std::string(kStreamingAdaptersSecret)},
        .greeting = {R"({"type":"Begin","id":"b1"})"},
        // The formatted turn, then the service's revision of it under the same order number.
        .onAudio = {R"({"type":"Turn","turn_order":0,"end_of_turn":false,"transcript":"hel","words":[{"text":"hel","start":100,"end":300}]})",
                    R"({"type":"Turn","turn_order":0,"end_of_turn":true,"turn_is_formatted":true,"transcript":"Hello.","words":[{"text":"Hello.","start":100,"end":500}]})",
                    R"({"type":"Turn","turn_order":0,"end_of_turn":true,"turn_is_formatted":true,"transcript":"Hello!","words":[{"text":"Hello!","start":100,"end":500}]})"},
        .closing = {R"({"type":"Terminate"})"},
        .end = R"({"type":"Termination"})",
        .heard = {"partial hel 100-300 far", "turn Hello. 100-500 far", "turn Hello! 100-500 far"},
        .segments = {"Hello!"},
    });
    // The closing message holds "{count}", which is replaced by the number of audio frames sent.
    // The partial joins the settled "Hello " with the pending "wor" and spans 100-400.
    all.push_back({
        .name = "speechmatics",
        .make = makeSpeechmaticsStreaming,
        .model = "enhanced",
        .target = "/v2",
        .key = {"Authorization", "Bearer " + std::string(kStreamingAdaptersSecret)},
        .opening = {R"({"audio_format":{"encoding":"pcm_s16le","sample_rate":16000,"type":"raw"},)"
                    R"("message":"StartRecognition","transcription_config":{"enable_partials":true,)"
                    R"("language":"en-US","max_delay":1.0,"model":"enhanced"}})"},
        .greeting = {R"({"message":"RecognitionStarted","id":"r1"})"},
        .onAudio = {R"({"message":"AudioAdded","seq_no":1})",
                    R"({"message":"AddTranscript","metadata":{"transcript":"Hello ","start_time":0.1,"end_time":0.3}})",
                    R"({"message":"AddPartialTranscript","metadata":{"transcript":"wor","start_time":0.3,"end_time":0.4}})",
                    R"({"message":"AddTranscript","metadata":{"transcript":"world.","start_time":0.3,"end_time":0.5}})",
                    R"({"message":"EndOfUtterance"})"},
        .closing = {R"({"last_seq_no":{count},"message":"EndOfStream"})"},
        .end = R"({"message":"EndOfTranscript"})",
        .heard = {"partial Hello wor 100-400 far", "turn Hello world. 100-500 far"},
        .segments = {"Hello world."},
    });
    // The closing is one empty text frame. The finished token carries a translation, which is
    // reported on the turn.
    all.push_back({
        .name = "soniox",
        .make = makeSonioxStreaming,
        .model = "stt-rt-preview",
        .target = "/transcribe-websocket",
        .key = {"Authorization", "Bearer " + std::string(kStreamingAdaptersSecret)},
        .translateTo = "de",
        .opening = {R"({"audio_format":"pcm_s16le","enable_endpoint_detection":true,"language_hints":["en-US"],)"
                    R"("model":"stt-rt-preview","num_channels":1,"sample_rate":16000,)"
                    R"("translation":{"target_language":"de","type":"one_way"}})"},
        .onAudio = {R"({"tokens":[{"text":"hel","start_ms":100,"end_ms":300,"is_final":false}]})",
                    R"({"tokens":[{"text":"hello","start_ms":100,"end_ms":500,"is_final":true},)"
                    R"({"text":"hallo","translation_status":"translation","is_final":true},{"text":"<end>"}]})"},
        .closing = {""},
        .end = R"({"tokens":[],"finished":true})",
        .heard = {"partial hel 0-300 far", "turn hello 100-500 far translated hallo"},  // nothing settled yet: no start
        .segments = {"hello"},
    });
    // The partial carries no times, so the sink shows 0-20, the span of the single 20 ms block
    // sent. The final result's word times give 100-500.
    all.push_back({
        .name = "vosk",
        .make = makeVoskStreaming,
        .model = "small",
        .target = "/",
        .opening = {R"({"config":{"model":"small","sample_rate":16000,"words":true}})"},
        .onAudio = {R"({"partial":"hel"})",
                    R"({"text":"hello","result":[{"word":"hello","start":0.1,"end":0.5,"conf":1.0}]})"},
        .closing = {R"({"eof":1})"},
        .end = R"({"text":""})",
        .heard = {"partial hel 0-20 far", "turn hello 100-500 far"},
        .segments = {"hello"},
    });
    // Segment times arrive as strings. The closing marker goes as a binary frame, which
    // binaryClosing records.
    all.push_back({
        .name = "whisper-live",
        .make = makeWhisperStreaming,
        .model = "small",
        .target = "/",
        .opening = {R"({"audio_format":"int16","language":"en-US","model":"small","send_last_n_segments":1,)"
                    R"("task":"transcribe","uid":"kelvane","use_vad":true})"},
        .greeting = {R"({"message":"SERVER_READY","uid":"kelvane"})"},
        // The server repeats its last completed segment: one turn.
        .onAudio = {R"({"segments":[{"start":"0.100","end":"0.300","text":"hel"}]})",
                    R"({"segments":[{"start":"0.100","end":"0.500","text":"hello","completed":true}]})",
                    R"({"segments":[{"start":"0.100","end":"0.500","text":"hello","completed":true}]})"},
        .closing = {"END_OF_AUDIO"},
        .binaryClosing = true,
        .end = R"({"message":"DISCONNECT"})",
        .heard = {"partial hel 100-300 far", "turn hello 100-500 far"},
        .segments = {"hello"},
    });
    // No key header is set here, so even though the endpoint has a secret, runFlow expects no
    // header to carry it.
    all.push_back({
        .name = "riva",
        .make = makeRivaStreaming,
        .model = "parakeet",
        .target = "/v1/realtime?intent=transcription",
        .textAudio = true,
        .opening = {R"({"event_id":"kelvane-configure-riva","session":{"input_audio_format":"pcm16",)"
                    R"("input_audio_params":{"num_channels":1,"sample_rate_hz":16000},)"
                    R"("input_audio_transcription":{"language":"en-US","model":"parakeet"},"modalities":["text"],)"
                    R"("recognition_config":{"enable_automatic_punctuation":true,"enable_word_time_offsets":true}},)"
                    R"("type":"transcription_session.update"})"},
        .greeting = {R"({"type":"transcription_session.updated"})"},
        .onAudio = {R"({"type":"conversation.item.input_audio_transcription.delta","delta":"hel"})",
                    R"({"type":"conversation.item.input_audio_transcription.completed","transcript":"hello"})"},
        .closing = {R"({"type":"input_audio_buffer.done"})"},
        .end = R"({"type":"input_audio_buffer.committed"})",
        .heard = {"partial hel 0-20 far", "turn hello 0-20 far"},  // no times from the service: the session stamps them
        .segments = {"hello"},
    });
    return all;
}

// Binary flows send the raw block. Text flows use the adapter's own wrapAudio on a fresh instance,
// so the expected frame matches what the session sends byte for byte.
std::string audioFrame(const Flow& flow) {
    if (!flow.textAudio) return bytesOf(kBlock);
    return flow.make()->wrapAudio(
        {reinterpret_cast<const std::uint8_t*>(kBlock.data()), kBlock.size() * sizeof(std::int16_t)});
}

// Replaces only the first "{count}"; 7 is that placeholder's length. For example
// "{\"last_seq_no\":{count},...}" with 3 gives "{\"last_seq_no\":3,...}". Text without the
// placeholder comes back unchanged.
std::string withCount(std::string text, std::size_t count) {
    if (const auto at = text.find("{count}"); at != std::string::npos) text.replace(at, 7, std::to_string(count));
    return text;
}

// Plays the flow's service: the greeting, the answer to the first audio frame, the end after the closing.
WebSocketPeer::Script scriptOf(const Flow& flow) {
    // A null frame means the connection has just opened, so the greeting is returned. The lambda
    // is mutable so audioSeen can count audio frames across calls; it holds a pointer to the flow,
    // not a copy.
    return [flow = &flow, audio = audioFrame(flow), audioSeen = std::size_t{0}](const Frame* received) mutable {
        if (received == nullptr) return flow->greeting;
        // Only the first audio frame draws onAudio; later ones are counted but get no answer, so
        // each answer reaches the sink once.
        if (received->text == flow->textAudio && received->bytes == audio) {
            return ++audioSeen == 1 ? flow->onAudio : std::vector<std::string>{};
        }
        // The end is sent only after the last closing message, with the count of audio frames seen
        // filled in, and only if the frame kind matches binaryClosing.
        if (received->text != flow->binaryClosing && received->bytes == withCount(flow->closing.back(), audioSeen))
            return std::vector<std::string>{flow->end};
        return std::vector<std::string>{};
    };
}

// Only client frames count (fromPeer false), and both the kind and the exact bytes must match.
bool hasClientFrame(const std::vector<Frame>& frames, bool text, const std::string& bytes) {
    return std::any_of(frames.begin(), frames.end(),
                       [&](const Frame& f) { return !f.fromPeer && f.text == text && f.bytes == bytes; });
}

// First requires at least one trace line containing the arrow, so an empty log cannot pass
// trivially. Then it checks every message and every attribute value.
void noSecretIn(const LogLines& logs) {
    ASSERT_FALSE(logs.containing(" → ").empty()) << "trace lines were written";
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.message.find(kStreamingAdaptersSecret), std::string::npos) << line.message;
        for (const auto& [name, value] : line.attributes) EXPECT_EQ(value.find(kStreamingAdaptersSecret), std::string::npos) << value;
    }
}

void runFlow(const Flow& flow, const testing::KeyPair* tls) {
    SCOPED_TRACE(flow.name);
    LogLines logs;
    WebSocketPeer peer({.tls = tls, .script = scriptOf(flow)});
    BeastWebSocketFactory factory;
    RecordingAsrSink sink;
    core::AsrEndpoint endpoint;
    endpoint.address = (tls != nullptr ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(peer.port());
    endpoint.secret = std::string(kStreamingAdaptersSecret);
    endpoint.model = flow.model;
    core::StreamingOptions options;
    options.language = "en-US";
    options.translateTo = flow.translateTo;
    // The session opens on construction; its first sink line must be "listening" before any audio
    // is sent.
    auto session = std::make_unique<StreamingSession>(factory, flow.make(), endpoint, options, sink, nullptr);
    ASSERT_TRUE(sink.waitForLines(1)) << "the session never opened";
    ASSERT_EQ(sink.lines()[0], "listening");

    // A service that waits to be ready drops what comes first, so audio goes until one block arrives.
    const std::string audio = audioFrame(flow);
    bool arrived = false;
    // At most 50 sends, each followed by a 200 ms wait, so about ten seconds in all before the
    // assertion fails.
    for (int attempt = 0; attempt < 50 && !arrived; ++attempt) {
        EXPECT_TRUE(session->send(20ms, kBlock));
        arrived = peer.waitForFrames([&](const auto& frames) { return hasClientFrame(frames, flow.textAudio, audio); },
                                     200ms);
    }
    ASSERT_TRUE(arrived);
    // Waits for every expected heard line before draining, so the closing messages cannot overtake
    // the service's answers.
    ASSERT_TRUE(sink.waitForLines(1 + flow.heard.size()));
    session->drain();
    ASSERT_TRUE(sink.waitForLines(2 + flow.heard.size()));

    std::vector<std::string> expected{"listening"};
    expected.insert(expected.end(), flow.heard.begin(), flow.heard.end());
    // The finish line is the status followed by the message; "ok" has an empty message, which
    // leaves the trailing space.
    expected.push_back("finished ok ");
    EXPECT_EQ(sink.lines(), expected);
    const auto results = sink.finishes();
    ASSERT_EQ(results.size(), 1u);
    std::vector<std::string> segments;
    for (const auto& segment : results[0].segments) segments.push_back(segment.text);
    EXPECT_EQ(segments, flow.segments);
    EXPECT_EQ(results[0].model, flow.model);

    // The address, and the secret in its one header only.
    EXPECT_EQ(peer.lastTarget(), flow.target);
    // Collects every request header whose value contains the secret. It must be exactly the flow's
    // key header, or none when the flow has no key.
    std::vector<std::pair<std::string, std::string>> carrying;
    for (const auto& header : peer.lastHeaders())
        if (header.second.find(kStreamingAdaptersSecret) != std::string::npos) carrying.push_back(header);
    if (flow.key.first.empty())
        EXPECT_THAT(carrying, ::testing::IsEmpty());
    else
        EXPECT_THAT(carrying, ElementsAre(flow.key));

    // The opening messages, audio frames of the right kind, then the closing messages in order.
    std::vector<std::string> beforeAudio;
    std::vector<std::string> afterAudio;
    std::size_t audioCount = 0;
    bool closingBegun = false;
    // Sorts the client frames. Audio frames are counted. Up to opening.size() non-audio frames
    // before any audio are the opening. Everything else belongs to the closing and must have the
    // closing's frame kind.
    for (const auto& frame : peer.frames()) {
        if (frame.fromPeer) continue;
        if (frame.text == flow.textAudio && frame.bytes == audio) {
            EXPECT_FALSE(closingBegun) << "audio after the closing messages";
            ++audioCount;
            continue;
        }
        if (audioCount == 0 && beforeAudio.size() < flow.opening.size()) {
            EXPECT_TRUE(frame.text);
            beforeAudio.push_back(frame.bytes);
            continue;
        }
        EXPECT_EQ(frame.text, !flow.binaryClosing);
        closingBegun = true;
        afterAudio.push_back(frame.bytes);
    }
    EXPECT_EQ(beforeAudio, flow.opening);
    std::vector<std::string> closing;
    // The expected closing uses the count of audio frames actually recorded, matching what the
    // script answered to.
    for (const auto& text : flow.closing) closing.push_back(withCount(text, audioCount));
    EXPECT_EQ(afterAudio, closing);
    // The session is destroyed before the log check so nothing it writes while closing escapes the
    // check.
    session.reset();
    noSecretIn(logs);
}

TEST(StreamingAdaptersPeer, EveryAdapterFromOpeningToTheEndOfTheStream) {
    // Every flow runs in one test; SCOPED_TRACE in runFlow names the flow in any failure.
    for (const auto& flow : flows()) runFlow(flow, nullptr);
}

TEST(StreamingAdaptersPeer, OverTlsFromAnHttpsAddress) {
    const auto& certificates = testing::testCertificates();
    const auto all = flows();
    // Only the first flow goes over TLS. `all` keeps that flow alive for the pointer held by
    // scriptOf.
    runFlow(all.front(), &certificates.localhost);
}

// Each peer sends its error as the greeting, before any audio. The session must finish at once
// with the status and the service's words, stop listening and refuse further audio.
TEST(StreamingAdaptersPeer, AServiceErrorFinishesFailedWithItsWords) {
    const struct Case {
        std::unique_ptr<IStreamingProtocol> (*make)();
        std::string error;
        std::string expected;  // the status and the service's words
    } cases[] = {
        {makeDeepgramStreaming, R"({"type":"Error","description":"bad sample rate"})", "failed bad sample rate"},
        {makeElevenLabsStreaming, R"({"message_type":"error","message":"quota exhausted"})", "failed quota exhausted"},
        {makeXaiStreaming, R"({"type":"error","message":"invalid model"})", "failed invalid model"},
        {makeAssemblyAiStreaming, R"({"type":"Error","error":"Invalid API key"})", "failed Invalid API key"},
        {makeSpeechmaticsStreaming, R"({"message":"Error","type":"not_authorised"})", "unauthorised not_authorised"},
        {makeSonioxStreaming, R"({"error_code":401,"error_message":"Invalid API key."})", "unauthorised Invalid API key."},
        {makeWhisperStreaming, R"({"uid":"kelvane","status":"WAIT","message":3.5})",
         "unavailable the recogniser is busy with another client"},
    };
    for (const auto& c : cases) {
        // The script captures the case by reference; each case gets a fresh peer, session and
        // sink.
        WebSocketPeer peer({.script = [&](const Frame* received) {
            return received == nullptr ? std::vector<std::string>{c.error} : std::vector<std::string>{};
        }});
        BeastWebSocketFactory factory;
        RecordingAsrSink sink;
        core::AsrEndpoint endpoint;
        endpoint.address = peer.url("127.0.0.1", "");
        endpoint.secret = std::string(kStreamingAdaptersSecret);
        // Default options and no model: the error path needs neither.
        StreamingSession session(factory, c.make(), endpoint, {}, sink, nullptr);
        ASSERT_TRUE(sink.waitForLines(2));
        EXPECT_THAT(sink.lines(), ElementsAre("listening", "finished " + c.expected));
        EXPECT_FALSE(session.listening());
        EXPECT_FALSE(session.send(20ms, kBlock));
    }
}

// Holds the service's readiness until the test lets it go.
class Gate {
public:
    // Sets the flag under the lock and wakes every waiter, so a wait that starts later still sees
    // it through the predicate.
    void open() {
        std::lock_guard hold(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Blocks for at most ten seconds and then returns either way, so a gate that is never opened
    // delays the peer instead of hanging it.
    void wait() {
        std::unique_lock hold(mutex_);
        changed_.wait_for(hold, 10s, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// The peer holds back its readiness message until the gate opens. Audio sent before then must be
// accepted by send yet never reach the peer, and the hold must be logged once.
TEST(StreamingAdaptersPeer, XaiAudioWaitsForTheTranscriptToBeCreated) {
    LogLines logs;
    Gate gate;
    WebSocketPeer peer({.script = [&](const Frame* received) {
        if (received != nullptr) return std::vector<std::string>{};
        gate.wait();
        return std::vector<std::string>{R"({"type":"transcript.created"})"};
    }});
    BeastWebSocketFactory factory;
    RecordingAsrSink sink;
    core::AsrEndpoint endpoint;
    endpoint.address = peer.url("127.0.0.1", "");
    auto session = std::make_unique<StreamingSession>(factory, makeXaiStreaming(), endpoint,
                                                      core::StreamingOptions{}, sink, nullptr);
    ASSERT_TRUE(sink.waitForLines(1));
    // The early and later blocks use different sample values so their frames can be told apart in
    // the recording.
    const std::vector<std::int16_t> early(320, 0x1111);
    EXPECT_TRUE(session->send(20ms, early));  // taken, and dropped
    EXPECT_TRUE(session->send(40ms, early));
    gate.open();
    const std::vector<std::int16_t> later(320, 0x2222);
    bool arrived = false;
    for (int attempt = 0; attempt < 50 && !arrived; ++attempt) {
        EXPECT_TRUE(session->send(60ms, later));
        arrived = peer.waitForFrames([&](const auto& frames) { return hasClientFrame(frames, false, bytesOf(later)); },
                                     200ms);
    }
    ASSERT_TRUE(arrived);
    session->drain();
    session.reset();

    const auto frames = peer.frames();
    // The first peer frame is the readiness message; no binary frame, meaning no audio, may come
    // before it.
    const auto created = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.fromPeer; });
    ASSERT_NE(created, frames.end());
    EXPECT_TRUE(std::none_of(frames.begin(), created, [](const Frame& f) { return !f.text; }));
    EXPECT_FALSE(hasClientFrame(frames, false, bytesOf(early)));
    // Two early sends produce a single log line, not one per held block.
    EXPECT_EQ(logs.containing("xai: holding audio back until the recogniser says it is ready").size(), 1u);
}

// The client's text frames but the audio, in order.
std::vector<std::string> clientTexts(const std::vector<Frame>& frames, const std::string& audio) {
    std::vector<std::string> texts;
    for (const auto& frame : frames)
        if (!frame.fromPeer && frame.text && frame.bytes != audio) texts.push_back(frame.bytes);
    return texts;
}

// Sends one block until the peer has it, as a service that is not ready yet may drop the first ones.
bool sendUntilArrived(StreamingSession& session, WebSocketPeer& peer, bool text, const std::string& audio) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        EXPECT_TRUE(session.send(20ms, kBlock));
        if (peer.waitForFrames([&](const auto& frames) { return hasClientFrame(frames, text, audio); }, 200ms))
            return true;
    }
    return false;
}

// The script answers the first audio frame with two deltas and the first commit with committed
// plus the completed transcript. Every later commit gets a commit_empty error, which the session
// must treat as a remark and still finish "ok".
TEST(StreamingAdaptersPeer, OpenAiConfiguresCommitsTurnsAndTakesAnEmptyCommitAsARemark) {
    LogLines logs;
    // A separate adapter instance frames the block, so the script can recognise the session's
    // audio by its exact text.
    const std::string audio = makeOpenAiStreaming()->wrapAudio(
        {reinterpret_cast<const std::uint8_t*>(kBlock.data()), kBlock.size() * sizeof(std::int16_t)});
    const std::string kind = "conversation.item.input_audio_transcription.";
    int commits = 0;
    bool answered = false;
    WebSocketPeer peer({.script = [&](const Frame* received) {
        std::vector<std::string> out;
        if (received == nullptr) return out;
        if (received->text && received->bytes == audio && !answered) {
            answered = true;
            out = {R"({"type":")" + kind + R"(delta","delta":"hel"})", R"({"type":")" + kind + R"(delta","delta":"lo"})"};
        } else if (received->bytes == R"({"type":"input_audio_buffer.commit"})") {
            if (++commits == 1)
                out = {R"({"type":"input_audio_buffer.committed"})",
                       R"({"type":")" + kind + R"(completed","transcript":"Hello."})"};
            else
                out = {R"({"type":"error","error":{"code":"input_audio_buffer_commit_empty","message":"buffer too small"}})"};
        }
        return out;
    }});
    BeastWebSocketFactory factory;
    RecordingAsrSink sink;
    core::AsrEndpoint endpoint;
    endpoint.address = "http://127.0.0.1:" + std::to_string(peer.port());
    endpoint.secret = std::string(kStreamingAdaptersSecret);
    endpoint.model = "gpt-4o-transcribe";
    core::StreamingOptions options;
    options.language = "en";
    // The wire rate is raised to 24000 for this service.
    options.wire.sampleRate = 24000;
    auto session = std::make_unique<StreamingSession>(factory, makeOpenAiStreaming(), endpoint, options, sink, nullptr);
    ASSERT_TRUE(sink.waitForLines(1));
    ASSERT_TRUE(sendUntilArrived(*session, peer, true, audio));
    // "listening" and the two partials must arrive before the turn is ended.
    ASSERT_TRUE(sink.waitForLines(3));
    // Ending the turn sends the first commit, which draws the completed transcript and the fourth
    // sink line.
    session->turnEnded();
    ASSERT_TRUE(sink.waitForLines(4));
    // Drain sends the second commit, which the script answers with the empty-buffer error; the
    // fifth line must still be "finished ok ".
    session->drain();
    ASSERT_TRUE(sink.waitForLines(5));
    session.reset();

    // The service gives no times: the session stamps them from the audio it sent.
    EXPECT_THAT(sink.lines(), ElementsAre("listening", "partial hel 0-20 far", "partial hello 0-20 far",
                                          "turn Hello. 20-20 far", "finished ok "));
    EXPECT_EQ(peer.lastTarget(), "/v1/realtime?intent=transcription");
    const auto frames = peer.frames();
    const auto texts = clientTexts(frames, audio);
    // Two configuration messages, one from turnEnded's commit and one from drain's, with no other
    // text frames.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_THAT(texts[0], ::testing::StartsWith(R"({"event_id":"kelvane-configure-ga",)"));
    EXPECT_THAT(texts[1], ::testing::StartsWith(R"({"event_id":"kelvane-configure-preview",)"));
    EXPECT_EQ(texts[2], R"({"type":"input_audio_buffer.commit"})");
    EXPECT_EQ(texts[3], R"({"type":"input_audio_buffer.commit"})");
    // No binary frame at all: the audio goes as text too.
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const Frame& f) { return !f.text; }));
    // The configuration text must not carry the secret.
    EXPECT_EQ(texts[0].find(kStreamingAdaptersSecret), std::string::npos);
    noSecretIn(logs);
}

}  // namespace
}  // namespace kelvane::http
