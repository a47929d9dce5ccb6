/*
 * Tests the Speechmatics streaming adapter from makeSpeechmaticsStreaming: the /v2 WebSocket
 * address with an optional region, the single StartRecognition message it opens with, the
 * EndOfStream closing and fixed capabilities, and how server messages become heard lines through
 * readLines. AddTranscript pieces are held inside the adapter until EndOfUtterance settles them
 * into one turn. That test therefore keeps one adapter across messages, while the case tables make
 * a fresh one each time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using testing::readLines;
using ::testing::ElementsAre;

// The region is put in front of rt.speechmatics.com unless the host already starts with it, so eu2
// is not doubled. An empty region leaves the host as it is, and the IP host gets no region. http
// and https become ws and wss, and a trailing /v2/ becomes /v2. An empty address gives an empty
// string.
TEST(SpeechmaticsStreaming, TheRegionGoesBeforeThePublicHostOnce) {
    const auto adapter = makeSpeechmaticsStreaming();
    const struct Case {
        std::string address, region, expected;
    } cases[] = {
        {"wss://rt.speechmatics.com", "eu2", "wss://eu2.rt.speechmatics.com/v2"},
        {"https://rt.speechmatics.com/v2/", "us1", "wss://us1.rt.speechmatics.com/v2"},
        {"wss://eu2.rt.speechmatics.com", "eu2", "wss://eu2.rt.speechmatics.com/v2"},
        {"wss://rt.speechmatics.com", "", "wss://rt.speechmatics.com/v2"},
        {"http://127.0.0.1:9", "eu2", "ws://127.0.0.1:9/v2"},
        {"", "eu2", ""},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        endpoint.region = c.region;
        EXPECT_EQ(adapter->address(endpoint, {}), c.expected) << c.address << ' ' << c.region;
    }
}

TEST(SpeechmaticsStreaming, OpeningStartsRecognition) {
    // Every expected text that uses head begins with this audio_format and StartRecognition
    // prefix, with keys sorted, for the default wire of pcm_s16le at 16000 Hz.
    const std::string head =
        R"({"audio_format":{"encoding":"pcm_s16le","sample_rate":16000,"type":"raw"},"message":"StartRecognition",)"
        R"("transcription_config":{)";
    // The gap becomes end_of_utterance_silence_trigger in seconds, held between 0.1 and 2.0: 50 ms
    // gives 0.1, 700 ms gives 0.7 and 5000 ms gives 2.0. A gap of 0 or -5 ms leaves
    // conversation_config out. An empty language is sent as en, and enable_partials and max_delay
    // 1.0 appear in every case.
    const struct Case {
        std::string language, model;
        std::chrono::milliseconds gap;
        bool diarise;
        core::AsrWireFormat wire;
        std::string expected;
    } cases[] = {
        {"", "", 0ms, false, {}, head + R"("enable_partials":true,"language":"en","max_delay":1.0}})"},
        {"de", "enhanced", 50ms, true, {},
         head + R"("conversation_config":{"end_of_utterance_silence_trigger":0.1},"diarization":"speaker",)"
                R"("enable_partials":true,"language":"de","max_delay":1.0,"model":"enhanced"}})"},
        {"", "", 700ms, false, {},
         head + R"("conversation_config":{"end_of_utterance_silence_trigger":0.7},"enable_partials":true,)"
                R"("language":"en","max_delay":1.0}})"},
        {"", "", 5000ms, false, {},
         head + R"("conversation_config":{"end_of_utterance_silence_trigger":2.0},"enable_partials":true,)"
                R"("language":"en","max_delay":1.0}})"},
        {"", "", -5ms, false, {core::AsrEncoding::mulaw, 8000, 1},
         R"({"audio_format":{"encoding":"mulaw","sample_rate":8000,"type":"raw"},"message":"StartRecognition",)"
         R"("transcription_config":{"enable_partials":true,"language":"en","max_delay":1.0}})"},
        {"\xff", "", 0ms, false, {}, head + "\"enable_partials\":true,\"language\":\"\xef\xbf\xbd\",\"max_delay\":1.0}}"},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.model = c.model;
        // The secret k is set in every case yet appears in no expected text; it goes only into the
        // headers.
        endpoint.secret = "k";
        core::StreamingOptions options;
        options.language = c.language;
        options.turnGap = c.gap;
        options.diarise = c.diarise;
        options.wire = c.wire;
        EXPECT_THAT(makeSpeechmaticsStreaming()->opening(endpoint, options), ElementsAre(c.expected))
            << c.gap.count();
    }
}

TEST(SpeechmaticsStreaming, SlotsOfTheWire) {
    const auto adapter = makeSpeechmaticsStreaming();
    EXPECT_EQ(adapter->type(), "speechmatics");
    // The count passed to closing is written as last_seq_no, 0 and 42 alike.
    EXPECT_THAT(adapter->closing(0), ElementsAre(R"({"last_seq_no":0,"message":"EndOfStream"})"));
    EXPECT_THAT(adapter->closing(42), ElementsAre(R"({"last_seq_no":42,"message":"EndOfStream"})"));
    EXPECT_TRUE(adapter->endOfTurn().empty());
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_TRUE(adapter->audioIsBinary());
    core::AsrEndpoint endpoint;
    EXPECT_TRUE(adapter->headers(endpoint).empty());
    endpoint.secret = "k";
    EXPECT_THAT(adapter->headers(endpoint), ElementsAre(std::pair<std::string, std::string>{"Authorization", "Bearer k"}));

    const auto caps = adapter->capabilities({});
    // takesTurnEnds, translates and tellsLanguage are the false ones, and endOfTurn above is empty
    // to match.
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{true, false, false, true, true, false}));
    EXPECT_EQ(caps.languages.size(), 40u);
    EXPECT_EQ(caps.formats, (std::vector<core::AsrWireFormat>{{core::AsrEncoding::pcm16, 16000, 1},
                                                              {core::AsrEncoding::pcm16, 8000, 1},
                                                              {core::AsrEncoding::pcm16, 44100, 1},
                                                              {core::AsrEncoding::mulaw, 8000, 1}}));
    EXPECT_TRUE(caps.diarisation);
    EXPECT_FALSE(caps.diarisationFlag);
    EXPECT_EQ(caps.formatsCount, 0u);
}

// Builds a transcript message. std::to_string writes each time with six decimals, 0.5 as 0.500000,
// which is still a plain JSON number.
std::string speechmaticsStreamingTranscript(std::string_view kind, std::string_view text, double start, double end,
                       std::string_view results = "[]") {
    return R"({"message":")" + std::string(kind) + R"(","metadata":{"transcript":")" + std::string(text) +
           R"(","start_time":)" + std::to_string(start) + R"(,"end_time":)" + std::to_string(end) +
           R"(},"results":)" + std::string(results) + "}";
}

// AddTranscript pieces are held without output. The partial wor is shown after the held Hello,
// from the held start of 0.5 s to the partial's end of 1.2 s, as 500-1200 ms. EndOfUtterance joins
// both pieces into a turn from 500 to 1500 that lists the words but not the punctuation mark, and
// EndOfTranscript then finishes.
TEST(SpeechmaticsStreaming, PiecesSettleAtTheEndOfTheUtterance) {
    const auto adapter = makeSpeechmaticsStreaming();
    EXPECT_THAT(readLines(*adapter, speechmaticsStreamingTranscript("AddTranscript", "Hello ", 0.5, 0.9,
                                               R"([{"type":"word","start_time":0.5,"end_time":0.9,"alternatives":[{"content":"Hello","confidence":0.8}]}])")),
                ElementsAre("understood AddTranscript"));
    EXPECT_THAT(readLines(*adapter, speechmaticsStreamingTranscript("AddPartialTranscript", "wor", 1.0, 1.2)),
                ElementsAre("understood AddPartialTranscript", "partial Hello wor 500-1200"));
    EXPECT_THAT(readLines(*adapter, speechmaticsStreamingTranscript("AddTranscript", "world.", 1.0, 1.5,
                                               R"([{"type":"word","start_time":1.0,"end_time":1.4,"alternatives":[{"content":"world","confidence":0}]},)"
                                               R"({"type":"punctuation","start_time":1.4,"end_time":1.5,"alternatives":[{"content":"."}]}])")),
                ElementsAre("understood AddTranscript"));
    // Every word of the second piece had confidence 0: the first piece's stays.
    EXPECT_THAT(readLines(*adapter, R"({"message":"EndOfUtterance"})"),
                ElementsAre("understood EndOfUtterance",
                            "turn Hello world. 500-1500 c0.8 [Hello@500-900/0.8 world@1000-1400/0]"));
    EXPECT_THAT(readLines(*adapter, R"({"message":"EndOfTranscript"})"),
                ElementsAre("understood EndOfTranscript", "finished"));
}

// not_authorised maps to unauthorised, invalid_model and invalid_audio_type to unsupported, and
// quota_exceeded to failed, each with the reason when one is given. Without a reason,
// not_authorised and invalid_audio_type show the type, and an Error with no type gets a fixed
// text. Session notices are understood silently. A partial whose metadata is not an object, or
// whose transcript is empty, shows nothing. A start of 0.0015 s comes out as 1 ms, and an end
// given as a string counts as 0.
TEST(SpeechmaticsStreaming, ReadsEveryKind) {
    const struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"message":"Error","type":"not_authorised"})", {"understood Error", "unauthorised: not_authorised"}},
        {R"({"message":"Error","type":"invalid_model","reason":"no such model"})",
         {"understood Error", "unsupported: no such model"}},
        {R"({"message":"Error","type":"invalid_audio_type"})", {"understood Error", "unsupported: invalid_audio_type"}},
        {R"({"message":"Error","type":"quota_exceeded","reason":"over quota"})", {"understood Error", "failed: over quota"}},
        {R"({"message":"Error"})", {"understood Error", "failed: the recogniser refused the session"}},
        {R"({"message":"RecognitionStarted","id":"x"})", {"understood RecognitionStarted"}},
        {R"({"message":"AudioAdded","seq_no":3})", {"understood AudioAdded"}},
        {R"({"message":"Warning","type":"duration_limit_exceeded"})", {"understood Warning"}},
        {R"({"message":"Info"})", {"understood Info"}},
        {R"({"message":"EndOfTranscript"})", {"understood EndOfTranscript", "finished"}},
        {R"({"message":"Unknown"})", {"unknown Unknown"}},
        {"not json", {"unknown (not json)"}},
        {R"({"message":"AddPartialTranscript","metadata":"x"})", {"understood AddPartialTranscript"}},
        {R"({"message":"AddPartialTranscript","metadata":{"transcript":""}})", {"understood AddPartialTranscript"}},
        // Times a cast could not hold count as 0.
        {R"({"message":"AddPartialTranscript","metadata":{"transcript":"a","start_time":1e300,"end_time":-1e300}})",
         {"understood AddPartialTranscript", "partial a 0-0"}},
        {R"({"message":"AddPartialTranscript","metadata":{"transcript":"a","start_time":0.0015,"end_time":"2"}})",
         {"understood AddPartialTranscript", "partial a 1-0"}},
    };
    // A fresh adapter per case keeps pieces held by one case out of the next.
    for (const auto& c : cases) {
        const auto adapter = makeSpeechmaticsStreaming();
        EXPECT_EQ(readLines(*adapter, c.message), c.lines) << c.message;
    }
}

}  // namespace
}  // namespace kelvane::http
