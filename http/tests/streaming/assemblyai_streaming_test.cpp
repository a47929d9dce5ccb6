/*
 * Tests the AssemblyAI streaming adapter through the protocol interface. The checks cover the
 * connection address built from endpoint and options, the fixed headers, closing messages and
 * capabilities, and how each incoming message is read. Results are compared as the text lines from
 * readLines.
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

TEST(AssemblyAiStreaming, AddressesCarryTheQuery) {
    const auto adapter = makeAssemblyAiStreaming();
    // An empty address uses the default service host, https and http become wss and ws, and an
    // existing query is kept with the parameters appended after &. When no path is given, /v3/ws
    // is added.
    const struct Case {
        std::string address, model;
        core::AsrWireFormat wire;
        std::string expected;
    } cases[] = {
        {"", "", {}, "wss://streaming.assemblyai.com/v3/ws?sample_rate=16000&encoding=pcm_s16le&format_turns=true"},
        {"https://aai.example/v3/ws?region=eu", "", {},
         "wss://aai.example/v3/ws?region=eu&sample_rate=16000&encoding=pcm_s16le&format_turns=true"},
        {"http://127.0.0.1:9", "", {core::AsrEncoding::mulaw, 8000, 1},
         "ws://127.0.0.1:9/v3/ws?sample_rate=8000&encoding=pcm_mulaw&format_turns=true"},
        {"wss://aai.example", "universal-streaming", {core::AsrEncoding::opus, 48000, 1},
         "wss://aai.example/v3/ws?sample_rate=48000&encoding=pcm_s16le&format_turns=true&speech_model=universal-streaming"},
        {"wss://aai.example", "a b&x=1", {},
         "wss://aai.example/v3/ws?sample_rate=16000&encoding=pcm_s16le&format_turns=true&speech_model=a%20b%26x%3D1"},
    };
    // The opus case is sent as pcm_s16le but keeps its 48000 rate, and mulaw becomes pcm_mulaw.
    // The model is percent-encoded, so "a b&x=1" cannot add a parameter of its own.
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        endpoint.model = c.model;
        core::StreamingOptions options;
        options.language = "de";  // never sent: the service finds the language
        options.wire = c.wire;
        EXPECT_EQ(adapter->address(endpoint, options), c.expected) << c.address;
    }
}

TEST(AssemblyAiStreaming, SlotsOfTheStream) {
    const auto adapter = makeAssemblyAiStreaming();
    core::AsrEndpoint endpoint;
    EXPECT_EQ(adapter->type(), "assemblyai");
    EXPECT_THAT(adapter->headers(endpoint), IsEmpty());
    endpoint.secret = "aai-secret";
    // The secret goes into Authorization unchanged, with no scheme prefix.
    EXPECT_EQ(adapter->headers(endpoint), (core::NamedValues{{"Authorization", "aai-secret"}}));
    EXPECT_THAT(adapter->opening(endpoint, {}), IsEmpty());
    // The argument to closing does not change the one Terminate text message, and the size check
    // pins its exact 20 bytes.
    EXPECT_THAT(adapter->closing(9), ElementsAre(R"({"type":"Terminate"})"));
    EXPECT_EQ(adapter->closing(9)[0].size(), 20u);
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_THAT(adapter->endOfTurn(), IsEmpty());
    EXPECT_TRUE(adapter->audioIsBinary());
    EXPECT_FALSE(adapter->waitsToBeTold());

    // Each field is set explicitly, so a changed default in StreamingCapabilities cannot make this
    // pass by accident.
    core::StreamingCapabilities expected;
    expected.marksTurns = true;
    expected.takesTurnEnds = false;
    expected.translates = false;
    expected.live = true;
    expected.takesLanguage = false;
    expected.tellsLanguage = true;
    expected.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk",
                          "tr", "fi", "ja", "ko", "zh", "hi", "vi", "id", "multi"};
    expected.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1},
                        {core::AsrEncoding::mulaw, 8000, 1}};
    expected.formatsFlag = false;
    expected.formatsCount = 0;
    expected.diarisation = false;
    expected.diarisationFlag = true;
    expected.shortestSend = std::chrono::milliseconds{50};
    EXPECT_EQ(adapter->capabilities(endpoint), expected);
    // Checks the list above itself: 19 entries.
    EXPECT_EQ(expected.languages.size(), 19u);
}

TEST(AssemblyAiStreaming, ReadsEveryType) {
    constexpr std::string_view kFormatted = R"("end_of_turn":true,"turn_is_formatted":true)";
    // Builds a Turn message that is both an end of turn and formatted, which reads as a finished
    // turn. The rest argument supplies the remaining fields.
    const auto turn = [&](std::string_view rest) { return "{\"type\":\"Turn\"," + std::string(kFormatted) + "," + std::string(rest) + "}"; };
    // Times are milliseconds as sent, with fractions cut, so 500.9 gives 500. A turn spans its
    // first word's start to its last word's end (120-900), and a word needs text under word or
    // text. turn_order becomes the key only when it is a number from 0 to 4294967295, with 2.7 cut
    // to 2. An unformatted end of turn or a bare Turn is a partial, and an empty transcript adds
    // nothing. Error prefers error over message, then falls back to fixed text.
    const struct Case {
        std::string message;
        std::vector<std::string> expected;
    } cases[] = {
        {turn(R"("transcript":"Hi there.","turn_order":4,"end_of_turn_confidence":0.8,"words":[{"word":"hi","start":120,"end":480},{"text":"there","start":500.9,"end":900.2,"confidence":0.7},{"start":1}])"),
         {"understood Turn", "turn Hi there. 120-900 c0.8 key 4 [hi@120-480/0 there@500-900/0.7]"}},
        {turn(R"("transcript":"no order")"), {"understood Turn", "turn no order 0-0 c0"}},
        {turn(R"("transcript":"minus","turn_order":-1)"), {"understood Turn", "turn minus 0-0 c0"}},
        {turn(R"("transcript":"fraction","turn_order":2.7)"), {"understood Turn", "turn fraction 0-0 c0 key 2"}},
        {turn(R"("transcript":"largest","turn_order":4294967295)"),
         {"understood Turn", "turn largest 0-0 c0 key 4294967295"}},
        // Orders no key can hold leave the turn without one.
        {turn(R"("transcript":"too big","turn_order":4294967296)"), {"understood Turn", "turn too big 0-0 c0"}},
        {turn(R"("transcript":"huge","turn_order":1e300)"), {"understood Turn", "turn huge 0-0 c0"}},
        {turn(R"("transcript":"word","turn_order":"3")"), {"understood Turn", "turn word 0-0 c0"}},
        {turn(R"("transcript":"flag","turn_order":true)"), {"understood Turn", "turn flag 0-0 c0"}},
        {turn(R"("text":"from text","words":[])"), {"understood Turn", "turn from text 0-0 c0"}},
        {R"({"type":"Turn","end_of_turn":true,"turn_is_formatted":false,"transcript":"hi there","turn_order":1})",
         {"understood Turn", "partial hi there 0-0"}},
        {R"({"type":"Turn","transcript":"hi","words":[{"word":"hi","start":1e300,"end":20}]})",
         {"understood Turn", "partial hi 0-20 [hi@0-20/0]"}},
        {R"({"type":"Turn","transcript":""})", {"understood Turn"}},
        {R"({"type":"Begin","id":"s"})", {"understood Begin"}},
        {R"({"type":"Termination"})", {"understood Termination", "finished"}},
        {R"({"type":"Error","error":"bad key","message":"m"})", {"understood Error", "failed: bad key"}},
        {R"({"type":"Error","message":"m"})", {"understood Error", "failed: m"}},
        {R"({"type":"Error"})", {"understood Error", "failed: the recogniser refused the session"}},
        {R"({"type":"SpeechStarted"})", {"unknown SpeechStarted"}},
        {R"({"other":1})", {"unknown "}},
        {"hello", {"unknown (not json)"}},
    };
    // One adapter reads every case in turn, so each expectation must also hold after all the
    // earlier messages.
    const auto adapter = makeAssemblyAiStreaming();
    for (const auto& c : cases) EXPECT_EQ(readLines(*adapter, c.message), c.expected) << c.message;
}

}  // namespace
}  // namespace kelvane::http
