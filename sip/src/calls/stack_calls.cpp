/*
 * Carries out the engine's call commands against the SIP stack: placing, answering, rejecting and
 * hanging up calls, each looked up by the engine's id in calls_. attach hooks the call-state
 * callback to the stack's current core, turns off automatic ringing, stretches the stack's
 * timeouts and registers for lost transports; detach undoes all of this and releases every call
 * reference held. A seance id noted before its call exists waits in pendingSeances_ until
 * placeCall takes it, and goes out as a header on the INVITE or the answer. Transport losses are
 * posted onto the loop and, kStrandedDelay later, end the calls still being set up on those
 * dialogs. Each failure is published as an ended progress with its reason.
 */
#include "calls/stack_calls.h"

#include <linphone/factory.h>

#include <algorithm>

#include "backend/linphone_stack_core.h"
#include "calls/call_notes.h"
#include "calls/call_reading.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "media/sdp_stamp.h"

namespace kelvane::sip {
namespace {

// The stack would end a call after 30 s without RTP, and decline an unanswered one after 30 s: the
// engine decides when calls end. A week is beyond any call; larger values overflow the stack's timers.
constexpr int kNeverSeconds = 7 * 24 * 3600;

// True while an incoming call is unanswered, including one announced by push; in these states a
// refusal is a decline response, and in any other state it is a terminate.
bool ringingHere(LinphoneCall* call) {
    const LinphoneCallState state = linphone_call_get_state(call);
    return state == LinphoneCallStateIncomingReceived || state == LinphoneCallStateIncomingEarlyMedia ||
           state == LinphoneCallStatePushIncomingReceived;
}

// The seance goes on the wire only as a UUID: the stack writes a header value verbatim.
void addSeance(LinphoneCallParams* params, const std::string& callId, const std::string& seance) {
    // An empty seance adds no header, and the call goes ahead without one.
    if (seance.empty()) return;
    // A value that is not a UUID is logged and dropped, but the call itself still proceeds.
    if (!core::isUuid(seance)) {
        noteCall(core::LogLevel::warning, callId, "the seance id is not a UUID; it is not sent");
        return;
    }
    linphone_call_params_add_custom_header(params, "X-Seance-Id", seance.c_str());
}

}  // namespace

// Only registers onState on the listener's own callback set; the stack reports nothing until
// attach adds the listener to a core.
StackCalls::StackCalls(core::EventLoop& loop, LinphoneStack& stack, StackAccounts& accounts, TraceReader& trace,
                       DialogTransports& transports)
    : stack_(stack), accounts_(accounts), trace_(trace), transports_(transports), poster_(loop) {
    linphone_core_cbs_set_call_state_changed(listener_.callbacks(), &StackCalls::onState);
}

// Detaching here releases every held call and clears the lost hook, which captures this.
StackCalls::~StackCalls() {
    detach();
}

void StackCalls::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    // With no core the stack has not started yet. A repeated attach to the same core does nothing,
    // and attaching to a new core first detaches from the old one.
    if (core == nullptr || listener_.core() == core) return;
    detach();
    listener_.add(core);
    // The 180 is ours to send, or not: a refused caller must never hear ringing.
    linphone_core_enable_auto_send_ringing(core, FALSE);
    linphone_core_set_nortp_timeout(core, kNeverSeconds);
    linphone_core_set_inc_timeout(core, kNeverSeconds);
    // The hook captures this; detach clears it before anything else, so a loss reported afterwards
    // cannot reach this object.
    transports_.setLostHook([this](const std::string& transport, const std::string& far,
                                   std::vector<std::string> callIds) {
        connectionLost(transport, far, std::move(callIds));
    });
}

void StackCalls::detach() {
    transports_.setLostHook(nullptr);
    {
        std::lock_guard<std::mutex> guard(flightLock_);
        // Taken under flightLock_ because detach may run off the loop's thread; the multiset holds
        // a pointer once per reference, so each occurrence is released once.
        ++generation_;
        for (LinphoneCall* call : inFlight_) linphone_call_unref(call);
        inFlight_.clear();
    }
    // The audio hooks hear callEnds for each held call before that call's reference is released.
    for (auto& [id, entry] : calls_) {
        if (audio_ != nullptr) audio_->callEnds(id);
        linphone_call_unref(entry.call);
    }
    calls_.clear();
    // Seances noted for calls that were never placed are discarded too.
    pendingSeances_.clear();
    listener_.remove(stack_);
}


void StackCalls::placeCall(const std::string& callId, const std::string& lineId, const std::string& target) {
    std::string seance;
    // A seance noted before the call is taken out exactly once; a second placeCall for the same id
    // finds none.
    if (const auto pending = pendingSeances_.find(callId); pending != pendingSeances_.end()) {
        seance = std::move(pending->second);
        pendingSeances_.erase(pending);
    }
    LinphoneCore* core = StackCoreAccess::core(stack_);
    LinphoneAccount* account = accounts_.stackAccount(lineId);
    // Whether the stack is not running or the line has no account, the call is ended at once as
    // "no registered account"; only the log says which case it was.
    if (core == nullptr || !stack_.running() || account == nullptr) {
        noteCallOnLine(core::LogLevel::warning, callId, lineId,
                       std::string("cannot place it: ") +
                           (core == nullptr || !stack_.running() ? "the SIP stack is still starting"
                                                                  : "this line is not registered"));
        publish(ended(callId, "no registered account"));
        return;
    }
    noteCallOnLine(core::LogLevel::info, callId, lineId, "placing a call to " + target);
    const std::string bare = withoutUriHeaders(target);
    // A shorter stripped address means the target had parts that are dropped; the log records that
    // they are not sent.
    if (bare.size() != target.size()) {
        noteCallOnLine(core::LogLevel::info, callId, lineId,
                       "the address carries headers of its own; they are not sent");
    }
    // Logs the reason and publishes an ended progress; it is always used with return, so each
    // failure ends placeCall.
    const auto fail = [&](const std::string& why) {
        noteCallOnLine(core::LogLevel::warning, callId, lineId, "could not place it: " + why);
        publish(ended(callId, why));
    };
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), bare.c_str());
    if (address == nullptr) return fail("the stack cannot read the address " + bare);

    // The stack routes an INVITE through the default account whatever the call's parameters say,
    // so the line's account is the default while it leaves.
    LinphoneAccount* previous = linphone_core_get_default_account(core);
    // The previous default is referenced so it survives being replaced, then restored once the
    // invite returns and released.
    if (previous != nullptr) linphone_account_ref(previous);
    linphone_core_set_default_account(core, account);
    LinphoneCallParams* params = linphone_core_create_call_params(core, nullptr);
    linphone_call_params_enable_video(params, FALSE);
    stampSdp(params);
    addSeance(params, callId, seance);
    LinphoneCall* call = linphone_core_invite_address_with_params(core, address, params);
    // Our references to params and address are released whether or not the invite succeeded.
    linphone_call_params_unref(params);
    linphone_address_unref(address);
    // The default account is restored before the failure check, so a refused invite still leaves
    // the default as it was.
    if (previous != nullptr) {
        linphone_core_set_default_account(core, previous);
        linphone_account_unref(previous);
    }
    if (call == nullptr) return fail("the stack would not make the call");

    CallEntry entry;
    // The entry holds its own reference, released on detach or when another call replaces it under
    // the same id.
    entry.call = linphone_call_ref(call);
    entry.id = callId;
    entry.line = lineId;
    entry.placedByUs = true;
    entry.seance = std::move(seance);
    // Cached now; callWithSipCallId and endCallsStrandedBy read it from the stack again when it is
    // empty.
    entry.sipCallId = sipCallIdOf(call);
    // Reusing an id releases the older entry's call before it is overwritten, so its reference
    // does not leak.
    if (const auto older = calls_.find(callId); older != calls_.end()) linphone_call_unref(older->second.call);
    // Audio is given to the entry stored in the map, so the flags set when it fails stay with the
    // call.
    giveAudio(calls_.insert_or_assign(callId, std::move(entry)).first->second);
}

// A call without a port of its own on the bridge would be silent both ways: it ends at once.
bool StackCalls::giveAudio(CallEntry& entry) {
    // With no hooks set there is no bridge to ask, and every call counts as having audio.
    if (audio_ == nullptr || audio_->callBegins(entry.id, entry.call)) return true;
    note(core::LogLevel::warning, entry, "no sound card of the stack is free for it; ending it");
    // The end is marked as ours and as already published before the progress goes out.
    entry.endedLocally = true;
    entry.endPublished = true;
    core::CallProgress progress = ended(entry.id, kNoAudioDevice);
    // Besides the reason text, the progress carries the noAudioDevice failure.
    progress.failure = core::LocalFailure::noAudioDevice;
    publish(std::move(progress));
    const int result = ringingHere(entry.call)
                           ? linphone_call_decline(entry.call, LinphoneReasonTemporarilyUnavailable)
                           : linphone_call_terminate(entry.call);
    // A stack that refuses to end the call is only logged; the entry stays and false is still
    // returned.
    if (result != 0) note(core::LogLevel::warning, entry, "it would not end: " + refused(result));
    return false;
}

// A known call gets the seance at once; otherwise it waits for placeCall, and a later note for the
// same id replaces it.
void StackCalls::noteSeance(const std::string& callId, const std::string& seance) {
    if (CallEntry* entry = find(callId)) {
        entry->seance = seance;
        return;
    }
    pendingSeances_[callId] = seance;
}

void StackCalls::answerCall(const std::string& callId) {
    CallEntry* entry = find(callId);
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (entry == nullptr || core == nullptr) {
        noteCall(core::LogLevel::warning, callId, "asked to answer a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "answering");
    const int status = accept(core, *entry);
    if (status == 0) return;
    noteCall(core::LogLevel::warning, callId, "could not answer it: " + refused(status));
    // The engine takes the call as ended; the caller must not be left ringing.
    entry->endPublished = true;
    publish(ended(callId, "the stack would not answer the call"));
    linphone_call_terminate(entry->call);
}

int StackCalls::accept(LinphoneCore* core, CallEntry& entry) {
    // The params are built from the call's own state, then get video off, the SDP stamp and the
    // seance header, as for an outgoing call; 0 means accepted.
    LinphoneCallParams* params = linphone_core_create_call_params(core, entry.call);
    linphone_call_params_enable_video(params, FALSE);
    stampSdp(params);
    addSeance(params, entry.id, entry.seance);
    const int status = linphone_call_accept_with_params(entry.call, params);
    linphone_call_params_unref(params);
    return status;
}

void StackCalls::rejectCall(const std::string& callId, int status) {
    CallEntry* entry = find(callId);
    if (entry == nullptr || StackCoreAccess::core(stack_) == nullptr) {
        noteCall(core::LogLevel::warning, callId, "asked to reject a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "rejecting it with " + std::to_string(status));
    // Only 300 to 699 inclusive are sent as they are: 486 stays 486, while 200 or 180 becomes 603.
    if (status < 300 || status > 699) {
        noteCall(core::LogLevel::warning, callId,
                 std::to_string(status) + " is not a refusal; refusing with 603 instead");
        status = 603;
    }
    // Set even when the stack refuses the reject.
    entry->endedLocally = true;
    int result = 0;
    if (ringingHere(entry->call)) {
        LinphoneErrorInfo* error = linphone_factory_create_error_info(linphone_factory_get());
        // The error info carries the exact status together with the reason mapped from it, so a
        // 486 goes out as 486 and not as a generic decline.
        linphone_error_info_set(error, "SIP", linphone_error_code_to_reason(status), status, nullptr, nullptr);
        result = linphone_call_decline_with_error_info(entry->call, error);
        linphone_error_info_unref(error);
    } else {
        result = linphone_call_terminate(entry->call);
    }
    if (result != 0) noteCall(core::LogLevel::warning, callId, "the reject was refused: " + refused(result));
}

void StackCalls::hangUpCall(const std::string& callId) {
    CallEntry* entry = find(callId);
    if (entry == nullptr || StackCoreAccess::core(stack_) == nullptr) {
        noteCall(core::LogLevel::warning, callId, "asked to hang up a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "hanging up");
    // Set before the stack is asked, so the flag holds even when the hang up is refused.
    entry->endedLocally = true;
    // 603 to a caller still ringing here; CANCEL or BYE otherwise.
    const int result = ringingHere(entry->call) ? linphone_call_decline(entry->call, LinphoneReasonDeclined)
                                                : linphone_call_terminate(entry->call);
    if (result != 0) noteCall(core::LogLevel::warning, callId, "the hang up was refused: " + refused(result));
}

std::string StackCalls::callWithSipCallId(const std::string& sipCallId) const {
    // An empty id never matches, even an entry whose own id is also empty.
    if (sipCallId.empty()) return {};
    for (const auto& [id, entry] : calls_) {
        // Falls back to asking the stack when nothing is cached; being const, it does not store
        // the result. The search is linear over calls_.
        const std::string own = entry.sipCallId.empty() ? sipCallIdOf(entry.call) : entry.sipCallId;
        if (own == sipCallId) return id;
    }
    return {};
}

// Any thread: the stack's log noticed the loss.
void StackCalls::connectionLost(const std::string& transport, const std::string& far,
                                std::vector<std::string> callIds) {
    // Moves the work onto the loop's thread; transport and far are copied and the ids are moved
    // into the closure.
    poster_.post([this, transport, far, callIds = std::move(callIds)]() mutable {
        core::Logger::instance().log(core::LogLevel::warning, "sip",
                                     "the " + transport + " connection to " + (far.empty() ? "the switch" : far) +
                                         " went away; a call still being set up on it will not complete");
        // The check waits kStrandedDelay (1000 ms) and then runs on the loop as well.
        poster_.postAfter(kStrandedDelay, [this, callIds = std::move(callIds)] { endCallsStrandedBy(callIds); });
    });
}

void StackCalls::endCallsStrandedBy(const std::vector<std::string>& sipCallIds) {
    // An empty list, a stopped stack or no core ends nothing.
    if (sipCallIds.empty() || !stack_.running() || StackCoreAccess::core(stack_) == nullptr) return;
    for (auto& [id, entry] : calls_) {
        // Fills the cache here, so later lookups skip the stack.
        if (entry.sipCallId.empty()) entry.sipCallId = sipCallIdOf(entry.call);
        if (std::find(sipCallIds.begin(), sipCallIds.end(), entry.sipCallId) == sipCallIds.end()) continue;
        // An established call's end is explained when it comes.
        if (entry.confirmed || entry.endPublished) continue;
        noteCall(core::LogLevel::warning, id,
                 "the connection it was being set up on went away; ending it rather than waiting out the ring "
                 "timeout");
        // Marked stranded and already published before terminating; the entry stays in calls_.
        entry.stranded = true;
        entry.endPublished = true;
        publish(ended(id, kConnectionLost));
        // A refused terminate is only logged; the ended progress has already been published.
        if (const int result = linphone_call_terminate(entry.call); result != 0) {
            noteCall(core::LogLevel::warning, id, "the stranded call would not end: " + refused(result));
        }
    }
}

}  // namespace kelvane::sip
