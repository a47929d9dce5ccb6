// The call view model's rules: the current call, hidden calls, the linger, ringing, tones, contacts, dialling.

#include <QSignalSpy>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "call_card.h"
#include "kelvane/core/calls/dialling.h"

namespace kelvane::ui::testing {
namespace {

using namespace std::chrono_literals;
using core::CallDirection;
using core::CallEndReason;
using core::TransferState;

// Adds nothing to CallCard; each test starts from the view model it builds.
class CallCardRules : public CallCard {};

TEST_F(CallCardRules, WithNoCallsEverythingIsEmpty) {
    EXPECT_FALSE(model->hasCall());
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->currentCallId(), "");
    EXPECT_EQ(model->state(), State::Idle);
    EXPECT_EQ(model->ending(), CallViewModel::Ending::None);
    EXPECT_EQ(model->remoteLabel(), "");
    EXPECT_EQ(model->connectedAtMs(), 0);
    EXPECT_TRUE(model->callList().isEmpty());
    EXPECT_FALSE(model->moreThanTheCard());
}

// Each case starts from a fresh view model, runs its reports and selections, and names the call
// that should be current; the number before each rule's text is its rank in the order.
TEST_F(CallCardRules, TheCurrentCallFollowsItsRulesInOrder) {
    struct Case {
        const char* rule;
        std::function<void()> steps;
        const char* current;
    };
    const std::vector<Case> cases = {
        {"1: the selected call",
         [&] {
             report(call("a", CallState::active));
             report(held("b"));
             model->select("b");
         },
         "b"},
        {"1: a selection that is not listed leaves rule 2 in charge",
         [&] {
             report(held("a"));
             report(call("b", CallState::active));
             model->select("zzz");
         },
         "b"},
        {"2: the first active call not held",
         [&] {
             // The ringing call is listed first, but an active one that is not held outranks it.
             report(call("a", CallState::ringingIn, CallDirection::incoming));
             report(call("b", CallState::active));
         },
         "b"},
        {"3: the last current call while it waits",
         [&] {
             report(call("a", CallState::ringingOut));
             report(call("b", CallState::ringingIn, CallDirection::incoming));
             // Selecting b and then clearing the selection leaves b as the last current call,
             // still waiting to be answered.
             model->select("b");
             model->select("");
         },
         "b"},
        {"4: the first waiting call",
         [&] {
             report(held("a"));
             // a is held and b is dialing, a waiting call, so b wins over the held one.
             report(call("b", CallState::dialing));
         },
         "b"},
        {"5: the last current call, held here",
         [&] {
             report(held("a"));
             report(call("b", CallState::active));
             // b was current while active, then held, so it stays the last current call.
             report(held("b"));
         },
         "b"},
        {"6: the first call not ended",
         [&] {
             report(held("a"));
             report(call("c", CallState::active));
             // c has ended, so the held a, not ended, is current.
             report(endedCall(call("c", CallState::active), CallEndReason::remoteHangup));
         },
         "a"},
        {"7: the call that ended last",
         [&] {
             report(call("a", CallState::active));
             report(call("b", CallState::active));
             report(endedCall(call("b", CallState::active), CallEndReason::remoteHangup));
             // Moving the clock by 1 ms makes a the later ending.
             now += 1ms;
             report(endedCall(call("a", CallState::active), CallEndReason::remoteHangup));
         },
         "a"},
        {"7: on equal times the later one in the list",
         [&] {
             report(call("a", CallState::active));
             report(call("b", CallState::active));
             report(endedCall(call("b", CallState::active), CallEndReason::remoteHangup));
             // Both end at the same clock time, so list order decides.
             report(endedCall(call("a", CallState::active), CallEndReason::remoteHangup));
         },
         "b"},
        {"8: none", [] {}, ""},
    };
    for (const auto& c : cases) {
        rebuild();
        c.steps();
        EXPECT_EQ(model->currentCallId().toStdString(), c.current) << c.rule;
        // hasCall must be true exactly when the expected id is not empty.
        EXPECT_EQ(model->hasCall(), *c.current != '\0') << c.rule;
    }
}

// Each case builds one transfer leg with the given flags and checks that a hidden leg is neither
// listed, busy nor current, even when selected.
TEST_F(CallCardRules, TransferLegsAreHiddenByTheirRules) {
    struct Case {
        const char* rule;
        bool own;
        bool referred;
        const char* partner;
        TransferState transfer;
        bool hidden;
    } cases[] = {
        {"1: own, asked by the far end, requested", true, true, "", TransferState::requested, true},
        {"1: own, asked by the far end, ringing", true, true, "", TransferState::ringing, true},
        {"1: own, asked by the far end, succeeded", true, true, "", TransferState::succeeded, false},
        {"2: asked by the far end", false, true, "", TransferState::requested, false},
        {"3: with a partner", false, false, "b", TransferState::requested, false},
        {"4: requested", false, false, "", TransferState::requested, true},
        {"4: ringing", false, false, "", TransferState::ringing, true},
        {"4: succeeded", false, false, "", TransferState::succeeded, true},
        {"4: failed", false, false, "", TransferState::failed, false},
    };
    for (const auto& c : cases) {
        rebuild();
        auto leg = call("a", CallState::active);
        if (c.own) leg.remoteUri = "sip:me@example.org";
        leg.transfer.referred = c.referred;
        leg.transfer.otherCall = c.partner;
        leg.transfer.state = c.transfer;
        report(leg);
        model->select("a");
        EXPECT_EQ(model->callList().isEmpty(), c.hidden) << c.rule;
        EXPECT_EQ(model->busy(), !c.hidden) << c.rule;
        EXPECT_EQ(model->hasCall(), !c.hidden) << c.rule;
    }
}

TEST_F(CallCardRules, AnEndedCallLingersThenLeavesAtATick) {
    // Ended calls are kept shown for 3000 ms by default.
    EXPECT_EQ(model->endedShownMs(), 3000);
    report(call("a", CallState::active));
    report(endedCall(call("a", CallState::active), CallEndReason::remoteHangup));
    const auto endedAt = now;
    // The only call stays current, ended.
    EXPECT_EQ(model->currentCallId(), "a");
    EXPECT_TRUE(model->ended());
    EXPECT_EQ(model->ending(), CallViewModel::Ending::RemoteHangup);
    // endedAtMs is the clock's time since its epoch in ms: the clock starts at 2 hours, so
    // 7200000.
    EXPECT_EQ(model->endedAtMs(), std::chrono::duration_cast<std::chrono::milliseconds>(endedAt.time_since_epoch()).count());

    QSignalSpy changed(model.get(), &CallViewModel::callChanged);
    QSignalSpy hasCall(model.get(), &CallViewModel::hasCallChanged);
    QSignalSpy ticks(model.get(), &CallViewModel::nowMsChanged);
    now = endedAt + 2999ms;
    // At 2999 ms the call is still listed and no change is signalled.
    model->tick();
    EXPECT_EQ(listedIds(), std::vector<std::string>{"a"});
    EXPECT_EQ(changed.count(), 0);
    now = endedAt + 3000ms;
    // At exactly 3000 ms it leaves, with one call change and one hasCall change; nowMsChanged
    // fires on both ticks.
    model->tick();
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(hasCall.count(), 1);
    EXPECT_EQ(ticks.count(), 2);

    // The longer linger applies to calls that end afterwards, as b shows at 4999 and 5000 ms.
    model->setEndedShownMs(5000);
    EXPECT_EQ(model->endedShownMs(), 5000);
    report(call("b", CallState::active));
    report(endedCall(call("b", CallState::active), CallEndReason::remoteHangup));
    const auto bEnded = now;
    now = bEnded + 4999ms;
    model->tick();
    EXPECT_EQ(listedIds(), std::vector<std::string>{"b"});
    now = bEnded + 5000ms;
    model->tick();
    EXPECT_TRUE(listedIds().empty());
}

TEST_F(CallCardRules, TheRunningRedialAttemptDoesNotLinger) {
    report(call("call-7", CallState::dialing));
    core::RedialController::State running;
    running.active = true;
    running.callId = "call-7";
    // The redial now names call-7 as its running attempt.
    model->redialUpdated(running);
    report(endedCall(call("call-7", CallState::dialing), CallEndReason::busy));
    // 10 s is well past the 3000 ms linger, yet the attempt's call stays.
    now += 10s;
    model->tick();
    EXPECT_EQ(listedIds(), std::vector<std::string>{"call-7"});

    // Once the redial is over its call lingers like any other.
    running.callId.clear();
    running.active = false;
    running.outcome = core::RedialOutcome::cancelled;
    report(call("x", CallState::active));
    report(endedCall(call("x", CallState::active), CallEndReason::remoteHangup));
    model->redialUpdated(running);  // drops its attempt's call at once
    // x, ended normally, still lingers.
    EXPECT_EQ(listedIds(), std::vector<std::string>{"x"});
    // 3 s is the default linger, so x leaves on this tick.
    now += 3s;
    model->tick();
    EXPECT_TRUE(listedIds().empty());
}

TEST_F(CallCardRules, ACallTakenOverIsDroppedAtOnce) {
    report(call("a", CallState::active));
    // A call that ends as replaced is removed without lingering.
    report(endedCall(call("a", CallState::active), CallEndReason::replaced));
    EXPECT_TRUE(listedIds().empty());

    // Taken over by the call placed for a transfer the far end asked for.
    report(call("b", CallState::active));
    auto onward = call("c", CallState::active);
    onward.transfer.madeForTransfer = true;
    onward.transfer.otherCall = "b";
    report(onward);
    // b ends as transferred and is dropped at once; c, placed for that transfer, remains.
    report(endedCall(call("b", CallState::active), CallEndReason::transferred));
    EXPECT_EQ(listedIds(), std::vector<std::string>{"c"});

    QSignalSpy changed(model.get(), &CallViewModel::callChanged);
    QSignalSpy tones(model.get(), &CallViewModel::toneWanted);
    // An end report for a call never listed is ignored: no signal, no tone, no change to the list.
    report(endedCall(call("never-seen", CallState::active), CallEndReason::remoteHangup));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tones.count(), 0);
    EXPECT_EQ(listedIds(), std::vector<std::string>{"c"});
}

TEST_F(CallCardRules, RingingStartsAndStopsWithTheFirstCallRingingIn) {
    QSignalSpy started(model.get(), &CallViewModel::ringingStarted);
    QSignalSpy stopped(model.get(), &CallViewModel::ringingStopped);
    report(call("in-1", CallState::ringingIn, CallDirection::incoming));
    EXPECT_EQ(started.count(), 1);
    // The fixture's log catcher holds the line, sent at debug level from the ui source.
    const auto line = log->find("the phone started ringing: in-1");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->level, core::LogLevel::debug);
    EXPECT_EQ(line->source, "ui");
    // The same ringing report again does not start ringing a second time.
    report(call("in-1", CallState::ringingIn, CallDirection::incoming));
    EXPECT_EQ(started.count(), 1);
    // Answering, shown by the active state, stops the ringing.
    report(call("in-1", CallState::active, CallDirection::incoming));
    EXPECT_EQ(stopped.count(), 1);

    // A call answered by itself at once does not ring, and only the first caller decides.
    rebuild();
    QSignalSpy quiet(model.get(), &CallViewModel::ringingStarted);
    auto automatic = call("in-2", CallState::ringingIn, CallDirection::incoming);
    automatic.autoAnswer = core::AutoAnswer::invitation;
    report(automatic);
    // in-3 rings after the auto-answered in-2, which came first, so still nothing rings.
    report(call("in-3", CallState::ringingIn, CallDirection::incoming));
    EXPECT_EQ(quiet.count(), 0);
}

TEST_F(CallCardRules, EachCallAsksForItsTones) {
    auto ringing = call("in-1", CallState::ringingIn, CallDirection::incoming);
    auto ringBack = call("o-1", CallState::ringingOut);
    ringBack.farEndRings = true;
    auto talking = call("o-2", CallState::active);
    auto automatic = call("in-2", CallState::active, CallDirection::incoming);
    automatic.autoAnswer = core::AutoAnswer::invitation;
    auto automaticMuted = automatic;
    automaticMuted.muted = true;
    auto secondAutomatic = automatic;
    secondAutomatic.id = "in-3";

    // Each case reports its calls in order and lists every tone asked for: a busy end after
    // ringback asks for none and then engaged, our own hang-up asks for nothing, and a muted
    // update of an auto-answered call does not repeat its tone.
    struct Case {
        const char* name;
        std::vector<CallInfo> reports;
        std::vector<Tone> tones;
    } cases[] = {
        {"an unanswered caller gives up", {ringing, endedCall(ringing, CallEndReason::cancelled)},
         {Tone::Ringtone, Tone::None}},
        {"an outgoing call is busy", {ringBack, endedCall(ringBack, CallEndReason::busy)},
         {Tone::Ringback, Tone::None, Tone::Engaged}},
        {"the far end hangs up", {talking, endedCall(talking, CallEndReason::remoteHangup)}, {Tone::Disconnect}},
        {"we hang up", {talking, endedCall(talking, CallEndReason::localHangup)}, {}},
        {"answered by itself, once per call", {automatic, automaticMuted, secondAutomatic},
         {Tone::AutoAnswered, Tone::AutoAnswered}},
    };
    for (const auto& c : cases) {
        rebuild();
        QSignalSpy spy(model.get(), &CallViewModel::toneWanted);
        for (const auto& r : c.reports) report(r);
        std::vector<Tone> tones;
        // The tone is the signal's first argument.
        for (const auto& args : spy) tones.push_back(args.at(0).value<Tone>());
        EXPECT_EQ(tones, c.tones) << c.name;
    }
}

TEST_F(CallCardRules, ContactsRenameCallsAndForgottenNamesFallBack) {
    auto caller = call("in-1", CallState::active, CallDirection::incoming);
    caller.remoteUri = "sip:5551234@example.org";
    caller.remoteName = "Reported";
    report(caller);
    EXPECT_EQ(model->remoteLabel(), "Reported");
    QSignalSpy changed(model.get(), &CallViewModel::callChanged);
    // The contact's number equals the user part of the caller's URI, and its name then replaces
    // the reported one.
    model->setContacts({core::Contact{"c-1", "Alice", "5551234", "", "", 0, 0}});
    EXPECT_EQ(model->remoteLabel(), "Alice");
    model->setContacts({});
    EXPECT_EQ(model->remoteLabel(), "Reported");
    // One call change for adding the contact and one for removing it.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CallCardRules, NamesFromOutsideStayPlainText) {
    // Markup in a caller's name must come back as the same characters in every label and list
    // entry.
    const std::string hostile = "<b>Eve</b><img src=\"http://127.0.0.1:9/x\">";
    auto caller = call("in-1", CallState::ringingIn, CallDirection::incoming);
    caller.remoteName = hostile;
    report(caller);
    EXPECT_EQ(model->remoteLabel().toStdString(), hostile);
    EXPECT_EQ(model->offeredLabel().toStdString(), hostile);
    EXPECT_EQ(model->callList().at(0).toMap()["who"].toString().toStdString(), hostile);

    // An ill-formed sequence arrives as the replacement character, the rest unchanged.
    caller.remoteName = "Bad \xff name";
    report(caller);
    // The byte 0xff is no valid UTF-8, so it becomes U+FFFD, encoded EF BF BD.
    EXPECT_EQ(model->remoteLabel(), QString::fromUtf8("Bad \xef\xbf\xbd name"));
}

TEST_F(CallCardRules, TheListDescribesEveryVisibleCall) {
    auto first = held("a");
    first.inConference = false;
    report(first);
    report(endedCall(call("b", CallState::active), CallEndReason::busy));
    // The new report for b replaces its ended one, so the list has a and b.
    report(call("b", CallState::dialing));  // a new report of the same id, not ended
    const auto list = model->callList();
    ASSERT_EQ(list.size(), 2);
    const auto a = list.at(0).toMap();
    const std::set<QString> keys(a.keyBegin(), a.keyEnd());
    // Every entry carries exactly these keys.
    EXPECT_EQ(keys, (std::set<QString>{"callId", "accountId", "who", "number", "state", "ending", "held", "heldByThem",
                                       "current", "live", "inConference", "recording", "connectedAtMs", "endedAtMs"}));
    EXPECT_EQ(a["callId"].toString(), "a");
    EXPECT_EQ(a["accountId"].toString(), "line-1");
    EXPECT_EQ(a["who"].toString(), "Name a");
    EXPECT_EQ(a["number"].toString(), "a");
    EXPECT_EQ(a["state"].toInt(), static_cast<int>(State::Active));
    EXPECT_EQ(a["held"].toBool(), true);
    // A held call counts as not live.
    EXPECT_EQ(a["live"].toBool(), false);
    EXPECT_EQ(a["current"].toBool(), false);
    // The call connected at the fixture's now, so connectedAtMs equals nowMs.
    EXPECT_EQ(a["connectedAtMs"].toLongLong(), model->nowMs());
    // b, dialing, is the current call, ahead of the held a.
    EXPECT_EQ(list.at(1).toMap()["current"].toBool(), true);
}

// Each case checks whether other calls besides the current one should be shown; ended calls and
// fellow conference members do not count, a ringing caller or a held call does.
TEST_F(CallCardRules, MoreThanTheCardCountsOtherCallsThatMatter) {
    auto member = [&](const std::string& id) {
        auto c = call(id, CallState::active);
        c.inConference = true;
        return c;
    };
    struct Case {
        const char* name;
        std::vector<CallInfo> reports;
        bool more;
    } cases[] = {
        {"one call", {call("a", CallState::active)}, false},
        {"a caller beside it", {call("a", CallState::active), call("b", CallState::ringingIn)}, true},
        {"an ended call beside it",
         {call("a", CallState::active), endedCall(call("b", CallState::active), CallEndReason::remoteHangup)},
         false},
        {"the conference's other member", {member("a"), member("b")}, false},
        {"a held call beside the conference", {member("a"), member("b"), held("c")}, true},
    };
    for (const auto& c : cases) {
        rebuild();
        for (const auto& r : c.reports) report(r);
        EXPECT_EQ(model->moreThanTheCard(), c.more) << c.name;
    }
}

TEST_F(CallCardRules, ASecondCallerIsOfferedWhileTalking) {
    report(call("a", CallState::active));
    report(call("b", CallState::ringingIn, CallDirection::incoming));
    // The talking call stays current while b rings.
    EXPECT_EQ(model->currentCallId(), "a");
    EXPECT_TRUE(model->offeringWhileBusy());
    EXPECT_EQ(model->offeredLabel(), "Name b");
    // The detail is the user part of b's URI.
    EXPECT_EQ(model->offeredDetail(), "b");
}

TEST_F(CallCardRules, DiallingPostsThePlaceAndClearsTheText) {
    QSignalSpy text(model.get(), &CallViewModel::dialTextChanged);
    model->setDialText("   ");
    // Blank text cannot be dialled: nothing is posted and the text is kept.
    EXPECT_FALSE(model->canDial());
    model->dial();
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(model->dialText(), "   ");

    model->setDialText("bob");
    EXPECT_TRUE(model->canDial());
    model->dial();
    EXPECT_EQ(model->dialText(), "");
    // Dialling posts one job, run here by hand, that places the call.
    ASSERT_EQ(jobs.size(), 1u);
    runJobs();
    EXPECT_TRUE(backend.asked("placeCall call-1 line-1 " + core::dialTarget("bob", line())));
    // Three text changes: the blank text, "bob", then the clearing.
    EXPECT_EQ(text.count(), 3);

    // The dial account is announced even when it is the same.
    model->setDialAccount(line());
    // Setting the dial account also emits dialTextChanged.
    EXPECT_EQ(text.count(), 4);
    // dialable returns what core::dialable returns for the same text.
    EXPECT_EQ(model->dialable(" tel:+49 30 12 "), QString::fromStdString(core::dialable(" tel:+49 30 12 ")));
}

TEST_F(CallCardRules, TheLastDialledIsOfferedOnlyIntoAnEmptyDialText) {
    QSignalSpy lastDialled(model.get(), &CallViewModel::lastDialledChanged);
    // The call is placed on the controller directly, bypassing the dial text; lastDialled reads
    // bob at once.
    calls.place("line-1", "sip:bob@example.org", "bob");
    EXPECT_EQ(model->lastDialled(), "bob");
    report(call("call-1", CallState::dialing));
    // By the time the call is reported, the change has been signalled once.
    EXPECT_EQ(lastDialled.count(), 1);

    model->setDialText("alice");
    // Text already typed is not replaced.
    model->offerLastDialled();
    EXPECT_EQ(model->dialText(), "alice");
    model->setDialText("");
    model->offerLastDialled();
    EXPECT_EQ(model->dialText(), "bob");
}

TEST_F(CallCardRules, KeysActOnlyWhenTheirCallAllows) {
    // Nothing to answer, hang up, mute or hold.
    model->answer();
    model->reject();
    model->hangUp();
    model->toggleMute();
    model->toggleHold();
    model->toggleHoldCall("a");
    // With no call, none of these keys posts a job.
    EXPECT_TRUE(jobs.empty());

    report(call("a", CallState::dialing));
    model->toggleMute();
    model->toggleHold();
    // A dialing call cannot be muted or held, but it can be hung up.
    EXPECT_TRUE(jobs.empty());
    model->hangUp();
    EXPECT_EQ(jobs.size(), 1u);
    // By id, without a condition.
    model->hangUpCall("zzz");
    model->rejectCall("zzz");
    // The two id-based keys post a job each even for an unknown id: 1 + 2 = 3.
    EXPECT_EQ(jobs.size(), 3u);
}

}  // namespace
}  // namespace kelvane::ui::testing
