/*
 * Keeps one dialog-event subscription per watch id and reports each watched line's state and each
 * watch's end to the observer. watchLine replaces any watch of the same id, subscribes through the
 * line's own account, and files the watch before sending. The stack's callbacks find a watch by
 * its event, fold dialog-info NOTIFY bodies into its WatchedLine and publish the resulting state,
 * or publish a single failure when the subscription terminates. Reports are posted to the loop and
 * read observer_ when they run, so stopped watches and a missing observer hear nothing.
 */
#include "watch/line_watches.h"

#include <linphone/factory.h>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/trace/dialog_info.h"

namespace kelvane::sip {
namespace {

// Each subscription asks for 600 seconds.
constexpr int kExpirySeconds = 600;

void lineWatchesLog(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}


// The protocol code of the event's error info, 0 when there is none; a 0 status leaves "with" out
// of the log.
int endingStatus(LinphoneEvent* event) {
    const LinphoneErrorInfo* info = linphone_event_get_error_info(event);
    return info == nullptr ? 0 : linphone_error_info_get_protocol_code(info);
}

}  // namespace

LineWatches::LineWatches(core::EventLoop& loop, LinphoneStack& stack, StackAccounts& accounts)
    : stack_(stack), accounts_(accounts), poster_(loop) {
    linphone_core_cbs_set_subscription_state_changed(listener_.callbacks(), &LineWatches::onSubscription);
    linphone_core_cbs_set_notify_received(listener_.callbacks(), &LineWatches::onNotify);
}

LineWatches::~LineWatches() {
    detach();
}

void LineWatches::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr || listener_.core() == core) return;
    detach();
    listener_.add(core);
}

void LineWatches::detach() {
    // The table is emptied before terminating, so the reports termination brings find no watch and
    // publish nothing.
    auto watches = std::move(watches_);
    watches_.clear();
    for (auto& [id, watch] : watches) {
        linphone_event_terminate(watch.event);
        linphone_event_unref(watch.event);
    }
    listener_.remove(stack_);
}

void LineWatches::watchLine(const std::string& watchId, const std::string& accountId, const std::string& address) {
    // A repeated watch id replaces its old subscription quietly. With no core or a stopped stack
    // nothing is published; a missing account or a refused subscription publishes failure 0.
    stopWatching(watchId);
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr || !stack_.running()) return;
    LinphoneAccount* account = accounts_.stackAccount(accountId);
    if (account == nullptr) {
        lineWatchesLog(core::LogLevel::warning, "cannot watch " + address + ": no account " + accountId);
        publishFailure(watchId, 0);
        return;
    }
    LinphoneEvent* event = subscribe(core, account, address);
    if (event == nullptr) {
        lineWatchesLog(core::LogLevel::warning, "could not watch " + address + ": the stack would not subscribe to it");
        publishFailure(watchId, 0);
        return;
    }
    lineWatchesLog(core::LogLevel::info, "watching " + address + " on account " + accountId);
    watches_[watchId].event = event;
    // Sent last: a refusal reported at once must find the watch.
    if (linphone_event_send_subscribe(event, nullptr) != 0) {
        // A refusal reported during sending already went through subscriptionChanged, which set
        // ended and published; told keeps it from being published twice.
        const bool told = watches_[watchId].ended;
        watches_.erase(watchId);
        linphone_event_unref(event);
        lineWatchesLog(core::LogLevel::warning, "could not watch " + address + ": the stack would not send the subscription");
        if (!told) publishFailure(watchId, 0);
    }
}

LinphoneEvent* LineWatches::subscribe(LinphoneCore* core, LinphoneAccount* account, const std::string& address) {
    LinphoneAddress* resource = linphone_factory_create_address(linphone_factory_get(), address.c_str());
    if (resource == nullptr) return nullptr;
    // The subscription takes its identity and route from the proxy it is given: the line's own.
    LinphoneAccount* previous = linphone_core_get_default_account(core);
    if (previous != nullptr) linphone_account_ref(previous);
    linphone_core_set_default_account(core, account);
    LinphoneEvent* event = linphone_core_create_subscribe_2(core, resource, linphone_core_get_default_proxy_config(core),
                                                            "dialog", kExpirySeconds);
    if (previous != nullptr) {
        linphone_core_set_default_account(core, previous);
        linphone_account_unref(previous);
    }
    linphone_address_unref(resource);
    if (event != nullptr) linphone_event_add_custom_header(event, "Accept", "application/dialog-info+xml");
    return event;
}

void LineWatches::stopWatching(const std::string& watchId) {
    const auto found = watches_.find(watchId);
    if (found == watches_.end()) return;
    LinphoneEvent* event = found->second.event;
    // Out of the table first, so the reports unsubscribing brings are nobody's.
    watches_.erase(found);
    // Terminated only while attached and running; the reference is released either way.
    if (listener_.core() != nullptr && stack_.running()) linphone_event_terminate(event);
    linphone_event_unref(event);
}

std::map<std::string, LineWatches::Watch>::iterator LineWatches::watchOf(LinphoneEvent* event) {
    // A linear scan over all watches; an unknown event gives end().
    for (auto it = watches_.begin(); it != watches_.end(); ++it) {
        if (it->second.event == event) return it;
    }
    return watches_.end();
}

void LineWatches::onSubscription(LinphoneCore* core, LinphoneEvent* event, LinphoneSubscriptionState state) {
    shielded("the watched lines' subscription callback", [&] {
        if (auto* self = CoreListener::owner<LineWatches>(core)) self->subscriptionChanged(event, state);
    });
}

void LineWatches::onNotify(LinphoneCore* core, LinphoneEvent* event, const char*, const LinphoneContent* body) {
    shielded("the watched lines' NOTIFY callback", [&] {
        if (auto* self = CoreListener::owner<LineWatches>(core)) self->notified(event, body);
    });
}

void LineWatches::notified(LinphoneEvent* event, const LinphoneContent* body) {
    const auto found = watchOf(event);
    // Unknown events, missing bodies and bodies without text are ignored.
    if (found == watches_.end() || body == nullptr) return;
    const char* text = linphone_content_get_utf8_text(body);
    if (text == nullptr) return;
    // The reader takes a whole message; the body alone is given one bare head.
    const auto notice = dialogInfoIn(std::string("NOTIFY\r\n\r\n") + text);
    if (!notice) return;  // no dialog-info body: nothing changes
    const std::string& watchId = found->first;
    // The line keeps its dialogs across notices, and heard gives the state after folding this one
    // in, whole or partial.
    const core::LineState state = found->second.line.heard(*notice);
    lineWatchesLog(core::LogLevel::debug, "watched line " + watchId + ": " + (notice->full ? "the whole of" : "a change to") +
                                   " its dialogs, " + std::to_string(notice->dialogs.size()) + " named, " +
                                   std::to_string(found->second.line.dialogs().size()) + " on it now — " +
                                   std::string(core::toString(state)));
    publishState(watchId, state);
}

void LineWatches::subscriptionChanged(LinphoneEvent* event, LinphoneSubscriptionState state) {
    // Only terminated or error count; ended keeps it to one failure per watch, and the line's
    // dialogs are forgotten while the watch stays filed until stopWatching.
    if (state != LinphoneSubscriptionTerminated && state != LinphoneSubscriptionError) return;
    const auto found = watchOf(event);
    if (found == watches_.end()) return;
    if (found->second.ended) return;
    found->second.ended = true;
    found->second.line.forget();
    const int status = endingStatus(event);
    lineWatchesLog(core::LogLevel::info, "the watch of line " + found->first + " ended" +
                                  (status == 0 ? std::string() : " with " + std::to_string(status)));
    publishFailure(found->first, status);
}

void LineWatches::publishState(const std::string& watchId, core::LineState state) {
    // Posted, not called, so the observer never runs inside the stack's callback.
    poster_.post([this, watchId, state] {
        if (observer_ != nullptr) observer_->onLineState(watchId, state);
    });
}

void LineWatches::publishFailure(const std::string& watchId, int status) {
    poster_.post([this, watchId, status] {
        if (observer_ != nullptr) observer_->onWatchFailed(watchId, status);
    });
}

}  // namespace kelvane::sip
