/*
 * Tests the ElevenLabs streaming adapter through the protocol interface. The checks cover the
 * address with optional model and language and the audio format name, the key header, the commit
 * sent on closing, and audio wrapped as base64 in JSON text. They also cover the capabilities
 * record and reading each message kind, including one commit reported under two kinds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixed parameters that end every address, after the format and the optional language.
constexpr std::string_view kTail = "&include_timestamps=true&include_language_detection=true";

TEST(ElevenLabsStreaming, AddressesCarryTheQuery) {
    const auto adapter = makeElevenLabsStreaming();
    // model_id and language_code appear only when set, percent-encoded. audio_format joins
    // encoding and rate, so mulaw at 8000 gives ulaw_8000 and the unsupported opus at 48000 gives
    // pcm_48000. A given path such as /mine replaces the default one, and an empty address uses
    // the ElevenLabs host.
    const struct Case {
        std::string address, model, language;
        core::AsrWireFormat wire;
        std::string expected;
    } cases[] = {
        {"https://el.example", "m1", "de", {},
         "wss://el.example/v1/speech-to-text/realtime?model_id=m1&audio_format=pcm_16000&language_code=de" +
             std::string(kTail)},
        {"https://el.example", "", "", {},
         "wss://el.example/v1/speech-to-text/realtime?audio_format=pcm_16000" + std::string(kTail)},
        {"https://el.example", "", "", {core::AsrEncoding::mulaw, 8000, 1},
         "wss://el.example/v1/speech-to-text/realtime?audio_format=ulaw_8000" + std::string(kTail)},
        {"", "scribe_v2_realtime", "", {core::AsrEncoding::opus, 48000, 1},
         "wss://api.elevenlabs.io/v1/speech-to-text/realtime?model_id=scribe_v2_realtime&audio_format=pcm_48000" +
             std::string(kTail)},
        {"ws://127.0.0.1:9/mine", "a b&x=1", "x y", {},
         "ws://127.0.0.1:9/mine?model_id=a%20b%26x%3D1&audio_format=pcm_16000&language_code=x%20y" +
             std::string(kTail)},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        endpoint.model = c.model;
        core::StreamingOptions options;
        options.language = c.language;
        options.wire = c.wire;
        EXPECT_EQ(adapter->address(endpoint, options), c.expected) << c.address;
    }
}

TEST(ElevenLabsStreaming, SlotsOfTheStream) {
    const auto adapter = makeElevenLabsStreaming();
    core::AsrEndpoint endpoint;
    EXPECT_EQ(adapter->type(), "elevenlabs");
    EXPECT_THAT(adapter->headers(endpoint), IsEmpty());
    endpoint.secret = "el-secret";
    // The secret goes in an xi-api-key header, not Authorization.
    EXPECT_EQ(adapter->headers(endpoint), (core::NamedValues{{"xi-api-key", "el-secret"}}));
    EXPECT_THAT(adapter->opening(endpoint, {}), IsEmpty());
    // Closing is one text message, an empty audio chunk with commit set, whatever the argument.
    EXPECT_THAT(adapter->closing(3),
                ElementsAre(R"({"message_type":"input_audio_chunk","audio_base_64":"","commit":true})"));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_THAT(adapter->endOfTurn(), IsEmpty());
    // Audio goes out as text, so wrapAudio puts the samples base64-encoded into an
    // input_audio_chunk message, as the four bytes below show.
    EXPECT_FALSE(adapter->audioIsBinary());
    EXPECT_FALSE(adapter->waitsToBeTold());
    const std::uint8_t samples[] = {0x01, 0x02, 0xff, 0xfe};
    EXPECT_EQ(adapter->wrapAudio(samples), R"({"message_type":"input_audio_chunk","audio_base_64":"AQL//g=="})");

    // Each field is set explicitly. This list adds 24000 Hz PCM, and diarisation is off with no
    // flag.
    core::StreamingCapabilities expected;
    expected.marksTurns = true;
    expected.takesTurnEnds = false;
    expected.translates = false;
    expected.live = true;
    expected.takesLanguage = true;
    expected.tellsLanguage = true;
    expected.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                          "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                          "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms"};
    expected.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1},
                        {core::AsrEncoding::pcm16, 24000, 1}, {core::AsrEncoding::pcm16, 48000, 1},
                        {core::AsrEncoding::mulaw, 8000, 1}};
    expected.formatsFlag = false;
    expected.formatsCount = 20;
    expected.diarisation = false;
    expected.diarisationFlag = false;
    expected.shortestSend = std::chrono::milliseconds{0};
    EXPECT_EQ(adapter->capabilities(endpoint), expected);
    // Checks the list above itself: 38 entries.
    EXPECT_EQ(expected.languages.size(), 38u);
}

TEST(ElevenLabsStreaming, ReadsEveryKind) {
    // Seconds become milliseconds. Committed kinds are turns and partial_transcript is a partial.
    // A logprob becomes exp(logprob), so -0.2 gives 0.818731, 3 is held at 1 and -1000 prints 0. A
    // numeric confidence is used as it is, and the string "high" is ignored in favour of the
    // logprob.
    const struct Case {
        std::string_view message;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({"message_type":"partial_transcript","text":"hel","start":0.5,"end":0.75})",
         {"understood partial_transcript", "partial hel 500-750"}},
        {R"({"message_type":"partial_transcript","text":""})", {"understood partial_transcript"}},
        // Spacing and audio events are not words; a word without text goes; a log-probability becomes a
        // probability.
        {R"j({"message_type":"committed_transcript_with_timestamps","text":"hi there","confidence":0.9,"language_code":"en","words":[{"type":"word","text":"hi","start":0.1,"end":0.2,"logprob":-0.2},{"type":"spacing","text":" "},{"type":"word","word":"there","start":0.3,"end":0.4,"confidence":0.5},{"type":"audio_event","text":"(laughs)"},{"type":"word","text":""},"x"]})j",
         {"understood committed_transcript_with_timestamps",
          "turn hi there 0-0 c0.9 lang en [hi@100-200/0.818731 there@300-400/0.5]"}},
        {R"({"message_type":"committed_transcript","text":"x","words":[{"text":"big","logprob":3},{"text":"odd","confidence":"high","logprob":-1000}]})",
         {"understood committed_transcript", "turn x 0-0 c0 [big@0-0/1 odd@0-0/0]"}},
        {R"({"message_type":"error","detail":"d","error":"e"})", {"understood error", "failed: d"}},
        {R"({"type":"error","message":"m","detail":"d"})", {"understood error", "failed: m"}},
        {R"({"message_type":"error"})", {"understood error", "failed: the recogniser refused the session"}},
        {R"({"message_type":"session_started","session_id":"s"})", {"understood session_started"}},
        {R"({"message_type":"audio_received"})", {"understood audio_received"}},
        {R"({"message_type":"pong"})", {"understood pong"}},
        {R"({"message_type":"session_ended"})", {"understood session_ended", "finished"}},
        {R"({"type":"closed"})", {"understood closed", "finished"}},
        {R"({"message_type":"final_transcript","text":"final","is_final":false,"language":"fr"})",
         {"understood final_transcript", "turn final 0-0 c0 lang fr"}},
        {R"({"message_type":"transcript","transcript":"t","language_code":"de","language":"fr"})",
         {"understood transcript", "turn t 0-0 c0 lang de"}},
        {R"({"message_type":"other_kind","text":"maybe","is_final":false,"start":1})",
         {"understood other_kind", "partial maybe 1000-0"}},
        {R"({"message_type":"other_kind","text":"sure","is_final":true})", {"understood other_kind", "turn sure 0-0 c0"}},
        {R"({"message_type":"quota_exceeded"})", {"unknown quota_exceeded"}},
        {R"({"message_type":"committed_transcript","text":"late","start":1e300})",
         {"understood committed_transcript", "turn late 0-0 c0"}},
        {"hello", {"unknown (not json)"}},
        {"{\"message_type\":\"error\",\"message\":\"\xc3\x28\"}", {"unknown (not json)"}},
    };
    // A fresh adapter per case, because the adapter keeps state between messages (see the next
    // test). Error text takes message, then detail, then error. session_ended and closed finish
    // the stream, and language_code wins over language. For unnamed kinds is_final decides between
    // turn and partial, while the named final kinds are turns even with is_final false. A start of
    // 1e300 gives 0, and invalid UTF-8 reads as not JSON.
    for (const auto& c : cases) {
        const auto adapter = makeElevenLabsStreaming();
        EXPECT_EQ(readLines(*adapter, c.message), c.expected) << c.message;
    }
}

TEST(ElevenLabsStreaming, OneCommitReportedTwiceIsOneTurn) {
    const auto adapter = makeElevenLabsStreaming();
    // One commit can arrive as both committed_transcript and committed_transcript_with_timestamps
    // with the same text, and only the first of the pair makes a turn. The same kind twice counts
    // as two commits.
    const std::string plain = R"({"message_type":"committed_transcript","text":"same words"})";
    const std::string timed = R"({"message_type":"committed_transcript_with_timestamps","text":"same words"})";
    EXPECT_THAT(readLines(*adapter, plain), ElementsAre("understood committed_transcript", "turn same words 0-0 c0"));
    EXPECT_THAT(readLines(*adapter, timed), ElementsAre("understood committed_transcript_with_timestamps"));
    // The same words again under the same kind: a new commit.
    EXPECT_THAT(readLines(*adapter, timed),
                ElementsAre("understood committed_transcript_with_timestamps", "turn same words 0-0 c0"));
    // Either order.
    EXPECT_THAT(readLines(*adapter, R"({"message_type":"committed_transcript_with_timestamps","text":"next"})"),
                ElementsAre("understood committed_transcript_with_timestamps", "turn next 0-0 c0"));
    EXPECT_THAT(readLines(*adapter, R"({"message_type":"committed_transcript","text":"next"})"),
                ElementsAre("understood committed_transcript"));
}

}  // namespace
}  // namespace kelvane::http
