/*
 * Pins the OpenAI realtime transcription adapter's wire contract: how an endpoint address becomes
 * a websocket URL, which header carries the secret, the two session-update messages sent on
 * opening, the fixed commit and append messages, the reported capabilities, and how incoming
 * events become heard lines. Most tests build a fresh adapter from makeOpenAiStreaming and feed it
 * one message at a time through readLines. The event tests depend on call order: opening comes
 * first, and both a later opening and endOfTurn reset the text that deltas grow.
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

// The one commit event the adapter sends both for closing and for an end of turn.
constexpr std::string_view kCommit = R"({"type":"input_audio_buffer.commit"})";

// http and https become ws and wss. The default path is added when the address has no path, and a
// lone trailing slash counts as none. A custom path is kept. intent=transcription is joined with
// '&' when a query exists and with '?' otherwise. An empty address gives an empty result, not a
// URL.
TEST(OpenAiStreaming, AddressesAskForTranscription) {
    const auto adapter = makeOpenAiStreaming();
    const struct Case {
        std::string address, expected;
    } cases[] = {
        {"https://api.openai.com", "wss://api.openai.com/v1/realtime?intent=transcription"},
        {"http://127.0.0.1:9/", "ws://127.0.0.1:9/v1/realtime?intent=transcription"},
        {"wss://x.example/custom/path", "wss://x.example/custom/path?intent=transcription"},
        {"https://x.example/v1/realtime?deployment=a", "wss://x.example/v1/realtime?deployment=a&intent=transcription"},
        {"", ""},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        EXPECT_EQ(adapter->address(endpoint, {}), c.expected) << c.address;
    }
}

// With no secret the adapter sends no headers at all. With secret "k" it sends exactly one pair,
// Authorization: Bearer k, so the secret travels in nothing else.
TEST(OpenAiStreaming, TheSecretGoesAsBearerOnly) {
    const auto adapter = makeOpenAiStreaming();
    core::AsrEndpoint endpoint;
    EXPECT_THAT(adapter->headers(endpoint), IsEmpty());
    endpoint.secret = "k";
    EXPECT_THAT(adapter->headers(endpoint), ElementsAre(std::pair<std::string, std::string>{"Authorization", "Bearer k"}));
}

// Opening always returns two messages, one for each session shape. The first carries the sample
// rate in its format, and the second always names pcm16. Both hold the same transcription object,
// whose members appear in sorted order: model "m" with language "de" gives
// {"language":"de","model":"m"}. With no model and no language the object is null. The event ids
// let error handling tell which shape was refused.
TEST(OpenAiStreaming, OpeningConfiguresBothShapes) {
    const struct Case {
        std::string model, language;
        std::uint32_t rate;
        std::string transcription;
    } cases[] = {
        {"m", "de", 24000, R"({"language":"de","model":"m"})"},
        {"", "", 16000, "null"},
        {"gpt-4o-transcribe", "", 24000, R"({"model":"gpt-4o-transcribe"})"},
        {"m\xff", "", 24000, "{\"model\":\"m\xef\xbf\xbd\"}"},  // bytes that are not UTF-8 do not throw
    };
    for (const auto& c : cases) {
        // A fresh adapter per case, since opening also resets the adapter's reading state.
        const auto adapter = makeOpenAiStreaming();
        core::AsrEndpoint endpoint;
        endpoint.model = c.model;
        endpoint.secret = "k";
        core::StreamingOptions options;
        options.language = c.language;
        options.wire.sampleRate = c.rate;
        EXPECT_THAT(
            adapter->opening(endpoint, options),
            ElementsAre(R"({"event_id":"kelvane-configure-ga","session":{"audio":{"input":{"format":{"rate":)" +
                            std::to_string(c.rate) + R"(,"type":"audio/pcm"},"transcription":)" + c.transcription +
                            R"(,"turn_detection":null}},"type":"transcription"},"type":"session.update"})",
                        R"({"event_id":"kelvane-configure-preview","session":{"input_audio_format":"pcm16",)"
                        R"("input_audio_transcription":)" +
                            c.transcription +
                            R"(,"turn_detection":null},"type":"transcription_session.update"})"))
            << c.model;
    }
}

// The audio count passed to closing (7 here) does not change the message: closing always sends the
// commit. No message is binary, and the adapter does not wait to be told before sending.
TEST(OpenAiStreaming, SlotsOfTheWire) {
    const auto adapter = makeOpenAiStreaming();
    EXPECT_EQ(adapter->type(), "openai");
    EXPECT_THAT(adapter->closing(7), ElementsAre(kCommit));
    EXPECT_THAT(adapter->endOfTurn(), ElementsAre(kCommit));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_FALSE(adapter->audioIsBinary());
    EXPECT_FALSE(adapter->waitsToBeTold());
    const std::uint8_t bytes[] = {1, 2, 3};
    // audioIsBinary is false, so the audio bytes travel as text in the "audio" member of a JSON
    // append event.
    EXPECT_EQ(adapter->wrapAudio(bytes), R"({"type":"input_audio_buffer.append","audio":"AQID"})");

    // The adapter takes turn ends but does not mark turns, so turns only come back as events after
    // a commit. The language count and the last entry pin the list, so any change to it shows
    // here. There is exactly one wire format, with no format flag, no count, no diarisation and no
    // minimum send interval.
    const auto caps = adapter->capabilities({});
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{false, true, false, true, true, false}));
    EXPECT_EQ(caps.languages.size(), 28u);
    EXPECT_EQ(caps.languages.back(), "he");
    ASSERT_EQ(caps.formats.size(), 1u);
    EXPECT_EQ(caps.formats[0], (core::AsrWireFormat{core::AsrEncoding::pcm16, 24000, 1}));
    EXPECT_FALSE(caps.formatsFlag);
    EXPECT_EQ(caps.formatsCount, 0u);
    EXPECT_FALSE(caps.diarisation);
    EXPECT_FALSE(caps.diarisationFlag);
    EXPECT_EQ(caps.shortestSend.count(), 0);
}

// A delta event template; '%' marks where delta() puts the text.
constexpr std::string_view kDelta =
    R"({"type":"conversation.item.input_audio_transcription.delta","delta":"%"})";

// Replaces the first '%' with the text as given, without escaping, so callers must pass text that
// is already valid inside a JSON string.
std::string delta(std::string_view text) {
    std::string message(kDelta);
    message.replace(message.find('%'), 1, text);
    return message;
}

// "hel" and then "lo" build the partial "hello", and the completed event reports its own
// transcript "Hello." as the turn instead. "[1]" parses as JSON but is not an object, yet it is
// reported the same way as unparsable text.
TEST(OpenAiStreaming, DeltasGrowUntilTheCompletedEvent) {
    const auto adapter = makeOpenAiStreaming();
    (void)adapter->opening({}, {});
    const std::string kind = "conversation.item.input_audio_transcription.";
    EXPECT_THAT(readLines(*adapter, delta("hel")), ElementsAre("understood " + kind + "delta", "partial hel 0-0"));
    EXPECT_THAT(readLines(*adapter, delta("lo")), ElementsAre("understood " + kind + "delta", "partial hello 0-0"));
    EXPECT_THAT(readLines(*adapter, R"({"type":")" + kind + R"(completed","transcript":"Hello."})"),
                ElementsAre("understood " + kind + "completed", "turn Hello. 0-0 c0"));
    EXPECT_THAT(readLines(*adapter, "[1]"), ElementsAre("unknown (not json)"));
    EXPECT_THAT(readLines(*adapter, "nonsense"), ElementsAre("unknown (not json)"));
}

// After endOfTurn the next delta starts a new text, so "two" shows alone rather than after "one".
TEST(OpenAiStreaming, AfterACommitDeltasStartAfresh) {
    const auto adapter = makeOpenAiStreaming();
    (void)adapter->opening({}, {});
    (void)readLines(*adapter, delta("one"));
    (void)adapter->endOfTurn();
    EXPECT_THAT(readLines(*adapter, delta("two")),
                ElementsAre("understood conversation.item.input_audio_transcription.delta", "partial two 0-0"));
    // A fresh opening forgets what grew before it.
    (void)adapter->opening({}, {});
    EXPECT_THAT(readLines(*adapter, delta("three")),
                ElementsAre("understood conversation.item.input_audio_transcription.delta", "partial three 0-0"));
}

// An empty-commit error is only a remark, whether its code sits inside "error" or at the top
// level. A bad key fails the session, and an unsupported value is reported as unsupported. An
// error naming the first shape's configure event id stays a remark, because the second shape may
// still be accepted.
TEST(OpenAiStreaming, ErrorsAndTheEmptyCommit) {
    const struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"type":"error","error":{"code":"input_audio_buffer_commit_empty","message":"buffer too small"}})",
         {"understood error", "remark: buffer too small"}},
        {R"({"type":"error","code":"input_audio_buffer_commit_empty","message":"buffer too small"})",
         {"understood error", "remark: buffer too small"}},
        {R"({"type":"error","error":{"code":"invalid_api_key","message":"bad key"}})",
         {"understood error", "failed: bad key"}},
        {R"({"type":"error","error":{"code":"unsupported_value","message":"no such model"}})",
         {"understood error", "unsupported: no such model"}},
        // One shape refused while the other may still be taken.
        {R"({"type":"error","error":{"event_id":"kelvane-configure-ga","message":"unknown type"}})",
         {"understood error", "remark: unknown type"}},
    };
    for (const auto& c : cases) {
        // Each case opens first, because how a configuration error is classed depends on the
        // configurations the adapter sent.
        const auto adapter = makeOpenAiStreaming();
        (void)adapter->opening({}, {});
        EXPECT_EQ(readLines(*adapter, c.message), c.lines) << c.message;
    }
}

}  // namespace
}  // namespace kelvane::http
