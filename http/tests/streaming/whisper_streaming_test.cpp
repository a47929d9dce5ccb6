/*
 * Checks the whisper-live adapter: its wire slots and capabilities, how it reads each message kind
 * into turns, partials and outcomes, and the memory of its last completed segment. Completed
 * segments become turns and the rest become partials. A repeat of the last completed segment is
 * held back until opening() is called again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;

TEST(WhisperStreaming, SlotsOfTheWire) {
    const auto adapter = makeWhisperStreaming();
    EXPECT_EQ(adapter->type(), "whisper-live");
    core::AsrEndpoint endpoint;
    endpoint.address = "https://gpu.example:9090";
    // The https scheme becomes wss, with a trailing slash added.
    EXPECT_EQ(adapter->address(endpoint, {}), "wss://gpu.example:9090/");
    EXPECT_TRUE(adapter->headers(endpoint).empty());
    EXPECT_THAT(adapter->opening(endpoint, {}),
                ElementsAre(R"({"audio_format":"int16","send_last_n_segments":1,"task":"transcribe","uid":"kelvane","use_vad":true})"));
    endpoint.model = "small";
    core::StreamingOptions options;
    options.language = "de";
    EXPECT_THAT(adapter->opening(endpoint, options),
                ElementsAre(R"({"audio_format":"int16","language":"de","model":"small","send_last_n_segments":1,)"
                            R"("task":"transcribe","uid":"kelvane","use_vad":true})"));
    EXPECT_TRUE(adapter->closingIsBinary());
    // The closing is the END_OF_AUDIO text sent as binary, whatever the count.
    EXPECT_THAT(adapter->closing(3), ElementsAre("END_OF_AUDIO"));
    EXPECT_TRUE(adapter->audioIsBinary());
    const auto caps = adapter->capabilities({});
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{false, false, false, true, true, true}));
    // This adapter takes a language and reports one, from a list of 39.
    EXPECT_EQ(caps.languages.size(), 39u);
    EXPECT_EQ(caps.formats, (std::vector<core::AsrWireFormat>{{core::AsrEncoding::pcm16, 16000, 1}}));
}

// Segment times may be strings or numbers in seconds, so 0.25 becomes 250 ms. Unreadable or
// out-of-range times become 0, and segments that are empty or not objects are skipped. A WAIT
// status, an ERROR (with its detail or a default text), DISCONNECT and ENDED each add a session
// outcome; SERVER_READY adds nothing beyond being understood.
TEST(WhisperStreaming, ReadsEveryKind) {
    const struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"segments":[{"start":"0.000","end":"1.5","text":"hello","completed":true}],"language":"en"})",
         {"understood segments", "turn hello 0-1500 c0 lang en"}},
        {R"({"segments":[{"start":"0.000","end":"1.5","text":"hello"}]})", {"understood segments", "partial hello 0-1500"}},
        {R"({"segments":[{"start":0.25,"end":"x","text":"a"},{"text":""},3,{"start":"1e300","end":1e300,"text":"b"}]})",
         {"understood segments", "partial a 250-0", "partial b 0-0"}},
        {R"({"status":"WAIT","message":12})", {"understood status", "unavailable: the recogniser is busy with another client"}},
        {R"({"message":"ERROR"})", {"understood ERROR", "failed: the recogniser refused the session"}},
        {R"({"message":"ERROR","detail":"model missing"})", {"understood ERROR", "failed: model missing"}},
        {R"({"message":"DISCONNECT"})", {"understood DISCONNECT", "finished"}},
        {R"({"message":"ENDED"})", {"understood ENDED", "finished"}},
        {R"({"message":"SERVER_READY","backend":"faster_whisper"})", {"understood SERVER_READY"}},
        {R"({"type":"odd"})", {"unknown odd"}},
        {"nope", {"unknown (not json)"}},
    };
    for (const auto& c : cases) {
        const auto adapter = makeWhisperStreaming();
        EXPECT_EQ(readLines(*adapter, c.message), c.lines) << c.message;
    }
}

TEST(WhisperStreaming, TheRepeatedLastSegmentIsReportedOnce) {
    const auto adapter = makeWhisperStreaming();
    const std::string first = R"({"segments":[{"start":0,"end":1,"text":"one","completed":true}]})";
    // The second message repeats "one" at 0 to 1 s, so only the new partial is reported.
    EXPECT_THAT(readLines(*adapter, first), ElementsAre("understood segments", "turn one 0-1000 c0"));
    EXPECT_THAT(readLines(*adapter, R"({"segments":[{"start":0,"end":1,"text":"one","completed":true},)"
                                    R"({"start":1,"end":1.5,"text":"tw"}]})"),
                ElementsAre("understood segments", "partial tw 1000-1500"));
    // The same words said again later are a new turn; a fresh opening forgets the last one.
    EXPECT_THAT(readLines(*adapter, R"({"segments":[{"start":2,"end":3,"text":"one","completed":true}]})"),
                ElementsAre("understood segments", "turn one 2000-3000 c0"));
    (void)adapter->opening({}, {});
    EXPECT_THAT(readLines(*adapter, R"({"segments":[{"start":2,"end":3,"text":"one","completed":true}]})"),
                ElementsAre("understood segments", "turn one 2000-3000 c0"));
}

}  // namespace
}  // namespace kelvane::http
