/*
 * Carries out blind and attended transfers through the stack and turns the far end's answers into
 * transfer progress for the engine's observer. A blind transfer is sent at once unless the media
 * report an offer of ours pending on the dialog. In that case the target waits in the call's
 * Transfer record, with a timer that sends it after kHoldBackLimit, and onState can release it
 * sooner. Progress is gathered whenever the stack reports a transfer state: transferStateChanged
 * reads the messages the trace received on the call's Call-ID since the record's readUpTo mark.
 * Every report reaches the observer through a post to the loop, and nothing is sent before attach
 * gives the listener a core.
 */
#include "transfer/call_transfers.h"

#include <linphone/factory.h>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "calls/call_notes.h"
#include "trace/trace_wire.h"
#include "transfer/refer_wire.h"

namespace kelvane::sip {
namespace {

// Logs a NOTIFY's Subscription-State and its body, which is everything after the first blank line
// with trailing CR/LF removed, so a body of "SIP/2.0 200 OK\r\n" logs as "SIP/2.0 200 OK".
void traceNotify(const CallEntry& entry, const std::string& text) {
    const auto state = headerValue(text, "Subscription-State");
    const auto blank = text.find("\r\n\r\n");
    std::string body = blank == std::string::npos ? std::string() : text.substr(blank + 4);
    while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.pop_back();
    note(core::LogLevel::debug, entry,
         "NOTIFY, Subscription-State: " + state.value_or("(absent)") + ", body: " + (body.empty() ? "(empty)" : body));
}

// A final progress with status 500. It is used both when the stack will not start a transfer and
// when the call errors with no refused REFER seen.
core::TransferProgress callTransfersFailed(const std::string& callId, std::string reason) {
    return {callId, 500, true, std::move(reason)};
}

}  // namespace

CallTransfers::CallTransfers(core::EventLoop& loop, LinphoneStack& stack, StackCalls& calls, CallMedia& media,
                             TraceReader& trace)
    : stack_(stack), calls_(calls), media_(media), trace_(trace), poster_(loop) {
    linphone_core_cbs_set_call_state_changed(listener_.callbacks(), &CallTransfers::onState);
    linphone_core_cbs_set_transfer_state_changed(listener_.callbacks(), &CallTransfers::onTransferState);
}

CallTransfers::~CallTransfers() {
    detach();
}

// Does nothing without a core or when the listener already sits on this one; otherwise the earlier
// registration and its transfers are dropped first.
void CallTransfers::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr || listener_.core() == core) return;
    detach();
    listener_.add(core);
}

void CallTransfers::detach() {
    // Timers are cancelled before the records go, so no held-back target fires after detaching.
    for (const auto& [id, transfer] : transfers_) poster_.cancel(transfer.releaseTimer);
    transfers_.clear();
    listener_.remove(stack_);
}

void CallTransfers::transferCall(const std::string& callId, const std::string& target) {
    const CallEntry* entry = calls_.entry(callId);
    if (entry == nullptr || listener_.core() == nullptr) return;
    if (!media_.requestPending(callId)) return send(*entry, target);
    note(core::LogLevel::info, *entry,
         "an offer of ours is still outstanding on this dialog; the transfer to " + target + " waits for it");
    // A second request while one waits replaces the held target and restarts the timer, so only
    // the latest target leaves, at most kHoldBackLimit after it was asked.
    Transfer& transfer = transfers_[callId];
    transfer.heldBack = target;
    poster_.cancel(transfer.releaseTimer);
    transfer.releaseTimer = poster_.postAfter(kHoldBackLimit, [this, callId] { sendHeldBack(callId); });
}

// Both the timer and onState come here; whichever is first takes the target and clears heldBack
// and the timer, so the other finds nothing. If the call is gone or the listener detached
// meanwhile, the target is dropped without a report.
void CallTransfers::sendHeldBack(const std::string& callId) {
    const auto found = transfers_.find(callId);
    if (found == transfers_.end() || !found->second.heldBack) return;
    const std::string target = std::move(*found->second.heldBack);
    found->second.heldBack.reset();
    poster_.cancel(found->second.releaseTimer);
    found->second.releaseTimer = 0;
    if (const CallEntry* entry = calls_.entry(callId); entry != nullptr && listener_.core() != nullptr)
        send(*entry, target);
}

void CallTransfers::send(const CallEntry& entry, const std::string& target) {
    note(core::LogLevel::info, entry, "transferring it to " + target);
    if (seanceUnfit(entry.seance)) {
        note(core::LogLevel::warning, entry,
             "its seance is not a UUID, so it does not travel with the transfer");
    }
    // The trace's current end becomes the read mark, so progress reading skips messages from
    // before this transfer; clearing over lets a repeated transfer on the same call publish again.
    transfers_[entry.id].readUpTo = trace_.lastSequence();
    transfers_[entry.id].over = false;
    const std::string sent = targetWithSeance(target, entry.seance);
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), sent.c_str());
    const int status = address == nullptr ? -1 : linphone_call_transfer_to(entry.call, address);
    if (address != nullptr) linphone_address_unref(address);
    if (status == 0) return;
    // Two kinds of failure: the target text could not be made into an address, or the stack
    // returned a nonzero status; either is published as a final 500 with that reason.
    const std::string why = address == nullptr ? "the stack cannot read the address " + sent : refused(status);
    note(core::LogLevel::warning, entry, "could not transfer it to " + target + ": " + why);
    publish(callTransfersFailed(entry.id, why));
}

void CallTransfers::transferCallToCall(const std::string& callId, const std::string& otherCallId) {
    const CallEntry* entry = calls_.entry(callId);
    const CallEntry* other = calls_.entry(otherCallId);
    if (entry == nullptr || other == nullptr || listener_.core() == nullptr) return;
    noteCall(core::LogLevel::info, callId, "transferring it onto " + otherCallId);
    // Same read mark and reset as a blind transfer, so the attended one reads only its own
    // NOTIFYs.
    transfers_[callId].readUpTo = trace_.lastSequence();
    transfers_[callId].over = false;
    const int status = linphone_call_transfer_to_another(entry->call, other->call);
    if (status == 0) return;
    noteCall(core::LogLevel::warning, callId, "could not transfer it onto " + otherCallId + ": " + refused(status));
    publish(callTransfersFailed(callId, refused(status)));
}

// A held-back transfer leaves once the call's offer settled; the media hear the same report first.
void CallTransfers::onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState, const char*) {
    // Only calls holding a target back matter. The requestPending check is posted twice over so it
    // runs after work this report already queued; if the offer is still pending then, the timer
    // remains the way out.
    shielded("the transfers' call state callback", [&] {
        auto* self = CoreListener::owner<CallTransfers>(core);
        if (self == nullptr) return;
        const CallEntry* entry = self->calls_.entryOf(call);
        if (entry == nullptr) return;
        const auto found = self->transfers_.find(entry->id);
        if (found == self->transfers_.end() || !found->second.heldBack) return;
        self->poster_.post([self, callId = entry->id] {
            self->poster_.post([self, callId] {
                if (!self->media_.requestPending(callId)) self->sendHeldBack(callId);
            });
        });
    });
}

// Read at once, not posted: the stack may hang the call up right after a 2xx NOTIFY, and the engine
// must hear the progress before the end.
void CallTransfers::onTransferState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state) {
    shielded("the transfer state callback", [&] {
        if (auto* self = CoreListener::owner<CallTransfers>(core)) self->transferStateChanged(call, state);
    });
}

void CallTransfers::transferStateChanged(LinphoneCall* call, LinphoneCallState state) {
    const CallEntry* entry = calls_.entryOf(call);
    if (entry == nullptr) return;
    // Any reported call gets a record here, with readUpTo 0 if no transfer of ours set a mark.
    Transfer& transfer = transfers_[entry->id];
    if (transfer.over) return;
    const std::string sipCallId = entry->sipCallId.empty() ? sipCallIdOf(call) : entry->sipCallId;
    int referRefusal = 0;
    std::string referPhrase;
    // Messages come in order and each advances the mark, so every one is read once. A REFER
    // response of 300 or more is kept aside, not published; each NOTIFY carrying a refer step is,
    // and a final step sets over so later reports publish nothing.
    for (const auto& message : trace_.receivedSince(sipCallId, transfer.readUpTo)) {
        transfer.readUpTo = message.sequence;
        if (!message.start.request && message.cseq.ends_with("REFER") && message.start.status >= 300) {
            referRefusal = message.start.status;
            referPhrase = message.start.phrase;
            continue;
        }
        if (message.start.request && message.start.method == "NOTIFY") traceNotify(*entry, message.text);
        const auto step = referStepIn(message.text);
        if (!step) continue;
        note(core::LogLevel::info, *entry,
             "transfer is at " + std::to_string(step->status) + " " + step->reason + (step->final ? " (final)" : ""));
        transfer.over = transfer.over || step->final;
        publish({entry->id, step->status, step->final, step->reason});
    }
    // Only an error state without a final step makes up an end. Example: REFER answered 403
    // Forbidden, then Error, gives {id, 403, final, "Forbidden"}; with no refusal seen it gives
    // 500 "the transfer failed".
    if (transfer.over || state != LinphoneCallStateError) return;
    transfer.over = true;
    // The REFER itself was refused, or the stack gave up without a final NOTIFY.
    core::TransferProgress progress = referRefusal != 0
                                          ? core::TransferProgress{entry->id, referRefusal, true, referPhrase}
                                          : callTransfersFailed(entry->id, "the transfer failed");
    note(core::LogLevel::info, *entry,
         "transfer is at " + std::to_string(progress.status) + " " + progress.reason + " (final)");
    publish(std::move(progress));
}

void CallTransfers::publish(core::TransferProgress progress) {
    // The observer is looked up when the post runs, so none set by then means the report is
    // dropped.
    poster_.post([this, progress = std::move(progress)] {
        if (auto* observer = calls_.observer()) observer->onTransferProgress(progress);
    });
}

}  // namespace kelvane::sip
