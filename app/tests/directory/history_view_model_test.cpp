/*
 * Tests HistoryViewModel's own logic without a store. It covers the queries built for each filter,
 * search and page cursor, and the grouping in the newest-calls strip. It also covers day stamps
 * relative to an injected clock, outcome marks, names taken from contacts, line labels, redial
 * with fallback and refusals, removal requests, and the unseen-missed flag. The fixture's clock
 * lambda returns the member now, so a test changes the time the model sees simply by assigning to
 * it. Rows are read from Qt::UserRole as maps, and "ui" warnings are collected through a
 * LineCatcher sink installed for each test.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "history_support.h"
#include "kelvane/app/directory/history_view_model.h"
#include "line_catcher.h"

namespace {

using namespace history_test;
using kelvane::core::AccountConfig;
using kelvane::core::CallLogCursor;
using kelvane::core::CallLogQuery;
using kelvane::core::Contact;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::ui::Dialling;
using kelvane::ui::HistoryViewModel;
using Filter = HistoryViewModel::Filter;
using Stamp = HistoryViewModel::Stamp;

// The account's uuid is the line a record refers to, and its id is what dialRequested reports.
AccountConfig historyViewModelLine(std::string id, std::string uuid, std::string user, std::string domain, std::string display = {},
                   bool historyViewModelEnabled = true) {
    AccountConfig account;
    account.id = std::move(id);
    account.uuid = std::move(uuid);
    account.username = std::move(user);
    account.domain = std::move(domain);
    account.displayName = std::move(display);
    account.enabled = historyViewModelEnabled;
    return account;
}

// Every contact built here has the id "k1"; only name and number vary.
Contact historyViewModelKnown(std::string name, std::string number) {
    Contact contact;
    contact.id = "k1";
    contact.name = std::move(name);
    contact.number = std::move(number);
    return contact;
}

// Takes the record by value, so it can wrap a builder call directly.
CallRecord onLine(CallRecord r, std::string accountId, std::string address) {
    r.accountId = std::move(accountId);
    r.accountAddress = std::move(address);
    return r;
}

struct History : ::testing::Test {
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    QVariantMap row(int i) const { return model.rows()->index(i, 0).data(Qt::UserRole).toMap(); }
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const auto& l : sink->lines)
            if (l.level == LogLevel::warning && l.source == "ui") found.push_back(l.message);
        return found;
    }

    std::shared_ptr<kelvane::core::testing::LineCatcher> sink =
        std::make_shared<kelvane::core::testing::LineCatcher>();
    system_clock::time_point now = utc(2026, 3, 15, 11);  // noon in Berlin
    // Captures this, so the model always reads the current value of now; now is declared first and
    // is therefore initialised first.
    mutable HistoryViewModel model{[this] { return now; }};
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(History, AsksTheCallLogForWhatTheFilterShows) {
    // Each expected query starts as a default CallLogQuery with limit 51, one page plus a row to
    // detect more, and is then adjusted for its filter.
    auto expected = [](auto change) {
        CallLogQuery q;
        q.limit = 51;
        change(q);
        return q;
    };
    struct Case {
        Filter filter;
        CallLogQuery query;
    };
    const std::vector<Case> cases = {
        {Filter::All, expected([](CallLogQuery&) {})},
        {Filter::Missed, expected([](CallLogQuery& q) { q.missedOnly = true; })},
        {Filter::Declined, expected([](CallLogQuery& q) { q.declinedOnly = true; })},
        {Filter::Incoming, expected([](CallLogQuery& q) { q.direction = CallDirection::incoming; })},
        {Filter::Outgoing, expected([](CallLogQuery& q) { q.direction = CallDirection::outgoing; })},
    };
    // For every filter here the strip query is the same: limit 120 and nothing else.
    CallLogQuery newest;
    newest.limit = 120;
    for (const auto& c : cases) {
        model.setFilter(c.filter);
        EXPECT_EQ(model.currentQuery(), c.query) << static_cast<int>(c.filter);
        // With no rows, the next page query equals the current one, since there is no last row to
        // place a cursor after.
        EXPECT_EQ(model.nextPageQuery(), c.query) << "no rows, no cursor";
        EXPECT_EQ(model.newestQuery(), newest);
        EXPECT_EQ(model.filtered(), c.filter != Filter::All);
    }

    // The cursor is taken from the last shown row: its start time and its rowId.
    auto last = answeredIn("c2");
    last.startedAt = utc(2026, 3, 1, 9);
    last.rowId = 17;
    model.setCalls({answeredIn("c1"), last});
    // The search reaches the query trimmed at both ends and otherwise verbatim, quotes, dashes,
    // percent and underscore included, while search() returns it untrimmed.
    model.setSearch("  Anna' OR 1=1 -- %_ ");
    CallLogQuery page = cases.back().query;
    page.text = "Anna' OR 1=1 -- %_";
    page.cursor = CallLogCursor{utc(2026, 3, 1, 9), 17};
    EXPECT_EQ(model.nextPageQuery(), page);
    EXPECT_EQ(model.search(), "  Anna' OR 1=1 -- %_ ");

    QSignalSpy filter(&model, &HistoryViewModel::filterChanged);
    QSignalSpy query(&model, &HistoryViewModel::queryChanged);
    // filtered() is still true after a search of blanks, even though the query's text is trimmed
    // to empty.
    model.setFilter(Filter::All);
    model.setSearch("   ");
    EXPECT_TRUE(model.filtered());
    EXPECT_EQ(model.currentQuery().text, "");
    model.setSearch("   ");
    model.setFilter(Filter::All);
    // filterChanged fires for a filter change and for a search change alike, once each here;
    // repeating equal values emits nothing.
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(query.count(), 2);
}

TEST_F(History, TheStripGroupsRepeatedCalls) {
    // Consecutive missed calls from one number collapse into a single entry that keeps the first
    // id and counts times: m1–m3 become m1 three times, a1 breaks the run so m5 stands alone, and
    // a missed and a placed call from one number stay separate.
    std::vector<CallRecord> strip = {missedIn("m1", "100"), missedIn("m2", "100"), missedIn("m3", "100"),
                                     answeredIn("a1", "100"), missedIn("m4", "200"), placed("p1", "200"),
                                     missedIn("m5", "100")};
    QSignalSpy newest(&model, &HistoryViewModel::newestChanged);
    model.setNewest(strip);
    model.setNewest(strip);
    EXPECT_EQ(newest.count(), 1) << "an equal strip is no change";

    const QVariantList entries = model.newest();
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& e : entries)
        seen.emplace_back(e.toMap()["id"].toString().toStdString(), e.toMap()["times"].toInt());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"m1", 3}, {"a1", 1}, {"m4", 1}, {"p1", 1}, {"m5", 1}}));
    EXPECT_EQ(model.newestCount(), 5);
    EXPECT_TRUE(model.anyNewest());
    EXPECT_EQ(model.newestAt(1)["id"].toString(), "a1");
    // newestAt with an index outside 0 to count-1 gives an empty map.
    EXPECT_TRUE(model.newestAt(5).isEmpty());
    EXPECT_TRUE(model.newestAt(-1).isEmpty());

    std::vector<CallRecord> many;
    // The numbers alternate, so no two neighbours share one, and only the cap of 15 entries limits
    // the strip.
    for (int i = 0; i < 40; ++i) many.push_back(answeredIn("n" + std::to_string(i), std::to_string(i % 2)));
    model.setNewest(many);
    EXPECT_EQ(model.newestCount(), 15);
    // A single differing field in one record makes the strip unequal, so newestChanged fires
    // again.
    many[3].recordingCount = 2;
    model.setNewest(many);
    EXPECT_EQ(newest.count(), 3) << "any field differing is a change";
}

TEST_F(History, StampsByLocalCalendarDays) {
    struct Case {
        system_clock::time_point now;
        system_clock::time_point started;
        Stamp stamp;
    };
    // Stamps compare local calendar days, not 24-hour spans. The same day, or a start after now,
    // shows the time; the day before shows Yesterday; up to six days back shows the weekday, even
    // across a year end; seven or more days back shows day and month, and adds the year when the
    // start falls in another year.
    const std::vector<Case> cases = {
        {utc(2026, 3, 15, 11), utc(2026, 3, 15, 0), Stamp::Time},
        {utc(2026, 3, 15, 11), utc(2026, 3, 16, 9), Stamp::Time},  // a start after now
        {utc(2026, 3, 15, 11), utc(2026, 3, 14, 22), Stamp::Yesterday},
        // 23:30 UTC is already the next day in Berlin.
        {utc(2026, 3, 15, 11), utc(2026, 3, 14, 23, 30), Stamp::Time},
        {utc(2026, 3, 15, 11), utc(2026, 3, 9, 11), Stamp::Weekday},
        {utc(2026, 3, 15, 11), utc(2026, 3, 8, 11), Stamp::DayMonth},
        {utc(2026, 1, 3, 11), utc(2025, 12, 28, 11), Stamp::Weekday},
        {utc(2026, 1, 3, 11), utc(2025, 12, 27, 11), Stamp::DayMonthYear},
    };
    for (const auto& c : cases) {
        now = c.now;
        auto call = answeredIn("c");
        call.startedAt = c.started;
        model.setCalls({call});
        // The failure message prints the hours between now and the start.
        EXPECT_EQ(row(0)["stamp"].toInt(), static_cast<int>(c.stamp))
            << std::chrono::duration_cast<std::chrono::hours>(c.now - c.started).count() << " h before";
        // startedAtMs carries the start in milliseconds since the epoch, whatever the stamp.
        EXPECT_EQ(row(0)["startedAtMs"].toLongLong(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(c.started.time_since_epoch()).count());
    }
}

TEST_F(History, MarksOutcomesAndNamesByTheDialledText) {
    model.setContacts({historyViewModelKnown("Anna", "0301234567")});
    auto declined = missedIn("d1", "555");
    declined.endReason = CallEndReason::declined;
    declined.name = "<b>far end</b>";
    // The call reached another number but was dialled as the contact's number, so the row is named
    // by the contact matching the dialled text, which overrides the record's own name.
    auto dialled = placed("p1", "+49 89 999", "0301234567");
    dialled.name = "switchboard";
    auto unanswered = placed("p2", "0301234567");
    unanswered.answered = false;
    unanswered.endReason = CallEndReason::busy;
    model.setCalls({dialled, declined, unanswered, answeredIn("a1", "0301234567")});

    EXPECT_EQ(row(0)["name"].toString(), "Anna") << "named by the dialled text";
    EXPECT_TRUE(row(0)["known"].toBool());
    EXPECT_EQ(row(0)["mark"].toInt(), static_cast<int>(HistoryViewModel::Mark::Placed));
    EXPECT_EQ(row(1)["name"].toString(), "<b>far end</b>") << "kept as text";
    EXPECT_FALSE(row(1)["known"].toBool());
    // A declined incoming call is refused and marked GotAway; the busy outgoing call reads
    // Outcome::Declined, yet it is not refused and is marked NoConversation.
    EXPECT_TRUE(row(1)["refused"].toBool());
    EXPECT_EQ(row(1)["mark"].toInt(), static_cast<int>(HistoryViewModel::Mark::GotAway));
    EXPECT_EQ(row(2)["outcome"].toInt(), static_cast<int>(HistoryViewModel::Outcome::Declined));
    EXPECT_FALSE(row(2)["refused"].toBool()) << "only an incoming call is refused";
    EXPECT_EQ(row(2)["mark"].toInt(), static_cast<int>(HistoryViewModel::Mark::NoConversation));
    EXPECT_EQ(row(3)["mark"].toInt(), static_cast<int>(HistoryViewModel::Mark::AnsweredHere));
    EXPECT_EQ(row(3)["name"].toString(), "Anna");

    // contactSeed prefills a new contact with the number reached and the record's name, not with
    // the dialled text.
    EXPECT_EQ(model.contactSeed("p1"), (QVariantMap{{"number", "+49 89 999"}, {"name", "switchboard"}}));
    EXPECT_TRUE(model.contactSeed("nobody").isEmpty());
}

TEST_F(History, ContactsRenameTheRowsButNotTheStrip) {
    model.setCalls({answeredIn("a1", "0301234567")});
    model.setNewest({answeredIn("a1", "0301234567")});
    QSignalSpy newest(&model, &HistoryViewModel::newestChanged);
    QSignalSpy calls(&model, &HistoryViewModel::callsChanged);
    QSignalSpy changed(model.rows(), &QAbstractItemModel::dataChanged);

    // The stored number contains a blank but still matches the record's number without one.
    model.setContacts({historyViewModelKnown("Anna", "030 1234567")});

    EXPECT_EQ(row(0)["name"].toString(), "Anna");
    EXPECT_EQ(model.newestAt(0)["name"].toString(), "Anna") << "read afresh";
    // The strip's names are read afresh on access, so it emits no newestChanged, while the list
    // emits one callsChanged and one dataChanged.
    EXPECT_EQ(newest.count(), 0);
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(History, LabelsARowsLineOnlyWhenThereIsAChoice) {
    // a1 refers to home by uuid only, a2 has only an address, a3 refers to a line that no longer
    // exists, and a4 has neither.
    model.setCalls({onLine(answeredIn("a1"), "u1", ""), onLine(answeredIn("a2"), "", "bob@b.example"),
                    onLine(answeredIn("a3"), "gone", "old@x.example"), answeredIn("a4")});
    model.setLines({historyViewModelLine("home", "u1", "alice", "a.example", "Home")}, "home");
    // With one line there is no choice, so a1 has no label; rows without a usable uuid show their
    // stored address, and a3 is lineMissing because a dial account exists to fall back on.
    EXPECT_EQ(row(0)["lineLabel"].toString(), "");
    EXPECT_EQ(row(1)["lineLabel"].toString(), "bob@b.example");
    EXPECT_EQ(row(2)["lineLabel"].toString(), "old@x.example");
    EXPECT_TRUE(row(2)["lineMissing"].toBool());
    EXPECT_EQ(row(3)["lineLabel"].toString(), "");
    EXPECT_FALSE(row(3)["lineMissing"].toBool());

    // Two enabled lines but no dial account: a1 now shows its display name, and no row is
    // lineMissing because nothing could stand in.
    model.setLines({historyViewModelLine("home", "u1", "alice", "a.example", "Home"), historyViewModelLine("work", "u2", "bob", "b.example")}, "");
    EXPECT_EQ(row(0)["lineLabel"].toString(), "Home");
    EXPECT_EQ(row(1)["lineLabel"].toString(), "bob@b.example");
    EXPECT_FALSE(row(1)["lineMissing"].toBool());
    EXPECT_FALSE(row(2)["lineMissing"].toBool()) << "no dial account to fall back on";
}

TEST_F(History, CallsBackOrSaysWhyNot) {
    auto noNumber = missedIn("x1", "");
    // p1 reached 0301 but was dialled as "anna", on the switched-off second line.
    auto outgoing = onLine(placed("p1", "0301", "anna"), "u2", "");
    auto incoming = onLine(answeredIn("a1", "0302"), "", "bob@b.example");
    // For an incoming call, the remote URI is what gets dialled back.
    incoming.remoteUri = "sip:0302@b.example";
    model.setCalls({noNumber, outgoing});
    model.setNewest({incoming});
    model.setLines({historyViewModelLine("home", "u1", "alice", "a.example"), historyViewModelLine("work", "u2", "bob", "b.example", "", false)},
                   "home");
    std::vector<std::pair<QString, QString>> requested;
    std::vector<Dialling::Refusal> refused;
    QObject::connect(&model, &HistoryViewModel::dialRequested,
                     [&](const QString& n, const QString& a) { requested.emplace_back(n, a); });
    QObject::connect(&model, &HistoryViewModel::dialRefused, [&](Dialling::Refusal r) { refused.push_back(r); });

    model.redial("p1");  // its historyViewModelLine is off: the dial account
    model.redial("a1");  // from the strip
    model.redial("x1");
    // With no lines at all, redial is refused with NoLine.
    model.setLines({}, "");
    model.redial("p1");
    model.redial("nobody");

    // The outgoing call is redialled with its dialled text and the incoming one with its remote
    // URI, both from the home account; the unknown id is logged but not refused.
    EXPECT_EQ(requested, (std::vector<std::pair<QString, QString>>{{"anna", "home"}, {"sip:0302@b.example", "home"}}));
    EXPECT_EQ(refused, (std::vector<Dialling::Refusal>{Dialling::Refusal::NothingToDial, Dialling::Refusal::NoLine}));
    EXPECT_EQ(warnings(), (std::vector<std::string>{"redial: the row carries no number to dial",
                                                    "redial: no account is switched on to call from",
                                                    "redial: no row with id nobody"}));

    QSignalSpy dropped(&model, &HistoryViewModel::callDropped);
    QSignalSpy cleared(&model, &HistoryViewModel::clearRequested);
    // forget with an unknown id emits no callDropped; clear emits clearRequested once.
    model.forget("nobody");
    model.forget("a1");
    model.clear();
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].toString(), "a1");
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(History, AMissedCallStaysUnseenOnlyWhileNobodyLooks) {
    QSignalSpy unseen(&model, &HistoryViewModel::unseenChanged);
    auto tab = std::make_unique<QObject>();
    auto button = std::make_unique<QObject>();
    // The null watcher has no effect: after tab is destroyed, missed calls become unseen even
    // though null was registered as on screen.
    model.watching(nullptr, true);
    model.watching(tab.get(), true);
    model.watching(button.get(), false);

    model.noteMissed();
    EXPECT_FALSE(model.unseenMissed()) << "the tab is on screen";

    // A destroyed watcher stops counting, even though it never reported leaving the screen.
    tab.reset();  // gone without saying it left the screen
    model.noteMissed();
    model.noteMissed();
    EXPECT_TRUE(model.unseenMissed());
    // Two missed calls produce one unseenChanged, since only the change of the flag is signalled.
    EXPECT_EQ(unseen.count(), 1);

    // Reporting off-screen a second time changes nothing; coming on screen clears the flag.
    model.watching(button.get(), false);
    EXPECT_TRUE(model.unseenMissed());
    model.watching(button.get(), true);
    EXPECT_FALSE(model.unseenMissed());
    EXPECT_EQ(unseen.count(), 2);
}

TEST_F(History, AvailabilityChangesOnlyAvailability) {
    model.setCalls(calls(1, 3));
    QSignalSpy available(&model, &HistoryViewModel::availableChanged);
    QSignalSpy calls(&model, &HistoryViewModel::callsChanged);
    // Losing the store leaves the rows and callsChanged alone, and setting the same availability
    // twice emits once.
    model.setAvailable(false);
    model.setAvailable(false);
    EXPECT_FALSE(model.available());
    EXPECT_EQ(available.count(), 1);
    EXPECT_EQ(calls.count(), 0);
    EXPECT_EQ(model.shown(), 3);
}

}  // namespace
