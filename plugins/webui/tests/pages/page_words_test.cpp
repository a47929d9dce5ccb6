/*
 * Checks the table of page words: its thirty rows in order with their date orders and no empty
 * text, how wordsIn reduces an Accept-Language value to a row, and how wordsFor falls back to the
 * given row and then to English.
 */
#include "kelvane/plugins/webui/page_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane::plugins::webui {
namespace {

TEST(PageWords, ThirtyRowsInTheirOrderWithTheirDateOrders) {
    // A date order of 0 writes the year first, as English's "2026-03-01"; 1 writes the day first,
    // as German's "01.03.2026".
    const std::vector<std::pair<std::string, int>> expected = {
        {"en", 0}, {"ru", 1}, {"de", 1}, {"fr", 1}, {"es", 1}, {"it", 1},      {"pt", 1}, {"nl", 1},
        {"sv", 0}, {"da", 1}, {"nb", 1}, {"fi", 1}, {"pl", 1}, {"cs", 1},      {"sk", 1}, {"hu", 0},
        {"ro", 1}, {"bg", 1}, {"hr", 1}, {"sl", 1}, {"et", 1}, {"lv", 1},      {"lt", 0}, {"el", 1},
        {"tr", 1}, {"uk", 1}, {"id", 1}, {"vi", 1}, {"sr", 1}, {"sr-Latn", 1},
    };
    const auto rows = everyLanguage();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Words& row = rows[i];
        EXPECT_EQ(row.language, expected[i].first) << i;
        EXPECT_EQ(row.dateOrder, expected[i].second) << row.language;
        // The link back from a recording page reads the same as the list's title, as in "&larr;
        // Recordings".
        EXPECT_EQ(row.backLink, row.listTitle) << row.language;
        for (const std::string_view text :
             {row.listTitle, row.whenLabel, row.whoLabel, row.lengthLabel, row.numberLabel, row.partiesLabel,
              row.formatLabel, row.transcriptLabel, row.unknownParty, row.nothingRecorded, row.notTranscribed,
              row.missingTitle, row.missingText, row.unavailableTitle, row.noLibrary, row.unreadable,
              row.soundGone})
            EXPECT_FALSE(text.empty()) << row.language;
    }
    EXPECT_EQ(rows[0].nothingRecorded, "Nothing has been recorded yet.");
    EXPECT_EQ(rows[0].soundGone, "The sound of this recording is no longer on disk.");
    EXPECT_EQ(rows[2].soundGone, "Der Ton dieser Aufnahme liegt nicht mehr auf der Festplatte.");
    // Row 29 is the last one, sr-Latn.
    EXPECT_EQ(rows[29].missingText, "Nema snimka s tom oznakom.");
}

TEST(PageWords, WordsInTakesTheFirstLanguageAndShortensItsTag) {
    // Only the first entry of the list counts, leading spaces and weights aside; the language part
    // is matched without regard to case, "_" splits a tag like "-", and a script is kept only for
    // sr-Latn. An unknown language, an empty first entry, a lone dash or a wildcard give no row.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pt-BR", "pt"},
        {"sr-latn-rs", "sr-Latn"},
        {"sr-Cyrl", "sr"},
        {"SR-LATN", "sr-Latn"},
        {"en_GB", "en"},
        {"de-AT,de;q=0.9", "de"},
        {"  fr ;q=0.8, en", "fr"},
        {"nb-NO", "nb"},
        {"zh-CN", ""},
        {"-x", ""},
        {"-", ""},
        {"", ""},
        {"xx", ""},
        {", de", ""},
        {"*", ""},
    };
    for (const auto& [text, tag] : cases) {
        const Words* row = wordsIn(text);
        EXPECT_EQ(row == nullptr ? "" : std::string(row->language), tag) << '"' << text << '"';
    }
}

TEST(PageWords, WordsForFallsBackToTheGivenRowThenToEnglish) {
    const Words* german = wordsIn("de");
    ASSERT_NE(german, nullptr);
    struct Case {
        std::string text;
        const Words* fallback;
        std::string language;
    };
    // A known language wins over the given row; an empty or unknown one takes that row, and with
    // no row given, English.
    const std::vector<Case> cases = {
        {"", nullptr, "en"},     {"xx", nullptr, "en"}, {"xx", german, "de"},
        {"ru-RU", german, "ru"}, {"", german, "de"},    {"zh-CN", nullptr, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordsFor(c.text, c.fallback).language, c.language) << '"' << c.text << '"';
    const Words& english = wordsFor("", nullptr);
    EXPECT_EQ(english.listTitle, "Recordings");
    EXPECT_EQ(english.dateOrder, 0);
}

}  // namespace
}  // namespace kelvane::plugins::webui
