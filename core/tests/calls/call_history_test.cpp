#include "kelvane/core/calls/call_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "call_fixture.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::LineCatcher;

// The callHistoryCall history kept in memory, with every write and removal noted in order.
class MemoryCallLog : public ICallLog {
public:
    StoreStatus record(CallRecord& record) override {
        // As the store, which gives the id before it writes.
        if (record.id.empty()) record.id = makeUuid();
        if (failing) return StoreStatus::failed;
        rows.push_back(record);
        ops.push_back("record " + record.id);
        return StoreStatus::ok;
    }
    StoreStatus calls(const CallLogQuery&, std::vector<CallRecord>& out) override {
        out = rows;
        return StoreStatus::ok;
    }
    StoreStatus removeCall(const std::string& id) override {
        std::erase_if(rows, [&](const CallRecord& r) { return r.id == id; });
        ops.push_back("remove " + id);
        return StoreStatus::ok;
    }
    StoreStatus clearCalls() override {
        rows.clear();
        return StoreStatus::ok;
    }
    StoreStatus removeCallsBefore(std::chrono::system_clock::time_point, int& removed) override {
        removed = 0;
        return StoreStatus::ok;
    }

    std::vector<CallRecord> rows;
    std::vector<std::string> ops;
    bool failing = false;
};

// A scheduler whose clock the test moves; the historian sets no timers.
class ManualScheduler : public IScheduler {
public:
    std::chrono::steady_clock::time_point now() const override { return time; }
    std::uint64_t scheduleAfter(std::chrono::milliseconds, std::function<void()>) override { return 0; }
    void cancel(std::uint64_t) override {}

    std::chrono::steady_clock::time_point time = std::chrono::steady_clock::time_point{} + 1000h;
};

// The callHistoryCall counters as they stand, in a fixed order: incoming, outgoing, answered, missed, declined,
// failed, picked up elsewhere.
std::vector<std::uint64_t> callCounters() {
    return {metrics::callsIncoming().value(),         metrics::callsOutgoing().value(),
            metrics::callsAnswered().value(),         metrics::callsMissed().value(),
            metrics::callsDeclined().value(),         metrics::callsFailed().value(),
            metrics::callsPickedUpElsewhere().value()};
}

std::vector<std::uint64_t> countedSince(const std::vector<std::uint64_t>& before) {
    auto now = callCounters();
    for (std::size_t i = 0; i < now.size(); ++i) now[i] -= before[i];
    return now;
}

const std::chrono::system_clock::time_point kMorning =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 14} + 8h;

CallInfo callHistoryCall(std::string id, CallDirection direction, std::string remoteUri) {
    CallInfo c;
    c.id = id;
    c.uuid = "uuid-" + id;
    c.accountId = "line-1";
    c.direction = direction;
    c.remoteUri = std::move(remoteUri);
    c.state = direction == CallDirection::incoming ? CallState::ringingIn : CallState::dialing;
    return c;
}

TEST(CallRecordMaking, FieldsFromTheCallAndItsContext) {
    const auto end = std::chrono::steady_clock::time_point{} + 5000s;
    CallInfo out = callHistoryCall("c1", CallDirection::outgoing, "sip:201@pbx.example.org");
    out.seanceId = "seance";
    out.dialed = "201";
    out.remoteName = "201";
    out.connectedAt = end - 90700ms;
    out.autoAnswer = AutoAnswer::invitation;
    out.end.reason = CallEndReason::remoteHangup;
    CallRecordContext context{"uuid-line", "alice@pbx.example.org", "", kMorning, end};

    CallRecord record = callRecord(out, context);
    EXPECT_EQ(record.id, "");
    EXPECT_EQ(record.callId, "uuid-c1");
    EXPECT_EQ(record.seanceId, "seance");
    EXPECT_EQ(record.startedAt, kMorning);
    EXPECT_EQ(record.durationSeconds, 90);
    EXPECT_EQ(record.attempts, 1);
    EXPECT_TRUE(record.answered);
    EXPECT_EQ(record.answeredBy, AutoAnswer::invitation);
    EXPECT_EQ(record.number, "201");
    EXPECT_EQ(record.name, "");  // it would only repeat the number
    EXPECT_EQ(record.accountId, "uuid-line");
    EXPECT_EQ(record.accountAddress, "alice@pbx.example.org");
    EXPECT_EQ(record.dialed, "201");
    EXPECT_EQ(outcome(record), CallOutcome::answered);

    // A contact's name wins over the display name; an incoming callHistoryCall keeps no dialled text; a clock
    // read before the connection never gives a negative duration.
    CallInfo in = callHistoryCall("c2", CallDirection::incoming, "sip:202@pbx.example.org");
    in.remoteName = "Shown Name";
    in.dialed = "ignored";
    in.connectedAt = end + 3s;
    in.autoAnswer = AutoAnswer::no;
    context.contactName = "Bob";
    record = callRecord(in, context);
    EXPECT_EQ(record.name, "Bob");
    EXPECT_EQ(record.dialed, "");
    EXPECT_EQ(record.durationSeconds, 0);

    in.connectedAt.reset();
    in.autoAnswer = AutoAnswer::accountSetting;
    record = callRecord(in, CallRecordContext{});
    EXPECT_FALSE(record.answered);
    EXPECT_EQ(record.answeredBy, AutoAnswer::no);
    EXPECT_EQ(record.name, "Shown Name");
}

TEST(CallRecordMaking, OutcomeOfEveryEndReason) {
    using R = CallEndReason;
    using O = CallOutcome;
    struct Case {
        R reason;
        O incoming;
        O outgoing;
    };
    const Case cases[] = {
        {R::none, O::missed, O::missed},
        {R::remoteHangup, O::missed, O::missed},
        {R::replaced, O::missed, O::missed},
        {R::transferred, O::missed, O::missed},
        {R::noAnswer, O::missed, O::missed},
        {R::cancelled, O::missed, O::missed},
        {R::localHangup, O::declined, O::missed},
        {R::busy, O::failed, O::declined},
        {R::declined, O::declined, O::declined},
        {R::doNotDisturb, O::declined, O::declined},
        {R::tooManyCalls, O::declined, O::declined},
        {R::callWaitingOff, O::declined, O::declined},
        {R::unavailable, O::declined, O::declined},
        {R::pickedUpElsewhere, O::pickedUpElsewhere, O::pickedUpElsewhere},
        {R::numberNotFound, O::failed, O::failed},
        {R::notAllowed, O::failed, O::failed},
        {R::mediaMismatch, O::failed, O::failed},
        {R::serverError, O::failed, O::failed},
        {R::unreachable, O::failed, O::failed},
        {R::noAudioDevice, O::failed, O::failed},
        {R::failed, O::failed, O::failed},
        {static_cast<R>(99), O::failed, O::failed},
    };
    for (const auto& c : cases) {
        CallRecord record;
        record.endReason = c.reason;
        record.direction = CallDirection::incoming;
        EXPECT_EQ(outcome(record), c.incoming) << toString(c.reason) << " in";
        record.direction = CallDirection::outgoing;
        EXPECT_EQ(outcome(record), c.outgoing) << toString(c.reason) << " out";
        record.answered = true;
        EXPECT_EQ(outcome(record), O::answered);
    }
}

TEST(CallRecordMaking, RedialTarget) {
    CallRecord record;
    record.number = "201";
    record.remoteUri = "sip:201@pbx.example.org";
    record.direction = CallDirection::outgoing;
    EXPECT_EQ(redialTarget(record), "201");
    record.dialed = "0201";
    EXPECT_EQ(redialTarget(record), "0201");
    record.direction = CallDirection::incoming;
    EXPECT_EQ(redialTarget(record), "sip:201@pbx.example.org");
    record.remoteUri.clear();
    EXPECT_EQ(redialTarget(record), "201");
}

class CallHistorianTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(log);
        historian.setAddressLookup([](const std::string& accountId) {
            if (accountId != "line-1") return CallHistorian::AccountIdentity{};
            return CallHistorian::AccountIdentity{"uuid-line-1", "alice@pbx.example.org"};
        });
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }

    // Reports the callHistoryCall as the controller would: once when it appears, then ended a little later.
    void seeThrough(CallInfo c, CallEndReason reason, bool connected = false) {
        historian.observe(c);
        wall += 5s;
        scheduler.time += 5s;
        if (connected) {
            c.state = CallState::active;
            c.connectedAt = scheduler.time;
            historian.observe(c);
            wall += 30s;
            scheduler.time += 30s;
        }
        c.state = CallState::ended;
        c.end.reason = reason;
        historian.observe(c);
    }

    MemoryCallLog callLog;
    ManualScheduler scheduler;
    std::chrono::system_clock::time_point wall = kMorning;
    CallHistorian historian{callLog, scheduler, [this] { return wall; }};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
};

TEST_F(CallHistorianTest, OneRowPerCallWithItsOutcome) {
    struct Case {
        CallDirection direction;
        CallEndReason reason;
        bool connected;
        CallOutcome expected;
    };
    const Case cases[] = {
        {CallDirection::outgoing, CallEndReason::localHangup, true, CallOutcome::answered},
        {CallDirection::incoming, CallEndReason::cancelled, false, CallOutcome::missed},
        {CallDirection::incoming, CallEndReason::doNotDisturb, false, CallOutcome::declined},
        {CallDirection::outgoing, CallEndReason::unreachable, false, CallOutcome::failed},
        {CallDirection::incoming, CallEndReason::pickedUpElsewhere, false, CallOutcome::pickedUpElsewhere},
    };
    const auto before = callCounters();
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        CallInfo info = callHistoryCall("call-" + std::to_string(n), c.direction, "sip:20" + std::to_string(n) + "@pbx");
        seeThrough(info, c.reason, c.connected);
        // An end reported again is not written again.
        info.state = CallState::ended;
        info.end.reason = c.reason;
        historian.observe(info);
    }
    ASSERT_EQ(callLog.rows.size(), std::size(cases));
    EXPECT_EQ(countedSince(before), (std::vector<std::uint64_t>{3, 2, 1, 1, 1, 1, 1}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CallRecord& row = callLog.rows[i];
        EXPECT_EQ(outcome(row), cases[i].expected) << i;
        EXPECT_FALSE(row.id.empty());
        EXPECT_EQ(row.attempts, 1);
        EXPECT_EQ(row.accountId, "uuid-line-1");
        EXPECT_EQ(row.durationSeconds, cases[i].connected ? 30 : 0);
    }
    EXPECT_EQ(callLog.rows[0].startedAt, kMorning);
    EXPECT_EQ(historian.lastStatus(), StoreStatus::ok);

    auto line = log->find("ended: reason=do-not-disturb askedByThem=no successor= farEnd=203 number=alice");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "history");
    EXPECT_EQ(line->level, LogLevel::debug);
    EXPECT_EQ(line->attributes,
              (std::vector<std::pair<std::string, std::string>>{{"call", "call-3"}, {"line", "line-1"}}));
}

TEST_F(CallHistorianTest, LookupsAndTheRecordedHook) {
    std::vector<std::string> asked;
    std::vector<CallRecord> hooked;
    historian.setNameLookup([&](const std::string& number) {
        asked.push_back(number);
        return number == "sip:201@pbx" ? std::string("Bob") : std::string();
    });
    historian.setOnRecorded([&](const CallRecord& record) { hooked.push_back(record); });

    seeThrough(callHistoryCall("a", CallDirection::incoming, "sip:201@pbx"), CallEndReason::remoteHangup, true);
    CallInfo anonymous = callHistoryCall("b", CallDirection::incoming, "");
    anonymous.remoteName = "Withheld";
    anonymous.accountId = "line-gone";
    seeThrough(anonymous, CallEndReason::cancelled);

    EXPECT_EQ(asked, (std::vector<std::string>{"sip:201@pbx", "Withheld"}));
    ASSERT_EQ(hooked.size(), 2u);
    EXPECT_EQ(hooked[0].id, "");  // the hook runs before the write
    EXPECT_EQ(callLog.rows[0].name, "Bob");
    EXPECT_EQ(callLog.rows[1].name, "Withheld");
    EXPECT_EQ(callLog.rows[1].accountId, "");
    EXPECT_EQ(callLog.rows[1].accountAddress, "");
}

TEST_F(CallHistorianTest, ACallThatWentOnElsewhereLeavesNoRow) {
    const auto before = callCounters();
    seeThrough(callHistoryCall("a", CallDirection::incoming, "sip:201@pbx"), CallEndReason::replaced, true);
    EXPECT_TRUE(callLog.rows.empty());
    EXPECT_EQ(countedSince(before), std::vector<std::uint64_t>(7, 0));
}

TEST_F(CallHistorianTest, IgnoresCallsWithoutAnId) {
    seeThrough(callHistoryCall("", CallDirection::incoming, "sip:201@pbx"), CallEndReason::cancelled);
    EXPECT_TRUE(callLog.rows.empty());
}

TEST_F(CallHistorianTest, TheSixtyFifthCallForgetsTheEarliestRecordedOne) {
    for (int i = 0; i < 64; ++i) {
        seeThrough(callHistoryCall("call-" + std::to_string(100 + i), CallDirection::incoming, "sip:201@pbx"),
                   CallEndReason::cancelled);
    }
    historian.observe(callHistoryCall("call-new", CallDirection::incoming, "sip:202@pbx"));

    // The forgotten callHistoryCall counts as never seen: a late end report of it is written again, the others not.
    CallInfo second = callHistoryCall("call-101", CallDirection::incoming, "sip:201@pbx");
    second.state = CallState::ended;
    historian.observe(second);
    EXPECT_EQ(callLog.rows.size(), 64u);
    CallInfo first = callHistoryCall("call-100", CallDirection::incoming, "sip:201@pbx");
    first.state = CallState::ended;
    historian.observe(first);
    EXPECT_EQ(callLog.rows.size(), 65u);
}

TEST_F(CallHistorianTest, ARedialCampaignKeepsOneRow) {
    const auto before = callCounters();
    CallInfo user = callHistoryCall("user", CallDirection::outgoing, "sip:201@pbx");
    user.dialed = "201";
    seeThrough(user, CallEndReason::busy);
    ASSERT_EQ(callLog.rows.size(), 1u);
    const std::string userRow = callLog.rows[0].id;

    std::vector<std::string> rowIds{userRow};
    for (int attempt = 1; attempt <= 3; ++attempt) {
        CallInfo redial = callHistoryCall("redial-" + std::to_string(attempt), CallDirection::outgoing, "sip:201@pbx");
        redial.dialed = "201";
        redial.attempt = attempt;
        if (attempt == 1) redial.redialOf = "user";
        wall += 60s;
        seeThrough(redial, attempt == 3 ? CallEndReason::remoteHangup : CallEndReason::busy, attempt == 3);
        ASSERT_EQ(callLog.rows.size(), 1u) << attempt;
        rowIds.push_back(callLog.rows[0].id);
    }
    const CallRecord& row = callLog.rows[0];
    EXPECT_EQ(row.attempts, 4);
    EXPECT_EQ(row.startedAt, kMorning);
    EXPECT_EQ(outcome(row), CallOutcome::answered);
    EXPECT_EQ(row.callId, "uuid-redial-3");
    // Every callHistoryCall made is counted, though the campaign keeps one row.
    EXPECT_EQ(countedSince(before), (std::vector<std::uint64_t>{0, 4, 1, 0, 3, 0, 0}));
    EXPECT_EQ(callLog.ops,
              (std::vector<std::string>{"record " + rowIds[0], "record " + rowIds[1], "remove " + rowIds[0],
                                        "record " + rowIds[2], "remove " + rowIds[1], "record " + rowIds[3],
                                        "remove " + rowIds[2]}));

    // The next callHistoryCall that is no redial attempt ends the campaign and gets a row of its own.
    seeThrough(callHistoryCall("later", CallDirection::incoming, "sip:209@pbx"), CallEndReason::cancelled);
    EXPECT_EQ(callLog.rows.size(), 2u);
}

TEST_F(CallHistorianTest, ACampaignOfAnUnknownCallStandsAlone) {
    seeThrough(callHistoryCall("earlier", CallDirection::incoming, "sip:209@pbx"), CallEndReason::cancelled);
    CallInfo redial = callHistoryCall("redial-1", CallDirection::outgoing, "sip:201@pbx");
    redial.attempt = 1;
    redial.redialOf = "placed-before-we-started";
    seeThrough(redial, CallEndReason::busy);
    ASSERT_EQ(callLog.rows.size(), 2u);
    EXPECT_EQ(callLog.rows[1].attempts, 1);
    EXPECT_EQ(callLog.ops.size(), 2u);  // nothing removed

    CallInfo second = callHistoryCall("redial-2", CallDirection::outgoing, "sip:201@pbx");
    second.attempt = 2;
    seeThrough(second, CallEndReason::busy);
    ASSERT_EQ(callLog.rows.size(), 2u);
    EXPECT_EQ(callLog.rows[1].attempts, 2);
    EXPECT_EQ(callLog.rows[1].startedAt, kMorning + 5s);  // when the first attempt was seen
    EXPECT_EQ(callLog.ops.size(), 4u);
}

TEST_F(CallHistorianTest, AFailedWriteKeepsTheCampaignsRow) {
    seeThrough(callHistoryCall("user", CallDirection::outgoing, "sip:201@pbx"), CallEndReason::busy);
    const std::string userRow = callLog.rows[0].id;

    CallInfo first = callHistoryCall("redial-1", CallDirection::outgoing, "sip:201@pbx");
    first.attempt = 1;
    first.redialOf = "user";
    callLog.failing = true;
    seeThrough(first, CallEndReason::busy);
    EXPECT_EQ(historian.lastStatus(), StoreStatus::failed);
    ASSERT_EQ(callLog.rows.size(), 1u);
    EXPECT_EQ(callLog.rows[0].id, userRow);

    // Not written again, however often its end is reported.
    callLog.failing = false;
    first.state = CallState::ended;
    historian.observe(first);
    EXPECT_EQ(callLog.rows.size(), 1u);

    CallInfo second = callHistoryCall("redial-2", CallDirection::outgoing, "sip:201@pbx");
    second.attempt = 2;
    seeThrough(second, CallEndReason::busy);
    ASSERT_EQ(callLog.rows.size(), 1u);
    EXPECT_EQ(callLog.rows[0].attempts, 3);
    EXPECT_EQ(callLog.rows[0].startedAt, kMorning);
    EXPECT_EQ(historian.lastStatus(), StoreStatus::ok);
}

TEST_F(CallHistorianTest, ARowTheStoreDidNotTakeIsToldWithItsId) {
    struct Lost {
        std::string call;
        std::string row;
        StoreStatus status;
    };
    std::vector<Lost> lost;
    historian.setOnNotWritten([&](const CallInfo& callHistoryCall, const CallRecord& row, StoreStatus status) {
        lost.push_back({callHistoryCall.id, row.id, status});
    });
    seeThrough(callHistoryCall("kept", CallDirection::incoming, "sip:201@pbx"), CallEndReason::remoteHangup, true);
    callLog.failing = true;
    seeThrough(callHistoryCall("lost", CallDirection::incoming, "sip:202@pbx"), CallEndReason::remoteHangup, true);

    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].call, "lost");
    EXPECT_FALSE(lost[0].row.empty());
    EXPECT_NE(lost[0].row, callLog.rows[0].id);
    EXPECT_EQ(lost[0].status, StoreStatus::failed);
    const auto line = log->find("the history row was not written: failed");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "history");
    EXPECT_EQ(line->level, LogLevel::error);
    EXPECT_EQ(line->attributes,
              (std::vector<std::pair<std::string, std::string>>{{"call", "lost"}, {"row", lost[0].row}}));
}

// The historian behind a real callHistoryCall controller, fed every report as the main program feeds it.
class HistoryOfRealCallsTest : public testing::CallControllerTest {
protected:
    HistoryOfRealCallsTest() {
        listener = [this](const CallInfo& callHistoryCall) { historian.observe(callHistoryCall); };
    }

    MemoryCallLog callLog;
    CallHistorian historian{callLog, loop, nullptr};
};

TEST_F(HistoryOfRealCallsTest, EachCallLeavesOneRow) {
    controller->setDoNotDisturb(true);
    ringIn("refused");
    controller->setDoNotDisturb(false);

    ringIn("answered");
    controller->answer("answered");
    confirm("answered");
    controller->hangUp("answered");

    ringIn("given-up");
    backend.raiseProgress("given-up", CallStage::disconnected, 487);
    settle();

    const std::string busy = controller->place("line-1", "sip:carol@example.org", "carol");
    backend.raiseProgress(busy, CallStage::disconnected, 486);
    settle();

    std::vector<std::string> rows;
    for (const auto& row : callLog.rows)
        rows.push_back(row.number + " " + std::string(toString(outcome(row))) + " " +
                       std::string(toString(row.endReason)) + " " + row.dialed);
    EXPECT_EQ(rows,
              (std::vector<std::string>{"refused declined do-not-disturb ", "answered answered local-hangup ",
                                        "given-up missed cancelled ", "carol declined busy carol"}));
    for (const auto& row : callLog.rows) EXPECT_EQ(row.durationSeconds, 0);
    EXPECT_TRUE(callLog.rows[1].answered);
    EXPECT_EQ(callLog.rows[1].name, "Caller answered");
}

}  // namespace
}  // namespace kelvane::core
