/*
 * Feeds hand-written answer bodies straight to readDeepgramTranscription and deepgramErrorText,
 * without the network, and checks the AsrResult they build. linesOf and wordLinesOf turn segments
 * into comparable text: start-end in milliseconds, "ch" with the channel or "-", an optional
 * bracketed speaker, then the text. The cases cover utterances, the fallback to each channel's
 * first alternative, shapes read as malformed, integer ranges for channel and speaker, and where
 * error text is found.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/deepgram_asr_provider.h"
#include "kelvane/http/providers/provider_requests.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using testing::linesOf;
using testing::wordLinesOf;

// Utterances become segments in order, and the bare 7 is skipped. A numeric speaker is named from
// one (0 gives "speaker 1", 1 gives "speaker 2"), 1.5 gives no speaker, "Anna" is kept as is, and
// the string channel "1" is dropped.
TEST(DeepgramTranscriptionReader, ReadsUtterancesWithTheirSpeakersChannelsAndWords) {
    // "model_info" keeps its members in key order: "a-first" comes before "z-last" whatever the text says.
    const std::string body = R"({
      "metadata":{"duration":12.3456,"model_info":{"z-last":{"name":"nova-3"},"a-first":{"name":"nova-2"}}},
      "results":{
        "utterances":[
          {"start":0.5,"end":1.25,"transcript":"Hello, there.","confidence":1.3,"speaker":0,"channel":1,
           "words":[{"word":"hello","punctuated_word":"Hello,","start":0.5,"end":0.8,"confidence":0.9},
                    {"word":"there","start":0.9,"end":1.25,"confidence":-0.2},
                    "not a word",
                    {"punctuated_word":7,"start":1.3,"end":1.4}]},
          {"start":2,"end":3,"transcript":" as given ","confidence":-0.2,"speaker":"Anna"},
          7,
          {"start":3,"end":4,"transcript":"nobody","speaker":1.5,"channel":"1"},
          {"start":-1,"end":5.0005,"speaker":1}
        ],
        "channels":[{"alternatives":[{"transcript":"ignored"}]},{"detected_language":"de"}]}})";
    const AsrResult result = readDeepgramTranscription(body);
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.raw, body);
    // Seconds become rounded milliseconds: 12.3456 gives 12346 and an end of 5.0005 gives 5001,
    // while the start of -1 is raised to 0.
    EXPECT_EQ(result.audioMs, 12346);
    EXPECT_EQ(result.model, "nova-2");
    // detected_language is found on the second channel although the first carries none.
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(linesOf(result), (std::vector<std::string>{"500-1250 ch1 [speaker 1] Hello, there.",
                                                         "2000-3000 ch- [Anna]  as given ",
                                                         "3000-4000 ch- nobody", "0-5001 ch- [speaker 2] "}));
    // A word prefers punctuated_word to word. The string "not a word" is skipped, and a numeric
    // punctuated_word with no word leaves the text empty but keeps the word and its times.
    EXPECT_EQ(wordLinesOf(result), (std::vector<std::vector<std::string>>{
                                       {"Hello,@500-800", "there@900-1250", "@1300-1400"}, {}, {}, {}}));
    ASSERT_EQ(result.segments[0].words.size(), 3u);
    // Confidences are held to 0..1: 1.3 becomes 1, -0.2 becomes 0, and a missing one is 0.
    EXPECT_EQ(result.segments[0].confidence, 1);
    EXPECT_EQ(result.segments[1].confidence, 0);
    EXPECT_EQ(result.segments[0].words[0].confidence, 0.9);
    EXPECT_EQ(result.segments[0].words[1].confidence, 0);
    EXPECT_EQ(result.segments[0].words[2].confidence, 0);
}

// With no utterances, each channel's first alternative becomes a segment spanning its first word's
// start to its last word's end, or 0 to the metadata duration without words. The channel number
// counts every array element, including non-objects and channels without alternatives, as "ch2"
// shows.
TEST(DeepgramTranscriptionReader, FallsBackToEachChannelsBestAlternative) {
    struct Case {
        std::string name;
        std::string answer;
        std::vector<std::string> lines;
        std::string language;
    } cases[] = {
        {"words give the span; a channel without alternatives still counts",
         R"({"metadata":{"duration":9},"results":{"utterances":[],"channels":[
             {"alternatives":[{"transcript":"one two","confidence":0.5,
               "words":[{"word":"one","start":1,"end":1.5},{"word":"two","start":1.6,"end":2.25}]},
              {"transcript":"second best"}]},
             {"alternatives":[]}]}})",
         {"1000-2250 ch0 one two"},
         ""},
        {"no words span the metadata duration; every element counts in the index",
         R"({"metadata":{"duration":9},"results":{"channels":[
             "not a channel",{"alternatives":"none"},{"alternatives":[{"transcript":"far"}],"detected_language":"fr"}]}})",
         {"0-9000 ch2 far"},
         "fr"},
        {"no metadata: the span ends at 0",
         R"({"results":{"utterances":"none","channels":[{"alternatives":[{"transcript":"x"}],"detected_language":7}]}})",
         {"0-0 ch0 x"},
         ""},
        {"no channel has an alternative: ok without segments",
         R"({"results":{"channels":[{},{"alternatives":[]}]}})",
         {},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AsrResult result = readDeepgramTranscription(c.answer);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(linesOf(result), c.lines);
        EXPECT_EQ(result.language, c.language);
        for (const auto& segment : result.segments) EXPECT_EQ(segment.speaker, "");
    }
    // The first alternative supplies the confidence and words, not "second best".
    const AsrResult best = readDeepgramTranscription(cases[0].answer);
    EXPECT_EQ(best.segments.at(0).confidence, 0.5);
    EXPECT_EQ(best.segments.at(0).words.size(), 2u);
}

// A body that is not a JSON object is malformed. So are results that are missing or not an object,
// and channels that are missing or not an array while utterances is empty.
TEST(DeepgramTranscriptionReader, AnswersItCannotReadAreMalformed) {
    struct Case {
        std::string answer;
        std::string error;
    } cases[] = {
        {"[1,2]", "the answer was not the JSON object this shape describes"},
        {"not json", "the answer was not the JSON object this shape describes"},
        {R"({"metadata":{"duration":3,"model_info":{"a":{"name":"nova-2"}}}})",
         "the answer carried no results"},
        {R"({"results":[]})", "the answer carried no results"},
        {R"({"results":{}})", "the answer carried no channels"},
        {R"({"results":{"utterances":[],"channels":{}}})", "the answer carried no channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Only the status and the sentence: the duration and model read before are dropped.
        EXPECT_EQ(readDeepgramTranscription(c.answer), asrFailure(AsrStatus::malformed, c.error));
    }
}

// A channel must fit a signed 32-bit integer, or it is dropped. A speaker is named by its integer
// value plus one, read as signed or unsigned 64-bit, and is dropped when that would overflow:
// 18446744073709551614 gives "speaker 18446744073709551615", but 18446744073709551615 gives none.
// Exponent forms such as 1e3 and booleans are not integers.
TEST(DeepgramTranscriptionReader, IntegersOutOfRangeAreNotUsed) {
    struct Case {
        std::string member;
        std::optional<std::int32_t> channel;
        std::string speaker;
    } cases[] = {
        {R"("channel":2147483647,"speaker":18446744073709551614)", 2147483647,
         "speaker 18446744073709551615"},
        {R"("channel":2147483648,"speaker":18446744073709551615)", std::nullopt, ""},
        {R"("channel":-2147483648,"speaker":9223372036854775807)", -2147483648,
         "speaker 9223372036854775808"},
        {R"("channel":-2147483649,"speaker":-9223372036854775808)", std::nullopt,
         "speaker -9223372036854775807"},
        {R"("channel":1e3,"speaker":1e300)", std::nullopt, ""},
        {R"("channel":true,"speaker":true)", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Results without channels are still read here, because utterances has an element.
        const AsrResult result =
            readDeepgramTranscription(R"({"results":{"utterances":[{"transcript":"x",)" + c.member + "}]}}");
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        ASSERT_EQ(result.segments.size(), 1u);
        EXPECT_EQ(result.segments[0].channel, c.channel);
        EXPECT_EQ(result.segments[0].speaker, c.speaker);
    }
}

// err_msg, message and reason are tried in that order, and the first string wins. A non-object or
// empty body, or one with none of them as strings, gives empty text.
TEST(DeepgramTranscriptionReader, ErrorTextComesFromTheFirstStringOfThreeMembers) {
    struct Case {
        std::string body;
        std::string text;
    } cases[] = {
        {R"({"err_msg":"bad audio","message":"m","reason":"r"})", "bad audio"},
        {R"({"err_msg":7,"message":"too big","reason":"r"})", "too big"},
        {R"({"reason":"no credit"})", "no credit"},
        {R"({"err_code":"X"})", ""},
        {R"(["err_msg"])", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(deepgramErrorText(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace kelvane::http
