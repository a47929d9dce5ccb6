// Calls handed over to us: the new call of the far end's REFER, and an INVITE with Replaces.
#include <linphone/factory.h>

#include "backend/linphone_stack_core.h"
#include "calls/call_notes.h"
#include "calls/call_reading.h"
#include "calls/stack_calls.h"
#include "kelvane/core/calls/dialling.h"
#include "registration/switch_requests.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {

void StackCalls::transferredCallBegins(LinphoneCall* call, LinphoneCall* transferer) {
    // The stack's new call is entered only when the call that received the REFER is ours.
    // Otherwise it stays out of the table, and stateChanged ignores its states.
    const CallEntry* asking = find(transferer);
    if (asking == nullptr) return;
    const std::string askingId = asking->id;
    const std::string line = asking->line;
    // Everything needed of the transferer is copied before the new entry goes into calls_.
    const std::string referredBy = referredByOf(*asking);
    const char* referTo = linphone_call_get_refer_to(transferer);
    const std::string target = core::parseSipAddress(referTo == nullptr ? "" : referTo).uri;

    CallEntry entry;
    entry.call = linphone_call_ref(call);
    // Transferred and replacing calls share handOverCount_, giving ids such as "xfer-1" followed
    // by "repl-2".
    entry.id = "xfer-" + std::to_string(++handOverCount_);
    entry.line = line;
    // Counted as placed by us, so identities are read as outgoing and a CANCEL is never taken as
    // the caller's.
    entry.placedByUs = true;
    entry.sipCallId = sipCallIdOf(call);
    CallEntry& stored = calls_.insert_or_assign(entry.id, std::move(entry)).first->second;
    if (!accounts_.has(line)) {
        // The stack accepted the REFER before we could refuse it: the call it placed ends unseen.
        note(core::LogLevel::warning, stored,
             "the far end of " + askingId + " transferred it to " + target +
                 ", but its line is gone; the new call is ended");
        stored.endedLocally = true;
        // endPublished is set with no progress ever sent, so the End this terminate brings
        // publishes nothing. The engine never hears of this call.
        stored.endPublished = true;
        linphone_call_terminate(call);
        return;
    }
    note(core::LogLevel::info, stored,
         "the far end of " + askingId + " is transferring us to " + target + "; the new call is " + stored.id);
    // The engine learns of the transfer before the audio side takes the call; giveAudio's result
    // is not checked here.
    publishTransferRequested(askingId, stored.id, target, referredBy);
    giveAudio(stored);
}

// The Referred-By of the last REFER the call received, as a bare URI.
std::string StackCalls::referredByOf(const CallEntry& transferer) {
    const std::string sipCallId = transferer.sipCallId.empty() ? sipCallIdOf(transferer.call) : transferer.sipCallId;
    std::string referredBy;
    // Every REFER of the dialog is read in order, so the last one wins. A REFER with no
    // Referred-By resets the result to empty.
    for (const auto& message : trace_.receivedSince(sipCallId, 0)) {
        if (!message.start.request || message.start.method != "REFER") continue;
        const auto value = headerValue(message.text, "Referred-By", "b");
        referredBy = value ? core::parseSipAddress(*value).uri : std::string();
    }
    return referredBy;
}

void StackCalls::arrivedToReplace(LinphoneCall* call, LinphoneCall* replaced) {
    const CallEntry* old = find(replaced);
    // Each refusal leaves the call out of the table: 481 when the replaced call is not ours, 503
    // when its line is gone, and 403 below when the INVITE did not come over the line's
    // registration flow.
    if (old == nullptr) return decline(call, 481);
    const std::string oldId = old->id;
    const std::string line = old->line;
    if (!accounts_.has(line)) {
        noteCall(core::LogLevel::info, oldId, "a replacing invitation arrived, but its line is gone; answering 503");
        return decline(call, 503);
    }
    const std::string sipCallId = sipCallIdOf(call);
    const std::optional<DialogMessage> invite = invitationOf(sipCallId);
    // Anyone who learnt the dialog's identifiers could take the call over: only the line's switch may.
    const std::optional<SwitchLine> switchLine = this->switchLine(line);
    if (!invite || !switchLine || !overRegistrationFlow(invite->source, *switchLine)) {
        const std::string source = invite ? invite->source.address() : std::string("an unknown source");
        noteCall(core::LogLevel::warning, oldId,
                 "refused an invitation to replace it from " + source +
                     ": it did not come over the line's registration flow; answering 403");
        return decline(call, 403);
    }
    const Invitation read = readInvitation(invite->text);

    CallEntry entry;
    entry.call = linphone_call_ref(call);
    entry.id = "repl-" + std::to_string(++handOverCount_);
    entry.line = line;
    // Marked as placed by us, like a transferred call, although the INVITE came in.
    entry.placedByUs = true;
    entry.sipCallId = sipCallId;
    entry.seance = read.seance;
    entry.remoteName = read.from.displayName;
    entry.remoteUri = read.from.uri;
    noteCall(core::LogLevel::info, oldId, "being replaced by " + entry.id);
    CallEntry& stored = calls_.insert_or_assign(entry.id, std::move(entry)).first->second;

    core::IncomingCall incoming;
    incoming.callId = stored.id;
    incoming.accountId = line;
    incoming.remoteAddress = read.from.uri;
    incoming.remoteName = read.from.displayName;
    incoming.seanceId = read.seance;
    // Published as incoming with only its id, line, From and X-Seance-Id. It carries no
    // Referred-By, auto-answer or refusal.
    publishIncoming(incoming);
    if (!giveAudio(stored)) return;
    // The engine never answers a replacing call: it takes it as up once told of the replacement.
    if (const int status = accept(StackCoreAccess::core(stack_), stored); status != 0) {
        note(core::LogLevel::warning, stored, "could not take over " + oldId + ": " + refused(status));
        stored.endedLocally = true;
        stored.endPublished = true;
        publish(ended(stored.id, "the stack would not answer the call"));
        linphone_call_terminate(stored.call);
        return;
    }
    note(core::LogLevel::info, stored, "has replaced " + oldId);
    // The engine hears of the replacement only after the new call was accepted.
    publishCallReplaced(oldId, stored.id);
}

void StackCalls::decline(LinphoneCall* call, int status) {
    LinphoneErrorInfo* error = linphone_factory_create_error_info(linphone_factory_get());
    // The error info carries protocol "SIP", the status and the reason the stack maps it to. For
    // example, 481 goes out as a 481 answer. Our reference to the info is dropped once the decline
    // has been made.
    linphone_error_info_set(error, "SIP", linphone_error_code_to_reason(status), status, nullptr, nullptr);
    linphone_call_decline_with_error_info(call, error);
    linphone_error_info_unref(error);
}

}  // namespace kelvane::sip
