// The call view model's transfer, conference, DTMF and redial.

#include <QSignalSpy>

#include <optional>
#include <string>
#include <vector>

#include "call_card.h"
#include "kelvane/core/calls/dialling.h"

namespace kelvane::ui::testing {
namespace {

using namespace std::chrono_literals;
using core::CallDirection;
using core::CallEndReason;
using core::RedialOutcome;
using core::TransferState;

// Reuses the CallCard fixture unchanged; call, held, endedCall, report, rebuild, runJobs, jobs,
// backend, line, model and now all come from it.
class CallCardTransfer : public CallCard {};

TEST_F(CallCardTransfer, ATransferThatLoopsBackToUsReadsAsNone) {
    // The far end asked us to transfer our own user's call to "b": b is a looped partner.
    auto own = call("a", CallState::active);
    // The remote address is the one the referral test below treats as our own, so a's transfer
    // loops back to us.
    own.remoteUri = "sip:me@example.org";
    own.transfer.referred = true;
    own.transfer.otherCall = "b";
    own.transfer.state = TransferState::succeeded;
    report(own);
    auto partner = call("b", CallState::active);
    partner.transfer.state = TransferState::failed;
    partner.transfer.otherCall = "a";
    report(partner);
    // b reports failed yet reads NoTransfer, since its partner a was referred from our own
    // address; a keeps its succeeded state.
    model->select("b");
    EXPECT_EQ(model->transfer(), CallViewModel::Transfer::NoTransfer);
    model->select("a");
    EXPECT_EQ(model->transfer(), CallViewModel::Transfer::TransferSucceeded);
}

TEST_F(CallCardTransfer, TheStateOfATransferIsRead) {
    auto c = call("a", CallState::active);
    c.transfer.otherCall = "x";  // keeps it listed through every state
    c.transfer.target = "sip:carol@example.org;transport=tcp";
    // The last row casts a raw value with no named state, and that still reads as TransferFailed.
    const std::pair<TransferState, CallViewModel::Transfer> states[] = {
        {TransferState::none, CallViewModel::Transfer::NoTransfer},
        {TransferState::requested, CallViewModel::Transfer::TransferRequested},
        {TransferState::ringing, CallViewModel::Transfer::TransferRinging},
        {TransferState::succeeded, CallViewModel::Transfer::TransferSucceeded},
        {TransferState::failed, CallViewModel::Transfer::TransferFailed},
        {static_cast<TransferState>(9), CallViewModel::Transfer::TransferFailed},
    };
    // Each pass reports the same id, so one entry is updated; the streamed int names a failing
    // row.
    for (const auto& [state, shown] : states) {
        c.transfer.state = state;
        report(c);
        EXPECT_EQ(model->transfer(), shown) << static_cast<int>(state);
    }
    EXPECT_EQ(model->transferTarget(), "carol");
    c.transfer.state = TransferState::failed;
    report(c);
    // A failed transfer with no status set counts as unanswered; once a status such as 486 arrives
    // it no longer does, and transferStatus returns that status.
    EXPECT_TRUE(model->transferUnanswered());
    c.transfer.status = 486;
    report(c);
    EXPECT_FALSE(model->transferUnanswered());
    EXPECT_EQ(model->transferStatus(), 486);
}

TEST_F(CallCardTransfer, WhoTransferredTheCallShowsForItsFirstThreeSeconds) {
    auto c = call("a", CallState::active, CallDirection::incoming);
    c.transfer.referred = true;
    c.transfer.referredBy = "sip:carol@example.org";
    report(c);
    EXPECT_EQ(model->referredBy(), "carol");

    QSignalSpy changed(model.get(), &CallViewModel::callChanged);
    model->setEndedShownMs(10000);  // the referral keeps its own three seconds
    // At 2999 ms after the report the name still shows and no change is signalled.
    now += 2999ms;
    model->tick();
    EXPECT_EQ(model->referredBy(), "carol");
    EXPECT_EQ(changed.count(), 0);
    // At exactly 3000 ms the tick clears the name and emits callChanged once.
    now += 1ms;
    model->tick();
    EXPECT_EQ(model->referredBy(), "");
    EXPECT_EQ(changed.count(), 1);

    // Our own line transferring to us is nobody else.
    rebuild();
    c.transfer.referredBy = "sip:me@example.org";
    report(c);
    EXPECT_EQ(model->referredBy(), "");
}

TEST_F(CallCardTransfer, TheOtherCallsOfTheLineAreTransferTargets) {
    report(call("a", CallState::active));
    report(held("b"));
    auto elsewhere = held("c");
    // c is held too, but on another account, so it is not a target for a.
    elsewhere.accountId = "line-2";
    report(elsewhere);
    ASSERT_EQ(model->currentCallId(), "a");
    EXPECT_TRUE(model->canTransfer());
    const auto targets = model->transferTargets();
    ASSERT_EQ(targets.size(), 1);
    // Each target carries its call id, its display name and its number.
    EXPECT_EQ(targets.at(0).toMap(), (QVariantMap{{"callId", "b"}, {"who", "Name b"}, {"number", "b"}}));

    // Only this request queues a job; an empty call id and a number that is blank after trimming
    // queue nothing.
    model->transferToCall("b");
    model->transferToCall("");
    model->transferNow("   ");
    EXPECT_EQ(jobs.size(), 1u);
}

TEST_F(CallCardTransfer, TheMergePartnerIsNamedOnlyForTwo) {
    report(call("a", CallState::active));
    report(held("b"));
    EXPECT_TRUE(model->canMerge());
    EXPECT_EQ(model->mergePartner(), "Name b");
    // A second held call keeps merging possible but leaves no single partner to name.
    report(held("c"));
    EXPECT_TRUE(model->canMerge());
    EXPECT_EQ(model->mergePartner(), "");
}

TEST_F(CallCardTransfer, MergeWithNothingToMergeStillAsks) {
    EXPECT_FALSE(model->canMerge());
    // merge queues a job regardless of canMerge.
    model->merge();
    ASSERT_EQ(jobs.size(), 1u);
    runJobs();  // the controller is told of no calls
    // Without a conference, split and hangUpConference queue nothing, so the queue that runJobs
    // drained stays empty.
    model->split();
    model->hangUpConference();
    EXPECT_TRUE(jobs.empty());
}

TEST_F(CallCardTransfer, TheConferenceIsListed) {
    auto a = call("a", CallState::active);
    a.inConference = true;
    // b copies a, so it is a conference member too, differing only in its id and in being held by
    // the far end.
    auto b = a;
    b.id = "b";
    b.heldByThem = true;
    report(a);
    report(b);
    report(call("c", CallState::ringingIn, CallDirection::incoming));
    EXPECT_TRUE(model->inConference());
    const auto members = model->conferenceList();
    ASSERT_EQ(members.size(), 2);
    // The ringing incoming call is not a member; b, reported second, sits at index 1 with its
    // heldByThem flag.
    EXPECT_EQ(members.at(1).toMap()["heldByThem"].toBool(), true);
    // In a conference neither transfer nor DTMF is offered, while split and hangUpConference each
    // queue a job.
    EXPECT_FALSE(model->canTransfer());
    EXPECT_FALSE(model->canSendDtmf());
    model->split();
    model->hangUpConference();
    EXPECT_EQ(jobs.size(), 2u);
}

TEST_F(CallCardTransfer, AskingFirstJoinsTheConversationOfTheCurrentCall) {
    report(call("a", CallState::active));
    // The name is trimmed and a blank one is dropped, hence one job.
    model->askFirst(" carol ");
    model->askFirst("  ");
    ASSERT_EQ(jobs.size(), 1u);
    runJobs();
    // The new call-1 joins seance-a, the conversation of the current call a, and is placed on
    // line-1 with the target core::dialTarget builds for "carol".
    EXPECT_TRUE(backend.asked("noteSeance call-1 seance-a"));
    EXPECT_TRUE(backend.asked("placeCall call-1 line-1 " + core::dialTarget("carol", line())));

    // Without a call it is an ordinary call on the dial account.
    rebuild();
    backend.take();
    // With no current call, dave goes out as call-2 on line-1 and no seance is noted.
    model->askFirst("dave");
    runJobs();
    EXPECT_TRUE(backend.asked("placeCall call-2 line-1 " + core::dialTarget("dave", line())));
    EXPECT_FALSE(backend.asked("noteSeance call-2 seance-a"));
}

TEST_F(CallCardTransfer, AKeyPressSendsOneDigitAndSoundsOnlyOutsideARing) {
    auto ringBack = call("o-1", CallState::ringingOut);
    // While the far end rings, a key is still queued as a job but dtmfPressed is not emitted.
    ringBack.farEndRings = true;
    report(ringBack);
    QSignalSpy pressed(model.get(), &CallViewModel::dtmfPressed);
    model->sendDtmf("5");
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(pressed.count(), 0);

    report(call("o-1", CallState::active));
    // "12" queues one job and one signal carrying only "1"; an empty string queues nothing, so
    // there are two jobs in all.
    model->sendDtmf("12");
    model->sendDtmf("");
    EXPECT_EQ(jobs.size(), 2u);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toString(), "1");
}

TEST_F(CallCardTransfer, OnlyAnOutgoingCallThatMightGetThroughIsRedialled) {
    struct Case {
        const char* name;
        CallDirection direction;
        CallEndReason reason;
        bool redials;
    } cases[] = {
        {"busy", CallDirection::outgoing, CallEndReason::busy, true},
        {"no answer", CallDirection::outgoing, CallEndReason::noAnswer, true},
        {"declined", CallDirection::outgoing, CallEndReason::declined, false},
        {"an incoming call", CallDirection::incoming, CallEndReason::busy, false},
    };
    for (const auto& c : cases) {
        // A rebuilt model for each case keeps one case's jobs and redial state out of the next.
        rebuild();
        report(call("a", CallState::dialing, c.direction));
        report(endedCall(call("a", CallState::dialing, c.direction), c.reason));
        EXPECT_EQ(model->canRedial(), c.redials) << c.name;
        // startRedial queues a job only when canRedial is true.
        model->startRedial();
        EXPECT_EQ(jobs.size(), c.redials ? 1u : 0u) << c.name;
    }
    rebuild();
    // cancelRedial queues a job even with nothing redialling.
    model->cancelRedial();
    EXPECT_EQ(jobs.size(), 1u);
}

TEST_F(CallCardTransfer, EachRedialAttemptTakesThePlaceOfTheLast) {
    report(call("origin", CallState::dialing));
    report(endedCall(call("origin", CallState::dialing), CallEndReason::busy));
    model->startRedial();
    ASSERT_EQ(jobs.size(), 1u);
    // Built by hand, as the redial controller would report its first attempt.
    core::RedialController::State state;
    state.active = true;
    state.attempts = 1;
    state.callId = "call-1";
    state.dialed = "bob";
    state.target = "sip:bob@example.org";
    state.giveUpAt = now + 30min;
    report(call("call-1", CallState::dialing));
    QSignalSpy changed(model.get(), &CallViewModel::redialChanged);
    model->redialUpdated(state);
    // Only the attempt call-1 is listed; the ended origin call is gone.
    EXPECT_EQ(listedIds(), std::vector<std::string>{"call-1"});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model->redialling());
    EXPECT_EQ(model->redialNumber(), "bob");
    EXPECT_EQ(model->redialAttempts(), 1);
    // Thirty minutes on the model's clock: nowMs() + 30 × 60 × 1000 = nowMs() + 1,800,000.
    EXPECT_EQ(model->redialGiveUpAtMs(), model->nowMs() + 30 * 60 * 1000);
    // No next attempt is scheduled yet, so this reads 0.
    EXPECT_EQ(model->redialNextAtMs(), 0);

    report(endedCall(call("call-1", CallState::dialing), CallEndReason::busy));
    state.callId.clear();
    state.waiting = true;
    // Between attempts there is no call id, and the 15 s wait reads as nowMs() + 15000.
    state.nextAttemptAt = now + 15s;
    model->redialUpdated(state);
    EXPECT_TRUE(listedIds().empty());  // the ended attempt leaves as soon as the next report comes
    EXPECT_TRUE(model->redialWaiting());
    EXPECT_EQ(model->redialNextAtMs(), model->nowMs() + 15000);

    state.callId = "call-2";
    state.attempts = 2;
    report(call("call-2", CallState::dialing));
    model->redialUpdated(state);
    report(endedCall(call("call-2", CallState::dialing), CallEndReason::busy));
    // Each attempt replaces the last: after call-2 ends and call-3 is reported, only call-3 is
    // listed.
    state.callId = "call-3";
    report(call("call-3", CallState::dialing));
    model->redialUpdated(state);
    EXPECT_EQ(listedIds(), std::vector<std::string>{"call-3"});
}

TEST_F(CallCardTransfer, TheRedialOutcomeIsShown) {
    // No outcome at all means the redial is still running.
    const std::pair<std::optional<RedialOutcome>, CallViewModel::Redial> outcomes[] = {
        {std::nullopt, CallViewModel::Redial::Running},
        {RedialOutcome::gotThrough, CallViewModel::Redial::Answered},
        {RedialOutcome::cancelled, CallViewModel::Redial::Stopped},
        {RedialOutcome::refused, CallViewModel::Redial::Pointless},
        {RedialOutcome::gaveUp, CallViewModel::Redial::Exhausted},
    };
    EXPECT_EQ(model->redialEnded(), CallViewModel::Redial::Running);
    for (const auto& [outcome, shown] : outcomes) {
        // A fresh spy for each row counts only that row's update, and only gotThrough emits.
        QSignalSpy through(model.get(), &CallViewModel::redialGotThrough);
        core::RedialController::State state;
        state.outcome = outcome;
        state.target = "sip:bob@example.org";
        // The rest of the state is default, so redialling reads false and the give-up time reads
        // 0.
        model->redialUpdated(state);
        EXPECT_EQ(model->redialEnded(), shown);
        EXPECT_EQ(through.count(), outcome == RedialOutcome::gotThrough ? 1 : 0);
        EXPECT_FALSE(model->redialling());
        EXPECT_EQ(model->redialGiveUpAtMs(), 0);
        // With dialed empty, the whole target address is shown as the number.
        EXPECT_EQ(model->redialNumber(), "sip:bob@example.org");
    }
}

}  // namespace
}  // namespace kelvane::ui::testing
