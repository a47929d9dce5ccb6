/*
 * Checks interface text helpers: export file names built from a time and a title, choosing a label
 * for a code, marking rows that share a title, formatting tick timestamps in local time, and
 * finding a single splice between two id lists. File names use a fixed local time. Time text uses
 * the real clock, with std::chrono times converted to ticks of a tenth of a microsecond by
 * ticksOf.
 */
#include "kelvane/ui/text/interface_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/ui/text/splice.h"

using namespace kelvane;

namespace {

// A fixed local time, so every expected file name starts with the same stem.
QDateTime fifthOfMarch() { return QDateTime(QDate(2026, 3, 5), QTime(14, 7)); }

std::int64_t ticksOf(std::chrono::system_clock::time_point time) {
    // Ticks are tenths of a microsecond. One second is 1,000,000 microseconds, and times 10 that
    // gives 10,000,000 ticks.
    return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count() * 10;
}

TEST(ExportFileName, ReplacesTheNineCharactersAndCutsLongTitles) {
    const QString ellipsis(QChar(0x2026));
    struct Case {
        QString title;
        QString stem;
    };
    // Each of the nine replaced characters becomes '-'. An empty title leaves the time stem alone,
    // with no trailing space. A title of up to 120 characters is kept whole, outer spaces
    // included. A longer one is cut to 120 characters plus an ellipsis. In the last row the cut
    // leaves 118 x's and two spaces, and the spaces are dropped before the ellipsis.
    const std::vector<Case> cases = {
        {"", "2026-03-05 14-07"},
        {R"(A/B: "Budget"?)", "2026-03-05 14-07 A-B- -Budget--"},
        {R"(\*<>|)", "2026-03-05 14-07 -----"},
        {QString(120, 'x'), "2026-03-05 14-07 " + QString(120, 'x')},
        {" " + QString(118, 'x') + " ", "2026-03-05 14-07  " + QString(118, 'x') + " "},
        {QString(121, 'x'), "2026-03-05 14-07 " + QString(120, 'x') + ellipsis},
        {QString(118, 'x') + "  tail", "2026-03-05 14-07 " + QString(118, 'x') + ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::exportFileName(fifthOfMarch(), c.title).toStdString(), c.stem.toStdString())
            << c.title.toStdString();
    // Hours and minutes are zero-padded and joined by a hyphen, as "00-05" shows.
    EXPECT_EQ(ui::exportFileName(QDateTime(QDate(2026, 12, 31), QTime(0, 5)), "x").toStdString(),
              "2026-12-31 00-05 x");
}

TEST(LabelFor, TakesTheFirstExactCodeWithALabel) {
    // The first "de" entry has an empty label, so it is passed over for the next "de". Matching is
    // case-sensitive, so "De" finds nothing. An empty code returns the fallback even when an entry
    // has an empty code.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"de", ""}, {"de", "Deutsch"}, {"DE", "upper"}, {"fr", "Français"}};
    EXPECT_EQ(ui::labelFor("de", "?", labels), "Deutsch");
    EXPECT_EQ(ui::labelFor("fr", "?", labels), "Français");
    EXPECT_EQ(ui::labelFor("De", "?", labels), "?");
    EXPECT_EQ(ui::labelFor("", "none", {{"", "empty code"}}), "none");
    EXPECT_EQ(ui::labelFor("it", "Italiano?", labels), "Italiano?");
}

TEST(DistinguishRows, MarksSharedTitlesColumnByColumn) {
    // The separator put between a title and each value added to it.
    const QString dot = QString::fromUtf8(" \u00B7 ");
    struct Case {
        const char* name;
        QStringList titles;
        QList<QStringList> columns;
        QStringList marked;
    };
    // Only rows whose titles are equal get values appended, and a column is used only when it has
    // one value per row. Values equal across rows that share a title add nothing, and an empty
    // value adds nothing to its own row. A later column applies only to rows the earlier ones left
    // equal, so the third "Al" stops after "home". Titles are compared case-sensitively.
    const std::vector<Case> cases = {
        {"one column", {"Alice", "Alice", "Bob"}, {{"work", "home", "office"}},
         {"Alice" + dot + "work", "Alice" + dot + "home", "Bob"}},
        {"equal values are no help", {"Alice", "Alice"}, {{"work", "work"}}, {"Alice", "Alice"}},
        {"an empty value keeps its title", {"Alice", "Alice"}, {{"", "home"}}, {"Alice", "Alice" + dot + "home"}},
        {"a column of another length is skipped", {"Alice", "Alice"}, {{"a", "b", "c"}}, {"Alice", "Alice"}},
        {"a later column parts what the first left equal",
         {"Al", "Al", "Al"},
         {{"work", "work", "home"}, {"1", "2", "3"}},
         {"Al" + dot + "work" + dot + "1", "Al" + dot + "work" + dot + "2", "Al" + dot + "home"}},
        {"case counts", {"al", "Al"}, {{"x", "y"}}, {"al", "Al"}},
        {"no columns", {"A", "A"}, {}, {"A", "A"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::distinguishRows(c.titles, c.columns), c.marked) << c.name;
}

TEST(LocalTimeText, EmptyBeforeAMillisecondTimeTodayDateOtherwise) {
    // Values under 10000 ticks, negatives included, give empty text.
    EXPECT_EQ(ui::localTimeText(0), "");
    EXPECT_EQ(ui::localTimeText(9999), "");
    EXPECT_EQ(ui::localTimeText(-20000), "");

    const QLocale locale;
    // The clock is read before and after the call, so a minute boundary crossed during the call
    // still passes.
    const QString before = locale.toString(QTime::currentTime(), QLocale::ShortFormat);
    const QString now = ui::localTimeText(ticksOf(std::chrono::system_clock::now()));
    const QString after = locale.toString(QTime::currentTime(), QLocale::ShortFormat);
    EXPECT_TRUE(now == before || now == after) << now.toStdString();

    // Three days back is never today, so the expected text holds the date and time in the locale's
    // short format, built from the same instant truncated to milliseconds.
    const auto then = std::chrono::system_clock::now() - std::chrono::hours(24 * 3);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(then.time_since_epoch()).count());
    EXPECT_EQ(ui::localTimeText(ticksOf(then)), locale.toString(local, QLocale::ShortFormat));
    // 10000 ticks is the first millisecond: 1970, never today.
    EXPECT_FALSE(ui::localTimeText(10000).isEmpty());
}

TEST(SpliceBetween, FindsOneRemovalAndOneInsertionAtTheEnd) {
    using Ids = std::vector<std::string>;
    struct Case {
        Ids before, after;
        std::optional<ui::Splice> splice;
    };
    // A splice is (at, removed, inserted), and the inserted ids must sit at the end of the second
    // list. For example, {"a","b","c"} to {"a","c","x"} removes one at index 1 and appends "x".
    // Pure growth, equal lists, a middle insertion and lists sharing nothing give no splice.
    // Removing everything gives {0, n, 0}.
    const std::vector<Case> cases = {
        {{"a", "b", "c", "d"}, {"a", "d"}, ui::Splice{1, 2, 0}},
        {{"a", "b", "c"}, {"a", "c", "x"}, ui::Splice{1, 1, 1}},
        {{"a", "b"}, {"a", "b", "c"}, std::nullopt},
        {{"a", "b", "c"}, {"a", "b"}, ui::Splice{2, 1, 0}},
        {{"a", "b"}, {"a", "b"}, std::nullopt},
        {{}, {}, std::nullopt},
        {{}, {"a"}, std::nullopt},
        {{"a"}, {}, ui::Splice{0, 1, 0}},
        {{"a", "c"}, {"a", "b", "c"}, std::nullopt},
        {{"a", "b", "c"}, {"x", "y"}, std::nullopt},
        {{"a", "b", "c", "d"}, {"c", "d", "e", "f"}, ui::Splice{0, 2, 2}},
        {{"a", "b", "c", "d"}, {"a", "c", "x", "d"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto splice = ui::spliceBetween(c.before, c.after);
        EXPECT_EQ(splice.has_value(), c.splice.has_value()) << ::testing::PrintToString(c.before) << " to "
                                                            << ::testing::PrintToString(c.after);
        // Fields are compared only when both sides have a value; a presence mismatch has already
        // failed above.
        if (splice && c.splice) {
            EXPECT_EQ(*splice, *c.splice) << splice->at << "," << splice->removed << "," << splice->inserted;
        }
    }
}

}  // namespace
