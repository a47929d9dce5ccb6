/*
 * Pins the riva adapter from makeRivaStreaming: its address rule, the single session update sent
 * on opening, its closing message, its capabilities and how it reads events. It maps addresses and
 * grows deltas in the same way as the OpenAI tests show. Unlike that adapter, it sends one
 * configuration, with a fixed audio parameter block, and it ends the audio with
 * input_audio_buffer.done instead of a commit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;

// http becomes ws, and /v1/realtime is added when the address has no path. An existing query is
// kept, with intent appended after '&'. An empty address stays empty.
TEST(RivaStreaming, Addresses) {
    const auto adapter = makeRivaStreaming();
    const struct Case {
        std::string address, expected;
    } cases[] = {
        {"http://127.0.0.1:9000", "ws://127.0.0.1:9000/v1/realtime?intent=transcription"},
        {"wss://riva.example/v1/realtime?tenant=a", "wss://riva.example/v1/realtime?tenant=a&intent=transcription"},
        {"", ""},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        EXPECT_EQ(adapter->address(endpoint, {}), c.expected) << c.address;
    }
}

// head and tail appear in every message. input_audio_transcription is present only when a language
// or a model is set, and it holds only those that are set. speaker_diarization is added only when
// diarise is true. With default options the audio block reads 16000 Hz on one channel.
TEST(RivaStreaming, TheSessionUpdate) {
    const std::string head = R"({"event_id":"kelvane-configure-riva","session":{"input_audio_format":"pcm16",)"
                             R"("input_audio_params":{"num_channels":1,"sample_rate_hz":16000},)";
    const std::string tail = R"("modalities":["text"],"recognition_config":{"enable_automatic_punctuation":true,)"
                             R"("enable_word_time_offsets":true})";
    const struct Case {
        std::string language, model;
        bool diarise;
        std::string expected;
    } cases[] = {
        {"", "", false, head + tail + R"(},"type":"transcription_session.update"})"},
        {"de-DE", "parakeet", true,
         head + R"("input_audio_transcription":{"language":"de-DE","model":"parakeet"},)" + tail +
             R"(,"speaker_diarization":{"enable_speaker_diarization":true}},"type":"transcription_session.update"})"},
        {"en-US", "", false,
         head + R"("input_audio_transcription":{"language":"en-US"},)" + tail +
             R"(},"type":"transcription_session.update"})"},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.model = c.model;
        core::StreamingOptions options;
        options.language = c.language;
        options.diarise = c.diarise;
        EXPECT_THAT(makeRivaStreaming()->opening(endpoint, options), ElementsAre(c.expected)) << c.language;
    }
}

// This adapter marks turns itself and does not take turn ends. It reports diarisation and a
// language list pinned at twelve entries.
TEST(RivaStreaming, SlotsAndEvents) {
    const auto adapter = makeRivaStreaming();
    EXPECT_EQ(adapter->type(), "riva");
    EXPECT_THAT(adapter->closing(0), ElementsAre(R"({"type":"input_audio_buffer.done"})"));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_FALSE(adapter->audioIsBinary());
    const std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(adapter->wrapAudio(bytes), R"({"type":"input_audio_buffer.append","audio":"AQID"})");
    const auto caps = adapter->capabilities({});
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{true, false, false, true, true, false}));
    EXPECT_EQ(caps.languages.size(), 12u);
    EXPECT_TRUE(caps.diarisation);

    (void)adapter->opening({}, {});
    const std::string kind = "conversation.item.input_audio_transcription.";
    EXPECT_THAT(readLines(*adapter, R"({"type":")" + kind + R"(delta","delta":"hi"})"),
                ElementsAre("understood " + kind + "delta", "partial hi 0-0"));
    // A reconnection's opening starts the growing text afresh.
    (void)adapter->opening({}, {});
    EXPECT_THAT(readLines(*adapter, R"({"type":")" + kind + R"(delta","delta":"yo"})"),
                ElementsAre("understood " + kind + "delta", "partial yo 0-0"));
    // Text that is not JSON is reported as unknown rather than throwing.
    EXPECT_THAT(readLines(*adapter, "x"), ElementsAre("unknown (not json)"));
}

}  // namespace
}  // namespace kelvane::http
