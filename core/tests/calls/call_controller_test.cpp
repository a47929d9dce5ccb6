#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "call_fixture.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"

using namespace kelvane::core;
using kelvane::core::testing::CallControllerTest;

namespace {

using CallControllerStrings = std::vector<std::string>;

TEST_F(CallControllerTest, RefusalsOfAnIncomingCallComeInOrderAndAreReportedOnceAsEnded) {
    struct Case {
        const char* name;
        bool doNotDisturb;
        CallWaiting callWaiting;
        std::uint64_t maxCalls;
        AutoAnswerRequest request;
        CallEndReason refusedByBackend;
        CallEndReason expected;
        bool backendAsked486;  // the controller answers 486 itself
    };
    const AutoAnswerRequest asks{AutoAnswerSpelling::answerMode, std::chrono::seconds(0)};
    const Case cases[] = {
        {"do-not-disturb wins over a full phone",
         true,
         CallWaiting::busy,
         1,
         {},
         CallEndReason::none,
         CallEndReason::doNotDisturb,
         true},
        {"call waiting off while a call is up",
         false,
         CallWaiting::busy,
         16,
         {},
         CallEndReason::none,
         CallEndReason::callWaitingOff,
         true},
        {"too many calls",
         false,
         CallWaiting::allowed,
         1,
         {},
         CallEndReason::none,
         CallEndReason::tooManyCalls,
         true},
        {"too many calls even when the invitation asks to be answered", false, CallWaiting::busy, 1, asks,
         CallEndReason::none, CallEndReason::tooManyCalls, true},
        {"the backend refused it for do-not-disturb",
         false,
         CallWaiting::allowed,
         16,
         {},
         CallEndReason::doNotDisturb,
         CallEndReason::doNotDisturb,
         false},
        {"the backend refused it for call waiting",
         false,
         CallWaiting::allowed,
         16,
         {},
         CallEndReason::callWaitingOff,
         CallEndReason::callWaitingOff,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallPolicy policy;
        policy.callWaiting = c.callWaiting;
        policy.maxCalls = c.maxCalls;
        build(policy);
        controller->setDoNotDisturb(c.doNotDisturb);
        const std::string up = talkTo("sip:first@example.org");
        forget();

        IncomingCall in;
        in.callId = "in-7";
        in.accountId = "line-1";
        in.remoteAddress = "sip:carol@example.org";
        in.remoteName = "Carol";
        in.autoAnswer = c.request;
        in.refusedWith = c.refusedByBackend;
        in.seanceId = "not a uuid";
        backend.raiseIncoming(in);
        settle();

        ASSERT_EQ(reports.size(), 1u);
        const CallInfo& r = reports[0];
        EXPECT_EQ(r.id, "in-7");
        EXPECT_EQ(r.state, CallState::ended);
        EXPECT_EQ(r.end, (CallEndInfo{c.expected, 486, ""}));
        EXPECT_EQ(r.direction, CallDirection::incoming);
        EXPECT_EQ(r.remoteUri, "sip:carol@example.org");
        EXPECT_EQ(r.remoteName, "Carol");
        EXPECT_TRUE(isUuid(r.uuid));
        EXPECT_TRUE(isUuid(r.seanceId));
        EXPECT_EQ(backend.asked("rejectCall in-7 486"), c.backendAsked486);
        EXPECT_FALSE(call("in-7"));
        EXPECT_EQ(controller->calls().size(), 1u);
        EXPECT_EQ(backend.matching("answerCall"), CallControllerStrings{});

        controller->hangUp(up);
        settle();
    }
}

TEST_F(CallControllerTest, RefusalsSayWhyInTheLog) {
    CallPolicy policy;
    policy.maxCalls = 0;
    build(policy);
    ringIn("in-1");
    auto full = log->find("busy signal to an incoming call: 0 are already up");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->level, LogLevel::warning);
    EXPECT_EQ(full->source, "call");
    EXPECT_EQ(full->attributes,
              (std::vector<std::pair<std::string, std::string>>{{"call", "in-1"}, {"line", "line-1"}}));

    controller->setDoNotDisturb(true);
    ringIn("in-2");
    EXPECT_TRUE(log->find("busy signal to an incoming call: do not disturb is on"));

    IncomingCall in;
    in.callId = "in-3";
    in.refusedWith = CallEndReason::callWaitingOff;
    backend.raiseIncoming(in);
    settle();
    EXPECT_TRUE(log->find("refused before it rang: call waiting is off and this phone is on a call"));
}

TEST_F(CallControllerTest, AnInvitationThatAsksForAnAnswerStillRingsWhenCallWaitingIsOff) {
    CallPolicy policy;
    policy.callWaiting = CallWaiting::busy;
    build(policy);
    talkTo("sip:first@example.org");
    EXPECT_TRUE(backend.refusingSecond);
    ringIn("in-1", "line-1", AutoAnswerRequest{AutoAnswerSpelling::callInfo, std::chrono::seconds(5)});
    ASSERT_TRUE(call("in-1"));
    EXPECT_EQ(call("in-1")->state, CallState::ringingIn);
}

TEST_F(CallControllerTest, CallWaitingReachesTheBackendAtOnceAndWithEveryReport) {
    controller->setCallWaiting(CallWaiting::busy);
    EXPECT_EQ(backend.take(), (CallControllerStrings{"refuseSecondCalls false"}));
    const std::string id = talkTo("sip:bob@example.org");
    EXPECT_TRUE(backend.refusingSecond);
    controller->setPolicy(CallPolicy{});
    EXPECT_TRUE(backend.refusingSecond);  // learnt at the next report only
    controller->hangUp(id);
    EXPECT_FALSE(backend.refusingSecond);

    controller->setDoNotDisturb(true);
    EXPECT_TRUE(controller->doNotDisturb());
    EXPECT_TRUE(backend.refusingIncoming);
}

TEST_F(CallControllerTest, AnIncomingCallRingsIsAnsweredAndHungUp) {
    IncomingCall in;
    in.callId = "in-1";
    in.accountId = "line-1";
    in.remoteAddress = "sip:carol@example.org";
    in.remoteName = "Carol";
    in.referredBy = "sip:boss@example.org";
    in.fromOwnUser = true;
    in.seanceId = makeUuid();
    backend.raiseIncoming(in);
    settle();

    ASSERT_EQ(reports.size(), 1u);
    const CallInfo ringing = reports[0];
    EXPECT_EQ(ringing.state, CallState::ringingIn);
    EXPECT_EQ(ringing.seanceId, in.seanceId);
    EXPECT_TRUE(ringing.fromOwnUser);
    EXPECT_EQ(ringing.transfer.referredBy, "sip:boss@example.org");
    EXPECT_TRUE(ringing.transfer.referred);
    EXPECT_TRUE(ringing.startedAt.has_value());
    EXPECT_EQ(ringing.firstReportedAt, ringing.standingSince);
    EXPECT_TRUE(backend.asked("noteSeance in-1 " + in.seanceId));
    EXPECT_TRUE(log->find("ringing, from sip:carol@example.org"));

    controller->answer("in-1");
    EXPECT_TRUE(backend.asked("answerCall in-1"));
    EXPECT_EQ(call("in-1")->state, CallState::ringingIn);  // active only once confirmed

    backend.take();
    confirm("in-1");
    const CallInfo up = *call("in-1");
    EXPECT_EQ(up.state, CallState::active);
    EXPECT_TRUE(up.everConnected());
    EXPECT_EQ(backend.routed, CallControllerStrings{"in-1"});
    EXPECT_EQ(reports.back(), up);
    EXPECT_EQ(up.firstReportedAt, ringing.firstReportedAt);
    EXPECT_TRUE(log->find("connected"));

    controller->hangUp("in-1");
    EXPECT_TRUE(backend.asked("hangUpCall in-1"));
    EXPECT_EQ(reports.back().state, CallState::ended);
    EXPECT_EQ(reports.back().end, (CallEndInfo{CallEndReason::localHangup, 0, ""}));
    EXPECT_TRUE(controller->calls().empty());
    EXPECT_EQ(backend.routed, CallControllerStrings{});
    EXPECT_TRUE(log->find("ended: local-hangup, after 0s"));
}

TEST_F(CallControllerTest, RejectingDeclinesWith603AndWrongStatesDoNothing) {
    ringIn("in-1");
    controller->reject("in-1");
    EXPECT_TRUE(backend.asked("rejectCall in-1 603"));
    EXPECT_EQ(reports.back().end, (CallEndInfo{CallEndReason::localHangup, 603, ""}));
    EXPECT_TRUE(log->find("declined here"));
    EXPECT_TRUE(log->find("ended: local-hangup (603), after 0s"));

    const std::string out = controller->place("line-1", "sip:bob@example.org", "");
    backend.raiseProgress(out, CallStage::early, 180);
    settle();
    EXPECT_EQ(call(out)->state, CallState::ringingOut);
    EXPECT_TRUE(call(out)->farEndRings);
    forget();
    controller->reject(out);  // ringing out, not in
    controller->answer(out);
    confirm(out);
    backend.take();
    reports.clear();
    controller->answer(out);  // already active
    controller->reject(out);
    controller->sendDtmf(out, 'x');
    controller->sendDtmf(out, 'a');
    EXPECT_EQ(backend.actions(), CallControllerStrings{});
    EXPECT_TRUE(reports.empty());
    controller->sendDtmf(out, '#');
    EXPECT_EQ(backend.actions(), CallControllerStrings{"sendDtmf call-1 # rfc2833"});
}

TEST_F(CallControllerTest, TheFarEndHangingUpIsClassified) {
    const std::string id = talkTo("sip:bob@example.org");
    CallProgress end;
    end.callId = id;
    end.stage = CallStage::disconnected;
    end.status = 200;
    end.reason = "Normal call clearing";
    backend.raiseProgress(end);
    settle();
    EXPECT_EQ(reports.back().end, (CallEndInfo{CallEndReason::remoteHangup, 200, "Normal call clearing"}));
    EXPECT_TRUE(controller->calls().empty());

    const std::string busy = controller->place("line-1", "sip:carol@example.org", "");
    backend.raiseProgress(busy, CallStage::disconnected, 486);
    settle();
    EXPECT_EQ(reports.back().end.reason, CallEndReason::busy);
}

TEST_F(CallControllerTest, PlacingNamesCallsInOrderAndCallsListsThemByteWise) {
    CallControllerStrings ids;
    for (int i = 0; i < 10; ++i)
        ids.push_back(controller->place("line-1", "sip:" + std::to_string(i) + "@x", ""));
    EXPECT_EQ(ids.front(), "call-1");
    EXPECT_EQ(ids[1], "call-2");
    EXPECT_EQ(ids.back(), "call-10");
    CallControllerStrings listed;
    for (const auto& c : controller->calls()) listed.push_back(c.id);
    EXPECT_EQ(listed, (CallControllerStrings{"call-1", "call-10", "call-2", "call-3", "call-4", "call-5", "call-6",
                               "call-7", "call-8", "call-9"}));
}

TEST_F(CallControllerTest, PlacingRecordsTheCallAndTellsTheBackend) {
    const std::string seance = makeUuid();
    const std::string id =
        controller->place("line-1", "sip:bob@example.org", "0049 30 1234", 2, "call-9", seance);
    const CallInfo c = *call(id);
    EXPECT_EQ(c.state, CallState::dialing);
    EXPECT_EQ(c.direction, CallDirection::outgoing);
    EXPECT_EQ(c.dialed, "0049 30 1234");
    EXPECT_EQ(c.attempt, 2);
    EXPECT_EQ(c.redialOf, "call-9");
    EXPECT_EQ(c.seanceId, seance);
    EXPECT_EQ(backend.actions(), (CallControllerStrings{"noteSeance " + id + " " + seance,
                                          "placeCall " + id + " line-1 sip:bob@example.org"}));
    EXPECT_EQ(controller->lastDialled(), "");  // a redial attempt leaves it alone
    EXPECT_TRUE(log->find("calling sip:bob@example.org"));

    controller->place("line-1", "sip:carol@example.org", "");
    EXPECT_EQ(controller->lastDialled(), "sip:carol@example.org");
    EXPECT_EQ(call("call-2")->dialed, "sip:carol@example.org");
    EXPECT_TRUE(isUuid(call("call-2")->seanceId));
}

TEST_F(CallControllerTest, AFullControllerPlacesNothing) {
    CallPolicy policy;
    policy.maxCalls = 2;
    build(policy);
    controller->place("line-1", "sip:a@x", "");
    controller->place("line-1", "sip:b@x", "");
    forget();
    EXPECT_EQ(controller->place("line-1", "sip:c@x", ""), "");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(backend.actions(), CallControllerStrings{});
    auto line = log->find("not placing a call: 2 are already up");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::warning);
    EXPECT_EQ(line->attributes, (std::vector<std::pair<std::string, std::string>>{{"line", "line-1"}}));
}

TEST_F(CallControllerTest, ATargetBeyondItsBoundIsNeverPlaced) {
    build(CallPolicy{});
    const std::string longest = "sip:" + std::string(kLongestCallTarget - 4, 'u');
    EXPECT_EQ(controller->place("line-1", longest + "u", ""), "");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(backend.actions(), CallControllerStrings{});
    EXPECT_TRUE(log->find("not placing a call: its target is 2049 bytes long"));
    EXPECT_EQ(controller->place("line-1", longest, ""), "call-1");
}

TEST_F(CallControllerTest, AnUnansweredCallEndsWhenTheRingTimeRunsOut) {
    CallPolicy policy;
    policy.ringTimeout = std::chrono::milliseconds(20);
    build(policy);
    const std::string id = controller->place("line-1", "sip:bob@example.org", "");
    ASSERT_TRUE(waitFor([&] { return !reports.empty() && reports.back().state == CallState::ended; }));
    EXPECT_EQ(reports.back().end, (CallEndInfo{CallEndReason::noAnswer, 0, ""}));
    EXPECT_TRUE(backend.asked("hangUpCall " + id));
    EXPECT_TRUE(log->find("ended: no-answer, after 0s"));

    // An answer in time stops the clock: a later marker timer finds the call still up.
    const std::string answered = controller->place("line-1", "sip:carol@example.org", "");
    confirm(answered);
    bool marker = false;
    loop.scheduleAfter(std::chrono::milliseconds(60), [&] { marker = true; });
    ASSERT_TRUE(waitFor([&] { return marker; }));
    EXPECT_EQ(call(answered)->state, CallState::active);
}

TEST_F(CallControllerTest, TheAutoAnswerTimerAnswersAndCanBeForestalled) {
    AccountCallPolicy line;
    line.autoAnswer = AutoAnswerPolicy{true, std::chrono::seconds(0)};
    controller->setAccountPolicy("line-1", line);

    ringIn("in-1");
    EXPECT_EQ(call("in-1")->autoAnswer, AutoAnswer::accountSetting);
    EXPECT_TRUE(log->find("answering by itself after 0s (account-setting)"));
    ASSERT_TRUE(waitFor([&] { return backend.asked("answerCall in-1"); }));
    controller->hangUp("in-1");

    // Answered by hand before the timer fired: one answer, and the call no longer counts as automatic.
    forget();
    backend.raiseIncoming(incoming("in-2"));
    loop.runPending();  // rings; the timer is due in the next pass
    controller->answer("in-2");
    bool marker = false;
    loop.scheduleAfter(std::chrono::milliseconds(20), [&] { marker = true; });
    ASSERT_TRUE(waitFor([&] { return marker; }));
    EXPECT_EQ(backend.matching("answerCall"), CallControllerStrings{"answerCall in-2"});
    confirm("in-2");
    EXPECT_EQ(reports.back().autoAnswer, AutoAnswer::no);
    controller->hangUp("in-2");

    // Hung up before the timer fired: nothing is answered.
    forget();
    backend.raiseIncoming(incoming("in-3"));
    loop.runPending();
    controller->hangUp("in-3");
    marker = false;
    loop.scheduleAfter(std::chrono::milliseconds(20), [&] { marker = true; });
    ASSERT_TRUE(waitFor([&] { return marker; }));
    EXPECT_EQ(backend.matching("answerCall"), CallControllerStrings{});
}

TEST_F(CallControllerTest, TheAutoAnswerTimerDoesNotBreakIntoACallThatCameUpMeanwhile) {
    AccountCallPolicy line;
    line.autoAnswer = AutoAnswerPolicy{true, std::chrono::seconds(0)};
    controller->setAccountPolicy("line-1", line);
    backend.raiseIncoming(incoming("in-1"));
    loop.runPending();
    // Before the timer's pass, another call connects.
    const std::string other = controller->place("line-1", "sip:bob@example.org", "");
    backend.raiseProgress(other, CallStage::confirmed, 200);
    ASSERT_TRUE(waitFor([&] { return call("in-1")->autoAnswer == AutoAnswer::no; }));
    EXPECT_EQ(call("in-1")->state, CallState::ringingIn);
    EXPECT_EQ(backend.matching("answerCall"), CallControllerStrings{});
    EXPECT_EQ(reports.back().id, "in-1");
    EXPECT_TRUE(log->find("not answering by itself \u2014 something else is up"));
}

TEST_F(CallControllerTest, AnsweringWithEndTheOthersHangsThemUp) {
    const std::string first = talkTo("sip:bob@example.org");
    ringIn("in-1");
    backend.take();
    controller->answer("in-1", AnswerMode::endTheOthers);
    EXPECT_EQ(backend.actions(), (CallControllerStrings{"hangUpCall " + first, "routeAudioTo", "answerCall in-1"}));
    EXPECT_FALSE(call(first));
}

TEST_F(CallControllerTest, OneReportPerDistinctChange) {
    const std::string id = talkTo("sip:bob@example.org");
    reports.clear();
    backend.raiseRemoteHold(id, true);
    backend.raiseRemoteHold(id, true);
    settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].heldByThem);
    EXPECT_TRUE(log->find("the far end put us on hold"));
    controller->sendDtmf(id, '1');  // not while the far end holds us
    EXPECT_EQ(backend.matching("sendDtmf"), CallControllerStrings{});

    confirm(id);  // the same call confirmed again: nothing new to say
    EXPECT_EQ(reports.size(), 1u);

    controller->setMuted(id, true);
    log->lines.clear();
    controller->setMuted(id, true);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(backend.matching("setCallMuted"), CallControllerStrings{"setCallMuted " + id + " true"});

    backend.raiseRemoteIdentity(id, SipAddress{"Bob", "sip:bob@example.org"});
    backend.raiseRemoteIdentity(id, SipAddress{"Bob", "sip:bob@example.org"});
    backend.raiseRemoteIdentity(id, SipAddress{"Nobody", ""});
    settle();
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back().remoteName, "Bob");
}

TEST_F(CallControllerTest, TheStandingTimeMovesOnlyWhenTheStandingChanges) {
    auto clock =
        std::make_shared<std::chrono::system_clock::time_point>(std::chrono::system_clock::time_point{});
    controller.reset();
    controller = std::make_unique<CallController>(
        backend, loop, CallPolicy{}, [this](const CallInfo& c) { reports.push_back(c); },
        [clock] { return *clock; });
    backend.setCallObserver(controller.get());

    const std::string id = controller->place("line-1", "sip:bob@example.org", "");
    const auto placedAt = *clock;
    *clock += std::chrono::seconds(5);
    controller->setMuted(id, true);  // a dialling call stays dialling
    EXPECT_EQ(reports.back().standingSince, placedAt);
    *clock += std::chrono::seconds(5);
    confirm(id);
    EXPECT_EQ(reports.back().firstReportedAt, placedAt);
    EXPECT_EQ(reports.back().standingSince, *clock);
    EXPECT_EQ(call(id)->standingSince, *clock);
}

TEST_F(CallControllerTest, EarlyMediaIsHeardOnlyWhileNoOtherCallHoldsTheDevice) {
    const std::string id = controller->place("line-1", "sip:bob@example.org", "");
    backend.raiseEarlyMedia(id, true);
    settle();
    EXPECT_EQ(backend.routed, CallControllerStrings{id});
    EXPECT_TRUE(call(id)->earlyMedia);
    confirm(id);
    backend.raiseEarlyMedia(id, false);
    settle();

    controller->place("line-1", "sip:carol@example.org", "");  // holds the first
    controller->activate(id);
    backend.raiseEarlyMedia("call-2", true);
    settle();
    EXPECT_EQ(backend.routed, CallControllerStrings{id});
}

TEST_F(CallControllerTest, CurrentAndActivePickTheCallTheUserDealsWith) {
    EXPECT_FALSE(controller->current());
    const std::string a = talkTo("sip:a@x");
    ringIn("in-1");
    EXPECT_EQ(controller->current()->id, a);
    controller->hold(a);
    EXPECT_FALSE(controller->active());
    EXPECT_EQ(controller->current()->id, "in-1");
    controller->reject("in-1");
    EXPECT_EQ(controller->current()->id, a);
}

TEST_F(CallControllerTest, AccountPoliciesChooseTheToneTransport) {
    AccountConfig account;
    account.dtmfTransport = DtmfTransport::sipInfo;
    controller->setAccountPolicy("line-1", callPolicyFor(account));
    EXPECT_EQ(controller->accountPolicy("line-1").dtmf, DtmfTransport::sipInfo);
    const std::string id = talkTo("sip:bob@example.org");
    controller->sendDtmf(id, '5');
    EXPECT_TRUE(backend.asked("sendDtmf " + id + " 5 sip-info"));
    controller->forgetAccountPolicy("line-1");
    EXPECT_EQ(controller->accountPolicy("line-1"), (AccountCallPolicy{}));
}

TEST_F(CallControllerTest, OperationsOnUnknownIdsDoNothing) {
    talkTo("sip:bob@example.org");
    ringIn("in-1");
    forget();
    const std::string ghost = "call-99";
    controller->answer(ghost);
    controller->reject(ghost);
    controller->hangUp(ghost);
    controller->sendDtmf(ghost, '1');
    controller->setMuted(ghost, true);
    controller->hold(ghost);
    controller->activate(ghost);
    controller->beginTransfer(ghost);
    controller->cancelTransfer(ghost);
    controller->transferBlind(ghost, "sip:x@y");
    controller->transferAttended(ghost, "call-1");
    controller->transferAttended("call-1", ghost);
    controller->merge({ghost});
    controller->split(ghost);
    backend.raiseProgress(ghost, CallStage::confirmed, 200);
    backend.raiseProgress(ghost, CallStage::disconnected, 200);
    backend.raiseRemoteHold(ghost, true);
    backend.raiseEarlyMedia(ghost, true);
    backend.raiseRemoteIdentity(ghost, SipAddress{"X", "sip:x@y"});
    backend.raiseTransferProgress(TransferProgress{ghost, 200, true, "OK"});
    backend.raiseTransferRequested(ghost, "xfer-1", "sip:x@y", "");
    backend.raiseCallReplaced("call-1", ghost);
    backend.raiseSwitchRequest("line-2", SwitchRequest::hold, ghost);
    settle();
    EXPECT_TRUE(reports.empty());
    // The merge still routes; nothing else reaches the backend.
    for (const auto& action : backend.actions()) EXPECT_EQ(action.rfind("routeAudioTo", 0), 0u) << action;
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(controller->calls().size(), 2u);
}

TEST_F(CallControllerTest, DestroyingTheControllerCancelsItsTimers) {
    CallPolicy policy;
    policy.ringTimeout = std::chrono::milliseconds(10);
    build(policy);
    controller->place("line-1", "sip:bob@example.org", "");
    backend.setCallObserver(nullptr);
    controller.reset();
    bool marker = false;
    loop.scheduleAfter(std::chrono::milliseconds(40), [&] { marker = true; });
    ASSERT_TRUE(waitFor([&] { return marker; }));
    EXPECT_EQ(backend.matching("hangUpCall"), CallControllerStrings{});
}

TEST(BackendRecords, StreamRestartAndLineStateTexts) {
    CallMediaStats before;
    before.sentPackets = 100;
    before.receivedPackets = 90;
    CallMediaStats after = before;
    after.sentPackets = 150;
    EXPECT_FALSE(streamRestarted(before, after));
    after.receivedPackets = 3;
    EXPECT_TRUE(streamRestarted(before, after));

    for (LineState s : {LineState::unknown, LineState::idle, LineState::ringing, LineState::busy})
        EXPECT_EQ(lineStateFrom(toString(s)), s);
    EXPECT_EQ(toString(static_cast<LineState>(9)), "unknown");
    EXPECT_EQ(lineStateFrom("Busy"), LineState::unknown);

    IncomingCall in;
    EXPECT_EQ(in.refusedWith, CallEndReason::none);
    EXPECT_FALSE(in.autoAnswer.asked());
    EXPECT_EQ(CallProgress{}.stage, CallStage::disconnected);

    kelvane::core::testing::FakeBackend plain;
    ICallBackend& backend = plain;
    EXPECT_FALSE(backend.callMediaStats("nobody"));
}

}  // namespace
