/*
 * Tests how the filter, period, chosen dates, search, facets and call filter of the recordings
 * view model build the RecordingQuery that the reload hook reads. Each real change emits
 * filterChanged once and asks for one reload, while repeating a setting does neither. Period and
 * date bounds are expected as the UTC instants of local midnights, computed from the now clock
 * each test sets.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>
#include <string>
#include <vector>

#include "recordings_support.h"

namespace {

using namespace recordings_test;
using kelvane::core::RecordingQuery;
using Filter = RecordingsViewModel::Filter;
using Period = RecordingsViewModel::Period;

// asked returns the query as it stands now, without going through a reload.
struct RecordingsQuery : ::testing::Test, RecordingsFixture {
    // The query the reload hook would read now.
    RecordingQuery asked() const { return model.currentQuery(); }
};

TEST_F(RecordingsQuery, AFreshListAsksForEverythingNotDeleted) {
    const RecordingQuery query = asked();
    // A fresh model gives a default query: no limit, offset 0, deleted recordings excluded and
    // nothing counted as filtered.
    EXPECT_EQ(query, RecordingQuery{});
    EXPECT_EQ(query.limit, 0);
    EXPECT_EQ(query.offset, 0);
    EXPECT_FALSE(query.include_deleted);
    EXPECT_FALSE(model.filtered());
}

TEST_F(RecordingsQuery, EachKindSetsItsOneCondition) {
    struct Case {
        Filter filter;
        RecordingQuery expected;
    };
    // Each expected query starts from the default, so each filter may set only its own field.
    std::vector<Case> cases(7);
    cases[0].filter = Filter::All;
    cases[1].filter = Filter::Incoming;
    cases[1].expected.direction = CallDirection::incoming;
    cases[2].filter = Filter::Outgoing;
    cases[2].expected.direction = CallDirection::outgoing;
    cases[3].filter = Filter::Captured;
    cases[3].expected.source = RecordingSource::external;
    cases[4].filter = Filter::Imported;
    cases[4].expected.source = RecordingSource::imported;
    cases[5].filter = Filter::Pinned;
    cases[5].expected.pinned = true;
    cases[6].filter = Filter::Conference;
    cases[6].expected.conference = true;

    // Starting from Pinned makes the first case, All, a real change as well.
    model.setFilter(Filter::Pinned);
    hooks.take();
    for (const auto& c : cases) {
        QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);
        model.setFilter(c.filter);
        EXPECT_EQ(asked(), c.expected) << static_cast<int>(c.filter);
        EXPECT_EQ(moved.count(), 1) << static_cast<int>(c.filter);
        EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"}) << static_cast<int>(c.filter);
        EXPECT_EQ(model.filtered(), c.filter != Filter::All);
    }
    QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);
    // Conference again repeats the last case, so there is no signal and no reload.
    model.setFilter(Filter::Conference);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(hooks.take().empty());
}

TEST_F(RecordingsQuery, PeriodsRunFromLocalMidnightsByCalendarDays) {
    struct Case {
        const char* what;
        system_clock::time_point now;
        Period period;
        system_clock::time_point from;
        system_clock::time_point until;
    };
    // Berlin: an hour ahead of UTC in winter, two in summer; summer time began on 29 March 2026.
    const std::vector<Case> cases = {
        {"today", utc(2026, 3, 2, 9), Period::Today, utc(2026, 3, 1, 23), utc(2026, 3, 2, 23)},
        {"today just after midnight", utc(2026, 3, 1, 23, 30), Period::Today, utc(2026, 3, 1, 23),
         utc(2026, 3, 2, 23)},
        {"yesterday", utc(2026, 3, 2, 9), Period::Yesterday, utc(2026, 2, 28, 23), utc(2026, 3, 1, 23)},
        {"week", utc(2026, 3, 2, 9), Period::Week, utc(2026, 2, 23, 23), utc(2026, 3, 2, 23)},
        {"the day of the change has 23 hours", utc(2026, 3, 29, 12), Period::Today, utc(2026, 3, 28, 23),
         utc(2026, 3, 29, 22)},
        {"a week across the change", utc(2026, 3, 31, 8), Period::Week, utc(2026, 3, 24, 23),
         utc(2026, 3, 31, 22)},
    };
    for (const auto& c : cases) {
        now = c.now;
        // Going through Any first makes the chosen period a change every time, so it is computed
        // again from the new now.
        model.showPeriod(Period::Any);
        model.showPeriod(c.period);
        const RecordingQuery query = asked();
        // Worked case: with now at 09:00 UTC on 2 March, Today runs from 23:00 UTC on 1 March, the
        // local midnight, to the next one. Week starts six local days earlier and so spans seven
        // days including today.
        ASSERT_TRUE(query.from.has_value()) << c.what;
        ASSERT_TRUE(query.until.has_value()) << c.what;
        EXPECT_EQ(*query.from, c.from) << c.what;
        EXPECT_EQ(*query.until, c.until) << c.what;
        EXPECT_EQ(model.period(), c.period) << c.what;
        EXPECT_TRUE(model.filtered()) << c.what;
    }
    model.showPeriod(Period::Any);
    EXPECT_FALSE(asked().from.has_value());
    EXPECT_FALSE(asked().until.has_value());
}

TEST_F(RecordingsQuery, ChosenDatesAreOrderedAndTheLastDayIsIncluded) {
    QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);
    // The later day first, times in the middle of the days.
    model.showDates(msOf(utc(2026, 3, 31, 15)), msOf(utc(2026, 3, 27, 8)));
    EXPECT_EQ(model.period(), Period::Range);
    EXPECT_EQ(model.fromMs(), msOf(utc(2026, 3, 26, 23)));
    EXPECT_EQ(model.toMs(), msOf(utc(2026, 3, 30, 22)));
    const RecordingQuery query = asked();
    EXPECT_EQ(query.from, utc(2026, 3, 26, 23));
    // The last day is kept by ending at the next local midnight, which is 22:00 UTC in summer
    // time.
    EXPECT_EQ(query.until, utc(2026, 3, 31, 22)) << "the day after the last, at its local midnight";
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});

    // The same two days at other times, a zero or negative endpoint, and choosing Range again all
    // leave the filter as it is.
    model.showDates(msOf(utc(2026, 3, 27, 20)), msOf(utc(2026, 3, 31, 1)));  // the same two days
    model.showDates(0, msOf(utc(2026, 3, 31, 1)));
    model.showDates(msOf(utc(2026, 3, 27, 20)), -5);
    model.showPeriod(Period::Range);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(hooks.take().empty());

    model.showPeriod(Period::Today);
    // Choosing a named period resets the chosen dates to 0.
    EXPECT_EQ(model.fromMs(), 0);
    EXPECT_EQ(model.toMs(), 0);
    EXPECT_EQ(moved.count(), 2);
}

TEST_F(RecordingsQuery, TheSearchIsKeptAsTypedAndAskedTrimmed) {
    QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);
    model.setSearch("  Anna K. ");
    // Setting the same text twice counts once. The text is stored untouched and only the query
    // gets the trimmed form.
    model.setSearch("  Anna K. ");
    EXPECT_EQ(model.search(), "  Anna K. ");
    EXPECT_EQ(asked().text, "Anna K.");
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
    EXPECT_TRUE(model.filtered());
}

TEST_F(RecordingsQuery, FacetsNarrowTheQuery) {
    model.showCategory("billing");
    model.showTag("urgent");
    model.showRedFlag("threat");
    model.showTag("urgent");
    // Four calls ask for three reloads because the repeated tag changes nothing; an empty tag then
    // clears that facet.
    EXPECT_EQ(hooks.take().size(), 3u);
    RecordingQuery query = asked();
    EXPECT_EQ(query.category_code, "billing");
    EXPECT_EQ(query.tag_code, "urgent");
    EXPECT_EQ(query.red_flag_code, "threat");
    model.showTag("");
    EXPECT_EQ(asked().tag_code, "");
    EXPECT_EQ(hooks.take().size(), 1u);
}

TEST_F(RecordingsQuery, ACallFilterStartsAfreshButKeepsTheFacets) {
    model.setSearch("anna");
    model.setFilter(Filter::Outgoing);
    model.showPeriod(Period::Week);
    model.showCategory("billing");
    hooks.take();
    QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);

    // The call filter resets search, kind and period but keeps the category facet. The same call
    // id again changes nothing, and showEverything clears it once.
    model.showCallsOf("5d0c-call");
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
    EXPECT_EQ(model.callFilter(), "5d0c-call");
    EXPECT_EQ(model.search(), "");
    EXPECT_EQ(model.filter(), Filter::All);
    EXPECT_EQ(model.period(), Period::Any);
    RecordingQuery expected;
    expected.call_id = "5d0c-call";
    expected.category_code = "billing";
    EXPECT_EQ(asked(), expected);

    model.showCallsOf("5d0c-call");
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(hooks.take().empty());

    model.showEverything();
    EXPECT_EQ(model.callFilter(), "");
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
    model.showEverything();
    EXPECT_EQ(moved.count(), 2);
}

}  // namespace
