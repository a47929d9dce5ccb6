/*
 * Tests the Deepgram streaming adapter through the protocol interface. The checks cover address
 * building with its fixed and optional query parameters, the headers and closing messages, the
 * capabilities record, and how each Deepgram message is read into turns, partials, failures and
 * the finished flag. Results are shown as readLines text.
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

// Parameters that follow encoding and sample rate in every address, whatever the options are.
constexpr std::string_view kFixed =
    "&channels=1&interim_results=true&punctuate=true&smart_format=true&endpointing=300";

TEST(DeepgramStreaming, AddressesCarryTheQuery) {
    const auto adapter = makeDeepgramStreaming();
    // The query part for the default wire format, 16 kHz linear PCM.
    const std::string pcm = "?encoding=linear16&sample_rate=16000" + std::string(kFixed);
    // A trailing slash on the host counts the same as none, and both get /v1/listen. A given path
    // is kept as is, ws stays ws and https becomes wss, and an empty address uses the Deepgram
    // host. model, language and diarize=true follow the fixed part only when set, percent-encoded,
    // so CR, LF, colon and space cannot leak out.
    const struct Case {
        std::string address, model, language;
        core::AsrWireFormat wire;
        bool diarise;
        std::string expected;
    } cases[] = {
        {"https://dg.example", "", "", {}, false, "wss://dg.example/v1/listen" + pcm},
        {"https://dg.example/", "", "", {}, false, "wss://dg.example/v1/listen" + pcm},
        {"http://127.0.0.1:9/own/path", "", "", {}, false, "ws://127.0.0.1:9/own/path" + pcm},
        {"ws://dg.example", "", "", {core::AsrEncoding::mulaw, 8000, 1}, false,
         "ws://dg.example/v1/listen?encoding=mulaw&sample_rate=8000" + std::string(kFixed)},
        {"", "nova-3", "en-US", {}, true,
         "wss://api.deepgram.com/v1/listen" + pcm + "&model=nova-3&language=en-US&diarize=true"},
        // Configured text cannot add a parameter, end the request line or start a header.
        {"wss://dg.example", "a b&x=1", "en\r\nX: y", {}, false,
         "wss://dg.example/v1/listen" + pcm + "&model=a%20b%26x%3D1&language=en%0D%0AX%3A%20y"},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        endpoint.model = c.model;
        core::StreamingOptions options;
        options.language = c.language;
        options.wire = c.wire;
        options.diarise = c.diarise;
        EXPECT_EQ(adapter->address(endpoint, options), c.expected) << c.address;
    }
}

TEST(DeepgramStreaming, SlotsOfTheStream) {
    const auto adapter = makeDeepgramStreaming();
    core::AsrEndpoint endpoint;
    EXPECT_EQ(adapter->type(), "deepgram");
    EXPECT_THAT(adapter->headers(endpoint), IsEmpty());
    endpoint.secret = "dg-secret";
    // Here the secret gets a Token prefix, unlike the other adapters tested.
    EXPECT_EQ(adapter->headers(endpoint), (core::NamedValues{{"Authorization", "Token dg-secret"}}));
    EXPECT_THAT(adapter->opening(endpoint, {}), IsEmpty());
    // Closing sends Finalize and then CloseStream, and the next line shows the argument makes no
    // difference.
    EXPECT_THAT(adapter->closing(0), ElementsAre(R"({"type":"Finalize"})", R"({"type":"CloseStream"})"));
    EXPECT_EQ(adapter->closing(7), adapter->closing(0));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_THAT(adapter->endOfTurn(), IsEmpty());
    EXPECT_TRUE(adapter->audioIsBinary());
    EXPECT_FALSE(adapter->waitsToBeTold());

    // Each field is set explicitly. Unlike AssemblyAI, this adapter takes a language, diarises,
    // and sets shortestSend to 0.
    core::StreamingCapabilities expected;
    expected.marksTurns = true;
    expected.takesTurnEnds = false;
    expected.translates = false;
    expected.live = true;
    expected.takesLanguage = true;
    expected.tellsLanguage = true;
    expected.languages = {"en", "en-US", "en-GB", "en-AU", "en-IN", "en-NZ", "es", "es-419", "fr", "fr-CA",
                          "de", "de-CH", "it", "pt", "pt-BR", "nl", "hi", "ja", "ko", "zh", "zh-CN", "zh-TW",
                          "ru", "uk", "sv", "da", "no", "fi", "pl", "cs", "sk", "el", "tr", "id", "vi", "th",
                          "ms", "ta", "multi"};
    expected.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1},
                        {core::AsrEncoding::pcm16, 48000, 1}, {core::AsrEncoding::mulaw, 8000, 1}};
    expected.formatsFlag = false;
    expected.formatsCount = 10;
    expected.diarisation = true;
    expected.diarisationFlag = false;
    expected.shortestSend = std::chrono::milliseconds{0};
    EXPECT_EQ(adapter->capabilities(endpoint), expected);
    // Checks the list above itself: 39 entries.
    EXPECT_EQ(expected.languages.size(), 39u);
}

TEST(DeepgramStreaming, ReadsEveryShape) {
    // Seconds become milliseconds, so 1.25 gives 1250. is_final alone stays a partial, while
    // speech_final makes a turn with the alternative's confidence. punctuated_word wins over word,
    // and empty or non-object words are dropped. An empty transcript or no alternatives adds
    // nothing, and a message with no type is still read, with an empty shape.
    const struct Case {
        std::string_view message;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({"type":"Results","start":1.25,"duration":0.5,"speech_final":false,"is_final":true,"channel":{"alternatives":[{"transcript":"hello there","confidence":0.9,"words":[{"word":"hello","punctuated_word":"Hello","start":1.25,"end":1.5,"confidence":0.8},{"word":"there","start":1.5,"end":1.75},{"word":""},7]}]}})",
         {"understood Results", "partial hello there 1250-1750 [Hello@1250-1500/0.8 there@1500-1750/0]"}},
        {R"({"type":"Results","start":2,"duration":1,"speech_final":true,"channel":{"alternatives":[{"transcript":"done","confidence":0.75}]}})",
         {"understood Results", "turn done 2000-3000 c0.75"}},
        {R"({"type":"Results","speech_final":true,"channel":{"alternatives":[{"transcript":""}]}})",
         {"understood Results"}},
        {R"({"type":"Results","channel":{"alternatives":[]}})", {"understood Results"}},
        {R"({"channel":{"alternatives":[{"transcript":"no type"}]}})", {"understood ", "partial no type 0-0"}},
        // Numbers no time can hold give 0, never a cast out of range.
        {R"({"type":"Results","start":1e300,"duration":1e300,"channel":{"alternatives":[{"transcript":"far","words":[{"word":"w","start":-1e300,"end":1e300}]}]}})",
         {"understood Results", "partial far 0-0 [w@0-0/0]"}},
        {R"({"type":"Results","start":9e15,"duration":9e15,"channel":{"alternatives":[{"transcript":"sum"}]}})",
         {"understood Results", "partial sum 9000000000000000000-0"}},
        {R"({"type":"TurnInfo","event":"EndOfTurn","transcript":"a turn","audio_window_start":0.5,"audio_window_end":1.5,"end_of_turn_confidence":0.7})",
         {"understood TurnInfo", "turn a turn 500-1500 c0.7"}},
        {R"({"type":"TurnInfo","event":"Update","transcript":"growing","audio_window_end":1})",
         {"understood TurnInfo", "partial growing 0-1000"}},
        {R"({"type":"TurnInfo","event":"EndOfTurn","transcript":""})", {"understood TurnInfo"}},
        {R"({"type":"Error","description":"bad audio","message":"other"})", {"understood Error", "failed: bad audio"}},
        {R"({"type":"Error","message":"only this"})", {"understood Error", "failed: only this"}},
        {R"({"type":"Error"})", {"understood Error", "failed: refused"}},
        {R"({"type":"Metadata","request_id":"r"})", {"understood Metadata", "finished"}},
        {R"({"type":"SpeechStarted"})", {"understood SpeechStarted"}},
        {R"({"type":"UtteranceEnd"})", {"understood UtteranceEnd"}},
        {R"({"type":"Warning"})", {"understood Warning"}},
        {R"({"type":"KeepAlive"})", {"understood KeepAlive"}},
        {R"({"type":"Surprise"})", {"unknown Surprise"}},
        {"not json", {"unknown "}},
        {"[1,2]", {"unknown "}},
        {"{\"type\":\"Results\",\"x\":\"\xff\"}", {"unknown "}},
    };
    // 9e15 seconds is 9e18 ms and is kept as the start, but start plus duration is out of range,
    // so only the end is 0. Error text comes from description, then message, then the fixed word
    // refused, and Metadata finishes the stream. Text that is not JSON, a JSON array and invalid
    // UTF-8 all read as unknown with an empty shape.
    const auto adapter = makeDeepgramStreaming();
    for (const auto& c : cases) EXPECT_EQ(readLines(*adapter, c.message), c.expected) << c.message;
}

}  // namespace
}  // namespace kelvane::http
