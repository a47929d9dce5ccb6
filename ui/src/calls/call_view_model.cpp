/*
 * Keeps the screen's copy of the engine's calls and decides which one is current. Reports enter
 * through callUpdated, which replaces or appends the call in calls_, stamps end and referral
 * times, recomputes ringing, announces the change and asks for tones. Every property reads
 * current(), a fixed chain of preferences that also remembers its last answer in lastCurrentId_.
 * tick() drops ended calls once they have been shown for linger_ and expires referral marks.
 * Actions never touch the controller directly: each posts a closure, with copies of ids and flags,
 * through onEngine, and the view changes only when the engine reports back.
 */
#include "kelvane/ui/calls/call_view_model.h"

#include <algorithm>
#include <utility>

#include "calls/call_values.h"
#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

using calls::isActive;
using calls::isEnded;
using calls::ringsIn;
using calls::text;
using calls::utf8;

namespace {

// Several core reasons share one ending: replaced and transferred both become Transferred, and
// declined, doNotDisturb, tooManyCalls and callWaitingOff all become Declined. failed, and any
// value the switch does not name, become Failed.
CallViewModel::Ending endingOf(core::CallEndReason reason) {
    using R = core::CallEndReason;
    using E = CallViewModel::Ending;
    switch (reason) {
    case R::none: return E::None;
    case R::localHangup: return E::LocalHangup;
    case R::remoteHangup: return E::RemoteHangup;
    case R::replaced:
    case R::transferred: return E::Transferred;
    case R::busy: return E::Busy;
    case R::declined:
    case R::doNotDisturb:
    case R::tooManyCalls:
    case R::callWaitingOff: return E::Declined;
    case R::pickedUpElsewhere: return E::PickedUpElsewhere;
    case R::noAnswer: return E::NoAnswer;
    case R::cancelled: return E::Cancelled;
    case R::unavailable: return E::Unavailable;
    case R::numberNotFound: return E::NumberNotFound;
    case R::notAllowed: return E::NotAllowed;
    case R::mediaMismatch: return E::MediaMismatch;
    case R::serverError: return E::ServerError;
    case R::unreachable: return E::Unreachable;
    case R::noAudioDevice: return E::NoAudioDevice;
    case R::failed: break;
    }
    return E::Failed;
}

}  // namespace

// A null clock is replaced by the steady clock, so clock_ can always be called; tests can pass
// their own.
CallViewModel::CallViewModel(core::CallController& calls, core::RedialController& redial, Post post, Clock clock,
                             QObject* parent)
    : QObject(parent),
      callController_(calls),
      redialController_(redial),
      post_(std::move(post)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {
    // Every callChanged is followed by recordingChanged, so bindings on recording read it again
    // whenever the calls change.
    connect(this, &CallViewModel::callChanged, this, &CallViewModel::recordingChanged);
}

// The job runs wherever and whenever post_ runs it, not here; it reaches the controller through a
// captured pointer, so the controller must outlive every posted job.
void CallViewModel::onEngine(std::function<void(core::CallController&)> job) {
    post_([controller = &callController_, job = std::move(job)] { job(*controller); });
}

// --- What is listed, and which call is current.

const core::CallInfo* CallViewModel::find(const std::string& callId) const {
    // The pointer points into calls_ and holds only until calls_ next grows or shrinks.
    const auto found =
        std::find_if(calls_.begin(), calls_.end(), [&callId](const core::CallInfo& c) { return c.id == callId; });
    return found == calls_.end() ? nullptr : &*found;
}

const core::CallInfo* CallViewModel::firstRingingIn() const {
    const auto found = std::find_if(calls_.begin(), calls_.end(), ringsIn);
    return found == calls_.end() ? nullptr : &*found;
}

// Falls back to the dialling account when no configured line has the call's account id.
const core::AccountConfig& CallViewModel::accountOf(const core::CallInfo& call) const {
    const auto found = std::find_if(lines_.begin(), lines_.end(),
                                    [&call](const core::AccountConfig& line) { return line.id == call.accountId; });
    return found == lines_.end() ? dialAccount_ : *found;
}

// A referred call to our own account hides only while its transfer is in flight. Any other
// referred call, or one that names a partner call, stays visible. Every remaining call hides while
// its transfer is in flight or once it has succeeded.
bool CallViewModel::hidden(const core::CallInfo& call) const {
    const auto& transfer = call.transfer;
    const bool own = core::talkingToOurselves(call, accountOf(call).username);
    if (own && transfer.referred) return transfer.inFlight();
    if (transfer.referred || !transfer.otherCall.empty()) return false;
    return transfer.inFlight() || transfer.state == core::TransferState::succeeded;
}

// Though const, this records its answer in lastCurrentId_, so the call shown keeps being preferred
// while it still qualifies.
const core::CallInfo* CallViewModel::current() const {
    const auto visible = [this](const core::CallInfo& c) { return !hidden(c); };
    const auto listedAndVisible = [&](const std::string& id) -> const core::CallInfo* {
        if (id.empty()) return nullptr;
        const auto* call = find(id);
        return call != nullptr && visible(*call) ? call : nullptr;
    };
    const auto first = [&](auto&& wanted) -> const core::CallInfo* {
        for (const auto& c : calls_)
            if (visible(c) && wanted(c)) return &c;
        return nullptr;
    };
    const auto waiting = [](const core::CallInfo& c) { return !isEnded(c) && !isActive(c); };

    // The chain, first match wins: the selected call; the first active call not on hold; the last
    // current call while it is neither active nor ended; the first such waiting call; the last
    // current call while not ended; the first call not ended; then the ended call that ended
    // latest. Example: A active but held and B ringing, nothing selected: no unheld active call,
    // so B wins as the first waiting call.
    const core::CallInfo* chosen = listedAndVisible(selectedId_);
    if (chosen == nullptr) chosen = first([](const core::CallInfo& c) { return isActive(c) && !c.held; });
    if (chosen == nullptr) {
        const auto* last = listedAndVisible(lastCurrentId_);
        if (last != nullptr && waiting(*last)) chosen = last;
    }
    if (chosen == nullptr) chosen = first(waiting);
    if (chosen == nullptr) {
        const auto* last = listedAndVisible(lastCurrentId_);
        if (last != nullptr && !isEnded(*last)) chosen = last;
    }
    if (chosen == nullptr) chosen = first([](const core::CallInfo& c) { return !isEnded(c); });
    if (chosen == nullptr) {
        // Only calls with an end time take part here; an ended call missing from endedAt_ is never
        // chosen.
        TimePoint latest{};
        for (const auto& c : calls_) {
            const auto at = endedAt_.find(c.id);
            if (!visible(c) || at == endedAt_.end()) continue;
            // With >=, the later of two calls that ended at the same moment wins.
            if (chosen == nullptr || at->second >= latest) {
                chosen = &c;
                latest = at->second;
            }
        }
    }
    lastCurrentId_ = chosen != nullptr ? chosen->id : std::string();
    return chosen;
}

// callChanged goes out every time; hasCallChanged only when having a current call flips between
// yes and no.
void CallViewModel::announce() {
    Q_EMIT callChanged();
    const bool now = current() != nullptr;
    if (now == hasCall_) return;
    hasCall_ = now;
    Q_EMIT hasCallChanged();
}

// Clears every per-call record for the id, and the selection if it pointed there, so nothing stale
// remains when the id returns.
void CallViewModel::drop(const std::string& callId) {
    loopedPartners_.erase(callId);
    if (selectedId_ == callId) selectedId_.clear();
    std::erase_if(calls_, [&callId](const core::CallInfo& c) { return c.id == callId; });
    endedAt_.erase(callId);
    referrals_.erase(callId);
    reportedNames_.erase(callId);
    beeped_.erase(callId);
}

// --- Reports.

void CallViewModel::callUpdated(const core::CallInfo& report) {
    // Refreshed before the early return below, so the last dialled number follows even reports
    // that are ignored.
    if (auto last = callController_.lastDialled(); last != lastDialled_) {
        lastDialled_ = std::move(last);
        Q_EMIT lastDialledChanged();
    }
    const bool wasRinging = ringing_;
    const bool listed = find(report.id) != nullptr;
    // An end report for a call never listed is ignored; a call is not added only to be shown as
    // ended.
    if (isEnded(report) && !listed) return;

    if (!report.transfer.otherCall.empty() && report.transfer.referred &&
        core::talkingToOurselves(report, accountOf(report).username))
        loopedPartners_.insert(report.transfer.otherCall);

    // A call that ended because another took it over (replaced, or a live call made for its
    // transfer names it as partner) is dropped at once instead of lingering; ringing is recomputed
    // from the calls left.
    if (isEnded(report)) {
        const bool takenOver =
            report.end.reason == core::CallEndReason::replaced ||
            std::any_of(calls_.begin(), calls_.end(), [&report](const core::CallInfo& c) {
                return c.id != report.id && !isEnded(c) && c.transfer.madeForTransfer &&
                       c.transfer.otherCall == report.id;
            });
        if (takenOver) {
            drop(report.id);
            ringing_ = std::any_of(calls_.begin(), calls_.end(), ringsIn);
            announce();
            if (!ringing_ && wasRinging) Q_EMIT ringingStopped();
            return;
        }
        if (forgetQuestion(report.id)) Q_EMIT recordingChanged();
        if (selectedId_ == report.id) selectedId_.clear();
    }

    // The engine's own name is kept before asKnown may swap in a contact's, so setContacts can
    // fall back to it.
    reportedNames_[report.id] = report.remoteName;
    auto known = core::asKnown(report, book_);
    const auto entry =
        std::find_if(calls_.begin(), calls_.end(), [&report](const core::CallInfo& c) { return c.id == report.id; });
    // An existing call is replaced where it stands, so the list order holds; a new call goes to
    // the end.
    if (entry != calls_.end())
        *entry = std::move(known);
    else
        calls_.push_back(std::move(known));

    const auto now = clock_();
    // The partner's end time, when it has one, moves to now as well, so both lingering calls go at
    // the same tick.
    if (isEnded(report)) {
        endedAt_[report.id] = now;
        const auto& partner = report.transfer.otherCall;
        if (!partner.empty())
            if (const auto at = endedAt_.find(partner); at != endedAt_.end()) at->second = now;
    }
    // Noted once, the first time the call is active with a referrer; seenAt starts the
    // kReferralShown window that tick() checks.
    if (isActive(report) && !report.transfer.referredBy.empty() && !referrals_.contains(report.id))
        referrals_[report.id] = Referral{now, false};

    const auto* ringingIn = firstRingingIn();
    // Only the first ringing-in call is examined, and it counts as ringing only when ringsHere
    // says so; the signals fire on changes only.
    ringing_ = ringingIn != nullptr && core::ringsHere(*ringingIn);
    announce();
    if (!ringing_ && wasRinging) {
        Q_EMIT ringingStopped();
    } else if (ringing_ && !wasRinging) {
        core::Logger::instance().log(core::LogLevel::debug, "ui", "the phone started ringing: " + report.id);
        Q_EMIT ringingStarted();
    }
    // Tones come after announce, so the view already shows the report when a tone is asked for.
    playTones(report);
}

void CallViewModel::playTones(const core::CallInfo& report) {
    // continuousTone is read as 1 for the ringtone, 2 for ringback, anything else none; toneWanted
    // fires only when it changes.
    const int tone = static_cast<int>(core::continuousTone(calls_));
    if (tone != lastTone_) {
        lastTone_ = tone;
        Q_EMIT toneWanted(tone == 1 ? Tone::Ringtone : tone == 2 ? Tone::Ringback : Tone::None);
    }
    // While a continuous tone is chosen, no one-shot tone plays for this report.
    if (tone != 0) return;
    // At most one one-shot per report, tried in this order; the auto-answer beep plays once per
    // call, because beeped_.insert reports false for an id already there.
    if (core::endingIsAudible(report))
        Q_EMIT toneWanted(Tone::Disconnect);
    else if (core::failureIsAudible(report))
        Q_EMIT toneWanted(Tone::Engaged);
    else if (core::answerIsAudible(report) && beeped_.insert(report.id).second)
        Q_EMIT toneWanted(Tone::AutoAnswered);
}

// Negative times clamp to zero, which drops an ended call at the first tick after it ended.
void CallViewModel::setEndedShownMs(int ms) {
    linger_ = std::chrono::milliseconds(std::max(ms, 0));
}

void CallViewModel::tick() {
    const auto now = clock_();
    bool changed = false;
    std::vector<std::string> expired;
    // Ids are collected first because drop erases from endedAt_, which would break this loop. The
    // call the redial controller is working on stays.
    for (const auto& [id, at] : endedAt_)
        if (now - at >= linger_ && !(redial_.active && id == redial_.callId)) expired.push_back(id);
    for (const auto& id : expired) {
        const auto before = calls_.size();
        drop(id);
        // changed only when a listed call actually went, not when just a stale end time did.
        changed = changed || calls_.size() < before;
    }
    for (auto entry = referrals_.begin(); entry != referrals_.end();) {
        // Referrals of calls no longer listed are discarded; each listed one is flagged expired
        // once, after kReferralShown.
        if (find(entry->first) == nullptr) {
            entry = referrals_.erase(entry);
            continue;
        }
        if (!entry->second.expired && now - entry->second.seenAt >= kReferralShown) {
            entry->second.expired = true;
            changed = true;
        }
        ++entry;
    }
    if (changed) announce();
    // Emitted on every tick, so running timers in the view refresh even when no call changed.
    Q_EMIT nowMsChanged();
}

void CallViewModel::setContacts(std::vector<core::Contact> contacts) {
    book_.reset(std::move(contacts));
    // Restoring the reported name first means removing a contact brings back what the engine said.
    for (auto& call : calls_) {
        // A name the book no longer knows falls back to what the engine reported.
        if (const auto name = reportedNames_.find(call.id); name != reportedNames_.end())
            call.remoteName = name->second;
        call = core::asKnown(std::move(call), book_);
    }
    announce();
}

void CallViewModel::setLines(std::vector<core::AccountConfig> lines) {
    lines_ = std::move(lines);
    announce();
}

void CallViewModel::setDialAccount(const core::AccountConfig& account) {
    // dialTextChanged, because canDial depends on the account as well as the text.
    dialAccount_ = account;
    Q_EMIT dialTextChanged();
}

void CallViewModel::select(const QString& callId) {
    auto id = utf8(callId);
    // Selecting the same id again announces nothing; an id not listed makes current() fall through
    // to the next preference.
    if (id == selectedId_) return;
    selectedId_ = std::move(id);
    announce();
}

// --- Properties of the list and the current call.

qlonglong CallViewModel::asMs(TimePoint time) const {
    // Milliseconds on the clock's own epoch; only comparable with nowMs and other times from this
    // model.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

qlonglong CallViewModel::endedAtOf(const std::string& callId) const {
    const auto at = endedAt_.find(callId);
    // 0 stands for a call with no recorded end.
    return at == endedAt_.end() ? 0 : asMs(at->second);
}

bool CallViewModel::busy() const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [this](const core::CallInfo& c) { return !isEnded(c) && !hidden(c); });
}

bool CallViewModel::ended() const {
    const auto* call = current();
    return call != nullptr && isEnded(*call);
}

CallViewModel::Ending CallViewModel::ending() const {
    const auto* call = current();
    return call != nullptr && isEnded(*call) ? endingOf(call->end.reason) : Ending::None;
}

CallViewModel::State CallViewModel::state() const {
    const auto* call = current();
    if (call == nullptr) return State::Idle;
    const auto n = static_cast<int>(call->state);
    // The core state is passed on by its number when within the view's range 0 to 5; any other
    // value shows as Idle.
    return n >= 0 && n <= 5 ? static_cast<State>(n) : State::Idle;
}

CallViewModel::Direction CallViewModel::direction() const {
    const auto* call = current();
    // With no current call the direction reads Outgoing.
    return call != nullptr && call->direction == core::CallDirection::incoming ? Direction::Incoming
                                                                               : Direction::Outgoing;
}

QString CallViewModel::remoteLabel() const {
    const auto* call = current();
    return call != nullptr ? text(call->remoteLabel()) : QString();
}

QString CallViewModel::remoteDetail() const {
    const auto* call = current();
    return call != nullptr ? text(call->remoteDetail()) : QString();
}

QString CallViewModel::currentCallId() const {
    const auto* call = current();
    return call != nullptr ? text(call->id) : QString();
}

QString CallViewModel::accountId() const {
    const auto* call = current();
    return call != nullptr ? text(call->accountId) : QString();
}

bool CallViewModel::muted() const {
    const auto* call = current();
    return call != nullptr && call->muted;
}

bool CallViewModel::incoming() const {
    const auto* call = current();
    return call != nullptr && ringsIn(*call);
}

bool CallViewModel::talking() const {
    const auto* call = current();
    return call != nullptr && isActive(*call);
}

bool CallViewModel::canSendDtmf() const {
    const auto* call = current();
    return call != nullptr && isActive(*call) && !call->held && !call->heldByThem && !call->inConference;
}

bool CallViewModel::held() const {
    const auto* call = current();
    return call != nullptr && call->held;
}

bool CallViewModel::heldByThem() const {
    const auto* call = current();
    return call != nullptr && call->heldByThem;
}

// Compares against the first ringing-in call; a held active call counts as busy here, and hidden
// calls are not excluded.
bool CallViewModel::offeringWhileBusy() const {
    const auto* offered = firstRingingIn();
    return offered != nullptr && std::any_of(calls_.begin(), calls_.end(), [offered](const core::CallInfo& c) {
               return &c != offered && isActive(c);
           });
}

QString CallViewModel::offeredLabel() const {
    const auto* offered = firstRingingIn();
    return offered != nullptr ? text(offered->remoteLabel()) : QString();
}

QString CallViewModel::offeredDetail() const {
    const auto* offered = firstRingingIn();
    return offered != nullptr ? text(offered->remoteDetail()) : QString();
}

// One map per visible call in list order; ending reads 0 for calls not ended, and both times read
// 0 when unknown.
QVariantList CallViewModel::callList() const {
    const auto* now = current();
    QVariantList out;
    for (const auto& call : calls_) {
        if (hidden(call)) continue;
        out.append(QVariantMap{
            {"callId", text(call.id)},
            {"accountId", text(call.accountId)},
            {"who", text(call.remoteLabel())},
            {"number", text(call.remoteDetail())},
            {"state", static_cast<int>(call.state)},
            {"ending", isEnded(call) ? static_cast<int>(endingOf(call.end.reason)) : 0},
            {"held", call.held},
            {"heldByThem", call.heldByThem},
            {"current", now != nullptr && now->id == call.id},
            {"live", isActive(call) && !call.held},
            {"inConference", call.inConference},
            {"recording", isRecorded(call.id)},
            {"connectedAtMs", call.connectedAt ? asMs(*call.connectedAt) : qlonglong{0}},
            {"endedAtMs", endedAtOf(call.id)},
        });
    }
    return out;
}

// Example: the current call is in an active conference with B, also active in it; B alone gives
// false, while an added held call C outside the conference gives true.
bool CallViewModel::moreThanTheCard() const {
    const auto* now = current();
    if (now == nullptr) return false;
    const bool inActiveConference = now->inConference && isActive(*now);
    return std::any_of(calls_.begin(), calls_.end(), [&](const core::CallInfo& c) {
        if (c.id == now->id || hidden(c) || isEnded(c)) return false;
        return !(inActiveConference && c.inConference && isActive(c));
    });
}

qlonglong CallViewModel::connectedAtMs() const {
    const auto* call = current();
    return call != nullptr && call->connectedAt ? asMs(*call->connectedAt) : 0;
}

qlonglong CallViewModel::startedAtMs() const {
    const auto* call = current();
    return call != nullptr && call->startedAt ? asMs(*call->startedAt) : 0;
}

qlonglong CallViewModel::endedAtMs() const {
    const auto* call = current();
    return call != nullptr ? endedAtOf(call->id) : 0;
}

qlonglong CallViewModel::nowMs() const {
    return asMs(clock_());
}

QString CallViewModel::lastDialled() const {
    return text(callController_.lastDialled());
}

// --- Dialling.

void CallViewModel::setDialText(const QString& typed) {
    if (typed == dialText_) return;
    dialText_ = typed;
    Q_EMIT dialTextChanged();
}

bool CallViewModel::canDial() const {
    return !core::dialTarget(utf8(dialText_), dialAccount_).empty();
}

QString CallViewModel::dialable(const QString& typed) const {
    return text(core::dialable(utf8(typed)));
}

// The text is cleared before posting, so a second press finds nothing to dial; the typed text
// travels with the target.
void CallViewModel::dial() {
    const std::string typed = utf8(dialText_);
    const std::string target = core::dialTarget(typed, dialAccount_);
    if (target.empty()) return;
    dialText_.clear();
    Q_EMIT dialTextChanged();
    onEngine([account = dialAccount_.id, target, typed](core::CallController& calls) {
        calls.place(account, target, typed, 0, {}, {});
    });
}

// Fills only an empty field, so it never overwrites what the person typed.
void CallViewModel::offerLastDialled() {
    const std::string last = callController_.lastDialled();
    if (last.empty() || !dialText_.isEmpty()) return;
    dialText_ = text(last);
    Q_EMIT dialTextChanged();
}

// --- Call actions: each posts one operation with copies of what it needs.

void CallViewModel::answer() {
    // Answering acts on the first ringing-in call, whichever call is current; this one holds the
    // others, answerEndingOthers ends them.
    if (const auto* call = firstRingingIn())
        onEngine([id = call->id](core::CallController& calls) { calls.answer(id, core::AnswerMode::holdTheOthers); });
}

void CallViewModel::answerEndingOthers() {
    if (const auto* call = firstRingingIn())
        onEngine([id = call->id](core::CallController& calls) { calls.answer(id, core::AnswerMode::endTheOthers); });
}

void CallViewModel::reject() {
    if (const auto* call = firstRingingIn())
        onEngine([id = call->id](core::CallController& calls) { calls.reject(id); });
}

void CallViewModel::hangUp() {
    if (const auto* call = current()) onEngine([id = call->id](core::CallController& calls) { calls.hangUp(id); });
}

// Posts the id as given, without checking it is listed; the controller decides what an unknown id
// does.
void CallViewModel::hangUpCall(const QString& callId) {
    onEngine([id = utf8(callId)](core::CallController& calls) { calls.hangUp(id); });
}

void CallViewModel::rejectCall(const QString& callId) {
    onEngine([id = utf8(callId)](core::CallController& calls) { calls.reject(id); });
}

// The wanted state is the opposite of the copy's muted flag; the view shows the change only when
// the engine reports it.
void CallViewModel::toggleMute() {
    const auto* call = current();
    if (call == nullptr || !isActive(*call)) return;
    onEngine([id = call->id, mute = !call->muted](core::CallController& calls) { calls.setMuted(id, mute); });
}

void CallViewModel::toggleHold() {
    if (const auto* call = current()) toggleHoldCall(text(call->id));
}

// Only an active call can be held or resumed; the direction is fixed from the copy's held flag
// when the request is made.
void CallViewModel::toggleHoldCall(const QString& callId) {
    const auto* call = find(utf8(callId));
    if (call == nullptr || !isActive(*call)) return;
    onEngine([id = call->id, held = call->held](core::CallController& calls) {
        if (held)
            calls.activate(id);
        else
            calls.hold(id);
    });
}

// The flag flips and is signalled at once, before the engine applies it; the posted job carries
// the new value.
void CallViewModel::toggleDoNotDisturb() {
    doNotDisturb_ = !doNotDisturb_;
    Q_EMIT doNotDisturbChanged();
    onEngine([on = doNotDisturb_](core::CallController& calls) { calls.setDoNotDisturb(on); });
}

}  // namespace kelvane::ui
