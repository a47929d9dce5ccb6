/*
 * Connects the stack's call events to the bridge. When a call begins, it gets a port from
 * CallAudio and a free stack card bound to that port, and both are kept in media_ under the call
 * id until the call ends. Each state change becomes three flags for CallAudio::setMedia: audio
 * flowing, early media and far-end hold. followTheNeed opens the sound device slot only while the
 * stack runs on a real device and a call exists or something wants the device.
 */
#include "audio/backend_audio.h"

#include "backend/linphone_stack_core.h"
#include "calls/call_notes.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {
namespace {

// States in which the call's stream runs on its card.
bool carriesAudio(LinphoneCallState state) {
    // Any state not listed gives false, and CallAudio then leaves the call's slot out of every
    // link.
    switch (state) {
        case LinphoneCallStateOutgoingEarlyMedia:
        case LinphoneCallStateIncomingEarlyMedia:
        case LinphoneCallStateEarlyUpdating:
        case LinphoneCallStateEarlyUpdatedByRemote:
        case LinphoneCallStateConnected:
        case LinphoneCallStateStreamsRunning:
        case LinphoneCallStatePausedByRemote:
        case LinphoneCallStateUpdatedByRemote:
        case LinphoneCallStateUpdating:
        case LinphoneCallStateResuming:
        case LinphoneCallStateReferred:
            return true;
        default:
            return false;
    }
}

// A subset of carriesAudio; CallAudio keeps the microphone from feeding a call in any of these
// states.
bool early(LinphoneCallState state) {
    return state == LinphoneCallStateOutgoingEarlyMedia || state == LinphoneCallStateIncomingEarlyMedia ||
           state == LinphoneCallStateEarlyUpdating || state == LinphoneCallStateEarlyUpdatedByRemote;
}

}  // namespace

// device_ is declared after audio_, so audio_ already exists when its device port is handed over
// here.
BackendAudio::BackendAudio(LinphoneStack& stack, core::EventLoop& loop, SoundDeviceSlot::CardMaker makeCard)
    : stack_(stack), device_(loop, audio_.devicePort(), std::move(makeCard)) {
    // Only a crossing to no wants reports a release; either crossing re-checks whether the device
    // is needed.
    audio_.wants().setOnCross([this](bool wanted) {
        followTheNeed();
        if (!wanted && onRelease_) onRelease_();
    });
}

BackendAudio::~BackendAudio() {
    detach();
}

void BackendAudio::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr) return;
    // A failed install is only logged; the bridge and the device still follow their needs.
    if (!cards_.install(core)) {
        core::Logger::instance().log(core::LogLevel::warning, "sip",
                                     "the stack does not list the call sound cards; calls will have no audio");
    }
    audio_.start();
    followTheNeed();
}

void BackendAudio::detach() {
    device_.stop();
    audio_.stop();
    // Each call still known gives back its port and its card, and media_ is emptied, so a later
    // callEnds finds nothing.
    for (const auto& [id, media] : media_) {
        audio_.removeCall(id);
        cards_.release(media.card);
    }
    media_.clear();
}

bool BackendAudio::callBegins(const std::string& callId, LinphoneCall* call) {
    if (media_.count(callId) != 0) return true;
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr) return false;
    auto port = audio_.addCall(callId);
    const int card = cards_.assign(core, call, port);
    // No card for the call, so the port just added is detached again and leaves no slot behind.
    if (card < 0) {
        audio_.removeCall(callId);
        return false;
    }
    media_[callId].card = card;
    // Only the first call can change the device's need; hasCalls was already true for any later
    // call.
    if (media_.size() == 1) followTheNeed();
    noteCall(core::LogLevel::debug, callId, "its audio runs on the stack's sound card \"" + CallCards::cardName(card) + "\"");
    return true;
}

void BackendAudio::callStateChanged(const std::string& callId, LinphoneCall*, LinphoneCallState state) {
    const auto found = media_.find(callId);
    if (found == media_.end()) return;
    // A re-INVITE passes through updating states: the far end's hold stands until a state says otherwise.
    bool& farHold = found->second.farHold;
    // Example: PausedByRemote sets the hold, a following UpdatedByRemote carries audio and keeps
    // it, and StreamsRunning or any state without audio clears it.
    if (state == LinphoneCallStatePausedByRemote) farHold = true;
    else if (state == LinphoneCallStateStreamsRunning || !carriesAudio(state)) farHold = false;
    const bool rewired = audio_.setMedia(callId, carriesAudio(state), early(state), farHold);
    // Each update restarts the call's stream on its card: the routed group is wired again.
    if (!rewired && state == LinphoneCallStateStreamsRunning && audio_.isRouted(callId)) audio_.rewire();
}

void BackendAudio::callEnds(const std::string& callId) {
    const auto found = media_.find(callId);
    if (found == media_.end()) return;
    audio_.removeCall(callId);
    cards_.release(found->second.card);
    media_.erase(found);
    if (!media_.empty()) return;
    followTheNeed();
    if (onRelease_) onRelease_();
}

void BackendAudio::followTheNeed() {
    const bool up = stack_.running() && !stack_.nullSoundDevice();
    device_.need(up && (audio_.wants().count() > 0 || audio_.hasCalls()));
}

}  // namespace kelvane::sip
