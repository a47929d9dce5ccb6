/*
 * Checks the Vosk adapter in two parts: what it puts on the wire (address, empty headers, a JSON
 * opening config, a text eof closing, binary audio and its capabilities), and how readLines
 * renders its reading of partial and text messages. The last check adds that its turns end on
 * silence and carry no key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;

TEST(VoskStreaming, SlotsOfTheWire) {
    const auto adapter = makeVoskStreaming();
    EXPECT_EQ(adapter->type(), "vosk");
    core::AsrEndpoint endpoint;
    endpoint.address = "http://127.0.0.1:2700";
    endpoint.secret = "k";
    // The http scheme becomes ws, and a trailing slash is added. An empty address stays empty.
    EXPECT_EQ(adapter->address(endpoint, {}), "ws://127.0.0.1:2700/");
    endpoint.address = "";
    EXPECT_EQ(adapter->address(endpoint, {}), "");
    EXPECT_TRUE(adapter->headers(endpoint).empty());
    core::StreamingOptions options;
    options.wire.sampleRate = 8000;
    // The sample rate comes from the wire options. model appears only once the endpoint names one,
    // and empty options give 16000 Hz.
    EXPECT_THAT(adapter->opening(endpoint, options), ElementsAre(R"({"config":{"sample_rate":8000,"words":true}})"));
    endpoint.model = "vosk-model-small-en-us";
    EXPECT_THAT(adapter->opening(endpoint, {}),
                ElementsAre(R"({"config":{"model":"vosk-model-small-en-us","sample_rate":16000,"words":true}})"));
    // The closing is the same eof text whatever the count.
    EXPECT_THAT(adapter->closing(5), ElementsAre(R"({"eof":1})"));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_TRUE(adapter->audioIsBinary());

    const auto caps = adapter->capabilities({});
    // Of these flags, only live is set. Audio is accepted as pcm16 mono at 16000 or 8000 Hz.
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(caps.languages.empty());
    EXPECT_EQ(caps.formats, (std::vector<core::AsrWireFormat>{{core::AsrEncoding::pcm16, 16000, 1},
                                                              {core::AsrEncoding::pcm16, 8000, 1}}));
    EXPECT_FALSE(caps.diarisation);
}

TEST(VoskStreaming, ReadsPartialsAndTexts) {
    const struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"partial":""})", {"understood partial"}},
        {R"({"partial":"hello"})", {"understood partial", "partial hello 0-0"}},
        {R"({"text":"hello world","result":[{"word":"hello","start":1.5,"end":1.75,"conf":0.5},)"
         R"({"word":"","start":1.75,"end":1.8},7,{"word":"world","start":1.75,"end":2.0,"conf":1.0}]})",
         {"understood text", "turn hello world 1500-2000 c0.75 [hello@1500-1750/0.5 world@1750-2000/1]"}},
        {R"({"text":"hi"})", {"understood text", "turn hi 0-0 c0"}},
        {R"({"text":""})", {"understood text"}},
        {R"({"text":"a","result":[{"word":"a","start":1e300,"end":"x"}]})", {"understood text", "turn a 0-0 c0 [a@0-0/0]"}},
        {R"({"type":"hello"})", {"unknown hello"}},
        {"[]", {"unknown (not json)"}},
    };
    for (const auto& c : cases) {
        const auto adapter = makeVoskStreaming();
        EXPECT_EQ(readLines(*adapter, c.message), c.lines) << c.message;
    }
    StreamingHeard heard;
    makeVoskStreaming()->read(R"({"text":"hi"})", heard);
    ASSERT_EQ(heard.turns.size(), 1u);
    EXPECT_EQ(heard.turns[0].boundary, core::TurnBoundary::silence);
    EXPECT_FALSE(heard.turns[0].key);
}

}  // namespace
}  // namespace kelvane::http
