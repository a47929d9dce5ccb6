#include "calls/stack_calls.h"

#include <linphone/factory.h>

#include <algorithm>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "backend/linphone_stack_core.h"
#include "calls/call_reading.h"
#include "registration/switch_requests.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kSource = "sip";
// The stack would end a call after 30 s without RTP, and decline an unanswered one after 30 s: the
// engine decides when calls end. A week is beyond any call; larger values overflow the stack's timers.
constexpr int kNeverSeconds = 7 * 24 * 3600;
const std::string kConnectionLost = "the signalling connection went away";

void noteCallOnLine(core::LogLevel level, const std::string& callId, const std::string& lineId,
                    const std::string& text) {
    const core::LogAttribute attributes[] = {{"call", callId}, {"line", lineId}};
    core::Logger::instance().log(level, kSource, text, attributes);
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& text) {
    const core::LogAttribute attributes[] = {{"call", callId}};
    core::Logger::instance().log(level, kSource, text, attributes);
}

void note(core::LogLevel level, const CallEntry& entry, const std::string& text) {
    noteCallOnLine(level, entry.id, entry.line, text);
}

std::string refused(int status) {
    return "the stack refused (status " + std::to_string(status) + ")";
}

std::optional<core::CallStage> stageOf(LinphoneCallState state) {
    switch (state) {
        case LinphoneCallStateIncomingReceived:
        case LinphoneCallStateOutgoingInit:
        case LinphoneCallStateOutgoingProgress:
            return core::CallStage::calling;
        case LinphoneCallStateOutgoingRinging:
        case LinphoneCallStateOutgoingEarlyMedia:
        case LinphoneCallStateIncomingEarlyMedia:
        case LinphoneCallStateEarlyUpdatedByRemote:
        case LinphoneCallStateEarlyUpdating:
            return core::CallStage::early;
        case LinphoneCallStateConnected:
        case LinphoneCallStateStreamsRunning:
        case LinphoneCallStatePausing:
        case LinphoneCallStatePaused:
        case LinphoneCallStateResuming:
        case LinphoneCallStateReferred:
        case LinphoneCallStatePausedByRemote:
        case LinphoneCallStateUpdatedByRemote:
        case LinphoneCallStateUpdating:
            return core::CallStage::confirmed;
        case LinphoneCallStateEnd:
        case LinphoneCallStateError:
            return core::CallStage::disconnected;
        default:
            return std::nullopt;  // idle, a push notice, released
    }
}

bool ringingHere(LinphoneCall* call) {
    const LinphoneCallState state = linphone_call_get_state(call);
    return state == LinphoneCallStateIncomingReceived || state == LinphoneCallStateIncomingEarlyMedia ||
           state == LinphoneCallStatePushIncomingReceived;
}

std::string sipCallIdOf(LinphoneCall* call) {
    const LinphoneCallLog* log = linphone_call_get_call_log(call);
    const char* id = log == nullptr ? nullptr : linphone_call_log_get_call_id(log);
    return id == nullptr ? std::string() : std::string(id);
}

core::SipAddress stackRemoteAddress(LinphoneCall* call) {
    const LinphoneAddress* remote = linphone_call_get_remote_address(call);
    if (remote == nullptr) return {};
    char* text = linphone_address_as_string(remote);
    core::SipAddress address = core::parseSipAddress(text == nullptr ? "" : text);
    bctbx_free(text);
    return address;
}

// The seance goes on the wire only as a UUID: the stack writes a header value verbatim.
void addSeance(LinphoneCallParams* params, const std::string& callId, const std::string& seance) {
    if (seance.empty()) return;
    if (!core::isUuid(seance)) {
        noteCall(core::LogLevel::warning, callId, "the seance id is not a UUID; it is not sent");
        return;
    }
    linphone_call_params_add_custom_header(params, "X-Seance-Id", seance.c_str());
}

core::CallProgress ended(const std::string& callId, std::string reason) {
    core::CallProgress progress;
    progress.callId = callId;
    progress.stage = core::CallStage::disconnected;
    progress.reason = std::move(reason);
    return progress;
}

}  // namespace

StackCalls::StackCalls(core::EventLoop& loop, LinphoneStack& stack, StackAccounts& accounts, TraceReader& trace,
                       DialogTransports& transports)
    : stack_(stack), accounts_(accounts), trace_(trace), transports_(transports), poster_(loop) {
    callbacks_ = linphone_factory_create_core_cbs(linphone_factory_get());
    linphone_core_cbs_set_call_state_changed(callbacks_, &StackCalls::onState);
    linphone_core_cbs_set_user_data(callbacks_, this);
}

StackCalls::~StackCalls() {
    detach();
    linphone_core_cbs_unref(callbacks_);
}

void StackCalls::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr || attachedTo_ == core) return;
    detach();
    linphone_core_add_callbacks(core, callbacks_);
    attachedTo_ = core;
    // The 180 is ours to send, or not: a refused caller must never hear ringing.
    linphone_core_enable_auto_send_ringing(core, FALSE);
    linphone_core_set_nortp_timeout(core, kNeverSeconds);
    linphone_core_set_inc_timeout(core, kNeverSeconds);
    transports_.setLostHook([this](const std::string& transport, const std::string& far,
                                   std::vector<std::string> callIds) {
        connectionLost(transport, far, std::move(callIds));
    });
}

void StackCalls::detach() {
    transports_.setLostHook(nullptr);
    {
        std::lock_guard<std::mutex> guard(flightLock_);
        ++generation_;
        for (LinphoneCall* call : inFlight_) linphone_call_unref(call);
        inFlight_.clear();
    }
    for (auto& [id, entry] : calls_) linphone_call_unref(entry.call);
    calls_.clear();
    pendingSeances_.clear();
    if (attachedTo_ == nullptr) return;
    if (StackCoreAccess::core(stack_) == attachedTo_) linphone_core_remove_callbacks(attachedTo_, callbacks_);
    attachedTo_ = nullptr;
}

// On the loop's thread inside an iteration: acting here would re-enter the stack, so it only posts.
void StackCalls::onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char*) {
    LinphoneCoreCbs* cbs = linphone_core_get_current_callbacks(core);
    auto* self = static_cast<StackCalls*>(cbs == nullptr ? nullptr : linphone_core_cbs_get_user_data(cbs));
    if (self == nullptr) return;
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
            if (generation != self->generation_ || held == self->inFlight_.end()) return;
            self->inFlight_.erase(held);
        }
        self->stateChanged(call, state);
        linphone_call_unref(call);
    });
}

void StackCalls::stateChanged(LinphoneCall* call, LinphoneCallState state) {
    if (StackCoreAccess::core(stack_) == nullptr) return;
    if (state == LinphoneCallStateIncomingReceived) {
        if (find(call) == nullptr) arrived(call);
        return;
    }
    CallEntry* entry = find(call);
    if (entry == nullptr) return;  // refused, or dropped by a stop
    if (state == LinphoneCallStateReleased) {
        forget(entry->id);
        return;
    }
    progressed(*entry, state);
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
        if (line.accountId == lineId) return std::move(line);
    }
    return std::nullopt;
}

// The line the INVITE is for: the one whose switch sent it for its user, else the one of that user,
// else the first line.
std::string StackCalls::lineOfInvitation(const std::optional<DialogMessage>& invite) const {
    const std::vector<SwitchLine> lines = accounts_.switchLines();
    if (lines.empty()) return {};
    if (invite) {
        const std::string user = sipUserOf(invite->start.uri);
        if (const auto taker = lineTakingSwitchRequest(invite->source, user, lines)) return lines[*taker].accountId;
        for (const auto& line : lines) {
            if (line.username == user) return line.accountId;
        }
    }
    return lines.front().accountId;
}

void StackCalls::arrived(LinphoneCall* call) {
    const std::string id = "in-" + std::to_string(++incomingCount_);
    const std::string sipCallId = sipCallIdOf(call);
    std::optional<DialogMessage> invite;
    for (auto& message : trace_.receivedSince(sipCallId, 0)) {
        if (message.start.request && message.start.method == "INVITE") {
            invite = std::move(message);
            break;
        }
    }
    const std::string line = lineOfInvitation(invite);
    noteCallOnLine(core::LogLevel::info, id, line, "an invitation arrived");

    Invitation read = invite ? readInvitation(invite->text) : Invitation{};
    if (read.from.uri.empty()) read.from = stackRemoteAddress(call);
    const std::optional<SwitchLine> switchLine = this->switchLine(line);

    core::IncomingCall incoming;
    incoming.callId = id;
    incoming.accountId = line;
    incoming.remoteAddress = read.from.uri;
    incoming.remoteName = read.from.displayName;
    incoming.referredBy = read.referredBy;
    incoming.seanceId = read.seance;
    incoming.fromOwnUser = switchLine && switchLine->username == core::sipUserPart(incoming.remoteAddress);

    // Only the line's own switch may make the phone answer by itself: the very flow it registered over.
    if (const auto request = core::autoAnswerRequest(read.autoAnswer); request.asked()) {
        const std::string kind(core::toString(request.spelling));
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
        if (const int status = linphone_call_decline(call, LinphoneReasonBusy); status != 0) {
            noteCallOnLine(core::LogLevel::warning, id, line, "could not say it is busy: " + refused(status));
        }
        incoming.refusedWith = refusal;
        publishIncoming(incoming);
        noteCallOnLine(core::LogLevel::info, id, line, "published as refused, from " + incoming.remoteAddress);
        return;  // a refused call never enters the table
    }

    linphone_call_notify_ringing(call);
    CallEntry entry;
    entry.call = linphone_call_ref(call);
    entry.id = id;
    entry.line = line;
    entry.placedByUs = false;
    entry.sipCallId = sipCallId;
    entry.remoteName = incoming.remoteName;
    entry.remoteUri = incoming.remoteAddress;
    CallEntry& stored = calls_.insert_or_assign(id, std::move(entry)).first->second;
    publishIncoming(incoming);
    noteCallOnLine(core::LogLevel::info, id, line, "published as incoming, from " + incoming.remoteAddress);
    readWire(stored);  // the switch's asserted identity follows the From at once
}

void StackCalls::readWire(CallEntry& entry) {
    if (entry.sipCallId.empty()) entry.sipCallId = sipCallIdOf(entry.call);
    if (entry.sipCallId.empty()) return;
    const auto messages = trace_.receivedSince(entry.sipCallId, entry.readUpTo);
    if (messages.empty()) return;
    const std::optional<SwitchLine> line = switchLine(entry.line);
    for (const auto& message : messages) {
        entry.readUpTo = message.sequence;
        if (!message.start.request && message.cseq.ends_with("INVITE")) {
            if (message.start.status > 100 && message.start.status < 200) {
                entry.provisionalStatus = message.start.status;
                entry.provisionalPhrase = message.start.phrase;
            } else if (message.start.status >= 200 && message.start.status < 300) {
                entry.answerPhrase = message.start.phrase;
            }
        }
        if (saysCompletedElsewhere(message.text)) entry.completedElsewhere = true;
        readIdentity(entry, message, line);
    }
}

// Asserted identities count only over the line's own registration flow; elsewhere the From stands.
void StackCalls::readIdentity(CallEntry& entry, const DialogMessage& message,
                              const std::optional<SwitchLine>& line) {
    if (!line || !overRegistrationFlow(message.source, *line)) return;
    const auto shown = core::identityToShow(assertedIdentityIn(message.text), entry.placedByUs
                                                                                  ? core::CallDirection::outgoing
                                                                                  : core::CallDirection::incoming);
    if (!shown) return;
    if (shown->displayName == entry.remoteName && shown->uri == entry.remoteUri) return;
    entry.remoteName = shown->displayName;
    entry.remoteUri = shown->uri;
    note(core::LogLevel::info, entry, "the far end is now " + describedAddress(*shown));
    publishIdentity(entry.id, *shown);
}

void StackCalls::progressed(CallEntry& entry, LinphoneCallState state) {
    const auto stage = stageOf(state);
    if (!stage) return;
    readWire(entry);
    if (entry.endPublished) {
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
            entry.confirmed = true;
            progress.status = 200;
            progress.reason = entry.answerPhrase.empty() ? "OK" : entry.answerPhrase;
            break;
        case core::CallStage::disconnected:
            progress = endOf(entry);
            break;
    }
    if (progress.stage != core::CallStage::disconnected && entry.lastProgress == progress) return;
    entry.lastProgress = progress;
    if (progress.stage == core::CallStage::disconnected) entry.endPublished = true;
    publish(std::move(progress));
}

core::CallProgress StackCalls::endOf(CallEntry& entry) {
    core::CallProgress progress = ended(entry.id, {});
    progress.endedHere = entry.endedLocally;
    if (const LinphoneErrorInfo* error = linphone_call_get_error_info(entry.call)) {
        progress.status = linphone_error_info_get_protocol_code(error);
        if (const char* phrase = linphone_error_info_get_phrase(error)) progress.reason = phrase;
    }
    // After a BYE from either side the stack has no status left: the INVITE's own answer stands.
    if (progress.status == 0 && entry.confirmed) {
        progress.status = 200;
        progress.reason = entry.answerPhrase.empty() ? "OK" : entry.answerPhrase;
    }
    const LinphoneCallLog* log = linphone_call_get_call_log(entry.call);
    progress.answeredElsewhere = entry.completedElsewhere ||
                                 (log != nullptr && linphone_call_log_get_status(log) == LinphoneCallAcceptedElsewhere);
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
    if (found == calls_.end()) return;
    linphone_call_unref(found->second.call);
    calls_.erase(found);
}

void StackCalls::placeCall(const std::string& callId, const std::string& lineId, const std::string& target) {
    std::string seance;
    if (const auto pending = pendingSeances_.find(callId); pending != pendingSeances_.end()) {
        seance = std::move(pending->second);
        pendingSeances_.erase(pending);
    }
    LinphoneCore* core = StackCoreAccess::core(stack_);
    LinphoneAccount* account = accounts_.stackAccount(lineId);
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
    if (bare.size() != target.size()) {
        noteCallOnLine(core::LogLevel::info, callId, lineId,
                       "the address carries headers of its own; they are not sent");
    }
    const auto fail = [&](const std::string& why) {
        noteCallOnLine(core::LogLevel::warning, callId, lineId, "could not place it: " + why);
        publish(ended(callId, why));
    };
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), bare.c_str());
    if (address == nullptr) return fail("the stack cannot read the address " + bare);

    // The stack routes an INVITE through the default account whatever the call's parameters say,
    // so the line's account is the default while it leaves.
    LinphoneAccount* previous = linphone_core_get_default_account(core);
    if (previous != nullptr) linphone_account_ref(previous);
    linphone_core_set_default_account(core, account);
    LinphoneCallParams* params = linphone_core_create_call_params(core, nullptr);
    linphone_call_params_enable_video(params, FALSE);
    addSeance(params, callId, seance);
    LinphoneCall* call = linphone_core_invite_address_with_params(core, address, params);
    linphone_call_params_unref(params);
    linphone_address_unref(address);
    if (previous != nullptr) {
        linphone_core_set_default_account(core, previous);
        linphone_account_unref(previous);
    }
    if (call == nullptr) return fail("the stack would not make the call");

    CallEntry entry;
    entry.call = linphone_call_ref(call);
    entry.id = callId;
    entry.line = lineId;
    entry.placedByUs = true;
    entry.seance = std::move(seance);
    entry.sipCallId = sipCallIdOf(call);
    if (const auto older = calls_.find(callId); older != calls_.end()) linphone_call_unref(older->second.call);
    calls_.insert_or_assign(callId, std::move(entry));
}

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
    LinphoneCallParams* params = linphone_core_create_call_params(core, entry->call);
    linphone_call_params_enable_video(params, FALSE);
    addSeance(params, callId, entry->seance);
    const int status = linphone_call_accept_with_params(entry->call, params);
    linphone_call_params_unref(params);
    if (status == 0) return;
    noteCall(core::LogLevel::warning, callId, "could not answer it: " + refused(status));
    // The engine takes the call as ended; the caller must not be left ringing.
    entry->endPublished = true;
    publish(ended(callId, "the stack would not answer the call"));
    linphone_call_terminate(entry->call);
}

void StackCalls::rejectCall(const std::string& callId, int status) {
    CallEntry* entry = find(callId);
    if (entry == nullptr || StackCoreAccess::core(stack_) == nullptr) {
        noteCall(core::LogLevel::warning, callId, "asked to reject a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "rejecting it with " + std::to_string(status));
    if (status < 300 || status > 699) {
        noteCall(core::LogLevel::warning, callId,
                 std::to_string(status) + " is not a refusal; refusing with 603 instead");
        status = 603;
    }
    entry->endedLocally = true;
    int result = 0;
    if (ringingHere(entry->call)) {
        LinphoneErrorInfo* error = linphone_factory_create_error_info(linphone_factory_get());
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
    entry->endedLocally = true;
    // 603 to a caller still ringing here; CANCEL or BYE otherwise.
    const int result = ringingHere(entry->call) ? linphone_call_decline(entry->call, LinphoneReasonDeclined)
                                                : linphone_call_terminate(entry->call);
    if (result != 0) noteCall(core::LogLevel::warning, callId, "the hang up was refused: " + refused(result));
}

std::string StackCalls::callWithSipCallId(const std::string& sipCallId) const {
    if (sipCallId.empty()) return {};
    for (const auto& [id, entry] : calls_) {
        const std::string own = entry.sipCallId.empty() ? sipCallIdOf(entry.call) : entry.sipCallId;
        if (own == sipCallId) return id;
    }
    return {};
}

// Any thread: the stack's log noticed the loss.
void StackCalls::connectionLost(const std::string& transport, const std::string& far,
                                std::vector<std::string> callIds) {
    poster_.post([this, transport, far, callIds = std::move(callIds)]() mutable {
        core::Logger::instance().log(core::LogLevel::warning, kSource,
                                     "the " + transport + " connection to " + (far.empty() ? "the switch" : far) +
                                         " went away; a call still being set up on it will not complete");
        poster_.postAfter(kStrandedDelay, [this, callIds = std::move(callIds)] { endCallsStrandedBy(callIds); });
    });
}

void StackCalls::endCallsStrandedBy(const std::vector<std::string>& sipCallIds) {
    if (sipCallIds.empty() || !stack_.running() || StackCoreAccess::core(stack_) == nullptr) return;
    for (auto& [id, entry] : calls_) {
        if (entry.sipCallId.empty()) entry.sipCallId = sipCallIdOf(entry.call);
        if (std::find(sipCallIds.begin(), sipCallIds.end(), entry.sipCallId) == sipCallIds.end()) continue;
        // An established call's end is explained when it comes.
        if (entry.confirmed || entry.endPublished) continue;
        noteCall(core::LogLevel::warning, id,
                 "the connection it was being set up on went away; ending it rather than waiting out the ring "
                 "timeout");
        entry.stranded = true;
        entry.endPublished = true;
        publish(ended(id, kConnectionLost));
        if (const int result = linphone_call_terminate(entry.call); result != 0) {
            noteCall(core::LogLevel::warning, id, "the stranded call would not end: " + refused(result));
        }
    }
}

void StackCalls::publish(core::CallProgress progress) {
    poster_.post([this, progress = std::move(progress)] {
        if (observer_ != nullptr) observer_->onCallProgress(progress);
    });
}

void StackCalls::publishIncoming(core::IncomingCall call) {
    poster_.post([this, call = std::move(call)] {
        if (observer_ != nullptr) observer_->onIncomingCall(call);
    });
}

void StackCalls::publishIdentity(const std::string& callId, core::SipAddress address) {
    poster_.post([this, callId, address = std::move(address)] {
        if (observer_ != nullptr) observer_->onRemoteIdentityChanged(callId, address);
    });
}

}  // namespace kelvane::sip
