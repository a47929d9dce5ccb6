/*
 * Decides which call sounds play, on which output and at what level, from the state of the current
 * calls. A ringing tone for an incoming call outranks ringback for an outgoing one. Ringing goes
 * to the ringer output at ring level; every other tone goes to the speakers at notification level.
 * The other checks say whether one call's answer, ending or failure should be heard, and whether a
 * test sound may play now.
 */
#include "kelvane/core/audio/call_tones.h"

#include <algorithm>

namespace kelvane::core {

CallTone continuousTone(std::span<const CallInfo> calls) {
    if (std::any_of(calls.begin(), calls.end(), ringsHere)) return CallTone::ringing;
    // Ringback plays only for an outgoing call whose far end rings, and only when no incoming call
    // rings here.
    const bool farEndRings = std::any_of(calls.begin(), calls.end(), [](const CallInfo& call) {
        return call.state == CallState::ringingOut && call.farEndRings;
    });
    return farEndRings ? CallTone::ringback : CallTone::none;
}

ToneOutput toneOutput(CallTone tone) {
    return tone == CallTone::ringing ? ToneOutput::ringer : ToneOutput::speakers;
}

ToneLevel toneLevel(CallTone tone) {
    return tone == CallTone::ringing ? ToneLevel::ring : ToneLevel::notifications;
}

bool ringsHere(const CallInfo& call) {
    // An incoming call rings unless it is auto-answered at once. A call set to auto-answer after a
    // positive delay still rings until it is answered.
    return call.state == CallState::ringingIn &&
           (call.autoAnswer == AutoAnswer::no || call.autoAnswerAfter.count() > 0);
}

bool answerIsAudible(const CallInfo& call) {
    // An answer is heard only for an auto-answered call that did not come from the own user.
    return call.state == CallState::active && call.autoAnswer != AutoAnswer::no && !call.fromOwnUser;
}

bool endingIsAudible(const CallInfo& call) {
    // An ending is heard only for a call that was connected at some point, and not when this side
    // hung up or the call was replaced or transferred.
    if (call.state != CallState::ended || !call.everConnected()) return false;
    const auto reason = call.end.reason;
    return reason != CallEndReason::localHangup && reason != CallEndReason::replaced &&
           reason != CallEndReason::transferred;
}

// Covers outgoing calls that ended without ever connecting. The reasons listed below are heard;
// any other reason, including this side's hangup, stays silent.
bool failureIsAudible(const CallInfo& call) {
    if (call.direction != CallDirection::outgoing || call.state != CallState::ended || call.everConnected())
        return false;
    switch (call.end.reason) {
        case CallEndReason::remoteHangup:
        case CallEndReason::busy:
        case CallEndReason::declined:
        case CallEndReason::noAnswer:
        case CallEndReason::unavailable:
        case CallEndReason::numberNotFound:
        case CallEndReason::notAllowed:
        case CallEndReason::mediaMismatch:
        case CallEndReason::serverError:
        case CallEndReason::unreachable:
        case CallEndReason::noAudioDevice:
        case CallEndReason::failed:
            return true;
        default:
            return false;
    }
}

// A test sound is held back while any call is dialing, ringing in either direction or active;
// ended calls do not count.
bool testSoundAllowed(std::span<const CallInfo> calls) {
    return std::none_of(calls.begin(), calls.end(), [](const CallInfo& call) {
        return call.state == CallState::dialing || call.state == CallState::ringingOut ||
               call.state == CallState::ringingIn || call.state == CallState::active;
    });
}

}  // namespace kelvane::core
