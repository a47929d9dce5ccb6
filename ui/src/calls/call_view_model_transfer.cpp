// Transfer, conference, DTMF and redial of the call view model.

#include <algorithm>
#include <utility>

#include "calls/call_values.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

using calls::isActive;
using calls::isEnded;
using calls::text;
using calls::utf8;

namespace {

// Builds the map that the view reads for one party, with the id, the remote label as who and the
// remote detail as number.
QVariantMap partyOf(const core::CallInfo& call) {
    return {{"callId", text(call.id)}, {"who", text(call.remoteLabel())}, {"number", text(call.remoteDetail())}};
}

}  // namespace

// --- Properties.

CallViewModel::Transfer CallViewModel::transfer() const {
    const auto* call = current();
    // A call listed in loopedPartners_ reports NoTransfer whatever its transfer state is.
    if (call == nullptr || loopedPartners_.contains(call->id)) return Transfer::NoTransfer;
    switch (call->transfer.state) {
    case core::TransferState::none: return Transfer::NoTransfer;
    case core::TransferState::requested: return Transfer::TransferRequested;
    case core::TransferState::ringing: return Transfer::TransferRinging;
    case core::TransferState::succeeded: return Transfer::TransferSucceeded;
    // failed leaves the switch to the TransferFailed return below, which also catches a value
    // outside the listed states.
    case core::TransferState::failed: break;
    }
    return Transfer::TransferFailed;
}

QString CallViewModel::transferTarget() const {
    const auto* call = current();
    // Only the user part of the transfer target is shown.
    return call != nullptr ? text(core::sipUserPart(call->transfer.target)) : QString();
}

int CallViewModel::transferStatus() const {
    const auto* call = current();
    return call != nullptr ? call->transfer.status : 0;
}

bool CallViewModel::transferUnanswered() const {
    const auto* call = current();
    // A failed transfer whose status is 0 counts as unanswered, as distinct from a failure that
    // carried a status code.
    return call != nullptr && call->transfer.state == core::TransferState::failed && call->transfer.status == 0;
}

bool CallViewModel::canTransfer() const {
    const auto* call = current();
    // Transfer is offered only for an active call that has no transfer in flight and is not in a
    // conference.
    return call != nullptr && isActive(*call) && !call->transfer.inFlight() && !call->inConference;
}

QVariantList CallViewModel::transferTargets() const {
    QVariantList out;
    if (const auto* call = current())
        for (const auto& candidate : core::transferCandidates(calls_, call->id)) out.append(partyOf(candidate));
    return out;
}

QString CallViewModel::referredBy() const {
    const auto* call = current();
    // The referrer is shown only when the call was referred and somebodyElseTransferred accepts
    // the referrer for this call's account.
    if (call == nullptr || !call->transfer.referred) return {};
    if (!core::somebodyElseTransferred(call->transfer.referredBy, accountOf(*call))) return {};
    const auto referral = referrals_.find(call->id);
    // It is hidden once kReferralShown has passed since the referral was seen. A call with no
    // entry in referrals_ skips the time limit.
    if (referral != referrals_.end() && clock_() - referral->second.seenAt >= kReferralShown) return {};
    return text(core::sipUserPart(call->transfer.referredBy));
}

bool CallViewModel::inConference() const {
    const auto* call = current();
    return call != nullptr && call->inConference && isActive(*call);
}

QVariantList CallViewModel::conferenceList() const {
    QVariantList out;
    // Lists every active conference call, not only the current one.
    for (const auto& call : calls_) {
        if (!call.inConference || !isActive(call)) continue;
        auto member = partyOf(call);
        // connectedAtMs is 0 for a call that never connected.
        member.insert("connectedAtMs", call.connectedAt ? asMs(*call.connectedAt) : qlonglong{0});
        member.insert("heldByThem", call.heldByThem);
        out.append(member);
    }
    return out;
}

bool CallViewModel::canMerge() const {
    return !core::conferenceCandidates(calls_).empty();
}

QString CallViewModel::mergePartner() const {
    const auto* call = current();
    if (call == nullptr) return {};
    const auto candidates = core::conferenceCandidates(calls_);
    // A partner is named only when there are exactly two candidates and the current call is one of
    // them. Otherwise the result is empty.
    if (candidates.size() != 2) return {};
    if (candidates[0].id == call->id) return text(candidates[1].remoteLabel());
    if (candidates[1].id == call->id) return text(candidates[0].remoteLabel());
    return {};
}

bool CallViewModel::canRedial() const {
    const auto* call = current();
    // Redial needs an ended outgoing call whose end reason worthRedialling accepts and which has a
    // remote URI.
    return call != nullptr && isEnded(*call) && call->direction == core::CallDirection::outgoing &&
           core::worthRedialling(call->end.reason) && !call->remoteUri.empty();
}

QString CallViewModel::redialNumber() const {
    // Prefers what was dialed, and falls back to the target when nothing was recorded.
    return text(redial_.dialed.empty() ? redial_.target : redial_.dialed);
}

qlonglong CallViewModel::redialNextAtMs() const {
    // 0 means that no next attempt is scheduled.
    return redial_.nextAttemptAt ? asMs(*redial_.nextAttemptAt) : 0;
}

qlonglong CallViewModel::redialGiveUpAtMs() const {
    // 0 means that no redial is active.
    return redial_.active ? asMs(redial_.giveUpAt) : 0;
}

CallViewModel::Redial CallViewModel::redialEnded() const {
    // Without an outcome the redial is still going.
    if (!redial_.outcome) return Redial::Running;
    switch (*redial_.outcome) {
    case core::RedialOutcome::gotThrough: return Redial::Answered;
    case core::RedialOutcome::cancelled: return Redial::Stopped;
    case core::RedialOutcome::refused: return Redial::Pointless;
    case core::RedialOutcome::gaveUp: return Redial::Exhausted;
    }
    // Reached only for a value outside the listed outcomes.
    return Redial::Running;
}

// --- Transfer and conference actions.

void CallViewModel::beginTransfer() {
    // The lambda carries the call id by value, not the pointer from current().
    if (const auto* call = current())
        onEngine([id = call->id](core::CallController& calls) { calls.beginTransfer(id); });
}

void CallViewModel::cancelTransfer() {
    if (const auto* call = current())
        onEngine([id = call->id](core::CallController& calls) { calls.cancelTransfer(id); });
}

void CallViewModel::transferNow(const QString& target) {
    const auto* call = current();
    const std::string trimmed = utf8(target.trimmed());
    if (call == nullptr || trimmed.empty()) return;
    // The trimmed text becomes a dial target for the call's account before it is handed to the
    // engine.
    onEngine([id = call->id, to = core::dialTarget(trimmed, accountOf(*call))](core::CallController& calls) {
        calls.transferBlind(id, to);
    });
}

void CallViewModel::askFirst(const QString& target) {
    const std::string trimmed = utf8(target.trimmed());
    if (trimmed.empty()) return;
    const auto* call = current();
    // With a current call, the consultation call uses that call's account and passes its seanceId.
    // Without one, it uses dialAccount_ and an empty seance id.
    const auto& account = call != nullptr ? accountOf(*call) : dialAccount_;
    onEngine([accountId = account.id, to = core::dialTarget(trimmed, account), trimmed,
              seance = call != nullptr ? call->seanceId : std::string()](core::CallController& calls) {
        calls.place(accountId, to, trimmed, 0, {}, seance);
    });
}

void CallViewModel::transferToCall(const QString& callId) {
    const auto* call = current();
    if (call == nullptr || callId.isEmpty()) return;
    onEngine([id = call->id, other = utf8(callId)](core::CallController& calls) {
        calls.transferAttended(id, other);
    });
}

void CallViewModel::merge() {
    std::vector<std::string> ids;
    // Every conference candidate is merged at once. With none, the engine still receives an empty
    // list.
    for (const auto& candidate : core::conferenceCandidates(calls_)) ids.push_back(candidate.id);
    onEngine([ids = std::move(ids)](core::CallController& calls) { calls.merge(ids); });
}

void CallViewModel::split() {
    const auto* call = current();
    if (call == nullptr || !call->inConference) return;
    onEngine([id = call->id](core::CallController& calls) { calls.split(id); });
}

void CallViewModel::hangUpConference() {
    const auto* call = current();
    if (call == nullptr || !call->inConference || !isActive(*call)) return;
    onEngine([](core::CallController& calls) { calls.endConference(); });
}

void CallViewModel::sendDtmf(const QString& digit) {
    const auto* call = current();
    if (call == nullptr || digit.isEmpty()) return;
    // Only the first character is sent. toLatin1 turns a character outside Latin-1 into 0.
    const char key = digit.at(0).toLatin1();
    onEngine([id = call->id, key](core::CallController& calls) { calls.sendDtmf(id, key); });
    // No key sound over a ring or a ring-back.
    if (lastTone_ == 0) Q_EMIT dtmfPressed(QString(QLatin1Char(key)));
}

// --- Redial.

void CallViewModel::startRedial() {
    // canRedial has already checked that there is a current call, so the pointer below is not
    // null.
    if (!canRedial()) return;
    const auto* call = current();
    redialOrigin_ = call->id;
    post_([redial = &redialController_, account = call->accountId, target = call->remoteUri,
           dialed = call->dialed.empty() ? call->remoteUri : call->dialed, origin = redialOrigin_] {
        redial->start(account, target, dialed, origin);
    });
}

void CallViewModel::cancelRedial() {
    post_([redial = &redialController_] { redial->cancel(); });
}

void CallViewModel::redialUpdated(const core::RedialController::State& state) {
    // When the redial moves on to a different attempt, the previous attempt call is dropped and
    // the list is announced.
    if (!redial_.callId.empty() && redial_.callId != state.callId) {
        drop(redial_.callId);
        announce();
    }
    if (!state.callId.empty() && state.callId != redialOrigin_) {
        // The first attempt takes the place of the call it repeats.
        if (const auto origin = std::exchange(redialOrigin_, {}); !origin.empty()) {
            drop(origin);
            announce();
        }
    }
    // state is stored only after the drops, because the first check needs redial_.callId to still
    // name the previous attempt.
    redial_ = state;
    Q_EMIT redialChanged();
    // gotThrough additionally emits its own signal after redialChanged.
    if (state.outcome == core::RedialOutcome::gotThrough) Q_EMIT redialGotThrough();
}

}  // namespace kelvane::ui
