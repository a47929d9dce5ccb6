#pragma once

#include <linphone/core.h>

#include <optional>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip {

// The stage the engine knows a call by in one of the stack's states; none for states it never hears of.
std::optional<core::CallStage> stageOf(LinphoneCallState state);

// Whether a call in this state has an audio stream to read: up, held either way, or early media.
bool hasReadableAudio(LinphoneCallState state);

}  // namespace kelvane::sip
