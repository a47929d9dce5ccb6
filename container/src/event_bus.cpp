/*
 * Delivers published events to the subscriptions whose topic and exact type both match, each
 * through its own executor, and reports every publication to watchers as a Trace. Subscriptions
 * are held by shared pointer so dispatch can collect the matching ones under the lock and run
 * handlers without it. The active flag that unsubscribe clears stops deliveries already handed to
 * an executor. Subscriptions and watchers draw their ids from the one counter nextId_.
 */
#include "kelvane/container/event_bus.h"

#include <algorithm>

namespace kelvane::container {

// Runs the work on the publishing thread before returning, so each handler finishes before
// dispatch moves on to the next subscription.
Executor inlineExecutor() {
    return [](std::function<void()> work) { work(); };
}

// Example: topic "frame", version 2, publisher "capture", 3 subscribers and sequence 7 give "frame
// v2 from capture to 3 subscriber(s), #7".
std::string traceLine(const Trace& trace) {
    std::string line(trace.topic);
    line += " v" + std::to_string(trace.version) + " from ";
    line += trace.publisher;
    line += " to " + std::to_string(trace.subscribers) + " subscriber(s), #" + std::to_string(trace.sequence);
    return line;
}

EventBus::Subscription::Subscription(std::string_view topic, std::type_index type, Executor executor,
                                     Handler handler, Copier copier)
    : topic(topic),
      type(type),
      executor(std::move(executor)),
      handler(std::move(handler)),
      copier(std::move(copier)) {}

std::uint64_t EventBus::add(std::string_view topic, std::type_index type, Executor executor, Handler handler,
                            Copier copier) {
    auto subscription = std::make_shared<Subscription>(topic, type, std::move(executor), std::move(handler),
                                                       std::move(copier));
    std::lock_guard guard(lock_);
    subscription->id = nextId_++;
    subscriptions_.push_back(subscription);
    return subscription->id;
}

void EventBus::dispatch(Trace trace, std::type_index type, const void* event) {
    // fetch_add returns the value before the increment, so concurrent publishers each get a
    // distinct number one above it.
    trace.sequence = published_.fetch_add(1) + 1;

    // Copies taken under the lock let watchers and handlers run unlocked, so they may subscribe,
    // unsubscribe or publish without deadlocking on lock_.
    std::vector<std::shared_ptr<Subscription>> matching;
    std::vector<Watcher> watchers;
    {
        std::lock_guard guard(lock_);
        for (const auto& subscription : subscriptions_)
            if (subscription->type == type && subscription->topic == trace.topic)
                matching.push_back(subscription);
        watchers.reserve(watchers_.size());
        for (const auto& [id, watcher] : watchers_) watchers.push_back(watcher);
    }
    // Counts the matches at publication time, including any that are unsubscribed before their
    // delivery runs.
    trace.subscribers = matching.size();

    // Every watcher sees the trace before any handler is given the event.
    for (const auto& watcher : watchers) watcher(trace);
    for (const auto& subscription : matching) {
        if (!subscription->active) continue;
        // Each subscription gets its own copy from its copier; the lambda captures that copy and
        // the subscription pointer, keeping both alive for an executor that runs the work later.
        std::shared_ptr<void> copy = subscription->copier(event);
        subscription->executor([subscription, copy = std::move(copy)] {
            // Checked again when the work runs, so an unsubscribe between queueing and running
            // drops the delivery.
            if (subscription->active) subscription->handler(copy.get());
        });
    }
}

std::size_t EventBus::countFor(std::string_view topic, std::type_index type) const {
    std::lock_guard guard(lock_);
    return std::count_if(subscriptions_.begin(), subscriptions_.end(), [&](const auto& subscription) {
        return subscription->type == type && subscription->topic == topic;
    });
}

void EventBus::unsubscribe(std::uint64_t id) {
    // Zero never names a subscription here, so it returns without taking the lock.
    if (id == 0) return;
    std::lock_guard guard(lock_);
    std::erase_if(subscriptions_, [&](const std::shared_ptr<Subscription>& subscription) {
        if (subscription->id != id) return false;
        // Cleared before removal so work already queued, which holds its own pointer, sees the
        // subscription as inactive.
        subscription->active = false;
        return true;
    });
}

std::uint64_t EventBus::watch(Watcher watcher) {
    // An empty watcher is not stored and gets 0, for which unwatch finds nothing.
    if (!watcher) return 0;
    std::lock_guard guard(lock_);
    const std::uint64_t id = nextId_++;
    watchers_.emplace_back(id, std::move(watcher));
    return id;
}

void EventBus::unwatch(std::uint64_t id) {
    std::lock_guard guard(lock_);
    std::erase_if(watchers_, [&](const auto& watcher) { return watcher.first == id; });
}

}  // namespace kelvane::container
