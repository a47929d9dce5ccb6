/*
 * Tests the xAI streaming adapter from makeXaiStreaming on four fronts. They cover the WebSocket
 * address it builds, which tuning values it passes on or refuses with a warning, the fixed slots
 * and capabilities it reports, and how each incoming message kind is read. Each test is a table of
 * cases run in a loop, so a new case is one more row. Every test makes its own adapter and shares
 * nothing with the others. Incoming messages are turned into comparable text by readLines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "log_lines.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The test finds refused parameters by searching the captured log for this text, so it must match
// the adapter's warning word for word.
constexpr std::string_view kRefusedKnob =
    "xai: a parameter from the recogniser's row is outside what the service takes, so nothing was sent for it";

// The rows cover four address shapes. An https address becomes wss, and an empty address gives the
// api.x.ai host. An address that already has a query keeps it ahead of the added parameters. Model
// text is percent-encoded, so "a b&x=1" stays one model value and cannot add a parameter of its
// own.
TEST(XaiStreaming, AddressesCarryTheQuery) {
    const auto adapter = makeXaiStreaming();
    const struct Case {
        std::string address, model, language;
        core::AsrWireFormat wire;
        bool diarise;
        std::string expected;
    } cases[] = {
        {"https://x.example", "", "", {core::AsrEncoding::mulaw, 8000, 1}, false,
         "wss://x.example/v1/stt?encoding=mulaw&sample_rate=8000&interim_results=true"},
        {"", "grok-stt", "de", {}, true,
         "wss://api.x.ai/v1/stt?model=grok-stt&encoding=pcm&sample_rate=16000&language=de&interim_results=true&"
         "diarize=true"},
        {"ws://127.0.0.1:9/v1/stt?tenant=a", "", "", {}, false,
         "ws://127.0.0.1:9/v1/stt?tenant=a&encoding=pcm&sample_rate=16000&interim_results=true"},
        {"wss://x.example", "a b&x=1", "en-US", {}, false,
         "wss://x.example/v1/stt?model=a%20b%26x%3D1&encoding=pcm&sample_rate=16000&language=en-US&"
         "interim_results=true"},
    };
    // Only the fields the address reads are set. Empty model and language leave their parameters
    // out, and a default wire format gives encoding=pcm at 16000.
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        endpoint.model = c.model;
        core::StreamingOptions options;
        options.language = c.language;
        options.wire = c.wire;
        options.diarise = c.diarise;
        // A failing case is tagged with its input address, since several rows share an expected
        // host.
        EXPECT_EQ(adapter->address(endpoint, options), c.expected) << c.address;
    }
}

// smart_turn is accepted at 0, 0.5 and 1 but refused at 1.5, so it must lie in 0 to 1.
// smart_turn_timeout takes 800 and 5000 but refuses 0.5, "nan" and "inf". Text after the number,
// such as a trailing space or "&x=1", is refused. An empty value is dropped without a warning, and
// an unknown name such as "other" is ignored. When a name repeats, only the first counts and the
// second draws no warning.
TEST(XaiStreaming, TuningValuesGoOnlyWhenInRange) {
    // The address with no tuning at all; each case's expected tail is appended to it.
    const std::string base = "wss://x.example/v1/stt?encoding=pcm&sample_rate=16000&interim_results=true";
    const struct Case {
        core::NamedValues params;
        std::string tail;
        core::NamedValues refused;  // the parameters warned about, with what they said
    } cases[] = {
        {{{"smart_turn", "0.5"}, {"smart_turn_timeout", "800"}}, "&smart_turn=0.5&smart_turn_timeout=800", {}},
        {{{"smart_turn", "1"}}, "&smart_turn=1", {}},
        {{{"smart_turn", "0"}, {"smart_turn_timeout", "5000"}}, "&smart_turn=0&smart_turn_timeout=5000", {}},
        {{{"smart_turn", "1.5"}}, "", {{"smart_turn", "1.5"}}},
        {{{"smart_turn", "abc"}}, "", {{"smart_turn", "abc"}}},
        {{{"smart_turn", "0.5 "}}, "", {{"smart_turn", "0.5 "}}},
        {{{"smart_turn", "0.5&x=1"}, {"smart_turn_timeout", "0.5"}}, "", {{"smart_turn", "0.5&x=1"}, {"smart_turn_timeout", "0.5"}}},
        // Leading white space is read past, and goes out encoded like every other value.
        {{{"smart_turn", " 0.5"}}, "&smart_turn=%200.5", {}},
        {{{"smart_turn", "nan"}, {"smart_turn_timeout", "inf"}}, "", {{"smart_turn", "nan"}, {"smart_turn_timeout", "inf"}}},
        {{{"smart_turn", ""}, {"other", "7"}}, "", {}},
        {{{"smart_turn", "0.2"}, {"smart_turn", "5"}}, "&smart_turn=0.2", {}},  // the first of a name
    };
    const auto adapter = makeXaiStreaming();
    for (const auto& c : cases) {
        // A fresh capture for each case, so the warnings gathered below are compared with this
        // case's refused list alone.
        testing::LogLines logs;
        core::AsrEndpoint endpoint;
        endpoint.address = "wss://x.example";
        endpoint.params = c.params;
        // Default options here, which is why the base carries pcm at 16000 and no model or
        // language.
        EXPECT_EQ(adapter->address(endpoint, {}), base + c.tail);
        core::NamedValues warned;
        // Every refusal must be one warning from "realtime" with exactly two attributes,
        // "parameter" then "said". Their values are collected in log order. For the "0.5&x=1" row
        // that gives two pairs, one for each refused name.
        for (const auto& line : logs.containing(std::string(kRefusedKnob))) {
            EXPECT_EQ(line.level, core::LogLevel::warning);
            EXPECT_EQ(line.source, "realtime");
            EXPECT_EQ(line.message, kRefusedKnob);
            ASSERT_EQ(line.attributes.size(), 2u);
            EXPECT_EQ(line.attributes[0].first, "parameter");
            EXPECT_EQ(line.attributes[1].first, "said");
            warned.emplace_back(line.attributes[0].second, line.attributes[1].second);
        }
        EXPECT_EQ(warned, c.refused) << c.tail;
    }
}

// Fixed answers that do not depend on the traffic. There is no header until a secret is set, then
// a Bearer authorization, and no opening message. Closing is two JSON text frames, finalize then
// audio.done. Audio goes as binary, and the adapter reports that it waits to be told.
TEST(XaiStreaming, SlotsOfTheStream) {
    const auto adapter = makeXaiStreaming();
    core::AsrEndpoint endpoint;
    EXPECT_EQ(adapter->type(), "xai");
    EXPECT_THAT(adapter->headers(endpoint), IsEmpty());
    endpoint.secret = "xai-secret";
    EXPECT_EQ(adapter->headers(endpoint), (core::NamedValues{{"Authorization", "Bearer xai-secret"}}));
    EXPECT_THAT(adapter->opening(endpoint, {}), IsEmpty());
    EXPECT_THAT(adapter->closing(0), ElementsAre(R"({"type":"finalize"})", R"({"type":"audio.done"})"));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_THAT(adapter->endOfTurn(), IsEmpty());
    EXPECT_TRUE(adapter->audioIsBinary());
    EXPECT_TRUE(adapter->waitsToBeTold());

    // The whole capability record is compared at once, so any field the adapter adds or changes
    // must be set here too.
    core::StreamingCapabilities expected;
    expected.marksTurns = true;
    expected.takesTurnEnds = false;
    expected.translates = false;
    expected.live = true;
    expected.takesLanguage = true;
    expected.tellsLanguage = true;
    expected.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "tr", "ar", "hi", "ja",
                          "ko", "zh", "id", "vi", "sv", "da", "no", "fi", "cs", "el", "he", "ro", "hu", "th"};
    expected.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1},
                        {core::AsrEncoding::pcm16, 24000, 1}, {core::AsrEncoding::pcm16, 48000, 1}};
    expected.formatsFlag = false;
    expected.formatsCount = 20;
    expected.diarisation = true;
    expected.diarisationFlag = false;
    expected.shortestSend = std::chrono::milliseconds{0};
    EXPECT_EQ(adapter->capabilities(endpoint), expected);
    // Checks the literal list above, so a dropped or doubled language code fails here rather than
    // passing silently on both sides.
    EXPECT_EQ(expected.languages.size(), 28u);
}

// Each message becomes "understood <kind>" or "unknown …" plus the events it raised. Times in
// seconds become milliseconds: start 1.5 with duration 0.5 gives 1500-2000. Values too large to
// convert, such as 1e300, give 0-0. "event" and "delta" stand in for "type" and "text".
// speech_final turns a partial into a turn, with a word at 0.25–0.5 s shown as 250-500. For errors
// "message" wins over "error", and "error" wins over "detail"; with neither, a fixed refusal text
// is used. Text on any other kind still makes a partial, while speech.ended is unknown and an
// empty message is not JSON.
TEST(XaiStreaming, ReadsEveryKind) {
    const struct Case {
        std::string_view message;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({"type":"transcript.created"})", {"understood transcript.created", "ready"}},
        {R"({"type":"transcript.partial","text":"a","start":1.5,"duration":0.5})",
         {"understood transcript.partial", "partial a 1500-2000"}},
        {R"({"type":"transcript.partial","text":"b","start_ms":1500,"end_ms":1900})",
         {"understood transcript.partial", "partial b 1500-1900"}},
        // A start in milliseconds: the duration counts from it.
        {R"({"type":"transcript.partial","text":"c","start_ms":1500,"duration":0.5})",
         {"understood transcript.partial", "partial c 1500-2000"}},
        {R"({"event":"transcript.partial","delta":"d","start":1e300,"duration":1e300})",
         {"understood transcript.partial", "partial d 0-0"}},
        {R"({"type":"transcript.partial","text":"e","speech_final":true,"confidence":0.6,"language":"en","words":[{"text":"e","start":0.25,"end":0.5,"logprob":0}]})",
         {"understood transcript.partial", "turn e 0-0 c0.6 lang en [e@250-500/1]"}},
        {R"({"type":"transcript.done","transcript":"all"})", {"understood transcript.done", "turn all 0-0 c0", "finished"}},
        {R"({"type":"transcript.done"})", {"understood transcript.done", "finished"}},
        {R"({"type":"error","error":"e","message":"m"})", {"understood error", "failed: m"}},
        {R"({"type":"session.error","detail":"d","error":"e"})", {"understood session.error", "failed: e"}},
        {R"({"type":"error"})", {"understood error", "failed: the recogniser refused the session"}},
        {R"({"type":"session.updated"})", {"understood session.updated"}},
        {R"({"type":"session.created"})", {"understood session.created"}},
        {R"({"type":"speech.started"})", {"understood speech.started"}},
        {R"({"type":"session.closed"})", {"understood session.closed", "finished"}},
        {R"({"type":"session.something"})", {"understood session.something"}},
        {R"({"type":"transcript.other"})", {"understood transcript.other"}},
        {R"({"type":"pong"})", {"understood pong"}},
        {R"({"type":"speech.ended"})", {"unknown speech.ended"}},
        {R"({"type":"anything","text":"words"})", {"understood anything", "partial words 0-0"}},
        {"", {"unknown (not json)"}},
    };
    const auto adapter = makeXaiStreaming();
    // Each failure is tagged with the raw message, since many rows share the same expected prefix.
    for (const auto& c : cases) EXPECT_EQ(readLines(*adapter, c.message), c.expected) << c.message;
}

}  // namespace
}  // namespace kelvane::http
