/*
 * Maps the stack's call states onto the engine's four stages and tells which states carry an audio
 * stream. Held, updating and referred states count as confirmed; End and Error count as
 * disconnected. States the engine never hears of map to none, which makes the progress code
 * publish nothing for them.
 */
#include "calls/call_stage.h"

namespace kelvane::sip {

std::optional<core::CallStage> stageOf(LinphoneCallState state) {
    switch (state) {
        case LinphoneCallStateIncomingReceived:
        case LinphoneCallStateOutgoingInit:
        case LinphoneCallStateOutgoingProgress:
            return core::CallStage::calling;
        case LinphoneCallStateOutgoingRinging:
        case LinphoneCallStateOutgoingEarlyMedia:
        case LinphoneCallStateIncomingEarlyMedia:
        case LinphoneCallStateEarlyUpdatedByRemote:
        case LinphoneCallStateEarlyUpdating:
            return core::CallStage::early;
        case LinphoneCallStateConnected:
        case LinphoneCallStateStreamsRunning:
        case LinphoneCallStatePausing:
        case LinphoneCallStatePaused:
        case LinphoneCallStateResuming:
        case LinphoneCallStateReferred:
        case LinphoneCallStatePausedByRemote:
        case LinphoneCallStateUpdatedByRemote:
        case LinphoneCallStateUpdating:
            return core::CallStage::confirmed;
        case LinphoneCallStateEnd:
        case LinphoneCallStateError:
            return core::CallStage::disconnected;
        default:
            return std::nullopt;  // idle, a push notice, released
    }
}

bool hasReadableAudio(LinphoneCallState state) {
    // Ringing has no stream yet; every early or confirmed state after it has one.
    if (state == LinphoneCallStateOutgoingRinging) return false;
    const auto stage = stageOf(state);
    // IncomingReceived and the outgoing setup states map to calling, so they report no stream
    // either.
    return stage == core::CallStage::early || stage == core::CallStage::confirmed;
}

}  // namespace kelvane::sip
