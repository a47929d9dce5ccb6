/*
 * Keeps every live call in calls_ by id and drives it through ringing, dialling, connection and
 * end, from user actions and from the backend's event handlers. Every change reaches the outside
 * through notify, which stamps report times, skips repeated reports and tells the backend whether
 * a second caller gets busy. Ring, auto-answer and transfer timers are kept per call in three maps
 * through arm and disarm. finish is where calls are removed: it cancels the call's timers, erases
 * it, reroutes audio, refreshes the conference flags and reports the ended call. Refused incoming
 * calls are reported as ended without ever entering calls_.
 */
#include "kelvane/core/calls/call_controller.h"

#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {

namespace {

constexpr std::string_view kLogSource = "call";

bool isUp(const CallInfo& call) {
    return call.state != CallState::idle && call.state != CallState::ended;
}

bool talking(const CallInfo& call) {
    return call.state == CallState::active && !call.held;
}

std::string seanceFor(const std::string& offered) {
    // A seance id offered by the far end is kept only if it is a UUID; otherwise a fresh one is
    // made.
    return isUuid(offered) ? offered : makeUuid();
}

}  // namespace

AccountCallPolicy callPolicyFor(const AccountConfig& account) {
    return AccountCallPolicy{account.dtmfTransport, autoAnswerPolicy(account)};
}

CallController::CallController(ICallBackend& backend, IScheduler& scheduler, CallPolicy policy,
                               ChangeCallback onChange, WallClock wallClock)
    : backend_(backend),
      scheduler_(scheduler),
      policy_(policy),
      wallClock_(wallClock ? std::move(wallClock)
                           : WallClock([] { return std::chrono::system_clock::now(); })),
      onChange_(std::move(onChange)) {}

CallController::~CallController() {
    *alive_ = false;
    for (TimerMap* timers : {&ringTimers_, &autoAnswerTimers_, &transferTimers_})
        for (const auto& [callId, timerId] : *timers) scheduler_.cancel(timerId);
}

void CallController::setPolicy(CallPolicy policy) {
    policy_ = policy;
}

void CallController::setCallWaiting(CallWaiting callWaiting) {
    policy_.callWaiting = callWaiting;
    // The backend is told at once, since the new setting may change how a second caller is met
    // while a call is up.
    tellTheBackendWhatASecondCallerMeets();
}

void CallController::setDoNotDisturb(bool on) {
    doNotDisturb_ = on;
    backend_.refuseIncomingCalls(on);
}

std::string CallController::lastDialled() const {
    std::lock_guard lock(lastDialledMutex_);
    return lastDialled_;
}

void CallController::setAccountPolicy(const std::string& accountId, AccountCallPolicy policy) {
    accountPolicies_[accountId] = policy;
}

void CallController::forgetAccountPolicy(const std::string& accountId) {
    accountPolicies_.erase(accountId);
}

AccountCallPolicy CallController::accountPolicy(const std::string& accountId) const {
    auto it = accountPolicies_.find(accountId);
    if (it != accountPolicies_.end()) return it->second;
    // A line with no policy of its own gets the global DTMF transport and a default-constructed
    // auto-answer policy.
    return AccountCallPolicy{policy_.dtmf, AutoAnswerPolicy{}};
}

std::vector<CallInfo> CallController::calls() const {
    std::vector<CallInfo> out;
    out.reserve(calls_.size());
    for (const auto& [id, call] : calls_) out.push_back(call);
    return out;
}

std::optional<CallInfo> CallController::active() const {
    for (const auto& [id, call] : calls_)
        if (talking(call)) return call;
    return std::nullopt;
}

std::optional<CallInfo> CallController::current() const {
    if (calls_.empty()) return std::nullopt;
    // Preference: the talking call, then the first call not connected, such as a ringing or
    // dialling one, then the first call in the map's order.
    if (auto call = active()) return call;
    for (const auto& [id, call] : calls_)
        if (call.state != CallState::active) return call;
    return calls_.begin()->second;
}

CallInfo* CallController::find(const std::string& callId) {
    auto it = calls_.find(callId);
    return it == calls_.end() ? nullptr : &it->second;
}

void CallController::note(const std::string& message, const std::string& callId, const std::string& accountId,
                          LogLevel level) const {
    std::vector<LogAttribute> attributes;
    if (!callId.empty()) attributes.emplace_back("call", callId);
    if (!accountId.empty()) attributes.emplace_back("line", accountId);
    Logger::instance().log(level, kLogSource, message, attributes);
}

void CallController::tellTheBackendWhatASecondCallerMeets() {
    bool anyUp = false;
    for (const auto& [id, call] : calls_) anyUp = anyUp || isUp(call);
    // Second callers are refused only when call waiting is set to busy and some call is up.
    backend_.refuseSecondCalls(policy_.callWaiting == CallWaiting::busy && anyUp);
}

void CallController::notify(const CallInfo& call) {
    // Run on every report, since each change may start or end the last call that is up.
    tellTheBackendWhatASecondCallerMeets();

    const auto now = wallClock_();
    CallInfo copy = call;
    auto last = lastReported_.find(call.id);
    // First report of a call: both stamps are now. Later, firstReportedAt is kept, and
    // standingSince restarts only when sameStanding says the standing changed.
    if (last == lastReported_.end()) {
        copy.firstReportedAt = now;
        copy.standingSince = now;
    } else {
        copy.firstReportedAt = last->second.firstReportedAt;
        copy.standingSince = sameStanding(last->second, call) ? last->second.standingSince : now;
    }
    // The stamps are written back so the kept call and its later copies carry them.
    if (CallInfo* kept = find(call.id)) {
        kept->firstReportedAt = copy.firstReportedAt;
        kept->standingSince = copy.standingSince;
    }

    // A report equal to the last one, stamps included, is dropped.
    if (last != lastReported_.end() && last->second == copy) return;
    if (copy.state == CallState::ended) {
        // Ended calls are forgotten; a call ended without an earlier report, such as a refused
        // one, is still delivered once.
        if (last != lastReported_.end()) lastReported_.erase(last);
    } else {
        lastReported_[call.id] = copy;
    }
    if (onChange_) onChange_(copy);
}

OtherCalls CallController::otherCalls(const std::string& callId, const std::string& accountId) const {
    OtherCalls others;
    for (const auto& [id, call] : calls_) {
        // The call itself and calls idle or ended are not counted.
        if (id == callId || !isUp(call)) continue;
        others.anyUp = true;
        if (call.accountId != accountId) others.onAnotherLine = true;
    }
    return others;
}

void CallController::onIncomingCall(const IncomingCall& in) {
    // The backend never reuses a live id; a repeated one must not overwrite the call.
    if (calls_.count(in.callId) != 0) return;

    // Refusal checks run in this order: the backend's own refusal, do not disturb, call waiting,
    // then the call limit. All but the backend's refusal send 486.
    if (in.refusedWith != CallEndReason::none) {
        note(std::string("refused before it rang: ") +
                 (in.refusedWith == CallEndReason::doNotDisturb
                      ? "do not disturb is on"
                      : "call waiting is off and this phone is on a call"),
             in.callId, in.accountId);
        refused(in, in.refusedWith);
        return;
    }
    if (doNotDisturb_) {
        note("busy signal to an incoming call: do not disturb is on", in.callId, in.accountId);
        backend_.rejectCall(in.callId, 486);
        refused(in, CallEndReason::doNotDisturb);
        return;
    }
    const OtherCalls others = otherCalls(in.callId, in.accountId);
    const bool busyBecauseCallWaitingIsOff =
        policy_.callWaiting == CallWaiting::busy && others.anyUp && !in.autoAnswer.asked();
    if (busyBecauseCallWaitingIsOff) {
        note("busy signal to an incoming call: call waiting is off and this phone is on a call", in.callId,
             in.accountId);
        backend_.rejectCall(in.callId, 486);
        refused(in, CallEndReason::callWaitingOff);
        return;
    }
    if (calls_.size() >= policy_.maxCalls) {
        note("busy signal to an incoming call: " + std::to_string(calls_.size()) + " are already up",
             in.callId, in.accountId, LogLevel::warning);
        backend_.rejectCall(in.callId, 486);
        refused(in, CallEndReason::tooManyCalls);
        return;
    }

    CallInfo call = callFrom(in);
    call.state = CallState::ringingIn;
    call.fromOwnUser = in.fromOwnUser;
    backend_.noteSeance(call.id, call.seanceId);
    if (!in.referredBy.empty()) {
        call.transfer.referredBy = in.referredBy;
        call.transfer.referred = true;
    }
    // Decided when the call starts ringing; autoAnswerDue checks the other calls again when the
    // timer fires.
    const AutoAnswerDecision decision =
        decideAutoAnswer(in.autoAnswer, accountPolicy(in.accountId).autoAnswer, others);
    call.autoAnswer = decision.source;
    call.autoAnswerAfter = decision.delay;

    calls_[call.id] = call;
    note("ringing, from " + in.remoteAddress, call.id, call.accountId);
    // The call is stored before it is reported, so the change callback can look it up.
    notify(call);

    if (decision.source != AutoAnswer::no) {
        note("answering by itself after " + std::to_string(decision.delay.count()) + "s (" +
                 std::string(toString(decision.source)) + ")",
             call.id, call.accountId);
        scheduleAutoAnswer(call.id, decision.delay);
    }
}

CallInfo CallController::callFrom(const IncomingCall& in) const {
    CallInfo call;
    call.id = in.callId;
    call.uuid = makeUuid();
    call.accountId = in.accountId;
    call.direction = CallDirection::incoming;
    call.remoteUri = in.remoteAddress;
    call.remoteName = in.remoteName;
    call.startedAt = scheduler_.now();
    call.seanceId = seanceFor(in.seanceId);
    return call;
}

void CallController::refused(const IncomingCall& in, CallEndReason reason) {
    CallInfo call = callFrom(in);
    call.state = CallState::ended;
    call.end = CallEndInfo{reason, 486, ""};
    notify(call);
}

void CallController::autoAnswerDue(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->state != CallState::ringingIn) return;
    // When answering would now interrupt something, the call keeps ringing and only loses its
    // auto-answer mark.
    if (mayInterrupt(call->autoAnswer, otherCalls(callId, call->accountId))) {
        answerAutomatically(callId);
        return;
    }
    note("not answering by itself \u2014 something else is up", callId, call->accountId);
    call->autoAnswer = AutoAnswer::no;
    notify(*call);
}

void CallController::answerAutomatically(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->state != CallState::ringingIn) return;
    holdOthers(callId);
    // The call becomes active only when the backend reports it confirmed.
    backend_.answerCall(callId);
}

void CallController::answer(const std::string& callId, AnswerMode mode) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->state != CallState::ringingIn) return;
    cancelAutoAnswer(callId);
    call->autoAnswer = AutoAnswer::no;
    // endTheOthers hangs up every other call, ringing ones included; otherwise the talking ones
    // are held.
    if (mode == AnswerMode::endTheOthers) {
        std::vector<std::string> others;
        for (const auto& [id, other] : calls_)
            if (id != callId) others.push_back(id);
        for (const auto& id : others) hangUp(id);
    } else {
        holdOthers(callId);
    }
    backend_.answerCall(callId);
}

void CallController::reject(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->state != CallState::ringingIn) return;
    note("declined here", callId, call->accountId);
    backend_.rejectCall(callId, 603);
    finish(callId, CallEndInfo{CallEndReason::localHangup, 603, ""});
}

void CallController::hangUp(const std::string& callId) {
    CallInfo* call = find(callId);
    if (call == nullptr) return;
    note("hung up here", callId, call->accountId);
    backend_.hangUpCall(callId);
    finish(callId, CallEndInfo{CallEndReason::localHangup, 0, ""});
}

std::string CallController::place(const std::string& accountId, const std::string& target,
                                  const std::string& dialled, int redialAttempt, const std::string& origin,
                                  const std::string& seanceId) {
    // An empty id means no call was placed.
    if (calls_.size() >= policy_.maxCalls) {
        note("not placing a call: " + std::to_string(calls_.size()) + " are already up", {}, accountId,
             LogLevel::warning);
        return {};
    }
    if (target.size() > kLongestCallTarget) {
        note("not placing a call: its target is " + std::to_string(target.size()) + " bytes long", {},
             accountId, LogLevel::warning);
        return {};
    }
    // Redial attempts leave lastDialled_ as the number the user first dialled.
    if (redialAttempt == 0) {
        std::lock_guard lock(lastDialledMutex_);
        lastDialled_ = dialled.empty() ? target : dialled;
    }
    const std::string id = "call-" + std::to_string(++callCounter_);
    // The id is not yet in the map, so this holds every talking call.
    holdOthers(id);

    CallInfo call;
    call.id = id;
    call.uuid = makeUuid();
    call.accountId = accountId;
    call.direction = CallDirection::outgoing;
    call.remoteUri = target;
    call.dialed = dialled.empty() ? target : dialled;
    call.state = CallState::dialing;
    call.startedAt = scheduler_.now();
    call.attempt = redialAttempt;
    call.redialOf = origin;
    // An existing seance id joins the new call to it; otherwise the call starts one of its own.
    call.seanceId = seanceId.empty() ? makeUuid() : seanceId;
    calls_[id] = call;

    note("calling " + target, id, accountId);
    scheduleRingTimeout(id);
    // The call is reported before placeCall, so events the backend raises for it find it already
    // known.
    notify(call);
    backend_.noteSeance(id, call.seanceId);
    backend_.placeCall(id, accountId, target);
    return id;
}

void CallController::ringTimedOut(const std::string& callId) {
    CallInfo* call = find(callId);
    // Any call not yet connected, dialling or ringing, is ended as unanswered.
    if (call == nullptr || call->state == CallState::active) return;
    backend_.hangUpCall(callId);
    finish(callId, CallEndInfo{CallEndReason::noAnswer, 0, ""});
}

void CallController::onCallProgress(const CallProgress& p) {
    CallInfo* call = find(p.callId);
    if (call == nullptr) return;
    switch (p.stage) {
        case CallStage::calling:
        case CallStage::early: {
            // Dialling and ringing stages only apply to calls placed here.
            if (call->direction != CallDirection::outgoing) return;
            const bool early = p.stage == CallStage::early;
            call->state = early ? CallState::ringingOut : CallState::dialing;
            if (p.status == 180) call->farEndRings = true;
            note(early ? "ringing at the far end" : "dialling", call->id, call->accountId);
            notify(*call);
            return;
        }
        case CallStage::confirmed: {
            cancelRingTimeout(p.callId);
            if (call->state != CallState::active) note("connected", call->id, call->accountId);
            call->state = CallState::active;
            if (!call->connectedAt) call->connectedAt = scheduler_.now();
            // A call put on hold before it connected is held on the backend as soon as it
            // connects.
            if (call->held) {
                backend_.holdCall(p.callId);
            } else {
                holdOthers(p.callId);
                routeAudio();
                refreshConference();
            }
            // The pointer is looked up again after calls that run the change callback.
            call = find(p.callId);
            notify(*call);

            // The new call of a transfer the far end asked for has connected: the transfer is done. It
            // is done too when the asking call has already gone, or the new call would stay "requested".
            const std::string partner = call->transfer.otherCall;
            const bool partnerUp = !partner.empty() && find(partner) != nullptr;
            if (call->transfer.madeForTransfer && (partnerUp || call->transfer.inFlight())) {
                call->transfer.state = TransferState::succeeded;
                if (partnerUp) {
                    cancelTransferTimeout(partner);
                    finishTransferred(partner);
                }
                if (CallInfo* again = find(p.callId)) notify(*again);
            }
            return;
        }
        case CallStage::disconnected: {
            const TransferInfo transfer = call->transfer;
            // When a transfer is in flight or has succeeded and the far end hung up a call not
            // made for the transfer, the call ends as transferred rather than by its status.
            const bool transferCarriedOn = transfer.inFlight() || transfer.state == TransferState::succeeded;
            const CallEndReason reason =
                transferCarriedOn && !transfer.madeForTransfer && !p.endedHere
                    ? CallEndReason::transferred
                    : classifyCallEnd(p.status, p.endedHere, p.answeredElsewhere, p.failure);
            finish(p.callId, CallEndInfo{reason, p.status, p.reason});
            return;
        }
    }
}

void CallController::finish(const std::string& callId, CallEndInfo end) {
    CallInfo* call = find(callId);
    if (call == nullptr) return;
    cancelRingTimeout(callId);
    cancelAutoAnswer(callId);
    cancelTransferTimeout(callId);
    beingTransferred_.erase(callId);

    // A copy outlives the erase below and becomes the ended report.
    CallInfo copy = *call;
    copy.state = CallState::ended;
    copy.end = end;

    long long seconds = 0;
    // Duration counts from connection; a call that never connected logs 0s. Connected at 10:00:00
    // and ended at 10:01:05 gives "after 65s".
    if (copy.connectedAt)
        seconds =
            std::chrono::duration_cast<std::chrono::seconds>(scheduler_.now() - *copy.connectedAt).count();
    std::string line = "ended: " + std::string(toString(end.reason));
    if (end.status != 0) line += " (" + std::to_string(end.status) + ")";
    line += ", after " + std::to_string(seconds) + "s";
    note(line, copy.id, copy.accountId);

    calls_.erase(callId);
    routeAudio();
    refreshConference();
    notify(copy);

    // However the new call of a transfer the far end asked for ends before connecting (its own
    // failure, the ring time-out, a hang-up here), the asking call gets its call back.
    if (copy.transfer.madeForTransfer && copy.transfer.inFlight())
        failTransfer(copy.transfer.otherCall, end.status);
}

void CallController::routeAudio() {
    std::vector<std::string> list;
    // Normally the audio goes to every talking call.
    for (const auto& [id, call] : calls_)
        if (talking(call)) list.push_back(id);
    for (const auto& [id, call] : calls_) {
        if (call.direction != CallDirection::outgoing || !call.earlyMedia) continue;
        bool everyCallCarriesTheTransferIn = true;
        for (const auto& routed : list)
            everyCallCarriesTheTransferIn =
                everyCallCarriesTheTransferIn && carriesTheTransferInto(calls_.at(routed), id);
        // An outgoing call playing early media takes the audio alone when nothing talks, or when
        // every talking call carries the transfer into it; if several qualify, the last one in the
        // map's order wins.
        if (list.empty() || everyCallCarriesTheTransferIn) list = {id};
    }
    backend_.routeAudioTo(list);
}

void CallController::sendDtmf(const std::string& callId, char digit) {
    // The digit is checked before anything else, so a bad one is never sent.
    if (!isDtmfDigit(digit)) return;
    CallInfo* call = find(callId);
    // Tones go only to a call that is talking alone, not held by the far end and not in a
    // conference.
    if (call == nullptr || !talking(*call) || call->heldByThem || call->inConference) return;
    note("a tone sent down the line", callId, call->accountId);
    backend_.sendDtmf(callId, digit, accountPolicy(call->accountId).dtmf);
}

void CallController::setMuted(const std::string& callId, bool muted) {
    CallInfo* call = find(callId);
    if (call == nullptr) return;
    // Muting one member mutes or unmutes the whole conference.
    if (call->inConference) {
        muteConference(muted);
        return;
    }
    if (call->muted == muted) return;
    call->muted = muted;
    note(muted ? "microphone off" : "microphone on", callId, call->accountId);
    backend_.setCallMuted(callId, muted);
    notify(*call);
}

void CallController::audioDeviceChanged() {
    backend_.reconnectAudio();
}

void CallController::onRemoteHoldChanged(const std::string& callId, bool held) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->heldByThem == held) return;
    call->heldByThem = held;
    note(held ? "the far end put us on hold" : "the far end took us off hold", callId, call->accountId);
    notify(*call);
}

void CallController::onEarlyMediaChanged(const std::string& callId, bool playing) {
    CallInfo* call = find(callId);
    if (call == nullptr || call->earlyMedia == playing) return;
    call->earlyMedia = playing;
    note(playing ? "early media: the far end is playing us something" : "early media has stopped", callId,
         call->accountId);
    // Only starting early media on an outgoing call can move the audio; stopping it does not
    // reroute here.
    if (playing && call->direction == CallDirection::outgoing) routeAudio();
    notify(*call);
}

void CallController::onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) {
    CallInfo* call = find(callId);
    // An empty URI is ignored, so a partial identity never wipes the known remote party.
    if (call == nullptr || address.uri.empty() || call->state == CallState::ended) return;
    if (call->remoteUri == address.uri && call->remoteName == address.displayName) return;
    call->remoteUri = address.uri;
    call->remoteName = address.displayName;
    notify(*call);
}

void CallController::arm(TimerMap& timers, const std::string& callId, std::chrono::milliseconds delay,
                         TimerFired fired) {
    // Rearming replaces the call's earlier timer of the same kind.
    disarm(timers, callId);
    // A cancelled timer the loop has already taken out still runs; it must find itself in the map.
    auto self = std::make_shared<std::uint64_t>(0);
    std::weak_ptr<bool> alive = alive_;
    const std::uint64_t id = scheduler_.scheduleAfter(delay, [this, alive, self, &timers, callId, fired] {
        if (alive.expired()) return;
        auto it = timers.find(callId);
        // The callback runs only if the map still holds this timer's own id, so a timer replaced
        // or cancelled after it was taken out does nothing.
        if (it == timers.end() || it->second != *self) return;
        timers.erase(it);
        (this->*fired)(callId);
    });
    *self = id;
    // A scheduler id of 0 is not stored, so there is nothing to cancel later.
    if (id != 0) timers[callId] = id;
}

void CallController::disarm(TimerMap& timers, const std::string& callId) {
    auto it = timers.find(callId);
    if (it == timers.end()) return;
    scheduler_.cancel(it->second);
    timers.erase(it);
}

void CallController::scheduleRingTimeout(const std::string& callId) {
    // A ring time-out of zero or less means calls ring without limit.
    if (policy_.ringTimeout.count() > 0)
        arm(ringTimers_, callId, policy_.ringTimeout, &CallController::ringTimedOut);
}

void CallController::scheduleAutoAnswer(const std::string& callId, std::chrono::seconds delay) {
    arm(autoAnswerTimers_, callId, delay, &CallController::autoAnswerDue);
}

void CallController::scheduleTransferTimeout(const std::string& callId) {
    // A transfer time-out of zero or less means a transfer waits for a reply without limit.
    if (policy_.transferTimeout.count() > 0)
        arm(transferTimers_, callId, policy_.transferTimeout, &CallController::transferTimedOut);
}

}  // namespace kelvane::core
