/*
 * Tests readYandexTranscription, which turns a SpeechKit recognition body into segments, along
 * with yandexLanguageFor and yandexErrorText. Bodies are assembled from finalMessage and checked
 * through linesOf and wordLinesOf, which render each segment as "start-end ch- text". The cases
 * cover the framings a body may take, finals keyed by their cursor index and refined later, how
 * odd times and confidences are coerced, and which final names the language.
 */
#include <gtest/gtest.h>

#include "kelvane/http/providers/yandex_asr_provider.h"
#include "segment_lines.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using testing::linesOf;
using testing::wordLinesOf;

// One final as SpeechKit writes it, unwrapped.
std::string finalMessage(const std::string& index, const std::string& text, const std::string& start,
                  const std::string& end, const std::string& extra = {}) {
    // Index, start and end are inserted as raw JSON, so callers pass quoted strings, numbers or
    // other literals; an empty index leaves out audioCursors.
    std::string cursors = index.empty() ? "" : R"("audioCursors":{"finalIndex":)" + index + "},";
    return "{" + cursors + R"("final":{"alternatives":[{"text":")" + text + R"(","startTimeMs":)" + start +
           R"(,"endTimeMs":)" + end + extra + "}]}}";
}

// Times given as strings or numbers read the same, audioMs is the last end (1500), and raw is the
// body untouched in every framing.
TEST(YandexReader, LinesAndArraysWrappedAndUnwrapped) {
    const std::string a = finalMessage("0", "hello", "\"100\"", "900");
    const std::string b = finalMessage("1", "world", "1000", "\"1500\"");
    const std::vector<std::string> expected{"100-900 ch- hello", "1000-1500 ch- world"};
    const std::string bodies[] = {
        // Lines of wrapped messages, with blank lines and one that does not parse.
        R"({"result":)" + a + "}\r\n\n  \t\n" + R"({"result":)" + b + "}\nnot json\n",
        // One array of unwrapped messages.
        "[" + a + "," + b + "]",
        // Lines of unwrapped messages, the last without a line break.
        a + "\n" + b,
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const core::AsrResult result = readYandexTranscription(body);
        EXPECT_EQ(result.status, AsrStatus::ok);
        EXPECT_EQ(linesOf(result), expected);
        EXPECT_EQ(result.audioMs, 1500);
        EXPECT_EQ(result.raw, body);
    }
    // A single message as the whole body.
    EXPECT_EQ(linesOf(readYandexTranscription(a)), std::vector<std::string>{"100-900 ch- hello"});
}

// Each case sends its messages one per line and lists the lines expected in index order.
TEST(YandexReader, FinalsByIndexAndTheirRefinements) {
    struct Case {
        std::string name;
        std::vector<std::string> messages;
        std::vector<std::string> lines;
    } cases[] = {
        {"a later final of an index replaces the earlier one; segments in index order",
         {finalMessage("5", "second", "2000", "2500"), finalMessage("2", "first, early", "0", "400"),
          finalMessage("2", "first", "0", "900")},
         {"0-900 ch- first", "2000-2500 ch- second"}},
        {"finals without cursors are numbered in arrival; one without an alternative takes no number",
         {finalMessage("", "a", "0", "100"), R"({"final":{"alternatives":[]}})", R"({"final":{}})",
          finalMessage("", "b", "200", "300"), finalMessage("", "c", "400", "500")},
         {"0-100 ch- a", "200-300 ch- b", "400-500 ch- c"}},
        {"a final with empty text is not stored and removes nothing",
         {finalMessage("0", "kept", "0", "100"), finalMessage("0", "", "0", "100")},
         {"0-100 ch- kept"}},
        {"a refinement replaces its final's text; an empty one does not; one without a final goes",
         {finalMessage("0", "twenty five", "0", "800"), finalMessage("1", "ok", "900", "1000"),
          R"({"finalRefinement":{"finalIndex":"0","normalizedText":{"alternatives":[{"text":"25"}]}}})",
          R"({"finalRefinement":{"finalIndex":1,"normalizedText":{"alternatives":[{"text":""}]}}})",
          R"({"finalRefinement":{"finalIndex":7,"normalizedText":{"alternatives":[{"text":"lost"}]}}})"},
         {"0-800 ch- 25", "900-1000 ch- ok"}},
        {"a refinement before its final still applies; the last one of an index wins",
         {R"({"finalRefinement":{"finalIndex":3,"normalizedText":{"alternatives":[{"text":"Mr. X"}]}}})",
          R"({"finalRefinement":{"finalIndex":3,"normalizedText":{"alternatives":[{"text":"Mr. Y"}]}}})",
          finalMessage("3", "mister y", "10", "20")},
         {"10-20 ch- Mr. Y"}},
        {"times: integers, decimal strings, fractions truncated; 0 for words, out of range and NaN",
         {finalMessage("0", "a", "\"  42\"", "99.9"), finalMessage("1", "b", "\"x\"", "\"99999999999999999999\""),
          finalMessage("2", "c", "1e300", "-7.5"), finalMessage("\"3\"", "d", "true", "null")},
         {"42-99 ch- a", "0-0 ch- b", "0--7 ch- c", "0-0 ch- d"}},
        {"no final at all",
         {R"({"partial":{"alternatives":[{"text":"hel"}]}})", R"("text")", "[1]"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body;
        // Each message ends with its own line break.
        for (const auto& message : c.messages) body += message + "\n";
        const core::AsrResult result = readYandexTranscription(body);
        EXPECT_EQ(result.status, AsrStatus::ok);
        EXPECT_EQ(linesOf(result), c.lines);
        // audioMs follows the last segment's end, and is 0 when there are none.
        EXPECT_EQ(result.audioMs, result.segments.empty() ? 0 : result.segments.back().end.count());
    }
}

TEST(YandexReader, RefinedTextKeepsTheFinalsWordsTimesAndConfidence) {
    const core::AsrResult result = readYandexTranscription(
        finalMessage("0", "twenty five", "0", "800",
              R"(,"confidence":0.5,"words":[{"text":"twenty","startTimeMs":"0","endTimeMs":"400"},)"
              R"({"text":""},7,{"text":"five","startTimeMs":450,"endTimeMs":800,"confidence":0.9}])") +
        "\n" + R"({"finalRefinement":{"finalIndex":0,"normalizedText":{"alternatives":[{"text":"25"}]}}})");
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "25");
    // The final's confidence survives the refinement that replaces its text.
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.5);
    EXPECT_EQ(wordLinesOf(result),
              (std::vector<std::vector<std::string>>{{"twenty@0-400", "five@450-800"}}));
    // Words carry no confidence of their own.
    EXPECT_EQ(result.segments[0].words[1].confidence, 0);
}

TEST(YandexReader, ConfidencesAreClamped) {
    struct Case {
        std::string confidence;
        double expected;
    } cases[] = {{"1.7", 1}, {"-0.2", 0}, {"0.25", 0.25}, {"\"0.9\"", 0}, {"true", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confidence);
        const core::AsrResult result =
            readYandexTranscription(finalMessage("0", "x", "0", "1", R"(,"confidence":)" + c.confidence));
        ASSERT_EQ(result.segments.size(), 1u);
        EXPECT_DOUBLE_EQ(result.segments[0].confidence, c.expected);
    }
}

TEST(YandexReader, TheLanguageOfTheFirstFinalThatTellsOne) {
    struct Case {
        std::vector<std::string> languages;  // per final, the "languages" member
        std::string expected;
    } cases[] = {
        {{R"([{"languageCode":"de-DE","probability":1}])"}, "de"},
        {{R"([{"languageCode":"EN_us"}])"}, "en"},
        {{R"([{"languageCode":"auto"}])", R"([{"languageCode":"kk-KZ"}])"}, "kk"},
        {{R"([])", R"(["ru-RU"])", R"([{"languageCode":""}])", R"([{"languageCode":"tr-TR"}])"}, "tr"},
        {{R"([{"languageCode":"fr-FR"}])", R"([{"languageCode":"it-IT"}])"}, "fr"},
        {{R"([{"languageCode":"auto"}])"}, ""},
    };
    for (const auto& c : cases) {
        std::string body;
        for (const auto& languages : c.languages)
            body += finalMessage("", "x", "0", "1", R"(,"languages":)" + languages) + "\n";
        SCOPED_TRACE(body);
        EXPECT_EQ(readYandexTranscription(body).language, c.expected);
    }
    // A final whose text is empty still tells the language.
    EXPECT_EQ(readYandexTranscription(finalMessage("", "", "0", "1", R"(,"languages":[{"languageCode":"uz-UZ"}])"))
                  .language,
              "uz");
}

TEST(YandexReader, LanguageCodesAndErrorTexts) {
    EXPECT_EQ(yandexLanguageFor("de"), "de-DE");
    EXPECT_EQ(yandexLanguageFor("en"), "en-US");
    EXPECT_EQ(yandexLanguageFor("pt"), "pt-PT");
    EXPECT_EQ(yandexLanguageFor("sv"), "sv-SE");
    EXPECT_EQ(yandexLanguageFor("he"), "he-IL");
    // Only exact lowercase codes from the table map; an uppercase code, one with a region, an
    // unlisted one or an empty one give "".
    EXPECT_EQ(yandexLanguageFor("DE"), "");
    EXPECT_EQ(yandexLanguageFor("de-DE"), "");
    EXPECT_EQ(yandexLanguageFor("ja"), "");
    EXPECT_EQ(yandexLanguageFor(""), "");

    EXPECT_EQ(yandexErrorText(R"({"message":"Unknown api key","error":{"message":"other"}})"), "Unknown api key");
    EXPECT_EQ(yandexErrorText(R"({"code":16,"error":{"message":"The token is invalid"}})"), "The token is invalid");
    // A top-level message is taken as it stands even when empty, so error.message is not
    // consulted; a non-string message or a non-object error gives "", as does text that is not
    // JSON.
    EXPECT_EQ(yandexErrorText(R"({"message":"","error":{"message":"other"}})"), "");
    EXPECT_EQ(yandexErrorText(R"({"message":5,"error":"text"})"), "");
    EXPECT_EQ(yandexErrorText("<html>"), "");
}

}  // namespace
}  // namespace kelvane::http
