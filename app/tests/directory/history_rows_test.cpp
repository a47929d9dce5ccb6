/*
 * Feeds HistoryViewModel directly with made-up answers and checks which row notifications it
 * emits. Announcements records the notifications, and QAbstractItemModelTester aborts the test on
 * any inconsistent one. The cases show how setCalls compares a new answer with the rows already
 * shown, and how appendPage extends both the list and its query limit. They also show how showMore
 * and setFilter govern pageRequested and queryChanged. The list shows 50 rows while queries ask
 * for 51, so a 51st record in an answer is what tells the model there is more.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "history_support.h"
#include "kelvane/app/directory/history_view_model.h"

namespace {

using namespace history_test;
using kelvane::ui::HistoryViewModel;

struct HistoryRowsFeeding : ::testing::Test {
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        for (int i = 0; i < model.rows()->rowCount(); ++i)
            ids.push_back(model.rows()->index(i, 0).data(Qt::UserRole).toMap()["id"].toString().toStdString());
        return ids;
    }
    static std::vector<std::string> idsOf(const std::vector<CallRecord>& records) {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r.id);
        return ids;
    }

    // The clock is fixed; day stamps play no part in these tests.
    mutable HistoryViewModel model{[] { return utc(2026, 3, 2); }};
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    Announcements announced{model.rows()};
};

TEST_F(HistoryRowsFeeding, EachAnswerIsAnnouncedWithTheSmallestChange) {
    struct Case {
        const char* what;
        std::vector<CallRecord> before;
        std::vector<CallRecord> after;
        std::vector<std::string> heard;
        std::vector<std::string> shown;
    };
    // c1–c24 followed by c26–c52: c25 is gone from the middle.
    auto middleForgotten = calls(1, 24);
    for (auto& r : calls(26, 52)) middleForgotten.push_back(r);
    // c0 put in front of c1–c50.
    auto oneNewOnTop = calls(0, 0);
    for (auto& r : calls(1, 50)) oneNewOnTop.push_back(r);
    // c1 and c2, then a record with id "x" where c3 was.
    auto lastReplaced = calls(1, 2);
    lastReplaced.push_back(answeredIn("x"));

    // Worked example for the forgotten middle row: before, c1–c50 are shown out of 51; after, c25
    // disappears from row 24 and c51 moves up from the hidden 51st place into row 49, which gives
    // one removal and one insertion. A longer answer that only adds rows at the end, or one whose
    // last id changed, is announced as a reset instead.
    const std::vector<Case> cases = {
        {"first fill", {}, calls(1, 3), {"reset"}, idsOf(calls(1, 3))},
        {"emptied", calls(1, 3), {}, {"removed 0-2"}, {}},
        {"one new call over a full list", calls(1, 51), oneNewOnTop, {"inserted 0-0", "removed 50-50"},
         idsOf(calls(0, 49))},
        {"same ids", calls(1, 3), calls(1, 3), {"changed 0-2"}, idsOf(calls(1, 3))},
        {"a continuation at the end", calls(1, 3), calls(1, 5), {"reset"}, idsOf(calls(1, 5))},
        {"a forgotten middle row", calls(1, 51), middleForgotten, {"removed 24-24", "inserted 49-49"},
         [&] {
             auto ids = idsOf(calls(1, 24));
             for (auto& id : idsOf(calls(26, 51))) ids.push_back(id);
             return ids;
         }()},
        {"a replaced last row", calls(1, 3), lastReplaced, {"reset"}, idsOf(lastReplaced)},
    };
    // Each case starts from an empty model, so filling it with before is announced as a reset,
    // which take() then discards; only the step to after is checked.
    for (const auto& c : cases) {
        model.setCalls({});
        model.setCalls(c.before);
        announced.take();
        // callsChanged fires exactly once per setCalls, whatever kind of change it was.
        QSignalSpy changed(&model, &HistoryViewModel::callsChanged);

        model.setCalls(c.after);

        EXPECT_EQ(announced.take(), c.heard) << c.what;
        EXPECT_EQ(shownIds(), c.shown) << c.what;
        EXPECT_EQ(model.shown(), static_cast<int>(c.shown.size())) << c.what;
        EXPECT_EQ(changed.count(), 1) << c.what;
        // Only an answer of 51 holds more than the list keeps.
        EXPECT_EQ(model.more(), c.after.size() > 50) << c.what;
    }
}

// Keeping the same ids does not suppress updates: a changed field in a kept row is announced as
// dataChanged on that row alone, after the insertion has shifted it to row 2.
TEST_F(HistoryRowsFeeding, AKeptRowThatChangedIsReadAgain) {
    model.setCalls(calls(1, 3));
    announced.take();
    auto fresh = calls(0, 3);
    fresh[2].recordingCount = 1;  // c2 gained a recording since
    model.setCalls(fresh);
    EXPECT_EQ(announced.take(), (std::vector<std::string>{"inserted 0-0", "changed 2-2"}));
    EXPECT_EQ(model.rows()->index(2, 0).data(Qt::UserRole).toMap()["recordings"].toInt(), 1);
}

TEST_F(HistoryRowsFeeding, PagesAppendWhatIsNotShownYet) {
    model.setCalls(calls(1, 51));
    announced.take();
    ASSERT_TRUE(model.more());

    // The 51 records c51–c101 are appended as 50 rows at 50-99; the 51st keeps more() true, and
    // currentQuery's limit becomes the shown count plus one.
    model.appendPage(calls(51, 101));
    EXPECT_EQ(announced.take(), std::vector<std::string>{"inserted 50-99"});
    EXPECT_EQ(model.shown(), 100);
    EXPECT_TRUE(model.more());
    EXPECT_EQ(model.currentQuery().limit, 101);

    // On this overlapping page the five records already shown are skipped by id and the 15 new
    // ones are appended; fewer than 51 means the list has ended, so more() turns false and the
    // limit is 115 plus one.
    auto page = calls(96, 100);  // five already shown
    for (auto& r : calls(101, 115)) page.push_back(r);
    QSignalSpy changed(&model, &HistoryViewModel::callsChanged);
    model.appendPage(page);
    EXPECT_EQ(announced.take(), std::vector<std::string>{"inserted 100-114"});
    EXPECT_EQ(model.shown(), 115);
    EXPECT_FALSE(model.more());
    EXPECT_EQ(model.currentQuery().limit, 116);
    EXPECT_EQ(changed.count(), 1);

    // A page made only of rows already shown adds nothing and announces nothing, yet callsChanged
    // still fires.
    model.appendPage(calls(101, 105));
    EXPECT_TRUE(announced.take().empty());
    EXPECT_EQ(changed.count(), 2) << "announced also when nothing was added";
}

TEST_F(HistoryRowsFeeding, AskForOnePageAtATime) {
    QSignalSpy asked(&model, &HistoryViewModel::pageRequested);
    // Exactly 50 records, with no 51st, so there is nothing more to show.
    model.setCalls(calls(1, 50));
    model.showMore();
    EXPECT_EQ(asked.count(), 0) << "nothing more to show";

    model.setCalls(calls(1, 51));
    // The second showMore is ignored because a page is still outstanding.
    model.showMore();
    model.showMore();
    EXPECT_EQ(asked.count(), 1);
    // The next page asks for 51 more records, with a cursor placed after the last shown row.
    EXPECT_EQ(model.nextPageQuery().limit, 51);
    ASSERT_TRUE(model.nextPageQuery().cursor.has_value());

    // Answering the page clears the outstanding request, so showMore may ask again.
    model.appendPage(calls(51, 101));
    model.showMore();
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(model.currentQuery().limit, 101);

    // A new filter starts over at one page and forgets the page asked for; the rows wait for the answer.
    QSignalSpy query(&model, &HistoryViewModel::queryChanged);
    // The filter emits queryChanged once and resets the limit to one page, while the 100 shown
    // rows stay until an answer arrives.
    model.setFilter(HistoryViewModel::Filter::Missed);
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(model.currentQuery().limit, 51);
    EXPECT_EQ(model.shown(), 100);
    // These lines come from the earlier setCalls, setCalls and appendPage, since take() was not
    // called in this test; setFilter added none.
    EXPECT_EQ(announced.take(), (std::vector<std::string>{"reset", "changed 0-49", "inserted 50-99"}))
        << "nothing for the filter itself";
    // The outstanding request was forgotten with the filter, so showMore asks again at once.
    model.showMore();
    EXPECT_EQ(asked.count(), 3);
}

}  // namespace
