// The diagnostics page's view model with a trace hook and a media hook of the test; messages come from a
// thread of the test through the sink the view model attached, as the SIP stack's threads would feed it.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/app/diagnostics/diagnostics_view_model.h"
#include "kelvane/core/services/metrics.h"

namespace {

using kelvane::core::CallDirection;
using kelvane::core::CallMedia;
using kelvane::core::CallMediaStats;
using kelvane::core::CallState;
using kelvane::core::ISipTraceSink;
using kelvane::core::SipDirection;
using kelvane::core::SipMessage;
using kelvane::ui::DiagnosticsViewModel;
using Reading = std::function<void(std::vector<CallMedia>)>;
using namespace std::chrono_literals;

// Builds an outgoing UDP message on loopback with a fixed time of 1700000000123 ms; an empty text
// becomes the summary plus " SIP/2.0" and a blank line, so each message has a full text for
// textOf.
SipMessage message(std::string summary, std::string callId = "call-id-1", std::string text = {}) {
    SipMessage m;
    m.at = std::chrono::system_clock::time_point(1700000000123ms);
    m.direction = SipDirection::out;
    m.transport = "UDP";
    m.localAddress = "127.0.0.1:5060";
    m.remoteAddress = "127.0.0.1:5070";
    m.summary = std::move(summary);
    m.callId = std::move(callId);
    m.text = text.empty() ? m.summary + " SIP/2.0\r\n\r\n" : std::move(text);
    return m;
}

// Builds an active incoming call whose byte counts are 160 per packet; the sent payload 8 and
// received payload 0 differ on purpose, and the 2500 µs jitter reads back as 2.5 ms.
CallMedia diagnosticsViewModelCall(std::string id, bool withStats = true, std::uint32_t sent = 100, std::uint32_t received = 100) {
    CallMedia media;
    media.callId = id;
    media.number = "200";
    media.name = "Bob";
    media.state = CallState::active;
    media.direction = CallDirection::incoming;
    media.connectedSeconds = 12;
    media.hasStats = withStats;
    if (withStats) {
        media.stats.sentPackets = sent;
        media.stats.sentBytes = sent * 160ull;
        media.stats.receivedPackets = received;
        media.stats.receivedBytes = received * 160ull;
        media.stats.codec = "PCMA";
        media.stats.clockRate = 8000;
        media.stats.sentPayload = 8;
        media.stats.receivedPayload = 0;
        media.stats.receivedJitterUs = 2500;
    }
    return media;
}

class Diagnostics : public ::testing::Test {
protected:
    // Both hooks are the view model's only way out: the first is told of every attach and detach,
    // where a null sink means detach, and the second receives each media request's callback.
    Diagnostics() {
        model = std::make_unique<DiagnosticsViewModel>(
            [this](ISipTraceSink* sink) {
                // Every call is logged, nulls included, so tests can check that the last hook was
                // a detach.
                hooked.push_back(sink);
                // onHook runs before attached is updated, so at a detach it still sees the old
                // sink and can push one last message through it.
                if (onHook) onHook(sink);
                if (sink != nullptr) attached = sink;
            },
            [this](Reading reading) { readings.push_back(std::move(reading)); });
        // A fixed clock makes the call rows' atMs and endedAtMs exact values.
        model->setClock([this] { return now; });
        // Fatal reporting stops the test at the first inconsistent signal or index the rows model
        // emits.
        tester = std::make_unique<QAbstractItemModelTester>(model->rows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Fed on a thread of the test, through the sink the view model attached.
    void feed(std::vector<SipMessage> messages) {
        // The sink is copied before the thread starts. Because of the join, every message has been
        // handed over when feed returns, though the rows change only at the view model's next
        // refresh.
        ISipTraceSink* sink = attached;
        std::thread stack([sink, messages = std::move(messages)] {
            for (const auto& m : messages) sink->onSipMessage(m);
        });
        stack.join();
    }
    void feedMany(int count) {
        std::vector<SipMessage> messages;
        for (int i = 0; i < count; ++i) messages.push_back(message("OPTIONS sip:" + std::to_string(i) + "@example.org"));
        feed(std::move(messages));
    }
    // The next refresh (the timer's) has shown what the trace holds.
    bool shownUpTo(qulonglong sequence) {
        // qWaitFor runs the event loop, letting the refresh timer fire, until the last row carries
        // the sequence or 5 s pass.
        return QTest::qWaitFor([&] { return lastSequence() == sequence; }, 5000);
    }
    qulonglong sequenceAt(int row) const {
        return model->rows()->index(row, 0).data(Qt::UserRole).toMap()["sequence"].toULongLong();
    }
    qulonglong lastSequence() const {
        const int n = model->rows()->rowCount();
        // An empty list reads as 0, which no message carries since numbering starts at 1.
        return n == 0 ? 0 : sequenceAt(n - 1);
    }
    // The latest media request's function, as start-up would diagnosticsViewModelCall it on the GUI thread.
    void take(std::vector<CallMedia> reading) {
        ASSERT_FALSE(readings.empty());
        // Calls the callback of the newest request only; older ones stay in readings for tests
        // that replay them.
        readings.back()(std::move(reading));
    }
    QVariantMap callRow(const QString& id) const {
        for (const auto& row : model->calls())
            if (row.toMap()["callId"] == id) return row.toMap();
        return {};
    }

    std::vector<ISipTraceSink*> hooked;
    std::function<void(ISipTraceSink*)> onHook;
    ISipTraceSink* attached = nullptr;
    std::vector<Reading> readings;
    std::chrono::system_clock::time_point now{1700000000000ms};
    // Members are destroyed in reverse order: tester goes before model, which it watches, and
    // model goes before hooked and onHook, which its destructor's detach still uses.
    std::unique_ptr<DiagnosticsViewModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(Diagnostics, WatchingTwiceAnnouncesOnceAndStoppingWhileIdleNothing) {
    QSignalSpy watching(model.get(), &DiagnosticsViewModel::watchingChanged);
    // Stopping while idle neither signals nor calls the hook.
    model->watch(false);
    EXPECT_EQ(watching.count(), 0);
    EXPECT_TRUE(hooked.empty());

    model->watch(true);
    // The second watch(true) is a no-op, giving one announcement and one attach.
    model->watch(true);
    EXPECT_EQ(watching.count(), 1);
    EXPECT_TRUE(model->watching());
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_NE(hooked.front(), nullptr);
    EXPECT_EQ(readings.size(), 1u);  // the refresh at once asked for a reading
}

TEST_F(Diagnostics, AFullTraceDropsTheOldestAndTheListMovesByRemovalAndInsertion) {
    model->watch(true);
    // 600 messages against a trace of 500 drop the first 100, so the oldest shown is 101.
    feedMany(600);
    ASSERT_TRUE(shownUpTo(600));
    EXPECT_EQ(model->total(), 500);
    EXPECT_EQ(model->dropped(), 100);
    EXPECT_EQ(model->shown(), 500);
    EXPECT_EQ(sequenceAt(0), 101u);

    QSignalSpy removed(model->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model->rows(), &QAbstractItemModel::modelReset);
    // One more message past full moves the list by removing row 0 and inserting row 499 rather
    // than resetting, and it drops one more.
    feedMany(1);
    ASSERT_TRUE(shownUpTo(601));
    ASSERT_EQ(removed.count(), 1);
    // rowsRemoved carries parent, first and last, so first and last are both row 0.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 0);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 499);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 499);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(sequenceAt(0), 102u);
    EXPECT_EQ(model->dropped(), 101);
}

TEST_F(Diagnostics, AMessageRowCarriesTheWireFieldsUnchanged) {
    model->watch(true);
    // Markup and ampersands must come through as sent, not escaped.
    SipMessage in = message("SIP/2.0 486 Busy <b>Here</b> (INVITE)", "<call&id>");
    in.direction = SipDirection::in;
    feed({in});
    ASSERT_TRUE(shownUpTo(1));
    const QVariantMap row = model->rows()->index(0, 0).data(Qt::UserRole).toMap();
    EXPECT_EQ(row, model->messages().at(0).toMap());
    EXPECT_EQ(row["sequence"].toULongLong(), 1u);
    // atMs is the message's own time, not the clock the fixture set.
    EXPECT_EQ(row["atMs"].toLongLong(), 1700000000123);
    EXPECT_EQ(row["incoming"], true);
    EXPECT_EQ(row["summary"], "SIP/2.0 486 Busy <b>Here</b> (INVITE)");
    EXPECT_EQ(row["transport"], "UDP");
    EXPECT_EQ(row["localAddress"], "127.0.0.1:5060");
    EXPECT_EQ(row["remoteAddress"], "127.0.0.1:5070");
    EXPECT_EQ(row["callId"], "<call&id>");
    // The row model serves one role holding the whole map and no display text.
    EXPECT_EQ(model->rows()->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "message"}}));
    EXPECT_FALSE(model->rows()->index(0, 0).data(Qt::DisplayRole).isValid());
}

TEST_F(Diagnostics, TheFilterIgnoresCaseMatchesTheCallIdAndResetsTheList) {
    model->watch(true);
    SipMessage options = message("OPTIONS sip:pbx.example.org", "opt-1");
    options.remoteAddress = "10.1.2.3:5060";
    feed({message("INVITE sip:bob@example.org", "abc-1"), message("REGISTER sip:example.org", "reg-77"), options});
    ASSERT_TRUE(shownUpTo(3));

    QSignalSpy reset(model->rows(), &QAbstractItemModel::modelReset);
    QSignalSpy filterChanged(model.get(), &DiagnosticsViewModel::filterChanged);
    struct Case {
        const char* filter;
        std::vector<qulonglong> shown;
    };
    // invite matches a summary ignoring case, REG-77 the call id, 10.1.2 the remote address, and
    // SIP: every summary; the empty filter shows all again.
    const Case cases[] = {
        {"invite", {1}}, {"REG-77", {2}}, {"10.1.2", {3}}, {"SIP:", {1, 2, 3}}, {"nothing", {}}, {"", {1, 2, 3}},
    };
    int resets = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Writing through the filter property must succeed and reset the rows each time.
        EXPECT_TRUE(model->setProperty("filter", QString(c.filter)));
        EXPECT_EQ(reset.count(), ++resets);
        std::vector<qulonglong> shown;
        for (int i = 0; i < model->shown(); ++i) shown.push_back(sequenceAt(i));
        EXPECT_EQ(shown, c.shown);
    }
    // Setting the filter it already has emits neither filterChanged nor a reset.
    model->setFilter("");
    EXPECT_EQ(filterChanged.count(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(reset.count(), resets);
}

TEST_F(Diagnostics, ClearingKeepsTheNumberingAndATextOnlyWhileTheTraceHoldsIt) {
    model->watch(true);
    feed({message("REGISTER sip:pbx", "reg-1",
                  "REGISTER sip:pbx SIP/2.0\r\n"
                  "Authorization: Digest username=\"alice\", response=\"0123456789abcdef\"\r\n"
                  "Content-Length: 0\r\n\r\n")});
    // The text comes from the trace by sequence, without waiting for a refresh.
    const QString text = model->textOf(1);
    EXPECT_TRUE(text.contains("Authorization: Digest"));
    // The Authorization header stays but its user name and response are removed.
    EXPECT_FALSE(text.contains("0123456789abcdef"));
    EXPECT_FALSE(text.contains("alice"));
    EXPECT_TRUE(model->textOf(2).isEmpty());  // never traced

    // 500 more make 501 in all, so sequence 1 leaves the trace and its text goes with it.
    feedMany(500);
    EXPECT_TRUE(model->textOf(1).isEmpty());  // dropped
    EXPECT_FALSE(model->textOf(2).isEmpty());
    ASSERT_TRUE(shownUpTo(501));

    QSignalSpy messages(model.get(), &DiagnosticsViewModel::messagesChanged);
    // clear empties the rows and counters at once with one messagesChanged, yet the next message
    // is still numbered 502.
    model->clear();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(model->total(), 0);
    EXPECT_EQ(model->dropped(), 0);
    EXPECT_EQ(model->shown(), 0);
    feedMany(1);
    ASSERT_TRUE(shownUpTo(502));
    EXPECT_EQ(model->shown(), 1);
}

TEST_F(Diagnostics, StoppingDetachesBeforeClearingAndForgetsEverything) {
    model->watch(true);
    feedMany(3);
    take({diagnosticsViewModelCall("c1"), diagnosticsViewModelCall("c2")});
    take({diagnosticsViewModelCall("c1")});
    ASSERT_TRUE(shownUpTo(3));
    // At the detach the trace is still whole: a last message handed over then is cleared with the rest.
    onHook = [this](ISipTraceSink* sink) {
        if (sink == nullptr) attached->onSipMessage(message("BYE sip:late@example.org"));
    };
    QSignalSpy messages(model.get(), &DiagnosticsViewModel::messagesChanged);
    QSignalSpy calls(model.get(), &DiagnosticsViewModel::callsChanged);

    // The late message lands before the clear, so the totals are zero afterwards, and each list
    // announces its change once.
    model->watch(false);
    EXPECT_EQ(hooked.back(), nullptr);
    EXPECT_EQ(model->total(), 0);
    EXPECT_EQ(model->shown(), 0);
    EXPECT_TRUE(model->calls().isEmpty());
    EXPECT_EQ(model->droppedCalls(), 0);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(calls.count(), 1);

    onHook = nullptr;
    model->watch(true);
    EXPECT_TRUE(model->messages().isEmpty());
    EXPECT_TRUE(model->calls().isEmpty());
    feedMany(1);
    // The three fed plus the late one used 1 to 4, so the next message is 5.
    ASSERT_TRUE(shownUpTo(5));  // the numbering goes on
}

TEST_F(Diagnostics, ACallThatEndsShowsItAndOneThatComesBackIsLiveAgain) {
    model->watch(true);
    // The first reading sets atMs to the clock's 1700000000000.
    take({diagnosticsViewModelCall("c1")});
    now += 5s;
    take({diagnosticsViewModelCall("c1", true, 200, 200)});
    now += 5s;
    // A reading without c1 ends it at the clock's time, 10 s after the first reading, and keeps
    // the last figures of 200.
    take({});
    QVariantMap row = callRow("c1");
    EXPECT_EQ(row["state"], 5);
    EXPECT_EQ(row["live"], false);
    EXPECT_EQ(row["atMs"].toLongLong(), 1700000000000);
    EXPECT_EQ(row["endedAtMs"].toLongLong(), 1700000010000);
    EXPECT_EQ(row["receivedPackets"].toULongLong(), 200u);

    now += 5s;
    // A second missing reading leaves endedAtMs at the first time the call was found missing.
    take({});
    EXPECT_EQ(callRow("c1")["endedAtMs"].toLongLong(), 1700000010000);  // first found missing

    // Counts grew from 200 to 300, so there was no restart: the total equals the current count,
    // and the ended time is cleared.
    take({diagnosticsViewModelCall("c1", true, 300, 300)});
    row = callRow("c1");
    EXPECT_EQ(row["state"], static_cast<int>(CallState::active));
    EXPECT_EQ(row["live"], true);
    EXPECT_EQ(row["endedAtMs"].toLongLong(), 0);
    EXPECT_EQ(row["receivedPacketsTotal"].toULongLong(), 300u);
}

TEST_F(Diagnostics, AReadingWithoutStatisticsKeepsTheLastFiguresNoLongerLive) {
    model->watch(true);
    // A call seen without statistics is neither live nor has it ever had media.
    take({diagnosticsViewModelCall("c1", false)});
    QVariantMap row = callRow("c1");
    EXPECT_EQ(row["live"], false);
    EXPECT_EQ(row["everHadMedia"], false);
    EXPECT_EQ(row["payloadsDiffer"], false);

    take({diagnosticsViewModelCall("c1", true, 50, 70)});
    row = callRow("c1");
    EXPECT_EQ(row["live"], true);
    EXPECT_EQ(row["everHadMedia"], true);
    EXPECT_EQ(row["payloadsDiffer"], true);  // 8 sent, 0 received
    EXPECT_EQ(row["codec"], "PCMA");
    EXPECT_EQ(row["clockRate"], 8000);
    // The 2500 µs of jitter is shown in milliseconds.
    EXPECT_DOUBLE_EQ(row["receivedJitterMs"].toDouble(), 2.5);

    CallMedia quiet = diagnosticsViewModelCall("c1", false);
    quiet.connectedSeconds = 40;
    // A later reading without statistics still updates the duration from connectedSeconds, but
    // keeps the last packet figures and codec.
    take({quiet});
    row = callRow("c1");
    EXPECT_EQ(row["live"], false);
    EXPECT_EQ(row["durationSeconds"].toLongLong(), 40);
    EXPECT_EQ(row["sentPackets"].toULongLong(), 50u);
    EXPECT_EQ(row["receivedPackets"].toULongLong(), 70u);
    EXPECT_EQ(row["codec"], "PCMA");
    EXPECT_EQ(row["everHadMedia"], true);
}

TEST_F(Diagnostics, ARestartedStreamAddsWhatItHadCountedToTheTotals) {
    model->watch(true);
    take({diagnosticsViewModelCall("c1", true, 500, 900)});
    // Counts falling from 900 to 20 mark a restart: the earlier 900 are added for a received total
    // of 920, and 500 plus 10 sent give 510.
    take({diagnosticsViewModelCall("c1", true, 10, 20)});
    const QVariantMap row = callRow("c1");
    EXPECT_EQ(row["receivedPackets"].toULongLong(), 20u);
    EXPECT_EQ(row["receivedPacketsTotal"].toULongLong(), 920u);
    EXPECT_EQ(row["sentPacketsTotal"].toULongLong(), 510u);
    EXPECT_EQ(row["receivedBytesTotal"].toULongLong(), 920u * 160u);
    EXPECT_EQ(row["sentBytesTotal"].toULongLong(), 510u * 160u);

    // 30 and 40 grow from 10 and 20, so the received total is the carried 900 plus the current 40.
    take({diagnosticsViewModelCall("c1", true, 30, 40)});  // counting on: no restart
    EXPECT_EQ(callRow("c1")["receivedPacketsTotal"].toULongLong(), 940u);
}

TEST_F(Diagnostics, OnlyEndedCallsAreLetGoBeyondTwoHundred) {
    model->watch(true);
    std::vector<CallMedia> many;
    for (int i = 1; i <= 201; ++i) many.push_back(diagnosticsViewModelCall("c" + std::to_string(i)));
    // All 201 calls are live, so the limit of 200 removes none.
    take(many);
    EXPECT_EQ(model->calls().size(), 201);  // all live: none goes
    EXPECT_EQ(model->droppedCalls(), 0);

    QSignalSpy calls(model.get(), &DiagnosticsViewModel::callsChanged);
    // An empty reading ends all 201 calls; only now may the oldest ended row, c1, go, with one
    // callsChanged.
    take({});
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(model->calls().size(), 200);
    EXPECT_EQ(model->droppedCalls(), 1);
    EXPECT_EQ(model->calls().front().toMap()["callId"], "c2");  // the lowest sequence went
}

TEST_F(Diagnostics, ClearingTheCallsKeepsTheLiveOnes) {
    model->watch(true);
    take({diagnosticsViewModelCall("a"), diagnosticsViewModelCall("b"), diagnosticsViewModelCall("c")});
    take({diagnosticsViewModelCall("b")});
    QSignalSpy calls(model.get(), &DiagnosticsViewModel::callsChanged);
    // Ended a and c go while live b stays, and rows removed this way do not count as dropped.
    model->clearCalls();
    EXPECT_EQ(calls.count(), 1);
    ASSERT_EQ(model->calls().size(), 1);
    EXPECT_EQ(callRow("b")["live"], true);
    EXPECT_EQ(model->droppedCalls(), 0);
}

TEST_F(Diagnostics, AReadingForAWatchThatEndedIsIgnored) {
    model->watch(true);
    const Reading first = readings.back();
    model->watch(false);
    // A callback of an ended watch must not add rows.
    first({diagnosticsViewModelCall("late")});
    EXPECT_TRUE(model->calls().isEmpty());

    model->watch(true);  // a new watch does not revive the old request
    first({diagnosticsViewModelCall("late")});
    EXPECT_TRUE(model->calls().isEmpty());
    take({diagnosticsViewModelCall("now")});
    EXPECT_EQ(model->calls().size(), 1);

    const Reading last = readings.back();
    // The tester goes first, as it watches the model's rows.
    tester.reset();
    model.reset();
    // The test passes only if this call uses nothing of the destroyed view model.
    last({diagnosticsViewModelCall("after")});  // the view model is gone: dropped
}

TEST_F(Diagnostics, CountersComeInTheFixedOrderWithOtherMetricsLast) {
    auto& registry = kelvane::core::MetricRegistry::instance();
    // A name that sorts before every fixed one must still come after them.
    registry.counter("aaa_diagnostics_test_total", "a metric of another name");
    // Registers the fixed counters in the shared registry, which outlives this test.
    kelvane::core::metrics::registerEverything();
    const std::vector<std::string> order = {
        "registrations_succeeded_total", "registrations_failed_total", "calls_incoming_total", "calls_outgoing_total",
        "calls_answered_total", "calls_missed_total", "calls_declined_total", "calls_picked_up_elsewhere_total",
        "calls_failed_total", "api_requests_total", "api_requests_refused_total", "webhooks_delivered_total",
        "webhooks_failed_total", "webhooks_dropped_total"};

    std::vector<std::string> names;
    for (const auto& row : model->counters()) names.push_back(row.toMap()["name"].toString().toStdString());
    // At least the fixed list plus the extra counter must be shown.
    ASSERT_GE(names.size(), order.size() + 1);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(order.size())), order);
    EXPECT_NE(std::find(names.begin() + static_cast<long>(order.size()), names.end(), "aaa_diagnostics_test_total"),
              names.end());
    const QVariantMap first = model->counters().front().toMap();
    // Counter rows are marked as counters and carry their help text.
    EXPECT_EQ(first["counter"], true);
    EXPECT_FALSE(first["help"].toString().isEmpty());
}

TEST_F(Diagnostics, TheDestructorDetachesTheTraceBeforeFreeingIt) {
    model->watch(true);
    // Handing a message over at the detach would touch freed memory were the trace already gone.
    onHook = [this](ISipTraceSink* sink) {
        if (sink == nullptr) attached->onSipMessage(message("BYE sip:late@example.org"));
    };
    tester.reset();
    // The destructor runs the detach, whose hook pushes one last message into the trace before the
    // trace is freed.
    model.reset();
    EXPECT_EQ(hooked.back(), nullptr);
}

}  // namespace
