// How the stack's call states reach the engine: arrivals, progress, the far end's identity, the end.
#include <linphone/factory.h>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "calls/call_notes.h"
#include "calls/call_reading.h"
#include "calls/call_stage.h"
#include "calls/stack_calls.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"
#include "registration/switch_requests.h"

namespace kelvane::sip {
namespace {

// The far end's address as the stack reports it, used only when the traced INVITE gives no From
// URI. A call with no remote address yields an empty SipAddress, and the text the stack allocated
// is released with bctbx_free.
core::SipAddress stackRemoteAddress(LinphoneCall* call) {
    const LinphoneAddress* remote = linphone_call_get_remote_address(call);
    if (remote == nullptr) return {};
    char* text = linphone_address_as_string(remote);
    core::SipAddress address = core::parseSipAddress(text == nullptr ? "" : text);
    bctbx_free(text);
    return address;
}

}  // namespace

// On the loop's thread inside an iteration: acting here would re-enter the stack, so it only posts.
void StackCalls::onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char*) {
    shielded("the call state callback", [&] { postState(core, call, state); });
}

// The StackCalls is recovered from the user data of the core's current callbacks; when there are
// no callbacks or no user data, the state is dropped without being posted.
void StackCalls::postState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state) {
    LinphoneCoreCbs* cbs = linphone_core_get_current_callbacks(core);
    auto* self = static_cast<StackCalls*>(cbs == nullptr ? nullptr : linphone_core_cbs_get_user_data(cbs));
    if (self == nullptr) return;
    // A reference to the call is taken and recorded in inFlight_ under flightLock_, together with
    // the generation current at posting, so the call stays alive until the posted task runs.
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> guard(self->flightLock_);
        self->inFlight_.insert(linphone_call_ref(call));
        generation = self->generation_;
    }
    self->poster_.post([self, call, state, generation] {
        {
            std::lock_guard<std::mutex> guard(self->flightLock_);
            const auto held = self->inFlight_.find(call);
            // When the generation has moved on or the call is no longer in inFlight_, the task
            // does nothing. Otherwise it takes the call out of inFlight_ and handles the state.
            if (generation != self->generation_ || held == self->inFlight_.end()) return;
            self->inFlight_.erase(held);
        }
        // The state is handled outside flightLock_. The reference taken at posting is dropped only
        // after handling, so the call outlives its own handler.
        self->stateChanged(call, state);
        linphone_call_unref(call);
    });
}

void StackCalls::stateChanged(LinphoneCall* call, LinphoneCallState state) {
    // With no core, as after a stop, every state is ignored.
    if (StackCoreAccess::core(stack_) == nullptr) return;
    if (state == LinphoneCallStateIncomingReceived) {
        // A second IncomingReceived for a call already in the table is ignored. A call that
        // replaces another goes to arrivedToReplace, and any other call goes to arrived.
        if (find(call) != nullptr) return;
        if (LinphoneCall* replaced = linphone_call_get_replaced_call(call)) return arrivedToReplace(call, replaced);
        return arrived(call);
    }
    CallEntry* entry = find(call);
    if (entry == nullptr && state != LinphoneCallStateEnd && state != LinphoneCallStateError &&
        state != LinphoneCallStateReleased) {
        // The stack places the call a REFER asked for by itself; it is ours from its first report.
        if (LinphoneCall* transferer = linphone_call_get_transferer_call(call)) {
            // transferredCallBegins may refuse to enter the call when the transferer is not ours,
            // hence the second lookup.
            transferredCallBegins(call, transferer);
            entry = find(call);
        }
    }
    if (entry == nullptr) return;  // refused, or dropped by a stop
    // Released is the stack's last report. forget drops the entry and its reference without
    // publishing anything, because the end already went out on End or Error.
    if (state == LinphoneCallStateReleased) {
        forget(entry->id);
        return;
    }
    // The audio side hears every state short of Released, before the engine's progress is worked
    // out.
    if (audio_ != nullptr) audio_->callStateChanged(entry->id, call, state);
    progressed(*entry, state);
}

const CallEntry* StackCalls::entry(const std::string& callId) const {
    const auto found = calls_.find(callId);
    return found == calls_.end() ? nullptr : &found->second;
}

// A linear scan by call pointer, since calls_ is keyed by the engine's id.
const CallEntry* StackCalls::entryOf(const LinphoneCall* call) const {
    for (const auto& [id, entry] : calls_) {
        if (entry.call == call) return &entry;
    }
    return nullptr;
}

CallEntry* StackCalls::find(const std::string& callId) {
    const auto found = calls_.find(callId);
    return found == calls_.end() ? nullptr : &found->second;
}

CallEntry* StackCalls::find(LinphoneCall* call) {
    for (auto& [id, entry] : calls_) {
        if (entry.call == call) return &entry;
    }
    return nullptr;
}

std::optional<SwitchLine> StackCalls::switchLine(const std::string& lineId) const {
    for (auto& line : accounts_.switchLines()) {
        // switchLines gives a fresh vector for the loop, so the matching line is moved out of it
        // rather than copied.
        if (line.accountId == lineId) return std::move(line);
    }
    return std::nullopt;
}

// The line the INVITE is for: the one whose switch sent it for its user, else the one of that user,
// else the first line.
std::string StackCalls::lineOfInvitation(const std::optional<DialogMessage>& invite) const {
    const std::vector<SwitchLine> lines = accounts_.switchLines();
    // With no lines at all the line id is empty.
    if (lines.empty()) return {};
    if (invite) {
        const std::string user = sipUserOf(invite->start.uri);
        // lineTakingSwitchRequest gives an index into lines: the line whose switch sent the INVITE
        // for that user.
        if (const auto taker = lineTakingSwitchRequest(invite->source, user, lines)) return lines[*taker].accountId;
        for (const auto& line : lines) {
            if (line.username == user) return line.accountId;
        }
    }
    return lines.front().accountId;
}

std::optional<DialogMessage> StackCalls::invitationOf(const std::string& sipCallId) const {
    // The trace is read from sequence 0, and the first INVITE request received in the dialog is
    // returned.
    for (auto& message : trace_.receivedSince(sipCallId, 0)) {
        if (message.start.request && message.start.method == "INVITE") return std::move(message);
    }
    return std::nullopt;
}

void StackCalls::arrived(LinphoneCall* call) {
    // Ids run "in-1", "in-2" and so on. Every arrival counts, refused ones included.
    const std::string id = "in-" + std::to_string(++incomingCount_);
    const std::string sipCallId = sipCallIdOf(call);
    const std::optional<DialogMessage> invite = invitationOf(sipCallId);
    const std::string line = lineOfInvitation(invite);
    noteCallOnLine(core::LogLevel::info, id, line, "an invitation arrived");

    Invitation read = invite ? readInvitation(invite->text) : Invitation{};
    // The traced INVITE's From wins; without a traced INVITE, or when its From has no URI, the
    // stack's own remote address is used.
    if (read.from.uri.empty()) read.from = stackRemoteAddress(call);
    const std::optional<SwitchLine> switchLine = this->switchLine(line);

    core::IncomingCall incoming;
    incoming.callId = id;
    incoming.accountId = line;
    incoming.remoteAddress = read.from.uri;
    incoming.remoteName = read.from.displayName;
    incoming.referredBy = read.referredBy;
    incoming.seanceId = read.seance;
    // True when the caller's user part equals the line's username. For example, line user "204"
    // called from sip:204@host gives true.
    incoming.fromOwnUser = switchLine && switchLine->username == core::sipUserPart(incoming.remoteAddress);

    // Only the line's own switch may make the phone answer by itself: the very flow it registered over.
    if (const auto request = core::autoAnswerRequest(read.autoAnswer); request.asked()) {
        const std::string kind(core::toString(request.spelling));
        // The request is honoured only when the INVITE was traced, its line is known, and it came
        // over that line's registration flow. Otherwise it is only logged, noting when the line is
        // not registered.
        if (invite && switchLine && overRegistrationFlow(invite->source, *switchLine)) {
            incoming.autoAnswer = request;
            noteCallOnLine(core::LogLevel::info, id, line,
                           "the switch asked for an auto-answer after " + std::to_string(request.delay.count()) +
                               "s, by " + kind);
        } else {
            const std::string source = invite ? invite->source.address() : std::string("an unknown source");
            noteCallOnLine(core::LogLevel::info, id, line,
                           kind + " asked for an auto-answer, ignored \xE2\x80\x94 " + source +
                               " is not the switch this line is registered to" +
                               (switchLine && switchLine->registered ? "" : " (it is not registered)"));
        }
    }

    core::CallEndReason refusal = core::CallEndReason::none;
    // Do not disturb refuses every arrival. refuseSecond_ refuses unless an auto-answer was
    // honoured above; an ignored request leaves incoming.autoAnswer unasked.
    if (refuseIncoming_) {
        refusal = core::CallEndReason::doNotDisturb;
    } else if (refuseSecond_ && !incoming.autoAnswer.asked()) {
        refusal = core::CallEndReason::callWaitingOff;
    }

    if (refusal != core::CallEndReason::none) {
        noteCallOnLine(core::LogLevel::info, id, line,
                       refusal == core::CallEndReason::doNotDisturb
                           ? "busy to an invitation: do not disturb is on"
                           : "busy to an invitation: call waiting is off and this phone is on a call");
        // A failed decline is only logged. The call is still published as refused and kept out of
        // the table.
        if (const int status = linphone_call_decline(call, LinphoneReasonBusy); status != 0) {
            noteCallOnLine(core::LogLevel::warning, id, line, "could not say it is busy: " + refused(status));
        }
        incoming.refusedWith = refusal;
        publishIncoming(incoming);
        noteCallOnLine(core::LogLevel::info, id, line, "published as refused, from " + incoming.remoteAddress);
        return;  // a refused call never enters the table
    }

    // The entry holds its own reference to the call, released in forget when the stack reports
    // Released.
    linphone_call_notify_ringing(call);
    CallEntry entry;
    entry.call = linphone_call_ref(call);
    entry.id = id;
    entry.line = line;
    entry.placedByUs = false;
    entry.sipCallId = sipCallId;
    entry.remoteName = incoming.remoteName;
    entry.remoteUri = incoming.remoteAddress;
    // stored refers to the entry inside calls_, so giveAudio and readWire change the kept entry,
    // not the moved-from local.
    CallEntry& stored = calls_.insert_or_assign(id, std::move(entry)).first->second;
    publishIncoming(incoming);
    noteCallOnLine(core::LogLevel::info, id, line, "published as incoming, from " + incoming.remoteAddress);
    // The wire is read only when giveAudio accepts the call.
    if (!giveAudio(stored)) return;
    readWire(stored);  // the switch's asserted identity follows the From at once
}

void StackCalls::readWire(CallEntry& entry) {
    // The Call-ID is looked up lazily, because the stack may not have built the dialog yet.
    // Without one, nothing can be read.
    if (entry.sipCallId.empty()) entry.sipCallId = sipCallIdOf(entry.call);
    if (entry.sipCallId.empty()) return;
    // Only messages after readUpTo are read, and readUpTo advances to each message's sequence, so
    // each message is read once across calls.
    const auto messages = trace_.receivedSince(entry.sipCallId, entry.readUpTo);
    if (messages.empty()) return;
    const std::optional<SwitchLine> line = switchLine(entry.line);
    for (const auto& message : messages) {
        entry.readUpTo = message.sequence;
        if (!message.start.request && message.cseq.ends_with("INVITE")) {
            // For responses to the INVITE, statuses 101 to 199 keep their status and phrase, with
            // 100 ignored; a 2xx keeps only its phrase.
            if (message.start.status > 100 && message.start.status < 200) {
                entry.provisionalStatus = message.start.status;
                entry.provisionalPhrase = message.start.phrase;
            } else if (message.start.status >= 200 && message.start.status < 300) {
                entry.answerPhrase = message.start.phrase;
            }
        }
        if (saysCompletedElsewhere(message.text)) entry.completedElsewhere = true;
        // A CANCEL counts as the caller's only on a call we did not place and that is not yet
        // answered.
        if (message.start.request && message.start.method == "CANCEL" && !entry.placedByUs && !entry.confirmed)
            entry.cancelledByCaller = true;
        readIdentity(entry, message, line);
    }
}

// Asserted identities count only over the line's own registration flow; elsewhere the From stands.
void StackCalls::readIdentity(CallEntry& entry, const DialogMessage& message,
                              const std::optional<SwitchLine>& line) {
    if (!line || !overRegistrationFlow(message.source, *line)) return;
    // identityToShow chooses from the asserted headers according to the call's direction and may
    // give nothing to show.
    const auto shown = core::identityToShow(assertedIdentityIn(message.text), entry.placedByUs
                                                                                  ? core::CallDirection::outgoing
                                                                                  : core::CallDirection::incoming);
    if (!shown) return;
    // The identity is published only when name or URI differ from what was last published.
    if (shown->displayName == entry.remoteName && shown->uri == entry.remoteUri) return;
    entry.remoteName = shown->displayName;
    entry.remoteUri = shown->uri;
    note(core::LogLevel::info, entry, "the far end is now " + describedAddress(*shown));
    publishIdentity(entry.id, *shown);
}

void StackCalls::progressed(CallEntry& entry, LinphoneCallState state) {
    const auto stage = stageOf(state);
    // States with no stage publish nothing and do not read the wire.
    if (!stage) return;
    // The wire is read first so that provisional status, answer phrase and CANCEL marks are
    // current for this progress.
    readWire(entry);
    if (entry.endPublished) {
        // Once the end has gone out, a later End or Error only clears the dialog's marks in
        // transports_.
        if (*stage == core::CallStage::disconnected) {
            transports_.takeMarooned(entry.sipCallId);
            transports_.forget(entry.sipCallId);
        }
        return;
    }
    core::CallProgress progress;
    progress.callId = entry.id;
    progress.stage = *stage;
    progress.endedHere = entry.endedLocally;
    switch (*stage) {
        case core::CallStage::calling:
            break;
        case core::CallStage::early:
            // For the early stage a traced provisional status wins. Failing that, the outgoing
            // states give 180 Ringing or 183 Session Progress; incoming early media gets no
            // status.
            if (entry.provisionalStatus != 0) {
                progress.status = entry.provisionalStatus;
                progress.reason = entry.provisionalPhrase;
            } else if (state == LinphoneCallStateOutgoingRinging) {
                progress.status = 180;
                progress.reason = "Ringing";
            } else if (state == LinphoneCallStateOutgoingEarlyMedia) {
                progress.status = 183;
                progress.reason = "Session Progress";
            }
            break;
        case core::CallStage::confirmed:
            // Marking the call answered changes how a later CANCEL and the end are read.
            entry.confirmed = true;
            progress.status = 200;
            progress.reason = entry.answerPhrase.empty() ? "OK" : entry.answerPhrase;
            break;
        case core::CallStage::disconnected:
            progress = endOf(entry);
            break;
    }
    // A non-end progress equal to the last one is dropped; for example, StreamsRunning then Paused
    // both give confirmed 200 with the same phrase, so only one goes out. The end always goes out,
    // and endPublished keeps it to once.
    if (progress.stage != core::CallStage::disconnected && entry.lastProgress == progress) return;
    entry.lastProgress = progress;
    if (progress.stage == core::CallStage::disconnected) entry.endPublished = true;
    publish(std::move(progress));
}

core::CallProgress StackCalls::endOf(CallEntry& entry) {
    // Starts as an ended progress with no reason, then takes status, phrase and protocol from the
    // stack's error info when there is one.
    core::CallProgress progress = ended(entry.id, {});
    progress.endedHere = entry.endedLocally;
    std::string protocol;
    if (const LinphoneErrorInfo* error = linphone_call_get_error_info(entry.call)) {
        progress.status = linphone_error_info_get_protocol_code(error);
        if (const char* phrase = linphone_error_info_get_phrase(error)) progress.reason = phrase;
        if (const char* named = linphone_error_info_get_protocol(error)) protocol = named;
    }
    // After a BYE from either side the stack has no status left: the INVITE's own answer stands. A far end's
    // BYE may say why in a Q.850 Reason header, which the stack hands over as the call's error: its cause is
    // no SIP status, only the end's text. Without one the far end's hang-up has no text: the answer's phrase
    // says nothing about the end.
    const bool q850 = protocol == "Q.850";
    // Examples: an answered call ended by the far end's BYE with a Q.850 cause becomes 200 with
    // the cause's phrase. The same BYE without a Reason becomes 200 with no text. An answered call
    // we ended with no status left becomes 200 with the answer's phrase, or "OK".
    if (entry.confirmed && !entry.endedLocally && (progress.status == 0 || q850)) {
        progress.status = 200;
        if (!q850) progress.reason.clear();
    } else if (progress.status == 0 && entry.confirmed) {
        progress.status = 200;
        progress.reason = entry.answerPhrase.empty() ? "OK" : entry.answerPhrase;
    }
    // A caller who gave up leaves no status either; the stack answered the INVITE 487 for it.
    if (progress.status == 0 && entry.cancelledByCaller && !entry.confirmed && !entry.endedLocally) {
        progress.status = 487;
        progress.reason = "Request Terminated";
    }
    const LinphoneCallLog* log = linphone_call_get_call_log(entry.call);
    // Answered elsewhere when a CANCEL's Reason said so or the call log records the call as
    // accepted elsewhere.
    progress.answeredElsewhere = entry.completedElsewhere ||
                                 (log != nullptr && linphone_call_log_get_status(log) == LinphoneCallAcceptedElsewhere);
    // A lost connection overrides everything read above: no status, the connection-lost reason,
    // and not ended here. The dialog's connection is forgotten either way.
    if (transports_.takeMarooned(entry.sipCallId)) {
        progress.status = 0;
        progress.reason = kConnectionLost;
        progress.endedHere = false;
    }
    transports_.forget(entry.sipCallId);
    return progress;
}

void StackCalls::forget(const std::string& callId) {
    const auto found = calls_.find(callId);
    // An unknown id does nothing. Otherwise the audio side hears the end before the reference is
    // released and the entry erased.
    if (found == calls_.end()) return;
    if (audio_ != nullptr) audio_->callEnds(callId);
    linphone_call_unref(found->second.call);
    calls_.erase(found);
}

void StackCalls::publish(core::CallProgress progress) {
    // Each publish posts the payload into the task; observer_ is checked when the task runs, not
    // when it is posted.
    poster_.post([this, progress = std::move(progress)] {
        if (observer_ != nullptr) observer_->onCallProgress(progress);
    });
}

void StackCalls::publishIncoming(core::IncomingCall call) {
    poster_.post([this, call = std::move(call)] {
        if (observer_ != nullptr) observer_->onIncomingCall(call);
    });
}

void StackCalls::publishTransferRequested(const std::string& callId, const std::string& newCallId,
                                          const std::string& target, const std::string& referredBy) {
    poster_.post([this, callId, newCallId, target, referredBy] {
        if (observer_ != nullptr) observer_->onTransferRequested(callId, newCallId, target, referredBy);
    });
}

void StackCalls::publishCallReplaced(const std::string& replacedCallId, const std::string& newCallId) {
    poster_.post([this, replacedCallId, newCallId] {
        if (observer_ != nullptr) observer_->onCallReplaced(replacedCallId, newCallId);
    });
}

void StackCalls::publishIdentity(const std::string& callId, core::SipAddress address) {
    poster_.post([this, callId, address = std::move(address)] {
        if (observer_ != nullptr) observer_->onRemoteIdentityChanged(callId, address);
    });
}

}  // namespace kelvane::sip
