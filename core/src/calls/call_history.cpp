/*
 * Turns ended calls into call-log rows and counts each call's direction and outcome in metrics.
 * Each call snapshot passes through observe, which uses sight() to keep one Sighting per call id:
 * when it was first seen, whether it has been dealt with, and the id of its stored row. The first
 * ended snapshot of a call is written through record(), unless the call continued in another call.
 * record() builds the row with callRecord. It links redial attempts into one campaign, so each new
 * attempt's row replaces the previous one in the log. outcome() and redialTarget() derive the
 * shown outcome and the call-back target from a stored row.
 */
#include "kelvane/core/calls/call_history.h"

#include <algorithm>
#include <vector>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kCallHistorySource = "history";

// Picks the metrics counter for an outcome; failed and any value not listed here both count as
// failed.
Counter& outcomeCounter(CallOutcome written) {
    switch (written) {
        case CallOutcome::answered:
            return metrics::callsAnswered();
        case CallOutcome::missed:
            return metrics::callsMissed();
        case CallOutcome::declined:
            return metrics::callsDeclined();
        case CallOutcome::pickedUpElsewhere:
            return metrics::callsPickedUpElsewhere();
        default:
            return metrics::callsFailed();
    }
}

}  // namespace

// Fills a row from a call snapshot. The duration runs from connection to context.now and is
// clamped at zero. For example, connected at 10 s and ended at 73 s on the same clock gives 63; a
// now earlier than connectedAt gives 0 rather than a negative count.
CallRecord callRecord(const CallInfo& call, const CallRecordContext& context) {
    CallRecord record;
    record.callId = call.uuid;
    record.seanceId = call.seanceId;
    record.startedAt = context.startedAt;
    record.direction = call.direction;
    record.endReason = call.end.reason;
    record.answered = call.connectedAt.has_value();
    // The auto-answer mode is kept only for answered calls, so an unanswered row always says
    // AutoAnswer::no.
    record.answeredBy = record.answered ? call.autoAnswer : AutoAnswer::no;
    if (call.connectedAt) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(context.now - *call.connectedAt);
        record.durationSeconds = std::max<std::int64_t>(0, seconds.count());
    }
    record.remoteUri = call.remoteUri;
    record.number = sipUserPart(call.remoteUri);
    record.accountId = context.accountId;
    record.accountAddress = context.accountAddress;
    // A contact name beats the name the far end sent. A name that only repeats the number is
    // dropped, so remoteName "100" with number "100" leaves the name empty.
    record.name = context.contactName.empty() ? call.remoteName : context.contactName;
    if (record.name == record.number) record.name.clear();
    // Only outgoing rows keep the dialled text, which redialTarget prefers for those rows.
    if (call.direction == CallDirection::outgoing) record.dialed = call.dialed;
    return record;
}

// Any answered row is answered, whatever its end reason. Otherwise the end reason decides, and
// direction matters for two reasons. A local hangup on an unanswered incoming call is declined,
// but on an outgoing call it is missed. Busy is failed when incoming and declined when outgoing.
// Reasons not listed, such as server errors, are failed.
CallOutcome outcome(const CallRecord& record) {
    if (record.answered) return CallOutcome::answered;
    const bool incoming = record.direction == CallDirection::incoming;
    switch (record.endReason) {
        case CallEndReason::none:
        case CallEndReason::remoteHangup:
        case CallEndReason::replaced:
        case CallEndReason::transferred:
        case CallEndReason::noAnswer:
        case CallEndReason::cancelled:
            return CallOutcome::missed;
        case CallEndReason::localHangup:
            return incoming ? CallOutcome::declined : CallOutcome::missed;
        case CallEndReason::busy:
            return incoming ? CallOutcome::failed : CallOutcome::declined;
        case CallEndReason::declined:
        case CallEndReason::doNotDisturb:
        case CallEndReason::tooManyCalls:
        case CallEndReason::callWaitingOff:
        case CallEndReason::unavailable:
            return CallOutcome::declined;
        case CallEndReason::pickedUpElsewhere:
            return CallOutcome::pickedUpElsewhere;
        default:
            return CallOutcome::failed;
    }
}

// Incoming rows call back the remote URI and outgoing rows the dialled text. Either one falls back
// to the bare user-part number when empty.
std::string redialTarget(const CallRecord& record) {
    const std::string& preferred =
        record.direction == CallDirection::incoming ? record.remoteUri : record.dialed;
    return preferred.empty() ? record.number : preferred;
}

std::function<std::chrono::system_clock::time_point()> defaultWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

// The historian holds references to the log and the scheduler, so both must outlive it. An empty
// wallClock falls back to the system clock.
CallHistorian::CallHistorian(ICallLog& log, IScheduler& scheduler, WallClock wallClock)
    : log_(log), scheduler_(scheduler), wallClock_(wallClock ? std::move(wallClock) : defaultWallClock()) {}

// try_emplace leaves an existing entry untouched, so firstSeen stays the moment the call was first
// observed. Only an insertion that takes the map past kSightingLimit evicts another entry, found
// by a linear scan. An evicted call still in progress gets a fresh firstSeen if it shows up again.
CallHistorian::Sighting& CallHistorian::sight(const std::string& callId) {
    auto [made, isNew] = sightings_.try_emplace(callId, Sighting{wallClock_(), false, {}});
    if (!isNew || sightings_.size() <= kSightingLimit) return made->second;

    // Forget the earliest dealt-with call, else the earliest of all; never the one just made.
    auto earliest = [&](bool recordedOnly) {
        auto chosen = sightings_.end();
        for (auto it = sightings_.begin(); it != sightings_.end(); ++it) {
            if (it == made || (recordedOnly && !it->second.recorded)) continue;
            if (chosen == sightings_.end() || it->second.firstSeen < chosen->second.firstSeen) chosen = it;
        }
        return chosen;
    };
    // Recorded entries are preferred as victims, so a call still awaiting its row loses its start
    // time only when every other entry is still pending.
    auto victim = earliest(true);
    if (victim == sightings_.end()) victim = earliest(false);
    sightings_.erase(victim);
    return made->second;
}

void CallHistorian::observe(const CallInfo& call) {
    // Snapshots without an id are ignored and never take a slot in the sightings.
    if (call.id.empty()) return;
    Sighting& sighting = sight(call.id);
    // Every snapshot is sighted, even one not yet ended, so the row's start time is the first
    // sighting rather than the end. A repeated ended snapshot writes nothing.
    if (call.state != CallState::ended || sighting.recorded) return;

    CallRecordContext context;
    context.startedAt = sighting.firstSeen;
    // The duration uses the scheduler's clock, which continuedElsewhere also compares against
    // connectedAt; startedAt comes from the wall clock.
    context.now = scheduler_.now();
    // Without an address lookup, the account fields stay empty, so ownNumber is empty and
    // talkingToOurselves can never match.
    if (addressLookup_) {
        AccountIdentity identity = addressLookup_(call.accountId);
        context.accountId = std::move(identity.accountId);
        context.accountAddress = std::move(identity.address);
    }
    const std::string ownNumber = sipUserPart(context.accountAddress);

    const LogAttribute attributes[] = {{"call", call.id}, {"line", call.accountId}};
    Logger::instance().log(LogLevel::debug, kCallHistorySource,
                           "ended: reason=" + std::string(toString(call.end.reason)) +
                               " askedByThem=" + (call.transfer.referred ? "yes" : "no") +
                               " successor=" + call.transfer.otherCall +
                               " farEnd=" + sipUserPart(call.remoteUri) + " number=" + ownNumber,
                           attributes);

    // A call that was replaced, or handed on by a transfer, is marked done without a row, so its
    // later snapshots are ignored.
    if (continuedElsewhere(call, scheduler_.now(), ownNumber)) {
        sighting.recorded = true;
        return;
    }
    if (nameLookup_)
        context.contactName = nameLookup_(call.remoteUri.empty() ? call.remoteName : call.remoteUri);
    record(call, sighting, context);
    // Set whatever record() reported, so a later ended snapshot of this call writes nothing even
    // after a failed write.
    sighting.recorded = true;
}

// onRecorded_ and the metrics see the row as callRecord built it, before the campaign changes its
// attempt count and start time.
void CallHistorian::record(const CallInfo& call, Sighting& sighting, const CallRecordContext& context) {
    CallRecord row = callRecord(call, context);
    (row.direction == CallDirection::incoming ? metrics::callsIncoming() : metrics::callsOutgoing()).add(1);
    if (onRecorded_) onRecorded_(row);
    outcomeCounter(outcome(row)).add(1);

    std::string replaced;
    // A first attempt resets the campaign. If redialOf names a sighting that still holds a row id,
    // that earlier call's row joins the campaign with lastAttempt 0.
    if (call.attempt == 1) {
        // A first attempt starts its own campaign, which takes over the redialled call's row when known.
        campaign_ = Campaign{};
        auto redialled = call.redialOf.empty() ? sightings_.end() : sightings_.find(call.redialOf);
        if (redialled != sightings_.end() && !redialled->second.recordId.empty())
            campaign_ = Campaign{redialled->second.recordId, redialled->second.firstSeen, 0, true};
    }
    if (call.attempt >= 1) {
        // When the original call is part of the campaign, it counts as one more attempt. For
        // example, attempt 2 of a redial gives attempts 3, but gives 2 when the original row was
        // not found.
        row.attempts = campaign_.includesFirstCall ? call.attempt + 1 : call.attempt;
        // Only an attempt later than the last one written replaces the campaign row. It inherits
        // the campaign's start time, so the merged row shows when the first call began.
        if (!campaign_.recordId.empty() && call.attempt > campaign_.lastAttempt) {
            row.startedAt = campaign_.startedAt;
            replaced = campaign_.recordId;
        }
    }

    lastStatus_ = log_.record(row);
    // The sighting keeps the row's id so that a later redial of this call can take over this row.
    sighting.recordId = row.id;
    if (lastStatus_ != StoreStatus::ok) {
        const LogAttribute attributes[] = {{"call", call.id}, {"row", row.id}};
        Logger::instance().log(LogLevel::error, kCallHistorySource,
                               "the history row was not written: " + std::string(toString(lastStatus_)),
                               attributes);
        if (onNotWritten_) onNotWritten_(call, row, lastStatus_);
    }

    if (call.attempt >= 1) {
        // After a failed write the older row stays the campaign's.
        if (lastStatus_ != StoreStatus::ok) return;
        // The older row is removed only after the new one was written, so the campaign always has
        // a row in the log.
        if (!replaced.empty()) log_.removeCall(replaced);
        campaign_ = Campaign{row.id, row.startedAt, call.attempt, campaign_.includesFirstCall};
    } else {
        // A call that is not a redial attempt (attempt 0) ends any campaign.
        campaign_ = Campaign{};
    }
}

}  // namespace kelvane::core
