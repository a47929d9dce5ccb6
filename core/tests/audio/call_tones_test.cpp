/*
 * Tests how call states become sounds. continuousTone picks one ongoing tone from all calls, and
 * toneOutput and toneLevel route it to a device and volume class. The answerIsAudible,
 * endingIsAudible and failureIsAudible checks decide one-off cues for a single call, and
 * testSoundAllowed blocks a test sound while any call is busy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kelvane/core/audio/call_tones.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {
CallInfo callTonesCall(CallState state, CallDirection direction = CallDirection::incoming) {
    CallInfo info;
    info.state = state;
    info.direction = direction;
    return info;
}

// The delay is how long auto-answer waits. 0s answers at once, so there is no ringing.
CallInfo autoAnswered(CallState state, std::chrono::seconds after) {
    CallInfo info = callTonesCall(state);
    info.autoAnswer = AutoAnswer::invitation;
    info.autoAnswerAfter = after;
    return info;
}

// The far end either signals ringing or sends early media, never both, in these fixtures.
CallInfo ringingOut(bool farEndRings) {
    CallInfo info = callTonesCall(CallState::ringingOut, CallDirection::outgoing);
    info.farEndRings = farEndRings;
    info.earlyMedia = !farEndRings;
    return info;
}

// Any set connectedAt marks the call as having connected. Left default, the call never connected.
CallInfo ended(CallDirection direction, CallEndReason reason, bool connected) {
    CallInfo info = callTonesCall(CallState::ended, direction);
    info.end.reason = reason;
    if (connected) info.connectedAt = std::chrono::steady_clock::time_point{} + 1s;
    return info;
}
}  // namespace

TEST(CallTones, ContinuousTone) {
    using Calls = std::vector<CallInfo>;
    struct Case {
        const char* what;
        Calls calls;
        CallTone tone;
    };
    // Incoming ringing outranks ringback. An auto-answer with a 3s delay still rings, but at 0s it
    // does not, which lets the other call's ringback play. Early media without far-end ringing
    // plays no tone, and farEndRings counts only in the ringingOut state.
    const std::vector<Case> cases{
        {"no calls", {}, CallTone::none},
        {"ringing in", {callTonesCall(CallState::ringingIn)}, CallTone::ringing},
        {"ringing in beside a far end that rings",
         {ringingOut(true), callTonesCall(CallState::ringingIn)},
         CallTone::ringing},
        {"auto-answer later still rings", {autoAnswered(CallState::ringingIn, 3s)}, CallTone::ringing},
        {"auto-answer at once and a far end that rings",
         {autoAnswered(CallState::ringingIn, 0s), ringingOut(true)},
         CallTone::ringback},
        {"early media without 180", {ringingOut(false)}, CallTone::none},
        {"far-end flag outside ringing-out",
         {[] {
             CallInfo c = ringingOut(true);
             c.state = CallState::active;
             return c;
         }()},
         CallTone::none},
        {"active and ended calls", {callTonesCall(CallState::active), callTonesCall(CallState::ended)}, CallTone::none},
    };
    for (const auto& c : cases) EXPECT_EQ(continuousTone(c.calls), c.tone) << c.what;

    // Only ringing goes to the ringer device at ring level. Ringback, and even no tone, map to the
    // speakers at notification level.
    EXPECT_EQ(toneOutput(CallTone::ringing), ToneOutput::ringer);
    EXPECT_EQ(toneOutput(CallTone::ringback), ToneOutput::speakers);
    EXPECT_EQ(toneOutput(CallTone::none), ToneOutput::speakers);
    EXPECT_EQ(toneLevel(CallTone::ringing), ToneLevel::ring);
    EXPECT_EQ(toneLevel(CallTone::ringback), ToneLevel::notifications);
    EXPECT_EQ(toneLevel(CallTone::none), ToneLevel::notifications);
}

TEST(CallTones, AnswerIsAudible) {
    // An answer cue needs an active call that was auto-answered and did not come from the own
    // user.
    EXPECT_TRUE(answerIsAudible(autoAnswered(CallState::active, 0s)));
    EXPECT_FALSE(answerIsAudible(callTonesCall(CallState::active)));
    EXPECT_FALSE(answerIsAudible(autoAnswered(CallState::ringingIn, 0s)));
    CallInfo own = autoAnswered(CallState::active, 0s);
    own.fromOwnUser = true;
    EXPECT_FALSE(answerIsAudible(own));
}

TEST(CallTones, EndingIsAudible) {
    const auto in = CallDirection::incoming;
    // An ending cue needs an ended call that had connected and was not ended by a local hangup, a
    // replacement or a transfer. The direction does not matter.
    EXPECT_TRUE(endingIsAudible(ended(in, CallEndReason::remoteHangup, true)));
    EXPECT_TRUE(endingIsAudible(ended(CallDirection::outgoing, CallEndReason::failed, true)));
    EXPECT_FALSE(endingIsAudible(ended(in, CallEndReason::remoteHangup, false)));
    for (auto quiet : {CallEndReason::localHangup, CallEndReason::replaced, CallEndReason::transferred})
        EXPECT_FALSE(endingIsAudible(ended(in, quiet, true))) << toString(quiet);
    CallInfo active = ended(in, CallEndReason::remoteHangup, true);
    active.state = CallState::active;
    EXPECT_FALSE(endingIsAudible(active));
}

TEST(CallTones, FailureIsAudible) {
    const auto out = CallDirection::outgoing;
    // The loop relies on the enum's order: every reason from unavailable up to failed is audible.
    // The loop also covers remoteHangup, busy, declined and noAnswer, which are audible, and all
    // others, which are quiet.
    for (int r = 0; r <= static_cast<int>(CallEndReason::failed); ++r) {
        const auto reason = static_cast<CallEndReason>(r);
        const bool audible = reason == CallEndReason::remoteHangup || reason == CallEndReason::busy ||
                             reason == CallEndReason::declined || reason == CallEndReason::noAnswer ||
                             reason >= CallEndReason::unavailable;
        EXPECT_EQ(failureIsAudible(ended(out, reason, false)), audible) << toString(reason);
    }
    // A failure cue needs an outgoing call that ended without ever connecting. Incoming calls,
    // connected calls and calls still ringing out stay quiet.
    EXPECT_FALSE(failureIsAudible(ended(CallDirection::incoming, CallEndReason::failed, false)));
    EXPECT_FALSE(failureIsAudible(ended(out, CallEndReason::busy, true)));  // it had connected
    CallInfo ringing = ended(out, CallEndReason::busy, false);
    ringing.state = CallState::ringingOut;
    EXPECT_FALSE(failureIsAudible(ringing));
}

TEST(CallTones, TestSoundAllowed) {
    // With no calls, or only idle and ended ones, a test sound may play. Any call that is dialing,
    // ringing either way or active blocks it.
    EXPECT_TRUE(testSoundAllowed({}));
    const std::vector<CallInfo> quiet{callTonesCall(CallState::idle), callTonesCall(CallState::ended)};
    EXPECT_TRUE(testSoundAllowed(quiet));
    for (auto busy : {CallState::dialing, CallState::ringingOut, CallState::ringingIn, CallState::active}) {
        std::vector<CallInfo> calls = quiet;
        calls.push_back(callTonesCall(busy));
        EXPECT_FALSE(testSoundAllowed(calls)) << toString(busy);
    }
}
