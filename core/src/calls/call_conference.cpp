// Hold, transfers and conferences of the call controller.

#include <string>
#include <vector>

#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {

namespace {

// A call counts as talking only when connected and not held by us; being held by the far end does
// not matter here.
bool isTalking(const CallInfo& call) {
    return call.state == CallState::active && !call.held;
}

}  // namespace

void CallController::hold(const std::string& callId) {
    CallInfo* call = find(callId);
    // Only a talking call can be held; holding a held or ringing call does nothing.
    if (call == nullptr || !isTalking(*call)) return;
    call->held = true;
    note("held", callId, call->accountId);
    backend_.holdCall(callId);
    routeAudio();
    refreshConference();
    notify(*call);
}

bool CallController::holdOthers(const std::string& callId) {
    // Ids are collected first, so the map is not walked while the backend and the change callback
    // run.
    std::vector<std::string> others;
    for (const auto& [id, call] : calls_)
        if (id != callId && isTalking(call)) others.push_back(id);
    // Audio routing and conference flags are not updated here; each caller does that once it has
    // made its own change.
    for (const auto& id : others) {
        CallInfo& call = calls_.at(id);
        call.held = true;
        note("held, to make room for another call", id, call.accountId);
        backend_.holdCall(id);
        notify(call);
    }
    // Reports whether any call was held, so a caller can tell if the conference may have changed.
    return !others.empty();
}

void CallController::activate(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->state != CallState::active) return;
    const bool othersWereTalking = holdOthers(callId);
    // The call was already off hold: only the other calls changed, and they may have been in a
    // conference with it.
    if (!call->held) {
        // The calls just held have left any conference; their flags must say so.
        if (othersWereTalking) refreshConference();
        return;
    }
    call->held = false;
    note("taken off hold", callId, call->accountId);
    backend_.resumeCall(callId);
    routeAudio();
    refreshConference();
    notify(*call);
}

void CallController::beginTransfer(const std::string& callId) {
    CallInfo* call = find(callId);
    // A transfer can only begin on a connected call that is talking, outside a conference and not
    // already transferring.
    if (call == nullptr || call->state != CallState::active || call->transfer.inFlight() ||
        call->inConference || call->held)
        return;
    // The mark records that the hold came from a transfer, so cancelTransfer resumes only calls
    // held this way.
    beingTransferred_.insert(callId);
    hold(callId);
}

void CallController::cancelTransfer(const std::string& callId) {
    // erase returns 0 when the call was never marked, so an unrelated held call is left alone.
    if (beingTransferred_.erase(callId) == 0) return;
    activate(callId);
}

void CallController::transferBlind(const std::string& callId, const std::string& target) {
    CallInfo* call = find(callId);
    // The target must be non-empty and within kLongestCallTarget bytes before anything is changed.
    if (target.empty() || target.size() > kLongestCallTarget || call == nullptr ||
        call->state != CallState::active || call->transfer.inFlight() || call->inConference)
        return;
    // The call leaves the beingTransferred_ set because the hold it placed is now part of the
    // transfer itself.
    beingTransferred_.erase(callId);
    call->transfer = TransferInfo{TransferState::requested, target, "", 0, "", false, false};
    backend_.transferCall(callId, target);
    // Only the transferred call gets a timer; a reply or the time-out then decides the outcome.
    scheduleTransferTimeout(callId);
    notify(*call);
}

void CallController::transferAttended(const std::string& callId, const std::string& otherCallId) {
    if (callId == otherCallId) return;
    CallInfo* a = find(callId);
    CallInfo* b = find(otherCallId);
    // Both calls must be on the same account, and the first must be connected, free of a
    // conference and not already transferring.
    if (a == nullptr || b == nullptr || a->state != CallState::active || a->transfer.inFlight() ||
        a->inConference || !b->canTransfer() || a->accountId != b->accountId)
        return;
    // The held call is the one transferred when the other is the one talking; in any other case
    // the first call is transferred. For example, a talking and b held makes b the transferred
    // call.
    const bool bIsTransferred = !a->held && b->held;
    CallInfo& transferred = bIsTransferred ? *b : *a;
    CallInfo& partner = bIsTransferred ? *a : *b;
    // Each call's transfer names the other call, so a success or failure reported on one reaches
    // both.
    transferred.transfer =
        TransferInfo{TransferState::requested, partner.remoteUri, "", 0, partner.id, false, false};
    partner.transfer =
        TransferInfo{TransferState::requested, transferred.remoteUri, "", 0, transferred.id, false, false};
    beingTransferred_.erase(transferred.id);
    beingTransferred_.erase(partner.id);
    backend_.transferCallToCall(transferred.id, partner.id);
    scheduleTransferTimeout(transferred.id);
    notify(transferred);
    notify(partner);
}

void CallController::transferTimedOut(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr || !call->transfer.inFlight()) return;
    note("nothing came back about the transfer within " + std::to_string(policy_.transferTimeout.count()) +
             "ms",
         callId, call->accountId, LogLevel::warning);
    // Status 0 stands for no reply in failTransfer's log line and in the status stored on the
    // calls.
    failTransfer(callId, 0);
}

void CallController::onTransferProgress(const TransferProgress& p) {
    CallInfo* call = find(p.callId);
    if (call == nullptr || !call->transfer.inFlight()) return;
    // A 2xx ends both calls as transferred. The partner id is copied first, because
    // finishTransferred erases this call.
    if (p.status >= 200 && p.status <= 299) {
        cancelTransferTimeout(p.callId);
        call->transfer.state = TransferState::succeeded;
        note("transfer succeeded (" + std::to_string(p.status) + "), ending it", p.callId, call->accountId);
        const std::string partner = call->transfer.otherCall;
        if (CallInfo* other = find(partner)) other->transfer.state = TransferState::succeeded;
        finishTransferred(p.callId);
        if (!partner.empty()) finishTransferred(partner);
    } else if (p.final || p.status >= 300) {
        failTransfer(p.callId, p.status);
    } else if (p.status == 180 || p.status == 183) {
        call->transfer.state = TransferState::ringing;
        notify(*call);
    }
}

void CallController::finishTransferred(const std::string& callId) {
    // Both calls of a transfer can reach here; the one already gone is skipped.
    if (find(callId) == nullptr) return;
    cancelTransferTimeout(callId);
    backend_.hangUpCall(callId);
    finish(callId, CallEndInfo{CallEndReason::transferred, 0, ""});
}

void CallController::failTransfer(const std::string& callId, int status) {
    cancelTransferTimeout(callId);
    CallInfo* call = find(callId);
    // The log line is written even when the call has already gone, with an empty line attribute
    // then.
    note("transfer failed (" + (status == 0 ? std::string("nothing came back") : std::to_string(status)) +
             "); giving the call back",
         callId, call != nullptr ? call->accountId : std::string());
    if (call == nullptr) return;
    const std::string partnerId = call->transfer.otherCall;
    // Failing does not hang up: both calls stay as they were, marked failed with the status, so
    // the user gets them back.
    call->transfer.state = TransferState::failed;
    call->transfer.status = status;
    if (CallInfo* partner = find(partnerId)) {
        partner->transfer.state = TransferState::failed;
        partner->transfer.status = status;
        notify(*partner);
    }
    notify(*call);
}

void CallController::onTransferRequested(const std::string& callId, const std::string& newCallId,
                                         const std::string& target, const std::string& referredBy) {
    CallInfo* asking = find(callId);
    // Asked by the far end of callId: the request is ignored if the asking call is gone, the new
    // id is empty, or the new id is already in use.
    if (asking == nullptr || newCallId.empty() || find(newCallId) != nullptr) return;

    CallInfo call;
    call.id = newCallId;
    call.uuid = makeUuid();
    call.accountId = asking->accountId;
    call.direction = CallDirection::outgoing;
    call.remoteUri = target;
    call.dialed = target;
    call.state = CallState::dialing;
    call.startedAt = scheduler_.now();
    // The new call joins the asking call's seance, and the backend is told of it before any event
    // for the new call arrives.
    call.seanceId = asking->seanceId;
    backend_.noteSeance(newCallId, call.seanceId);

    // The asking call and the new call point at each other; only the new call carries referredBy
    // and is marked as made for the transfer.
    asking->transfer = TransferInfo{TransferState::requested, target, "", 0, newCallId, true, false};
    call.transfer = TransferInfo{TransferState::requested, target, referredBy, 0, callId, true, true};

    calls_[newCallId] = call;
    // The new call is bounded by the ring time-out, not the transfer time-out; finish fails the
    // transfer if it ends before connecting.
    scheduleRingTimeout(newCallId);
    notify(calls_.at(callId));
    notify(calls_.at(newCallId));
}

void CallController::onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) {
    CallInfo* call = find(newCallId);
    if (call == nullptr) return;
    call->transfer.state = TransferState::succeeded;
    call->transfer.otherCall = replacedCallId;
    call->transfer.referred = true;
    call->transfer.madeForTransfer = true;

    std::optional<CallInfo> replaced;
    // A copy is taken because finish below erases the replaced call.
    if (const CallInfo* old = find(replacedCallId)) replaced = *old;
    if (replaced && !replaced->seanceId.empty()) {
        call->seanceId = replaced->seanceId;
        backend_.noteSeance(newCallId, call->seanceId);
    }
    // The new call inherits whether the replaced call was on hold, so taking over a held call does
    // not un-hold it.
    const bool onHold = replaced && !isTalking(*replaced);
    if (replaced) finish(replacedCallId, CallEndInfo{CallEndReason::replaced, 0, ""});

    // The pointer is looked up again rather than trusted across finish and its change callback.
    call = find(newCallId);
    if (call == nullptr) return;
    // A replacing call still ringing in is connected at once; its connection time is the replaced
    // call's, or now if that had none.
    if (call->state == CallState::ringingIn) {
        call->held = onHold;
        call->state = CallState::active;
        if (!call->connectedAt)
            call->connectedAt = replaced && replaced->connectedAt ? *replaced->connectedAt : scheduler_.now();
        routeAudio();
        refreshConference();
    }
    notify(*call);
}

void CallController::onSwitchRequest(const std::string& accountId, SwitchRequest request,
                                     const std::string& callId) {
    if (!callId.empty()) {
        const CallInfo* call = find(callId);
        // An id from another account is not trusted; the call is then chosen as if no id had been
        // given.
        if (call != nullptr && call->accountId == accountId) {
            actOnSwitchRequest(*call, request);
            return;
        }
    }
    const std::vector<CallInfo> snapshot = calls();
    const std::optional<CallInfo> chosen =
        request == SwitchRequest::hold ? callToHold(snapshot, accountId) : callToTalk(snapshot, accountId);
    if (chosen) actOnSwitchRequest(*chosen, request);
}

void CallController::actOnSwitchRequest(const CallInfo& chosen, SwitchRequest request) {
    // The chosen call may be a copy from a snapshot, so the live call is found again by its id.
    const std::string id = chosen.id;
    CallInfo* call = find(id);
    if (call == nullptr) return;
    if (request == SwitchRequest::hold) {
        if (!isTalking(*call)) return;
        note("the switch asked for hold", id, call->accountId);
        hold(id);
    } else if (call->state == CallState::ringingIn) {
        note("the switch asked us to answer", id, call->accountId);
        call->autoAnswer = AutoAnswer::switchRequest;
        cancelAutoAnswer(id);
        answerAutomatically(id);
    } else if (call->state == CallState::active && call->held) {
        note("the switch asked us to resume", id, call->accountId);
        activate(id);
    }
}

void CallController::refreshConference() {
    // Every talking call is in the conference once at least two are talking. With three talking
    // and one held, the three are in it; with one talking, none is.
    std::size_t talkingCount = 0;
    for (const auto& [id, call] : calls_)
        if (isTalking(call)) ++talkingCount;
    std::vector<std::string> changed;
    for (auto& [id, call] : calls_) {
        const bool inConference = talkingCount >= 2 && isTalking(call);
        if (call.inConference == inConference) continue;
        call.inConference = inConference;
        changed.push_back(id);
    }
    // Only calls whose flag flipped are reported.
    for (const auto& id : changed) notify(calls_.at(id));
}

void CallController::muteConference(bool muted) {
    std::vector<std::string> changed;
    for (auto& [id, call] : calls_) {
        // Members already in the wanted state are skipped, so nothing is sent for them.
        if (!call.inConference || call.muted == muted) continue;
        call.muted = muted;
        note(muted ? "microphone off, with the conference" : "microphone on, with the conference", id,
             call.accountId);
        backend_.setCallMuted(id, muted);
        changed.push_back(id);
    }
    for (const auto& id : changed) notify(calls_.at(id));
}

void CallController::merge(const std::vector<std::string>& callIds) {
    std::vector<std::string> resumed;
    for (const auto& id : callIds) {
        CallInfo* call = find(id);
        // Only calls in the list that are held are resumed; ids that are unknown or already
        // talking are skipped.
        if (call == nullptr || !call->held) continue;
        call->held = false;
        backend_.resumeCall(id);
        resumed.push_back(id);
    }
    routeAudio();
    refreshConference();

    auto wasResumed = [&resumed](const std::string& id) {
        for (const auto& r : resumed)
            if (r == id) return true;
        return false;
    };
    std::string seance;
    for (const auto& [id, call] : calls_) {
        // A member that was already talking gives the seance, so the running conference keeps its
        // id.
        if (call.inConference && !wasResumed(id) && !call.seanceId.empty()) {
            seance = call.seanceId;
            break;
        }
    }
    // With no such member, the first resumed call in the list that has a seance gives it.
    if (seance.empty()) {
        for (const auto& id : resumed) {
            const CallInfo* call = find(id);
            if (call != nullptr && !call->seanceId.empty()) {
                seance = call->seanceId;
                break;
            }
        }
    }
    if (!seance.empty()) {
        std::vector<std::string> toReport;
        for (auto& [id, call] : calls_) {
            if (!call.inConference || call.seanceId == seance) continue;
            call.seanceId = seance;
            backend_.noteSeance(id, seance);
            // Resumed calls are not reported here; each is reported once at the end with all its
            // changes.
            if (!wasResumed(id)) toReport.push_back(id);
        }
        for (const auto& id : toReport) notify(calls_.at(id));
    }

    bool anyMuted = false;
    // If any member was muted, the whole merged conference is muted, so newly joined calls do not
    // open the microphone.
    for (const auto& [id, call] : calls_) anyMuted = anyMuted || (call.inConference && call.muted);
    if (anyMuted) muteConference(true);

    for (const auto& id : resumed)
        if (const CallInfo* call = find(id)) notify(*call);
}

void CallController::split(const std::string& callId) {
    if (find(callId) == nullptr) return;
    // The call keeps its own state and every other talking call is put on hold, which ends the
    // conference.
    holdOthers(callId);
    routeAudio();
    refreshConference();
}

void CallController::endConference() {
    std::vector<std::string> members;
    // Members are collected first because hangUp removes calls from the map.
    for (const auto& [id, call] : calls_)
        if (call.inConference) members.push_back(id);
    for (const auto& id : members) hangUp(id);
}

std::vector<CallInfo> CallController::conferenceCandidates() const {
    return core::conferenceCandidates(calls());
}

std::vector<CallInfo> CallController::transferCandidates(const std::string& callId) const {
    return core::transferCandidates(calls(), callId);
}

}  // namespace kelvane::core
