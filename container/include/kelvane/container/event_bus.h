#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kelvane::container {

// An event type names its topic (text with static lifetime) and its version:
//   struct DictionariesChanged {
//       static constexpr std::string_view topic = "taxonomy.changed";
//       static constexpr int version = 1;
//   };
// Every subscriber receives its own copy, so events must be copyable.
template <typename T>
concept BusEvent = std::copy_constructible<T> && requires {
    { T::topic } -> std::convertible_to<std::string_view>;
    { T::version } -> std::convertible_to<std::int32_t>;
};

// How a delivery is run: at once, or posted to the subscriber's own thread.
using Executor = std::function<void(std::function<void()>)>;

// Runs the work at once on the publishing thread.
Executor inlineExecutor();

// One delivery, as watchers see it; its views are valid only during the watcher's call.
struct Trace {
    std::string_view topic;
    std::int32_t version = 0;
    std::string_view publisher;
    std::uint64_t sequence = 0;     // 1 for the first event published on the bus
    std::uint64_t subscribers = 0;  // subscriptions that matched
};

// "taxonomy.changed v1 from taxonomy to 2 subscriber(s), #7"
std::string traceLine(const Trace& trace);

// Carries typed events from a publisher to every subscriber of the same topic and type. It has no thread:
// everything runs on the threads that call it, and no lock is held while watchers, copiers, executors or
// handlers run, so each of them may publish, subscribe or unsubscribe.
class EventBus {
public:
    using Handler = std::function<void(const void* event)>;
    using Copier = std::function<std::shared_ptr<void>(const void* event)>;
    using Watcher = std::function<void(const Trace&)>;

    struct Subscription {
        Subscription(std::string_view topic, std::type_index type, Executor executor, Handler handler,
                     Copier copier);

        std::uint64_t id = 0;
        std::string_view topic;  // the event type's static text
        std::type_index type;
        Executor executor;
        Handler handler;
        Copier copier;
        std::atomic<bool> active{true};
    };

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Hands each matching subscriber a copy of the event; the publisher's object is only read here.
    template <BusEvent T>
    void publish(const T& event, std::string_view publisher) {
        dispatch(Trace{T::topic, static_cast<std::int32_t>(T::version), publisher, 0, 0}, typeid(T), &event);
    }

    // The subscription's id, or 0 (nothing subscribed) when the executor or the handler is empty.
    template <BusEvent T>
    std::uint64_t subscribe(Executor executor, std::function<void(const T&)> handler) {
        if (!executor || !handler) return 0;
        return add(
            T::topic, typeid(T), std::move(executor),
            [handler = std::move(handler)](const void* event) { handler(*static_cast<const T*>(event)); },
            [](const void* event) -> std::shared_ptr<void> {
                return std::make_shared<T>(*static_cast<const T*>(event));
            });
    }

    // Deliveries already handed to an executor find the subscription gone and do nothing.
    void unsubscribe(std::uint64_t id);

    // The watcher's id, or 0 for an empty function.
    std::uint64_t watch(Watcher watcher);
    void unwatch(std::uint64_t id);

private:
    std::uint64_t add(std::string_view topic, std::type_index type, Executor executor, Handler handler,
                      Copier copier);
    void dispatch(Trace trace, std::type_index type, const void* event);
    std::size_t countFor(std::string_view topic, std::type_index type) const;

    mutable std::mutex lock_;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    std::vector<std::pair<std::uint64_t, Watcher>> watchers_;
    std::uint64_t nextId_ = 1;
    std::atomic<std::uint64_t> published_{0};
};

}  // namespace kelvane::container
