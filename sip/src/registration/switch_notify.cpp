/*
 * Listens to the stack's subscription and NOTIFY callbacks for the switch's out-of-dialog orders.
 * Each order is checked against the trace reader's record of where the request really came from,
 * and accepted ones are posted to the loop for the Deliver callback. The static callbacks find
 * this object through CoreListener::owner, so nothing is taken until attach has added the listener
 * to the running core, and detach removes it. A short list of Call-ID and CSeq pairs keeps a
 * request that fires both callbacks from being acted on twice.
 */
#include "registration/switch_notify.h"

#include <linphone/factory.h>

#include <algorithm>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {
namespace {

// Bound on remembered keys; past 32 the oldest is dropped, so a request repeated after 32 newer
// ones would be taken again.
constexpr std::size_t kSeen = 32;

// An absent header becomes the empty string, so callers test for emptiness rather than null.
std::string header(LinphoneEvent* event, const char* name) {
    const char* value = linphone_event_get_custom_header(event, name);
    return value == nullptr ? std::string() : std::string(value);
}

void switchNotifyLogInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, "sip", message);
}

}  // namespace

SwitchNotifies::SwitchNotifies(core::EventLoop& loop, LinphoneStack& stack, TraceReader& trace, Lines lines,
                               Deliver deliver)
    : stack_(stack), trace_(trace), lines_(std::move(lines)), deliver_(std::move(deliver)), poster_(loop) {
    linphone_core_cbs_set_subscription_state_changed(listener_.callbacks(), &SwitchNotifies::onSubscription);
    linphone_core_cbs_set_notify_received(listener_.callbacks(), &SwitchNotifies::onNotify);
}

SwitchNotifies::~SwitchNotifies() {
    detach();
}

void SwitchNotifies::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    // With no core yet, or when already listening on this core, nothing changes; otherwise any
    // listener on an earlier core is dropped first.
    if (core == nullptr || listener_.core() == core) return;
    detach();
    listener_.add(core);
}

void SwitchNotifies::detach() {
    listener_.remove(stack_);
    // Clearing the keys means a request seen before a reattach counts as new afterwards.
    seen_.clear();
}

void SwitchNotifies::onSubscription(LinphoneCore* core, LinphoneEvent* event, LinphoneSubscriptionState) {
    shielded("the switch's subscription callback", [&] {
        if (auto* self = CoreListener::owner<SwitchNotifies>(core)) self->arrived(event);
    });
}

void SwitchNotifies::onNotify(LinphoneCore* core, LinphoneEvent* event, const char*, const LinphoneContent*) {
    shielded("the switch's NOTIFY callback", [&] {
        if (auto* self = CoreListener::owner<SwitchNotifies>(core)) self->arrived(event);
    });
}

void SwitchNotifies::arrived(LinphoneEvent* event) {
    std::string eventHeader = header(event, "Event");
    // Falls back to the event's name when the Event header is absent.
    if (eventHeader.empty()) {
        const char* name = linphone_event_get_name(event);
        eventHeader = name == nullptr ? "" : name;
    }
    const auto request = core::parseSwitchEvent(eventHeader);
    if (!request) return;  // subscriptions and transfer reports are not the switch's orders
    const std::string callId = header(event, "Call-ID");
    const std::string cseq = header(event, "CSeq");
    // The newline separator keeps Call-ID "a1" with CSeq "2" distinct from Call-ID "a" with CSeq
    // "12".
    const std::string key = callId + "\n" + cseq;
    // Without a body only the subscription callback fires; with one both do.
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return;
    seen_.push_back(key);
    while (seen_.size() > kSeen) seen_.pop_front();

    const std::string what(core::toString(*request));
    // The source must come from the trace of a received NOTIFY; a trace entry with another method,
    // or no entry at all, leads only to a log line.
    const auto received = trace_.receivedRequest(callId, cseq);
    if (!received || received->method != "NOTIFY") {
        switchNotifyLogInfo("ignored a " + what + " request whose source the stack did not show");
        return;
    }
    // With no Lines callback there are no lines, so every request is refused.
    const std::vector<SwitchLine> lines = lines_ ? lines_() : std::vector<SwitchLine>{};
    const auto taker = lineTakingSwitchRequest(received->source, received->requestUser, lines);
    if (!taker) {
        switchNotifyLogInfo("refused a " + what + " request from " + received->source.address() + " (" +
                senderOf(received->from) +
                "): no registered account takes orders from there; the stack answered it 200 all the same");
        return;
    }
    const std::string accountId = lines[*taker].accountId;
    switchNotifyLogInfo("the switch asked account " + accountId + " to " + what);
    // Delivery is posted to the loop instead of being called inside the stack's callback; the
    // lambda copies the account, request and Call-ID because the locals are gone by the time it
    // runs.
    poster_.post([this, accountId, request = *request, callId] {
        if (deliver_) deliver_(accountId, request, callId);
    });
}

}  // namespace kelvane::sip
