/*
 * Tests for readSonioxTranscription and sonioxErrorText, which turn a transcript or error body
 * into an AsrResult or a message without any HTTP. Kept tokens are joined into segments, and a new
 * segment opens on a gap of more than 700 ms or on a change of speaker. Translated tokens, tokens
 * that are not objects and tokens without text are dropped. The root "text" is used only when
 * there is no non-empty token array. segment_lines.h flattens the result into strings so that each
 * case compares in one line.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/soniox_asr_provider.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using testing::linesOf;
using testing::wordLinesOf;

// Each case wraps its tokens in a body whose root text is "never used", which shows that tokens,
// once any survive, always win over the root text.
TEST(SonioxReader, TokensBecomeSegments) {
    struct Case {
        std::string name;
        std::string tokens;
        std::vector<std::string> lines;
        // Expected result.audioMs, which in these cases equals the end of the last kept token.
        std::int64_t audioMs;
    } cases[] = {
        {"a start more than 700 ms after the last end opens a segment",
         R"([{"text":"a","start_ms":0,"end_ms":400},{"text":"b","start_ms":500,"end_ms":900},
             {"text":"c","start_ms":1700,"end_ms":2000}])",
         {"0-900 ch- ab", "1700-2000 ch- c"},
         2000},
        {"a start exactly 700 ms after it stays",
         R"([{"text":"a","start_ms":0,"end_ms":400},{"text":" b","start_ms":1100,"end_ms":1500}])",
         {"0-1500 ch- a b"},
         1500},
        {"a speaker change opens a segment even where the tokens touch",
         R"([{"text":"Hi","start_ms":0,"end_ms":300,"speaker":"1"},
             {"text":" there","start_ms":300,"end_ms":600,"speaker":"1"},
             {"text":"Yes","start_ms":600,"end_ms":800,"speaker":"2"},
             {"text":".","start_ms":800,"end_ms":810}])",
         {"0-600 ch- [1] Hi there", "600-800 ch- [2] Yes", "800-810 ch- ."},
         810},
        {"translations never reach the text; other statuses and none do",
         R"([{"text":"Hallo","start_ms":0,"end_ms":300,"translation_status":"original"},
             {"text":"Hello","start_ms":0,"end_ms":300,"translation_status":"translation"},
             {"text":" Welt","start_ms":300,"end_ms":600,"translation_status":"none"},
             {"text":"!","start_ms":600,"end_ms":650}])",
         {"0-650 ch- Hallo Welt!"},
         650},
        {"tokens that are no objects or have no text are skipped",
         R"([7,{"text":"","start_ms":0,"end_ms":5000},{"start_ms":0},{"text":"x","start_ms":10,"end_ms":20}])",
         {"10-20 ch- x"},
         20},
        {"times as fractions are truncated, out of range or NaN-like ones are 0",
         R"([{"text":"x","start_ms":1e300,"end_ms":20.9},{"text":"y","start_ms":"30","end_ms":-1e300}])",
         {"0-0 ch- xy"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = R"({"id":"t","text":"never used","tokens":)" + c.tokens + "}";
        const core::AsrResult result = readSonioxTranscription(body);
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(linesOf(result), c.lines);
        EXPECT_EQ(result.audioMs, c.audioMs);
        // On success raw holds the whole body verbatim; no model is read from a transcript.
        EXPECT_EQ(result.raw, body);
        EXPECT_EQ(result.model, "");
    }
}

// A token without confidence adds 0 to the mean: (0.5 + 0 + 1.5) / 3 ≈ 0.667. "x" starts 4100 ms
// after " hello" ends, so it forms the second segment.
TEST(SonioxReader, WordsAreTheTokensAndTheConfidenceTheirMean) {
    const core::AsrResult result = readSonioxTranscription(
        R"({"tokens":[{"text":"Guten","start_ms":100,"end_ms":400,"confidence":0.5,"language":""},
                      {"text":" Tag","start_ms":450,"end_ms":700,"language":"de"},
                      {"text":" hello","start_ms":800,"end_ms":900,"confidence":1.5,"language":"en"},
                      {"text":"x","start_ms":5000,"end_ms":5100,"confidence":0.25}]})");
    ASSERT_EQ(result.status, AsrStatus::ok);
    // The first token's language is empty, so the result takes "de", the next one given, and not
    // the later "en".
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(wordLinesOf(result),
              (std::vector<std::vector<std::string>>{{"Guten@100-400", " Tag@450-700", " hello@800-900"},
                                                     {"x@5000-5100"}}));
    ASSERT_EQ(result.segments.size(), 2u);
    // A missing confidence counts as 0, and nothing is clamped.
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, (0.5 + 0 + 1.5) / 3);
    EXPECT_DOUBLE_EQ(result.segments[0].words[2].confidence, 1.5);
    EXPECT_DOUBLE_EQ(result.segments[1].confidence, 0.25);
}

// With tokens absent, empty or not an array, the root text becomes one segment at 0-0. A body that
// is not a JSON object, or that carries no usable text, is malformed.
TEST(SonioxReader, TheRootTextAndWhatIsMalformed) {
    struct Case {
        std::string body;
        AsrStatus status;
        std::string error;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"text":"all of it"})", AsrStatus::ok, "", {"0-0 ch- all of it"}},
        {R"({"tokens":[],"text":"all of it"})", AsrStatus::ok, "", {"0-0 ch- all of it"}},
        {R"({"tokens":"no","text":"all of it"})", AsrStatus::ok, "", {"0-0 ch- all of it"}},
        // Tokens that are all skipped do not fall back to the root text.
        {R"({"tokens":[{"text":"Hi","translation_status":"translation"},{"text":""}],"text":"all"})",
         AsrStatus::malformed, "the answer carried no transcript", {}},
        {R"({"text":""})", AsrStatus::malformed, "the answer carried no transcript", {}},
        {R"([{"text":"x"}])", AsrStatus::malformed, "the answer was not an object", {}},
        {"not json", AsrStatus::malformed, "the answer was not an object", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const core::AsrResult result = readSonioxTranscription(c.body);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(linesOf(result), c.lines);
        EXPECT_EQ(result.audioMs, 0);
        // raw is kept only for an ok result; malformed answers leave it empty.
        EXPECT_EQ(result.raw, c.status == AsrStatus::ok ? c.body : "");
    }
}

// error_message wins when it is a non-empty string, then error_type. A non-string message is
// passed over for detail. An array or an empty body gives "".
TEST(SonioxReader, ErrorTexts) {
    EXPECT_EQ(sonioxErrorText(R"({"error_type":"invalid_request","error_message":"bad file"})"), "bad file");
    EXPECT_EQ(sonioxErrorText(R"({"error_message":"","error_type":"invalid_request"})"), "invalid_request");
    EXPECT_EQ(sonioxErrorText(R"({"message":7,"detail":"no such model"})"), "no such model");
    EXPECT_EQ(sonioxErrorText(R"(["bad file"])"), "");
    EXPECT_EQ(sonioxErrorText(""), "");
}

}  // namespace
}  // namespace kelvane::http
