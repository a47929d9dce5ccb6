/*
 * Checks the AssemblyAI readers directly on answer strings, with no network involved. The helpers
 * segment and word build expected values in milliseconds. FinishedJobs compares every field the
 * reader fills against each body. MalformedAnswers compares the whole result against a default
 * result that sets only status and error, so a failed read leaves language, audioMs and raw empty.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/assemblyai_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using std::chrono::milliseconds;

// Times are whole milliseconds, and a negative or extreme value passes through unchanged. By
// default there is no speaker and there are no words.
AsrSegment segment(std::int64_t start, std::int64_t end, std::string text, double confidence,
                   std::string speaker = {}, std::vector<AsrWord> words = {}) {
    AsrSegment s;
    s.start = milliseconds(start);
    s.end = milliseconds(end);
    s.text = std::move(text);
    s.speaker = std::move(speaker);
    s.confidence = confidence;
    s.words = std::move(words);
    return s;
}
// The fields are built in aggregate order: start, end, text, then confidence.
AsrWord word(std::int64_t start, std::int64_t end, std::string text, double confidence) {
    return {milliseconds(start), milliseconds(end), std::move(text), confidence};
}

TEST(AssemblyAiReader, FinishedJobs) {
    struct Case {
        std::string name;
        std::string body;
        std::string language;
        std::int64_t audioMs;
        std::vector<AsrSegment> segments;
    } cases[] = {
        {"utterances with speakers and words, confidences as given",
         R"({"language_code":"en_us","audio_duration":3,"text":"ignored","utterances":[
            {"text":"Hi there","start":100,"end":900,"confidence":1.5,"speaker":"A",
             "words":[{"text":"Hi","start":100,"end":400,"confidence":0.9},{"start":400,"end":500},
                      "x",{"text":"there","start":500,"end":900}]},
            {"text":"Bye","start":1000,"end":1500,"speaker":"b"}]})",
         "en_us",
         3000,
         {segment(100, 900, "Hi there", 1.5, "A", {word(100, 400, "Hi", 0.9), word(500, 900, "there", 0)}),
          segment(1000, 1500, "Bye", 0, "b")}},
        {"utterances with empty texts fall back to the root text",
         R"({"audio_duration":12.3456,"text":"all of it","confidence":0.8,
            "utterances":[{"text":"","start":0,"end":5},{"start":1,"end":2},7]})",
         "",
         12346,
         {segment(0, 12346, "all of it", 0.8)}},
        {"the root text spans its words",
         R"({"text":"a b","words":[{"text":"a","start":250,"end":400},{"text":"b","start":500,"end":800}],
            "utterances":[]})",
         "",
         0,
         {segment(250, 800, "a b", 0, {}, {word(250, 400, "a", 0), word(500, 800, "b", 0)})}},
        {"times given as fractions are truncated",
         R"({"utterances":[{"text":"t","start":1500.9,"end":-2.7,"words":[{"text":"t","start":1500.9,"end":1999.99}]}]})",
         "",
         0,
         {segment(1500, -2, "t", 0, {}, {word(1500, 1999, "t", 0)})}},
        {"a string duration gives 0",
         R"({"audio_duration":"12.3456","text":"x"})",
         "",
         0,
         {segment(0, 0, "x", 0)}},
        {"out-of-range numbers give 0",
         R"({"audio_duration":1e300,"utterances":[{"text":"far","start":1e300,"end":18446744073709551615,
            "words":[{"text":"w","start":-1e300,"end":"5"}]}]})",
         "",
         0,
         {segment(0, 0, "far", 0, {}, {word(0, 0, "w", 0)})}},
        {"the largest integers still fit",
         R"({"audio_duration":9.2e15,"utterances":[{"text":"edge","start":9223372036854775807,"end":-9223372036854775808}]})",
         "",
         9200000000000000000,
         {segment(9223372036854775807, std::numeric_limits<std::int64_t>::min(), "edge", 0)}},
    };
    // Every case also checks that the whole body is kept verbatim in raw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::AsrResult result = readAssemblyAiTranscription(c.body);
        EXPECT_EQ(result.status, AsrStatus::ok);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.raw, c.body);
        EXPECT_EQ(result.language, c.language);
        EXPECT_EQ(result.audioMs, c.audioMs);
        EXPECT_EQ(result.segments, c.segments);
    }
}

// The first body holds a language and a duration, yet the expected result has neither, because a
// failed read fills nothing beyond status and error.
TEST(AssemblyAiReader, MalformedAnswers) {
    struct Case {
        std::string body;
        std::string error;
    } cases[] = {
        {R"({"language_code":"en","audio_duration":4,"utterances":[{"text":""}],"text":""})",
         "the answer carried no transcript"},
        {R"({"status":"completed"})", "the answer carried no transcript"},
        {R"(["text"])", "the answer was not an object"},
        {"", "the answer was not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        core::AsrResult expected;
        expected.status = AsrStatus::malformed;
        expected.error = c.error;
        EXPECT_EQ(readAssemblyAiTranscription(c.body), expected);
    }
}

// A non-empty string under error wins. A non-string error and an empty message fall through to
// detail. A body that is not a JSON object gives an empty text.
TEST(AssemblyAiErrorText, TheFirstNonEmptyText) {
    EXPECT_EQ(assemblyAiErrorText(R"({"detail":"d","message":"m","error":"e"})"), "e");
    EXPECT_EQ(assemblyAiErrorText(R"({"detail":"d","message":"","error":{"x":1}})"), "d");
    EXPECT_EQ(assemblyAiErrorText(R"("error")"), "");
    EXPECT_EQ(assemblyAiErrorText("<html>"), "");
}

}  // namespace
}  // namespace kelvane::http
