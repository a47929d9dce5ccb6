/*
 * Checks that readSpeechmaticsTranscription turns a transcript body into timed segments, and that
 * speechmaticsErrorText builds a message from an error body. Builders write result elements and
 * whole transcripts as JSON text, and others assemble the AsrWord and AsrSegment values the reader
 * should return. Each table case feeds the first into the reader and compares the result with the
 * second. The reader's second argument is the turn gap in milliseconds.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/speechmatics_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using std::chrono::milliseconds;

// One "results" element.
std::string element(std::string type, std::string content, double start, double end, std::string more = {},
                    std::string alternative = {}) {
    // Text passed in more sits beside the times on the element, as channel does; text passed in
    // alternative sits inside the one alternative after content, as confidence and speaker do.
    return R"({"type":")" + type + R"(","start_time":)" + std::to_string(start) + R"(,"end_time":)" +
           std::to_string(end) + more + R"(,"alternatives":[{"content":")" + content + "\"" + alternative +
           "}]}";
}
std::string speechmaticsTranscriptionReaderWord(std::string content, double start, double end, std::string more = {}) {
    return element("word", std::move(content), start, end, std::move(more), R"(,"confidence":0.5)");
}
std::string transcript(const std::vector<std::string>& results) {
    std::string body = R"({"format":"2.9","results":[)";
    // Commas go only between elements, so an empty list gives an empty results array.
    for (std::size_t i = 0; i < results.size(); ++i) body += (i ? "," : "") + results[i];
    return body + "]}";
}

AsrWord at(std::int64_t start, std::int64_t end, std::string text, double confidence = 0.5) {
    return {milliseconds(start), milliseconds(end), std::move(text), confidence};
}
AsrSegment speechmaticsTranscriptionReaderSegment(std::vector<AsrWord> words, std::string text, double confidence = 0.5,
                   std::string speaker = {}, std::optional<std::int32_t> channel = {}) {
    AsrSegment s;
    // words must not be empty, because front() and back() on an empty vector are undefined.
    s.start = words.front().start;
    s.end = words.back().end;
    s.text = std::move(text);
    s.speaker = std::move(speaker);
    s.channel = channel;
    s.confidence = confidence;
    s.words = std::move(words);
    return s;
}

// Expected per case: punctuation is appended to the word before it and stretches that word's end,
// so the comma ending at 0.55 s makes Hello, run from 0 to 550 ms, and punctuation with no word
// before it is dropped. channel_1 and channel_2 become channels 0 and 1, and each channel gets its
// own segment. A missing confidence counts as 0, so 1.0 and 0 average 0.5.
TEST(SpeechmaticsReader, WordsAndPunctuationIntoSegments) {
    struct Case {
        std::string name;
        std::vector<std::string> results;
        // In the turn-gap case, the silence from b to c is exactly 1500 ms and stays in one
        // segment, while the 1501 ms before d opens another. In the last case, 1e300 and -1 read
        // as 0 ms and confidences 7 and -2 clamp to 1 and 0. channel_0, channel_99999999999 and
        // channel_x all leave the channel unset, so one segment averages (1 + 0 + 0) / 3.
        std::vector<AsrSegment> segments;
    } cases[] = {
        {"punctuation joins the word and the segment",
         {speechmaticsTranscriptionReaderWord("Hello", 0, 0.5), element("punctuation", ",", 0.5, 0.55), speechmaticsTranscriptionReaderWord("world", 0.6, 1.0),
          element("punctuation", ".", 1.0, 1.0)},
         {speechmaticsTranscriptionReaderSegment({at(0, 550, "Hello,"), at(600, 1000, "world.")}, "Hello, world.")}},
        {"punctuation before the first word is dropped",
         {element("punctuation", "-", 0, 0.1), speechmaticsTranscriptionReaderWord("Hi", 0.2, 0.4)},
         {speechmaticsTranscriptionReaderSegment({at(200, 400, "Hi")}, "Hi")}},
        {"channels split one speaker",
         {speechmaticsTranscriptionReaderWord("yes", 0, 0.3, R"(,"channel":"channel_1")"), speechmaticsTranscriptionReaderWord("no", 0.4, 0.6, R"(,"channel":"channel_2")"),
          speechmaticsTranscriptionReaderWord("maybe", 0.7, 0.9, R"(,"channel":"channel_2")")},
         {speechmaticsTranscriptionReaderSegment({at(0, 300, "yes")}, "yes", 0.5, "", 0),
          speechmaticsTranscriptionReaderSegment({at(400, 600, "no"), at(700, 900, "maybe")}, "no maybe", 0.5, "", 1)}},
        {"a missing confidence counts as 0",
         {element("word", "one", 0, 0.2, {}, R"(,"confidence":1.0)"), element("word", "two", 0.3, 0.5)},
         {speechmaticsTranscriptionReaderSegment({at(0, 200, "one", 1.0), at(300, 500, "two", 0)}, "one two", 0.5)}},
        {"a speaker change and a silence beyond the turn gap open segments",
         {element("word", "a", 0, 0.5, {}, R"(,"speaker":"S1")"),
          element("word", "b", 0.6, 1.0, {}, R"(,"speaker":"S2")"),
          element("word", "c", 2.5, 3.0, {}, R"(,"speaker":"S2")"),
          element("word", "d", 4.501, 5.0, {}, R"(,"speaker":"S2")")},
         {speechmaticsTranscriptionReaderSegment({at(0, 500, "a", 0)}, "a", 0, "S1"),
          speechmaticsTranscriptionReaderSegment({at(600, 1000, "b", 0), at(2500, 3000, "c", 0)}, "b c", 0, "S2"),
          speechmaticsTranscriptionReaderSegment({at(4501, 5000, "d", 0)}, "d", 0, "S2")}},
        {"unreadable elements are skipped, other types ignored",
         {R"("text")", R"({"type":"word","alternatives":[]})",
          R"({"type":"word","alternatives":[{"content":""}]})", element("entity", "x", 0, 1),
          speechmaticsTranscriptionReaderWord("kept", 1, 2)},
         {speechmaticsTranscriptionReaderSegment({at(1000, 2000, "kept")}, "kept")}},
        {"out-of-range numbers",
         {element("word", "far", 1e300, -1, R"(,"channel":"channel_99999999999")", R"(,"confidence":7)"),
          element("word", "near", 0, 0, R"(,"channel":"channel_x")", R"(,"confidence":-2)"),
          element("word", "zero", 0, 0, R"(,"channel":"channel_0")")},
         {speechmaticsTranscriptionReaderSegment({at(0, 0, "far", 1), at(0, 0, "near", 0), at(0, 0, "zero", 0)}, "far near zero", 1.0 / 3)}},
    };
    // A bare string, a word with no alternatives, an empty content and an entity element all yield
    // nothing, leaving only kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = transcript(c.results);
        // raw keeps the body unchanged and audioMs is the last segment's end, so each case must
        // expect at least one segment for back() to be defined.
        const core::AsrResult result = readSpeechmaticsTranscription(body, 1500);
        EXPECT_EQ(result.status, AsrStatus::ok);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.raw, body);
        EXPECT_EQ(result.segments, c.segments);
        EXPECT_EQ(result.audioMs, c.segments.back().end.count());
    }
}

// Language and model come from transcription_config's language and operating_point. An empty
// results array is still ok, with no segments and 0 ms of audio.
TEST(SpeechmaticsReader, LanguageAndOperatingPointFromTheMetadata) {
    const core::AsrResult result = readSpeechmaticsTranscription(
        R"({"metadata":{"transcription_config":{"language":"de","operating_point":"enhanced"}},"results":[]})",
        1500);
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(result.model, "enhanced");
    EXPECT_TRUE(result.segments.empty());
    EXPECT_EQ(result.audioMs, 0);

    // A transcription_config that is a string rather than an object yields neither language nor
    // model.
    const core::AsrResult bare =
        readSpeechmaticsTranscription(R"({"metadata":{"transcription_config":"de"},"results":[]})", 1500);
    EXPECT_EQ(bare.language, "");
    EXPECT_EQ(bare.model, "");
}

// Results given as an object, as null or left out give one message; a top-level array or text that
// is not JSON gives the other. Each failure equals a result with only status and error set, so
// even the first body's metadata language is not kept.
TEST(SpeechmaticsReader, MalformedAnswers) {
    struct Case {
        std::string body;
        std::string error;
    } cases[] = {
        {R"({"metadata":{"transcription_config":{"language":"de"}},"results":{"0":{}}})",
         "the answer carried no results"},
        {R"({"results":null})", "the answer carried no results"},
        {R"({})", "the answer carried no results"},
        {R"([{"results":[]}])", "the answer was not the JSON object this shape describes"},
        {"not json", "the answer was not the JSON object this shape describes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        core::AsrResult expected;
        expected.status = AsrStatus::malformed;
        expected.error = c.error;
        EXPECT_EQ(readSpeechmaticsTranscription(c.body, 1500), expected);
    }
}

// The silences here are 1000 ms (a to b) and 2001 ms (b to c). A gap of 1000 keeps the first and
// splits the second, 999 splits both, and 3000 splits neither. So only silence strictly longer
// than the gap opens a segment.
TEST(SpeechmaticsReader, TheTurnGapIsASilenceLongerThanIt) {
    const std::string body = transcript({speechmaticsTranscriptionReaderWord("a", 0, 1), speechmaticsTranscriptionReaderWord("b", 2, 3), speechmaticsTranscriptionReaderWord("c", 5.001, 6)});
    EXPECT_EQ(readSpeechmaticsTranscription(body, 1000).segments.size(), 2u);
    EXPECT_EQ(readSpeechmaticsTranscription(body, 999).segments.size(), 3u);
    EXPECT_EQ(readSpeechmaticsTranscription(body, 3000).segments.size(), 1u);
}

// The string fields are joined with a colon and a space in the order error, detail, message,
// whatever their order in the body. A non-string error is left out, and a non-object or empty body
// gives an empty string.
TEST(SpeechmaticsErrorText, JoinsTheServicesWords) {
    EXPECT_EQ(speechmaticsErrorText(R"({"message":"m","error":"e","detail":"d"})"), "e: d: m");
    EXPECT_EQ(speechmaticsErrorText(R"({"code":401,"error":"Permission Denied"})"), "Permission Denied");
    EXPECT_EQ(speechmaticsErrorText(R"({"error":7,"detail":"d"})"), "d");
    EXPECT_EQ(speechmaticsErrorText(R"(["error"])"), "");
    EXPECT_EQ(speechmaticsErrorText(""), "");
}

}  // namespace
}  // namespace kelvane::http
