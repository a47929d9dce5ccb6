#pragma once

#include <cstdint>
#include <span>

#include "kelvane/core/calls/call_model.h"

namespace kelvane::core {

// The continuous tone the calls want.
enum class CallTone : std::int32_t {
    none = 0,
    ringing = 1,   // a call rings here
    ringback = 2,  // an outgoing call rings at the far end
};

// Where a tone plays: the call's playback device, or the ringer (which is the playback device unless
// the ringer has one of its own).
enum class ToneOutput : std::int32_t { speakers = 0, ringer = 1 };

// Which of the volumes a tone plays at.
enum class ToneLevel : std::int32_t { speakers = 0, ring = 1, notifications = 2 };

// Ringing before ringback; early media without a 180 gets no ringback from here.
CallTone continuousTone(std::span<const CallInfo> calls);
ToneOutput toneOutput(CallTone tone);
ToneLevel toneLevel(CallTone tone);

// Ringing in, unless it is answered automatically at once.
bool ringsHere(const CallInfo& call);
// Answered by itself, and not a call from the line's own user.
bool answerIsAudible(const CallInfo& call);
// A connected call that ended other than by our hang-up, a replacement or a transfer.
bool endingIsAudible(const CallInfo& call);
// An outgoing call that never connected and ended for a reason the user should hear about.
bool failureIsAudible(const CallInfo& call);
// No call is being dialled, rings or is up.
bool testSoundAllowed(std::span<const CallInfo> calls);

}  // namespace kelvane::core
