/*
 * Feeds answers straight to readElevenLabsTranscription with a turn gap and checks the AsrResult:
 * how words gather into segments, their confidence, speaker names, language, and the malformed and
 * error-text cases. A segment ends when the speaker changes, or when the silence from one word's
 * end to the next word's start is longer than the gap. readWords wraps a bare words array into an
 * answer, with kGap unless a case passes its own.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/elevenlabs_asr_provider.h"
#include "kelvane/http/providers/provider_requests.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrResult;
using core::AsrStatus;
using std::chrono::milliseconds;
using testing::linesOf;
using testing::wordLinesOf;

// 1.5 s is exactly the silence between "a" and "b" in the second case.
constexpr milliseconds kGap{1500};

AsrResult readWords(const std::string& words, milliseconds gap = kGap) {
    return readElevenLabsTranscription(R"({"words":)" + words + "}", gap);
}

TEST(ElevenLabsTranscriptionReader, GathersWordsIntoTurns) {
    struct Case {
        std::string name;
        std::string words;
        std::vector<std::string> lines;
        std::int64_t audioMs;
    } cases[] = {
        {"a new speaker starts a segment",
         R"([{"text":"Hi","start":0,"end":0.5,"speaker_id":"speaker_0"},
             {"type":"spacing","text":" ","start":0.5,"end":0.5,"speaker_id":"speaker_0"},
             {"text":"there","start":0.5,"end":1,"speaker_id":"speaker_0"},
             {"text":"Hello","start":1,"end":1.5,"speaker_id":"speaker_1"}])",
         {"0-1000 ch- [speaker 1] Hi there", "1000-1500 ch- [speaker 2] Hello"},
         1500},
        {"a silence of exactly the gap stays, one millisecond more starts anew",
         R"([{"text":"a","start":0,"end":1},{"text":"b","start":2.5,"end":3},{"text":"c","start":4.501,"end":5}])",
         {"0-3000 ch- ab", "4501-5000 ch- c"},
         5000},
        {"spacing before the first word is dropped, the ends are stripped",
         R"([{"type":"spacing","text":"lost "},{"text":" \tOne\r\n","start":0,"end":1},
             {"type":"spacing","text":"  "},{"text":"two ","start":1,"end":2}])",
         {"0-2000 ch- One\r\n  two"},
         2000},
        {"a blank segment is dropped; the duration is the last kept end",
         R"([{"text":"kept","start":0,"end":1,"speaker_id":"a"},{"text":" ","start":1,"end":9,"speaker_id":"b"},
             {"type":"spacing","text":"\n"}])",
         {"0-1000 ch- [a] kept"},
         1000},
        {"audio events are not words and leave the last end alone",
         R"([{"text":"a","start":0,"end":1},{"type":"audio_event","text":"[laughs]","start":1,"end":9},
             {"text":"b","start":2.5,"end":3},{"type":7,"text":"c","start":3,"end":3.5}])",
         {"0-3500 ch- abc"},
         3500},
        {"a missing, negative or overflowing time is 0; not objects are skipped",
         R"([7,{"text":"x","start":-2,"end":1e300},null,{"text":"y"}])",
         {"0-0 ch- xy"},
         0},
    };
    // In the second case, "a" ends at 1 s and "b" starts at 2.5 s, a 1500 ms silence equal to the
    // gap, so they stay together. "c" starts 1501 ms after "b" ends and opens a new segment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AsrResult result = readWords(c.words);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        // Words join with no space of their own, and spacing text is kept only after a first word.
        // Segment text is trimmed at both ends, while inner whitespace such as \r\n stays. A word
        // whose type is not a string still counts; an audio_event does not.
        EXPECT_EQ(linesOf(result), c.lines);
        // audioMs is the last end of a kept word: the blank " " ending at 9 s and the audio event
        // ending at 9 s do not count.
        EXPECT_EQ(result.audioMs, c.audioMs);
        EXPECT_EQ(result.model, "");
    }
    // Each word keeps its own times in milliseconds.
    EXPECT_EQ(wordLinesOf(readWords(cases[1].words)),
              (std::vector<std::vector<std::string>>{{"a@0-1000", "b@2500-3000"}, {"c@4501-5000"}}));
    // A shorter gap from the caller splits what the usual one keeps together.
    EXPECT_EQ(linesOf(readWords(cases[1].words, milliseconds(1499))),
              (std::vector<std::string>{"0-1000 ch- a", "2500-3000 ch- b", "4501-5000 ch- c"}));
}

// A numeric logprob sets the word's confidence: 0 gives 1, -40 gives a value above 0 but below
// 1e-12, and 2 is held to 1. "unsaid", with no logprob, gets 0 but is left out of its segment's
// mean, so "sure" alone sets the first segment to 1. The string "0" of "bare" counts as no
// logprob.
TEST(ElevenLabsTranscriptionReader, ConfidenceIsTheMeanOfTheWordsThatCarryOne) {
    const AsrResult result = readWords(R"([
        {"text":"sure","start":0,"end":1,"logprob":0,"speaker_id":"a"},
        {"text":"unsaid","start":1,"end":2,"speaker_id":"a"},
        {"text":"doubt","start":2,"end":3,"logprob":-40,"speaker_id":"b"},
        {"text":"bare","start":3,"end":4,"logprob":"0","speaker_id":"c"},
        {"text":"over","start":4,"end":5,"logprob":2,"speaker_id":"d"}])");
    ASSERT_EQ(result.segments.size(), 4u);
    EXPECT_EQ(result.segments[0].confidence, 1);  // the word without one does not lower it
    EXPECT_EQ(result.segments[0].words[0].confidence, 1);
    EXPECT_EQ(result.segments[0].words[1].confidence, 0);
    EXPECT_GT(result.segments[1].confidence, 0);
    EXPECT_LT(result.segments[1].confidence, 1e-12);
    EXPECT_EQ(result.segments[2].confidence, 0);
    EXPECT_EQ(result.segments[3].confidence, 1);
    EXPECT_EQ(result.segments[3].words[0].confidence, 1);
}

// An id "speaker_" followed by an integer that fits a signed 32-bit value becomes "speaker" with
// that number plus one; the number is read past leading spaces and up to the first non-digit. Any
// other id, including "Speaker_1", is kept as it is.
TEST(ElevenLabsTranscriptionReader, NamesSpeakersFromOne) {
    struct Case {
        std::string id;
        std::string speaker;
    } cases[] = {
        {"speaker_0", "speaker 1"},
        {"speaker_12", "speaker 13"},
        {"speaker_ 3", "speaker 4"},
        {"speaker_-1", "speaker 0"},
        {"speaker_7b", "speaker 8"},
        {"speaker_2147483647", "speaker 2147483648"},
        {"speaker_2147483648", "speaker_2147483648"},
        {"speaker_", "speaker_"},
        {"speaker_x", "speaker_x"},
        {"Speaker_1", "Speaker_1"},
        {"guest", "guest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const AsrResult result = readWords(R"([{"text":"x","speaker_id":")" + c.id + R"("}])");
        ASSERT_EQ(result.segments.size(), 1u);
        EXPECT_EQ(result.segments[0].speaker, c.speaker);
    }
}

// language_code is lowercased, and the three-letter "eng" and "deu" become "en" and "de" in any
// letter case. "qqq" stays, and a non-string gives none. An empty words list falls back to the
// whole text as one untrimmed segment, and an empty text gives no segment.
TEST(ElevenLabsTranscriptionReader, TextAloneLanguageAndMalformedAnswers) {
    struct Case {
        std::string body;
        std::vector<std::string> lines;
        std::string language;
    } cases[] = {
        {R"({"language_code":"ENG","words":[],"text":"  as said  "})", {"0-0 ch-   as said  "}, "en"},
        {R"({"language_code":"DE","text":""})", {}, "de"},
        {R"({"language_code":"Deu"})", {}, "de"},
        {R"({"language_code":"qqq","words":[{"text":"x"}]})", {"0-0 ch- x"}, "qqq"},
        {R"({"language_code":"en-US"})", {}, "en-us"},
        {R"({"language_code":7})", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const AsrResult result = readElevenLabsTranscription(c.body, kGap);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.raw, c.body);
        EXPECT_EQ(linesOf(result), c.lines);
        EXPECT_EQ(result.language, c.language);
        EXPECT_EQ(result.audioMs, 0);
    }
    // An array, a bare JSON string and an empty body are all malformed.
    for (const std::string body : {"[]", "\"words\"", ""})
        EXPECT_EQ(
            readElevenLabsTranscription(body, kGap),
            asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes"));
}

// Only detail is read: a string is the text, and an object gives its message. Any other shape, or
// a body without detail, gives empty text.
TEST(ElevenLabsTranscriptionReader, ErrorTextIsTheDetail) {
    struct Case {
        std::string body;
        std::string text;
    } cases[] = {
        {R"({"detail":"invalid api key"})", "invalid api key"},
        {R"({"detail":{"status":"quota_exceeded","message":"out of credits"}})", "out of credits"},
        {R"({"detail":[{"msg":"x"}]})", ""},
        {R"({"message":"x"})", ""},
        {"[]", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(elevenLabsErrorText(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace kelvane::http
