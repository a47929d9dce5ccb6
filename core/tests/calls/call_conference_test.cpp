/*
 * Drives a CallController over the fake backend and checks the backend actions, reports and log
 * lines for hold and activate, conferences, muting, blind and attended transfers, transfers the
 * far end asks for, replacing calls and switch requests. Events raised on the backend are posted
 * to the loop, so each raise is followed by settle before checking. Most steps call forget first,
 * so that actions(), reports and the log hold only that step's effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call_fixture.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"

using namespace kelvane::core;
using kelvane::core::testing::CallControllerTest;

namespace {

using Strings = std::vector<std::string>;

// Two answered calls on line-1: call-1 (held) and call-2 (talking).
class TwoCalls : public CallControllerTest {
protected:
    // Placing the second call holds the first, so a starts held and b talking; forget drops the
    // setup's actions and reports.
    void SetUp() override {
        CallControllerTest::SetUp();
        a = talkTo("sip:alice@example.org");
        b = talkTo("sip:bob@example.org");
        forget();
    }
    std::string a, b;
};

// Activating a held call records three actions in order: hold the talking call, resume the chosen
// one, then route audio to it.
TEST_F(TwoCalls, HoldAndActivateMoveTheSoundDevice) {
    EXPECT_TRUE(call(a)->held);
    EXPECT_EQ(backend.routed, Strings{b});

    controller->activate(a);
    EXPECT_EQ(backend.actions(), (Strings{"holdCall " + b, "resumeCall " + a, "routeAudioTo " + a}));
    EXPECT_TRUE(log->find("held, to make room for another call"));
    EXPECT_TRUE(log->find("taken off hold"));
    EXPECT_FALSE(call(a)->held);
    EXPECT_TRUE(call(b)->held);

    // Activating the call already talking changes nothing.
    forget();
    controller->activate(a);
    EXPECT_EQ(backend.actions(), Strings{});
    EXPECT_TRUE(reports.empty());

    controller->hold(a);
    // Holding the only talking call leaves no call for audio, so the route action carries no ids.
    EXPECT_EQ(backend.actions(), (Strings{"holdCall " + a, "routeAudioTo"}));
    EXPECT_TRUE(log->find("held"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].held);
    // A second hold of the same call sends no report.
    controller->hold(a);  // already held
    EXPECT_EQ(reports.size(), 1u);
}

// merge joins a to the talking call b: a is resumed, audio is routed to both, and a is noted under
// b's seance, which a then takes on.
TEST_F(TwoCalls, MergeSplitAndEndAConference) {
    const std::string seanceOfB = call(b)->seanceId;
    controller->merge({a});
    EXPECT_EQ(backend.actions(), (Strings{"resumeCall " + a, "routeAudioTo " + a + " " + b,
                                          "noteSeance " + a + " " + seanceOfB}));
    EXPECT_TRUE(call(a)->inConference);
    EXPECT_TRUE(call(b)->inConference);
    EXPECT_EQ(call(a)->seanceId, seanceOfB);
    // b once for its conference flag; a for its flags, then with the shared seance.
    EXPECT_EQ(reportsOf(b).size(), 1u);
    ASSERT_EQ(reportsOf(a).size(), 2u);
    EXPECT_FALSE(reportsOf(a)[1].held);
    EXPECT_TRUE(reportsOf(a)[1].inConference);
    EXPECT_EQ(reportsOf(a)[1].seanceId, seanceOfB);
    // Both calls are already in the conference, so no call is left to offer for merging.
    EXPECT_EQ(controller->conferenceCandidates().size(), 0u);

    // Muting one mutes the conference; tones are not sent into it.
    forget();
    // Muting one member mutes every member. A key tone on a conference member reaches no sendDtmf
    // action.
    controller->setMuted(a, true);
    EXPECT_EQ(backend.actions(), (Strings{"setCallMuted " + a + " true", "setCallMuted " + b + " true"}));
    EXPECT_TRUE(log->find("microphone off, with the conference"));
    controller->sendDtmf(a, '1');
    EXPECT_EQ(backend.matching("sendDtmf"), Strings{});

    forget();
    // Splitting keeps the named call talking and holds the other, which clears both conference
    // flags.
    controller->split(b);
    EXPECT_EQ(backend.actions(), (Strings{"holdCall " + a, "routeAudioTo " + b}));
    EXPECT_FALSE(call(a)->inConference);
    EXPECT_FALSE(call(b)->inConference);

    controller->merge({a, b});
    forget();
    // Ending the conference hangs up each member in turn and removes them.
    controller->endConference();
    EXPECT_EQ(backend.matching("hangUpCall"), (Strings{"hangUpCall " + a, "hangUpCall " + b}));
    EXPECT_TRUE(controller->calls().empty());
}

// Holding one of two conference members ends the conference, so both calls are reported without
// the flag.
TEST_F(TwoCalls, HoldingOneCallOfAConferenceClearsBothFlags) {
    controller->merge({a});
    forget();
    controller->hold(b);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[0].inConference);
    EXPECT_FALSE(reports[1].inConference);
    EXPECT_FALSE(call(a)->inConference);
}

// a is already connected, so only b needs an action. Afterwards endConference finds no conference
// and hangs nothing up.
TEST_F(TwoCalls, ActivatingOneCallOfAConferenceHoldsTheOtherAndEndsTheConference) {
    controller->merge({a});
    forget();
    controller->activate(a);
    EXPECT_EQ(backend.actions(), Strings{"holdCall " + b});
    EXPECT_FALSE(call(a)->inConference);
    EXPECT_FALSE(call(b)->inConference);
    EXPECT_TRUE(call(b)->held);
    EXPECT_FALSE(reports.back().inConference);
    controller->endConference();  // there is none left to end
    EXPECT_EQ(controller->calls().size(), 2u);
}

// The joining call takes on the conference's muted state, both in the call record and at the
// backend.
TEST_F(TwoCalls, AMergeOfAMutedCallMutesTheConference) {
    controller->setMuted(b, true);
    forget();
    controller->merge({a});
    EXPECT_TRUE(call(a)->muted);
    EXPECT_TRUE(backend.asked("setCallMuted " + a + " true"));
}

// The transfer info starts as requested with the target. A second blind transfer while one is
// pending, an empty target, and a target longer than kLongestCallTarget are each refused, so only
// the first reaches the backend.
TEST_F(TwoCalls, BlindTransferFollowsTheFarEndsReports) {
    controller->transferBlind(b, "sip:carol@example.org");
    EXPECT_EQ(backend.actions(), Strings{"transferCall " + b + " sip:carol@example.org"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].transfer,
              (TransferInfo{TransferState::requested, "sip:carol@example.org", "", 0, "", false, false}));

    controller->transferBlind(b, "sip:dave@example.org");  // one at a time
    controller->transferBlind(a, "");                      // no target
    controller->transferBlind(a, std::string(kLongestCallTarget + 1, 'u'));
    EXPECT_EQ(backend.matching("transferCall").size(), 1u);

    forget();
    // A provisional 100 leaves the transfer state as it was and sends no report, while 180 moves
    // it to ringing. A 202 ends the call as transferred, hangs it up here and removes it.
    backend.raiseTransferProgress(TransferProgress{b, 100, false, "Trying"});
    settle();
    EXPECT_TRUE(reports.empty());
    backend.raiseTransferProgress(TransferProgress{b, 180, false, "Ringing"});
    settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].transfer.state, TransferState::ringing);

    backend.raiseTransferProgress(TransferProgress{b, 202, false, "Accepted"});
    settle();
    EXPECT_EQ(reports.back().state, CallState::ended);
    EXPECT_EQ(reports.back().end, (CallEndInfo{CallEndReason::transferred, 0, ""}));
    EXPECT_EQ(reports.back().transfer.state, TransferState::succeeded);
    EXPECT_TRUE(backend.asked("hangUpCall " + b));
    EXPECT_TRUE(log->find("transfer succeeded (202), ending it"));
    EXPECT_FALSE(call(b));
}

// A final failure leaves the call active with the transfer marked failed and the status kept;
// nothing is hung up.
TEST_F(TwoCalls, AFailedTransferGivesTheCallBack) {
    controller->transferBlind(b, "sip:carol@example.org");
    forget();
    backend.raiseTransferProgress(TransferProgress{b, 603, true, "Decline"});
    settle();
    ASSERT_TRUE(call(b));
    EXPECT_EQ(call(b)->state, CallState::active);
    EXPECT_EQ(call(b)->transfer.state, TransferState::failed);
    EXPECT_EQ(call(b)->transfer.status, 603);
    EXPECT_TRUE(log->find("transfer failed (603); giving the call back"));
    EXPECT_EQ(backend.matching("hangUpCall"), Strings{});
}

// With a 20 ms timeout and no news, the transfer fails with status 0 and a warning is logged. In
// the second part the success arrives first; waiting 60 ms, well past the timeout, gives the timer
// time to fire, and the empty log shows that it did nothing.
TEST_F(CallControllerTest, ATransferWithNoNewsFailsWhenItsTimeRunsOut) {
    CallPolicy policy;
    policy.transferTimeout = std::chrono::milliseconds(20);
    build(policy);
    const std::string id = talkTo("sip:bob@example.org");
    controller->transferBlind(id, "sip:carol@example.org");
    ASSERT_TRUE(waitFor([&] { return call(id)->transfer.state == TransferState::failed; }));
    EXPECT_EQ(call(id)->transfer.status, 0);
    auto warning = log->find("nothing came back about the transfer within 20ms");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->level, LogLevel::warning);
    EXPECT_TRUE(log->find("transfer failed (nothing came back); giving the call back"));

    // A success beats the timer: the timer then finds nothing to do.
    const std::string other = talkTo("sip:dave@example.org");
    controller->transferBlind(other, "sip:erin@example.org");
    backend.raiseTransferProgress(TransferProgress{other, 200, true, "OK"});
    settle();
    log->lines.clear();
    bool marker = false;
    loop.scheduleAfter(std::chrono::milliseconds(60), [&] { marker = true; });
    ASSERT_TRUE(waitFor([&] { return marker; }));
    EXPECT_TRUE(log->lines.empty());
}

// Each call's transfer info records the other's remote address and id. The held call is the one
// transferred to the talking one, and success on it ends both calls as transferred.
TEST_F(TwoCalls, AttendedTransferPicksTheHeldCall) {
    // a is held, b talks: a's far end goes to b's far end.
    controller->transferAttended(a, b);
    EXPECT_EQ(backend.actions(), Strings{"transferCallToCall " + a + " " + b});
    EXPECT_EQ(call(a)->transfer,
              (TransferInfo{TransferState::requested, "sip:bob@example.org", "", 0, b, false, false}));
    EXPECT_EQ(call(b)->transfer,
              (TransferInfo{TransferState::requested, "sip:alice@example.org", "", 0, a, false, false}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].id, a);
    EXPECT_EQ(reports[1].id, b);

    backend.raiseTransferProgress(TransferProgress{a, 200, true, "OK"});
    settle();
    EXPECT_TRUE(controller->calls().empty());
    EXPECT_EQ(reportsOf(a).back().end.reason, CallEndReason::transferred);
    EXPECT_EQ(reportsOf(b).back().end.reason, CallEndReason::transferred);
    EXPECT_EQ(backend.matching("hangUpCall"), (Strings{"hangUpCall " + a, "hangUpCall " + b}));
}

// Argument order does not matter: the backend is always asked to transfer the held call to the
// talking one.
TEST_F(TwoCalls, AttendedTransferFromTheTalkingSideTransfersTheHeldCall) {
    controller->transferAttended(b, a);  // b talks, a is held: a is transferred
    EXPECT_EQ(backend.actions(), Strings{"transferCallToCall " + a + " " + b});
}

// Calls on different lines, a call paired with itself, and a call that is in a conference are all
// refused with no backend action.
TEST_F(CallControllerTest, AttendedTransferNeedsOneLineAndNoConference) {
    const std::string a = talkTo("sip:alice@example.org", "line-1");
    const std::string b = talkTo("sip:bob@example.org", "line-2");
    forget();
    controller->transferAttended(a, b);
    controller->transferAttended(a, a);
    EXPECT_EQ(backend.actions(), Strings{});

    const std::string c = talkTo("sip:carol@example.org", "line-1");
    controller->merge({a});  // a and c talk together
    forget();
    controller->transferAttended(c, a);
    EXPECT_EQ(backend.actions(), Strings{});
}

// Beginning a consultation holds the call and routes audio nowhere; cancelling resumes it. A
// second cancel does nothing because the call is no longer consulting.
TEST_F(TwoCalls, AConsultationCanBeBegunAndCancelled) {
    controller->beginTransfer(b);
    EXPECT_EQ(backend.actions(), (Strings{"holdCall " + b, "routeAudioTo"}));
    forget();
    controller->cancelTransfer(b);
    EXPECT_EQ(backend.actions(), (Strings{"resumeCall " + b, "routeAudioTo " + b}));
    forget();
    controller->cancelTransfer(b);  // no longer consulting
    EXPECT_EQ(backend.actions(), Strings{});
}

// The far end's request creates a new outgoing call, dialing the target, in the asking call's
// seance, with both transfer infos pointing at each other. Once the new call is confirmed, the
// asking call is hung up and ended as transferred, the new call's transfer succeeds, and audio
// goes to it.
TEST_F(CallControllerTest, ATransferTheFarEndAsksForEndsTheAskingCallOnceTheNewOneConnects) {
    const std::string asking = talkTo("sip:switch@example.org");
    forget();
    backend.raiseTransferRequested(asking, "xfer-1", "sip:carol@example.org", "sip:boss@example.org");
    settle();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].id, asking);
    EXPECT_EQ(reports[0].transfer, (TransferInfo{TransferState::requested, "sip:carol@example.org", "", 0,
                                                 "xfer-1", true, false}));
    const CallInfo fresh = reports[1];
    EXPECT_EQ(fresh.id, "xfer-1");
    EXPECT_EQ(fresh.state, CallState::dialing);
    EXPECT_EQ(fresh.direction, CallDirection::outgoing);
    EXPECT_EQ(fresh.dialed, "sip:carol@example.org");
    EXPECT_EQ(fresh.seanceId, call(asking)->seanceId);
    EXPECT_EQ(fresh.transfer, (TransferInfo{TransferState::requested, "sip:carol@example.org",
                                            "sip:boss@example.org", 0, asking, true, true}));
    EXPECT_TRUE(backend.asked("noteSeance xfer-1 " + fresh.seanceId));

    forget();
    confirm("xfer-1");
    EXPECT_FALSE(call(asking));
    EXPECT_EQ(reportsOf(asking).back().end, (CallEndInfo{CallEndReason::transferred, 0, ""}));
    EXPECT_TRUE(backend.asked("hangUpCall " + asking));
    EXPECT_EQ(call("xfer-1")->transfer.state, TransferState::succeeded);
    EXPECT_EQ(reports.back().id, "xfer-1");
    EXPECT_EQ(reports.back().transfer.state, TransferState::succeeded);
    EXPECT_EQ(backend.routed, Strings{"xfer-1"});
}

// The new call ending busy marks the asking call's transfer failed with that status, and the
// asking call stays.
TEST_F(CallControllerTest, AFarEndTransferWhoseNewCallFailsGivesTheAskingCallBack) {
    const std::string asking = talkTo("sip:switch@example.org");
    backend.raiseTransferRequested(asking, "xfer-1", "sip:carol@example.org", "");
    settle();
    forget();
    backend.raiseProgress("xfer-1", CallStage::disconnected, 486);
    settle();
    EXPECT_EQ(reportsOf("xfer-1").back().end.reason, CallEndReason::busy);
    ASSERT_TRUE(call(asking));
    EXPECT_EQ(call(asking)->transfer.state, TransferState::failed);
    EXPECT_EQ(call(asking)->transfer.status, 486);
    EXPECT_TRUE(log->find("transfer failed (486); giving the call back"));
}

// Hanging up the new call here fails the transfer with status 0, logged as nothing having come
// back.
TEST_F(CallControllerTest, AFarEndTransferWhoseNewCallIsHungUpHereGivesTheAskingCallBack) {
    const std::string asking = talkTo("sip:switch@example.org");
    backend.raiseTransferRequested(asking, "xfer-1", "sip:carol@example.org", "");
    settle();
    controller->hangUp("xfer-1");
    EXPECT_EQ(call(asking)->transfer.state, TransferState::failed);
    EXPECT_EQ(call(asking)->transfer.status, 0);
    EXPECT_TRUE(log->find("transfer failed (nothing came back); giving the call back"));
}

// When the asking call disconnects first, it still ends as transferred. The new call's later
// success is reported, its own later end counts as a remote hangup, and no line logs a failed
// transfer.
TEST_F(CallControllerTest, AFarEndTransferStillSucceedsWhenTheAskingCallLeftFirst) {
    const std::string asking = talkTo("sip:switch@example.org");
    backend.raiseTransferRequested(asking, "xfer-1", "sip:carol@example.org", "");
    backend.raiseProgress(asking, CallStage::disconnected, 200);  // the switch lets go at once
    settle();
    EXPECT_EQ(reportsOf(asking).back().end.reason, CallEndReason::transferred);

    confirm("xfer-1");
    EXPECT_EQ(reports.back().transfer.state, TransferState::succeeded);
    log->lines.clear();
    backend.raiseProgress("xfer-1", CallStage::disconnected, 200);
    settle();
    EXPECT_EQ(reports.back().end.reason, CallEndReason::remoteHangup);
    for (const auto& line : log->lines) EXPECT_EQ(line.message.find("transfer failed"), std::string::npos);
}

// A remote disconnect during a pending transfer ends the call as transferred, keeping the status
// 200. The last argument marks the end as local, which gives a local hangup instead.
TEST_F(TwoCalls, ACallThatHangsUpDuringItsTransferEndsAsTransferred) {
    controller->transferBlind(b, "sip:carol@example.org");
    backend.raiseProgress(b, CallStage::disconnected, 200);
    settle();
    EXPECT_EQ(reportsOf(b).back().end, (CallEndInfo{CallEndReason::transferred, 200, ""}));

    controller->transferBlind(a, "sip:carol@example.org");
    backend.raiseProgress(a, CallStage::disconnected, 0, true);  // but ended here
    settle();
    EXPECT_EQ(reportsOf(a).back().end.reason, CallEndReason::localHangup);
}

// The replacing call takes a's place: a ends as replaced, and in-9 becomes active and held, keeps
// a's connection time and seance, and carries a succeeded transfer naming a. Audio stays on b.
TEST_F(TwoCalls, AReplacingCallTakesTheHeldCallsPlace) {
    ASSERT_TRUE(call(a)->held);
    const CallInfo old = *call(a);
    ringIn("in-9");
    forget();
    backend.raiseCallReplaced(a, "in-9");
    settle();
    EXPECT_FALSE(call(a));
    EXPECT_EQ(reportsOf(a).back().end, (CallEndInfo{CallEndReason::replaced, 0, ""}));
    const CallInfo fresh = *call("in-9");
    EXPECT_EQ(fresh.state, CallState::active);
    EXPECT_TRUE(fresh.held);
    EXPECT_EQ(fresh.connectedAt, old.connectedAt);
    EXPECT_EQ(fresh.seanceId, old.seanceId);
    EXPECT_EQ(fresh.transfer.state, TransferState::succeeded);
    EXPECT_EQ(fresh.transfer.otherCall, a);
    EXPECT_TRUE(fresh.transfer.referred && fresh.transfer.madeForTransfer);
    EXPECT_TRUE(backend.asked("noteSeance in-9 " + old.seanceId));
    EXPECT_EQ(reports.back(), fresh);
    EXPECT_EQ(backend.routed, Strings{b});

    // Its confirmation keeps it held and holds it again at the far end; b keeps talking.
    forget();
    // The confirmation keeps in-9 held and sends a hold to its far end, leaving b talking.
    confirm("in-9");
    EXPECT_EQ(backend.actions(), Strings{"holdCall in-9"});
    EXPECT_TRUE(call("in-9")->held);
    EXPECT_FALSE(call(b)->held);
}

// A hold without a call id holds the first talking call on the line, and a talk naming a call
// resumes it. Requests for a line with no calls do nothing. With a 30-second account auto-answer
// pending on a ringing call, a talk with no id answers it at once, and once it is confirmed the
// answer is credited to the switch request.
TEST_F(TwoCalls, TheSwitchAsksToHoldAndToTalk) {
    backend.raiseSwitchRequest("line-1", SwitchRequest::hold, "");  // the first talking call on the line
    settle();
    EXPECT_TRUE(call(b)->held);
    EXPECT_TRUE(log->find("the switch asked for hold"));

    backend.raiseSwitchRequest("line-1", SwitchRequest::talk, b);
    settle();
    EXPECT_FALSE(call(b)->held);
    EXPECT_TRUE(log->find("the switch asked us to resume"));

    forget();
    backend.raiseSwitchRequest("line-2", SwitchRequest::hold, "");  // no call on that line
    backend.raiseSwitchRequest("line-2", SwitchRequest::talk, b);   // b is not on line-2, and none is
    settle();
    EXPECT_EQ(backend.actions(), Strings{});
    EXPECT_TRUE(reports.empty());

    AccountCallPolicy slow;
    slow.autoAnswer = AutoAnswerPolicy{true, std::chrono::seconds(30)};
    controller->setAccountPolicy("line-1", slow);
    controller->hangUp(a);
    controller->hangUp(b);
    ringIn("in-1");
    EXPECT_EQ(call("in-1")->autoAnswer, AutoAnswer::accountSetting);
    forget();
    backend.raiseSwitchRequest("line-1", SwitchRequest::talk, "");
    settle();
    EXPECT_EQ(backend.actions(), Strings{"answerCall in-1"});
    EXPECT_TRUE(log->find("the switch asked us to answer"));
    confirm("in-1");
    EXPECT_EQ(call("in-1")->autoAnswer, AutoAnswer::switchRequest);
}

}  // namespace
