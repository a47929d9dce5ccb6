/*
 * Checks how readOpenAiTranscription turns a transcription answer body into an AsrResult, and how
 * openAiErrorText picks an error sentence. Each test builds a JSON body, passes it with a fallback
 * length in milliseconds, and compares the status, segments, words, language or failure. Together
 * the tests fix the reader's rules. Top-level words are spread over segments by start time, and
 * times round to whole milliseconds. Confidences are clamped to 0..1, members of the wrong JSON
 * type fall back to defaults, and a body that is not a single object is malformed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kelvane/http/providers/openai_asr_provider.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using std::chrono::milliseconds;

// Each segment's words as "text@startMs".
std::vector<std::vector<std::string>> wordsBySegment(const AsrResult& result) {
    // One inner list per segment in answer order, so a segment that gets no words still shows as
    // {} and placement is compared exactly.
    std::vector<std::vector<std::string>> out;
    for (const auto& segment : result.segments) {
        auto& words = out.emplace_back();
        for (const auto& word : segment.words)
            words.push_back(word.text + "@" + std::to_string(word.start.count()));
    }
    return out;
}

TEST(OpenAiTranscriptionReader, PlacesTopLevelWordsInTheSegmentThatHoldsTheirStart) {
    // Each case pairs a segments array and a top-level words array with the expected words per
    // segment. In the first, b at 1.0 s sits on the end of [0,1] and the start of [1,2] and lands
    // in the second, while d at 7 s, past every segment, goes to the last.
    struct Case {
        std::string name;
        std::string segments;
        std::string words;
        std::vector<std::vector<std::string>> placed;
    } cases[] = {
        {"in order, an end belongs to the next, after the last goes to the last",
         R"([{"start":0,"end":1},{"start":1,"end":2}])",
         R"([{"word":"a","start":0.2},{"word":"b","start":1.0},{"word":"c","start":1.5},{"word":"d","start":7}])",
         {{"a@200"}, {"b@1000", "c@1500", "d@7000"}}},
        {"overlapping: the first in answer order wins",
         R"([{"start":0,"end":3},{"start":1,"end":2}])",
         R"([{"word":"a","start":1.5},{"word":"b","start":2.5}])",
         {{"a@1500", "b@2500"}, {}}},
        {"segments out of order, words keep the answer's order",
         R"([{"start":5,"end":6},{"start":0,"end":1}])",
         R"([{"word":"late","start":5.5},{"word":"z","start":0.9},{"word":"y","start":0.1},{"word":"gap","start":3}])",
         {{"late@5500"}, {"z@900", "y@100", "gap@3000"}}},
        {"a word before every segment goes to the last",
         R"([{"start":1,"end":2},{"start":2,"end":3}])",
         R"([{"word":"early","start":0.5}])",
         {{}, {"early@500"}}},
        {"segments that carry words keep them alone",
         R"([{"start":0,"end":1,"words":[{"word":"own","start":0.1}]},{"start":1,"end":2}])",
         R"([{"word":"top","start":1.5}])",
         {{"own@100"}, {}}},
        {"elements that are not objects are skipped",
         R"([{"start":0,"end":2},"x",null])",
         R"([{"word":"a","start":0.5},7,"b"])",
         {{"a@500"}}},
    };
    // In the fifth case, top at 1.5 s falls inside the empty second segment yet is dropped:
    // top-level words are placed only when no segment has words of its own. In the last, "x",
    // null, 7 and "b" are skipped, leaving one segment and one word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 60000 is the fallback audio length in milliseconds, which the text-only test below shows
        // in use.
        const AsrResult result =
            readOpenAiTranscription(R"({"segments":)" + c.segments + R"(,"words":)" + c.words + "}", 60000);
        ASSERT_EQ(result.status, AsrStatus::ok);
        // Having a segments array marks the result timed, unlike the text-only answers below.
        EXPECT_TRUE(result.timed);
        EXPECT_EQ(wordsBySegment(result), c.placed);
    }
}

TEST(OpenAiTranscriptionReader, ReadsSegmentsAndWords) {
    // Members are bent on purpose: probabilities above 1 and below 0, a word named by text instead
    // of word, a word with neither, a non-string word beside a text, and a last segment whose
    // start, end and text have the wrong types.
    const std::string body = R"({"model":"whisper-large-v3","duration":12.3456,"segments":[
        {"start":0.0004,"end":1.2345,"text":" Hello, ","speaker":"A","avg_logprob":-0.1,
         "words":[{"word":"Hello","start":0,"end":0.5,"probability":1.7},{"text":"there","start":0.5,"end":1,"probability":-0.2},
                  {"start":1,"end":1.2},{"word":5,"text":"t","start":1.2,"end":1.3,"probability":0.25}]},
        {"start":2,"end":3,"text":"x","avg_logprob":0.5},
        {"start":"3","end":null,"text":7}]})";
    // 99 is the fallback length, unused because duration is present: 12.3456 s rounds to 12346 ms.
    const AsrResult result = readOpenAiTranscription(body, 99);
    ASSERT_EQ(result.status, AsrStatus::ok);
    // raw keeps the body byte for byte.
    EXPECT_EQ(result.raw, body);
    EXPECT_EQ(result.model, "whisper-large-v3");
    EXPECT_EQ(result.audioMs, 12346);
    // No language member, so the code is empty.
    EXPECT_EQ(result.language, "");
    ASSERT_EQ(result.segments.size(), 3u);

    const auto& first = result.segments[0];
    EXPECT_EQ(first.start, milliseconds(0));
    // 0.0004 s rounds down to 0 ms, and 1.2345 s rounds up to 1235 ms.
    EXPECT_EQ(first.end, milliseconds(1235));
    EXPECT_EQ(first.text, " Hello, ");
    EXPECT_EQ(first.speaker, "A");
    EXPECT_FALSE(first.channel.has_value());
    // Segment confidence is e raised to avg_logprob, about 0.905 here.
    EXPECT_DOUBLE_EQ(first.confidence, std::exp(-0.1));
    ASSERT_EQ(first.words.size(), 4u);
    // Probability 1.7 is clamped to 1.0.
    EXPECT_EQ(first.words[0], (core::AsrWord{milliseconds(0), milliseconds(500), "Hello", 1.0}));
    // Text comes from the text member when word is missing, and probability -0.2 clamps to 0.
    EXPECT_EQ(first.words[1], (core::AsrWord{milliseconds(500), milliseconds(1000), "there", 0.0}));
    // With neither member the text is empty, and a missing probability reads as 0.
    EXPECT_EQ(first.words[2], (core::AsrWord{milliseconds(1000), milliseconds(1200), "", 0.0}));
    // A non-string word falls through to the text member.
    EXPECT_EQ(first.words[3], (core::AsrWord{milliseconds(1200), milliseconds(1300), "t", 0.25}));

    EXPECT_EQ(result.segments[1].confidence, 1.0);  // e^0.5, at most 1
    const auto& odd = result.segments[2];           // wrong types read as their fallbacks
    EXPECT_EQ(odd.start, milliseconds(0));
    EXPECT_EQ(odd.end, milliseconds(0));
    EXPECT_EQ(odd.text, "");
    EXPECT_EQ(odd.confidence, 1.0);  // no avg_logprob
}

TEST(OpenAiTranscriptionReader, TextAloneIsOneUntimedSegment) {
    struct Case {
        std::string body;
        std::int64_t end;  // -1: no segment
    } cases[] = {
        {R"({"text":"hello there"})", 4200},
        {R"({"text":"hello there","duration":3.5})", 3500},
        {R"({"text":"hello there","duration":-2})", 4200},
        {R"({"text":"hello there","segments":[],"words":[{"word":"hello","start":0}]})", 4200},
        {R"({"text":""})", -1},
        {R"({})", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // 4200 is the fallback end, used when duration is absent or negative: -2 falls back to it,
        // while 3.5 gives 3500 ms.
        const AsrResult result = readOpenAiTranscription(c.body, 4200);
        ASSERT_EQ(result.status, AsrStatus::ok);
        EXPECT_EQ(result.raw, c.body);
        // Empty or missing text gives no segment at all, and the result still counts as timed.
        if (c.end < 0) {
            EXPECT_TRUE(result.segments.empty());
            EXPECT_TRUE(result.timed);
            continue;
        }
        // A text-only answer is untimed. An empty segments array counts as no segments, so the
        // top-level words in that case are ignored too.
        EXPECT_FALSE(result.timed);
        ASSERT_EQ(result.segments.size(), 1u);
        const auto& only = result.segments[0];
        EXPECT_EQ(only.start, milliseconds(0));
        EXPECT_EQ(only.end, milliseconds(c.end));
        EXPECT_EQ(only.text, "hello there");
        // The single untimed segment carries no confidence.
        EXPECT_EQ(only.confidence, 0.0);
        EXPECT_TRUE(only.words.empty());
        EXPECT_TRUE(only.speaker.empty());
    }
}

TEST(OpenAiTranscriptionReader, NamesTheLanguageAsACode) {
    // A non-empty language member wins and is lowered or mapped from an English name. Otherwise
    // only the first languages element counts, read as a string or through its code member, so
    // [7,"de"] and {"name":"German"} both give empty.
    struct Case {
        std::string members;
        std::string language;
    } cases[] = {
        {R"("language":"english")", "en"},
        {R"("language":"EN")", "en"},
        {R"("language":"en-US")", "en-us"},
        {R"("language":"Klingon")", "klingon"},
        {R"("languages":[{"code":"DE"},{"code":"fr"}])", "de"},
        {R"("language":"","languages":["French"])", "fr"},
        {R"("languages":[{"name":"German"}])", ""},
        {R"("languages":[7,"de"])", ""},
        {R"("languages":[])", ""},
        {R"("language":"ger","languages":["fr"])", "ger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        EXPECT_EQ(readOpenAiTranscription("{" + c.members + "}", 0).language, c.language);
    }
}

TEST(OpenAiTranscriptionReader, AnythingButAnObjectIsMalformed) {
    // Empty text, a non-object value, a cut-off object, two objects in a row and an HTML page all
    // map to the same fixed failure.
    for (const std::string body : {"", "[]", "\"text\"", "{\"text\":", "{} {}", "<html>Bad gateway</html>"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(
            readOpenAiTranscription(body, 1000),
            asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes"));
    }
}

TEST(OpenAiTranscriptionReader, ErrorTextsComeFromDetailOrError) {
    struct Case {
        std::string body;
        std::string text;
    } cases[] = {
        {R"({"detail":"model not found","error":"other"})", "model not found"},
        {R"({"detail":5,"error":"plain"})", "plain"},
        {R"({"error":{"message":"nested","type":"invalid_request_error"}})", "nested"},
        {R"({"error":{"message":3}})", ""},
        {R"({"message":"not read"})", ""},
        {R"(["error"])", ""},
        {"Bad gateway", ""},
    };
    // detail is used only when it is a string; next comes error as a string or its message member.
    // Anything else, including a top-level message or a body that is not an object, gives empty
    // text.
    for (const auto& c : cases) EXPECT_EQ(openAiErrorText(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace kelvane::http
