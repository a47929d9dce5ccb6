/*
 * Checks readXaiTranscription and xaiErrorText against hand-written xAI answer bodies, with a 1500
 * ms turn gap throughout. linesOf prints each segment as its start-end in milliseconds, then ch
 * plus the channel or a dash, the speaker in brackets when there is one, and the text. wordLinesOf
 * prints each word as text@start-end. Reader failures are compared with asrFailure values.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/xai_asr_provider.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using std::chrono::milliseconds;
using testing::linesOf;
using testing::wordLinesOf;

constexpr milliseconds kGap{1500};

// A 1500 ms silence stays in the turn and 1501 ms opens a new one. A string speaker is kept as
// written, a fractional one is none, and a number n is named speaker n+1, so a value whose
// successor overflows 64 bits is none. Words with empty or missing text, and non-objects, are
// skipped without moving the last end, so b at 2.5 s follows a's end at 1 s by exactly the gap.
// Missing times read as 0.
TEST(XaiTranscriptionReader, GathersWordsIntoTurns) {
    struct Case {
        std::string name;
        std::string words;
        std::vector<std::string> lines;
    } cases[] = {
        {"one speaker within the gap, joined by one space; exactly the gap stays",
         R"([{"text":"Hello","start":0,"end":0.5,"speaker":0},{"text":"there","start":2,"end":2.5,"speaker":0},
             {"text":"again","start":4.001,"end":4.5,"speaker":0}])",
         {"0-2500 ch- [speaker 1] Hello there", "4001-4500 ch- [speaker 1] again"}},
        {"a text speaker stays, a fractional one is none, each a turn of its own",
         R"([{"text":"a","start":0,"end":1,"speaker":"Anna"},{"text":"b","start":1,"end":2,"speaker":1.5},
             {"text":"c","start":2,"end":3,"speaker":1}])",
         {"0-1000 ch- [Anna] a", "1000-2000 ch- b", "2000-3000 ch- [speaker 2] c"}},
        {"an empty word leaves the last end alone",
         R"([{"text":"a","start":0,"end":1},{"text":"","start":9,"end":9},{"start":9,"end":9.5},7,
             {"text":"b","start":2.5,"end":3}])",
         {"0-3000 ch- a b"}},
        {"a speaker whose successor does not fit in 64 bits is none",
         R"([{"text":"a","speaker":18446744073709551615},{"text":"b","speaker":18446744073709551614}])",
         {"0-0 ch- a", "0-0 ch- [speaker 18446744073709551615] b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AsrResult result = readXaiTranscription(R"({"words":)" + c.words + "}", kGap);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(linesOf(result), c.lines);
    }
    // The kept words keep their own times, and audioMs is b's end, not the skipped 9.5 s.
    const AsrResult joined = readXaiTranscription(R"({"words":)" + cases[2].words + "}", kGap);
    EXPECT_EQ(wordLinesOf(joined), (std::vector<std::vector<std::string>>{{"a@0-1000", "b@2500-3000"}}));
    EXPECT_EQ(joined.audioMs, 3000);
}

// Channels print as the index itself, unlike speakers. Words from all channels are sorted stably
// by start, so b and a, both at 0, stay in array order. An index that is absent, negative, written
// like 1.0 or beyond 32 bits falls back to the position, which counts the skipped string too.
TEST(XaiTranscriptionReader, ChannelsAreNumberedAndMergedByStart) {
    struct Case {
        std::string name;
        std::string channels;
        std::vector<std::string> lines;
    } cases[] = {
        {"index 1 then 0, sorted stably: equal starts keep the array's order",
         R"([{"index":1,"words":[{"text":"b","start":0,"end":1},{"text":"d","start":5,"end":6}]},
             {"index":0,"words":[{"text":"a","start":0,"end":1},{"text":"c","start":3,"end":4}]}])",
         {"0-1000 ch1 b", "0-1000 ch0 a", "3000-4000 ch0 c", "5000-6000 ch1 d"}},
        {"an absent, negative or fractional index is the position; so is one beyond 32 bits",
         R"(["not a channel",{"text":"one"},{"index":-1,"text":"two"},{"index":1.0,"text":"three"},
             {"index":4294967296,"text":"four"},{"index":2147483647,"text":"five"}])",
         {"0-0 ch1 one", "0-0 ch2 two", "0-0 ch3 three", "0-0 ch4 four", "0-0 ch2147483647 five"}},
        {"a channel with neither words nor text adds nothing",
         R"([{"index":0,"words":[],"text":""},{"index":1,"words":[{"text":"x","start":1,"end":2}]}])",
         {"1000-2000 ch1 x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AsrResult result = readXaiTranscription(R"({"channels":)" + c.channels + "}", kGap);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(linesOf(result), c.lines);
    }
}

// Language is cut at - or _ and lowercased, so PT_br gives pt. Without a top-level language, the
// first non-empty channel language is used; a top-level one wins, and top-level words are ignored
// when channels exist. A zero or absent duration falls back to the word end, 2250 and 4000 here.
// model stays empty because the reader has no endpoint.
TEST(XaiTranscriptionReader, LanguageAndDuration) {
    struct Case {
        std::string body;
        std::string language;
        std::int64_t audioMs;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"language":"en-US","duration":3.5,"text":"hi"})", "en", 3500, {"0-0 ch- hi"}},
        {R"({"language":"PT_br","duration":0,"words":[{"text":"x","start":1,"end":2.25}]})",
         "pt",
         2250,
         {"1000-2250 ch- x"}},
        {R"({"channels":[{"index":0,"language":""},{"index":1,"language":"De-AT","text":"t"},
             {"index":2,"language":"fr","words":[{"text":"y","start":0,"end":4}]}]})",
         "de",
         4000,
         {"0-0 ch1 t", "0-4000 ch2 y"}},
        {R"({"language":"es","channels":[{"language":"fr","text":"t"}],"words":[{"text":"ignored"}]})",
         "es",
         0,
         {"0-0 ch0 t"}},
        {R"({"language":7,"duration":"5"})", "", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const AsrResult result = readXaiTranscription(c.body, kGap);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.raw, c.body);
        EXPECT_EQ(result.language, c.language);
        EXPECT_EQ(result.audioMs, c.audioMs);
        EXPECT_EQ(linesOf(result), c.lines);
        EXPECT_EQ(result.model, "");
    }
    // An array, null and a truncated object each give the same malformed failure.
    for (const std::string body : {"[]", "null", "{"})
        EXPECT_EQ(
            readXaiTranscription(body, kGap),
            asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes"));
}

// Only words carrying a confidence enter the mean, and values clamp to 0..1, so 0.5 and 1.3 (read
// as 1) average 0.75 while b shows 0. d starts 6 s after c ends, so it opens its own segment, and
// its -0.2 becomes 0.
TEST(XaiTranscriptionReader, ConfidenceIsTheMeanOfTheWordsThatCarryOne) {
    const AsrResult result = readXaiTranscription(R"({"words":[
        {"text":"a","start":0,"end":1,"confidence":0.5},{"text":"b","start":1,"end":2},
        {"text":"c","start":2,"end":3,"confidence":1.3},{"text":"d","start":9,"end":10,"confidence":-0.2}]})",
                                                  kGap);
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].confidence, 0.75);
    EXPECT_EQ(result.segments[0].words[1].confidence, 0);
    EXPECT_EQ(result.segments[0].words[2].confidence, 1);
    EXPECT_EQ(result.segments[1].confidence, 0);
}

// A string error wins over detail, and an object error gives its message. An object error without
// a message gives empty text, not detail, while a non-string, non-object error falls back to
// detail.
TEST(XaiTranscriptionReader, ErrorText) {
    struct Case {
        std::string body;
        std::string text;
    } cases[] = {
        {R"({"error":"Incorrect API key","detail":"d"})", "Incorrect API key"},
        {R"({"error":{"message":"too long"},"detail":"d"})", "too long"},
        {R"({"error":{"code":7},"detail":"d"})", ""},
        {R"({"error":7,"detail":"bad file"})", "bad file"},
        {R"({"detail":"bad file"})", "bad file"},
        {"[]", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(xaiErrorText(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace kelvane::http
