/*
 * Exercises the typed event bus, where an event is a struct carrying a static topic and version.
 * Subscribers register per event type together with an executor that decides where their handler
 * runs, and watchers get one Trace for every publish, whatever the subscriber count. The tests
 * check routing by topic plus type, copying of the published value, and delivery deferred through
 * a queueing executor. They also cover subscribe, unsubscribe and publish called from inside a
 * handler, one id counter shared by subscriptions and watchers with zero meaning refused, and
 * distinct sequence numbers across concurrent publishers.
 */
#include "kelvane/container/event_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace kelvane::container;

namespace {

struct DictionariesChanged {
    // The bus reads topic and version as static members, and the trace line renders them as
    // "taxonomy.changed v1".
    static constexpr std::string_view topic = "taxonomy.changed";
    static constexpr int version = 1;
    std::string dictionary;
};

// Another type on the same topic: its subscribers must not see the one above.
struct TaxonomyRenamed {
    static constexpr std::string_view topic = "taxonomy.changed";
    // The trace prints the version as it stands, sign included, which gives "v-2" in the first
    // test.
    static constexpr int version = -2;
    int code = 0;
};

struct RecordingFinished {
    static constexpr std::string_view topic = "recording.finished";
    static constexpr int version = 1;
    std::string path;
};

struct SeenTrace {
    std::string line;
    std::uint64_t sequence;
};

// An executor that keeps the work for later, as a subscriber on another thread would.
struct Queue {
    // Each work item is stored instead of run, so publish returns before any handler behind this
    // executor has been called.
    Executor executor() {
        return [this](std::function<void()> work) { pending.push_back(std::move(work)); };
    }
    void runAll() {
        // Moving the list out first means work queued by a running item lands in a fresh pending
        // list, not in the one being iterated. The clear leaves the moved-from vector in a known
        // empty state.
        auto work = std::move(pending);
        pending.clear();
        for (auto& w : work) w();
    }
    std::vector<std::function<void()>> pending;
};

}  // namespace

// Every publish gets a sequence number starting at 1 and reaches each watcher, even when no one
// has subscribed to it, in which case the subscriber count is 0.
TEST(EventBus, PublishingWithoutSubscribersStillCountsAndReachesWatchers) {
    EventBus bus;
    std::vector<SeenTrace> traces;
    bus.watch([&](const Trace& trace) { traces.push_back({traceLine(trace), trace.sequence}); });
    bus.publish(DictionariesChanged{"a"}, "taxonomy");
    bus.publish(RecordingFinished{"/r.mp3"}, "application");
    bus.publish(TaxonomyRenamed{3}, "taxonomy");
    ASSERT_EQ(traces.size(), 3u);
    // Trace line format: "<topic> v<version> from <source> to <count> subscriber(s), #<sequence>".
    EXPECT_EQ(traces[0].line, "taxonomy.changed v1 from taxonomy to 0 subscriber(s), #1");
    EXPECT_EQ(traces[1].line, "recording.finished v1 from application to 0 subscriber(s), #2");
    EXPECT_EQ(traces[2].line, "taxonomy.changed v-2 from taxonomy to 0 subscriber(s), #3");
}

TEST(EventBus, DeliversOnlyToTheSameTopicAndType) {
    EventBus bus;
    std::vector<std::string> seen;
    bus.subscribe<DictionariesChanged>(inlineExecutor(), [&](const DictionariesChanged& e) {
        seen.push_back("dictionaries " + e.dictionary);
    });
    bus.subscribe<TaxonomyRenamed>(inlineExecutor(), [&](const TaxonomyRenamed& e) {
        seen.push_back("renamed " + std::to_string(e.code));
    });
    // This is a second subscriber for the same type. Both get the first publish, in the order they
    // subscribed.
    bus.subscribe<DictionariesChanged>(
        inlineExecutor(), [&](const DictionariesChanged& e) { seen.push_back("again " + e.dictionary); });
    std::vector<std::uint64_t> counts;
    bus.watch([&](const Trace& trace) { counts.push_back(trace.subscribers); });

    bus.publish(DictionariesChanged{"red-flags"}, "taxonomy");
    bus.publish(TaxonomyRenamed{7}, "taxonomy");
    bus.publish(RecordingFinished{"x"}, "application");
    EXPECT_EQ(seen, (std::vector<std::string>{"dictionaries red-flags", "again red-flags", "renamed 7"}));
    // Each publish has its own count: two for DictionariesChanged, one for TaxonomyRenamed even
    // though it shares that topic, and none for RecordingFinished.
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{2, 1, 0}));
}

TEST(EventBus, InlineHandlersRunBeforePublishReturnsOnACopy) {
    EventBus bus;
    DictionariesChanged event{"original"};
    const DictionariesChanged* seenAddress = nullptr;
    std::thread::id seenThread;
    bus.subscribe<DictionariesChanged>(inlineExecutor(), [&](const DictionariesChanged& e) {
        seenAddress = &e;
        seenThread = std::this_thread::get_id();
        EXPECT_EQ(e.dictionary, "original");
    });
    bus.publish(event, "taxonomy");
    ASSERT_NE(seenAddress, nullptr);
    // The handler sees a different address from the caller's object, so the bus passes handlers a
    // copy of its own.
    EXPECT_NE(seenAddress, &event);
    EXPECT_EQ(seenThread, std::this_thread::get_id());
}

TEST(EventBus, QueuedDeliveriesKeepTheirCopyAndSkipAnUnsubscribedHandler) {
    EventBus bus;
    Queue queue;
    std::vector<std::string> seen;
    const auto kept = bus.subscribe<DictionariesChanged>(
        queue.executor(), [&](const DictionariesChanged& e) { seen.push_back("kept " + e.dictionary); });
    const auto dropped = bus.subscribe<DictionariesChanged>(
        queue.executor(), [&](const DictionariesChanged& e) { seen.push_back("dropped " + e.dictionary); });
    {
        // shortLived is destroyed before runAll, yet the queued work still reads "gone-by-then",
        // so each queued delivery keeps its own copy.
        DictionariesChanged shortLived{"gone-by-then"};
        bus.publish(shortLived, "taxonomy");
    }
    EXPECT_TRUE(seen.empty());
    // The dropped handler is not called even though its work was already queued at publish time.
    bus.unsubscribe(dropped);
    queue.runAll();
    EXPECT_EQ(seen, std::vector<std::string>{"kept gone-by-then"});
    bus.unsubscribe(kept);
    bus.publish(DictionariesChanged{"later"}, "taxonomy");
    // With no subscriber left, publish hands nothing to the executor.
    EXPECT_TRUE(queue.pending.empty());
}

TEST(EventBus, HandlersMaySubscribeUnsubscribeAndPublishDuringADelivery) {
    EventBus bus;
    std::vector<std::string> seen;
    std::uint64_t self = 0;
    // self is assigned only after subscribe returns. The lambda captures it by reference, so it
    // reads the real id when it runs.
    self = bus.subscribe<DictionariesChanged>(inlineExecutor(), [&](const DictionariesChanged& e) {
        seen.push_back("once " + e.dictionary);
        bus.unsubscribe(self);
        // A subscriber added during a delivery does not get the event being delivered ("newcomer
        // 1" never appears), but it does get the next publish.
        bus.subscribe<DictionariesChanged>(inlineExecutor(), [&](const DictionariesChanged& later) {
            seen.push_back("newcomer " + later.dictionary);
        });
        // The nested publish is delivered inline before the outer handler returns, so "recording
        // nested" sits between the two outer events.
        bus.publish(RecordingFinished{"nested"}, "taxonomy");
    });
    bus.subscribe<RecordingFinished>(
        inlineExecutor(), [&](const RecordingFinished& e) { seen.push_back("recording " + e.path); });
    bus.publish(DictionariesChanged{"1"}, "taxonomy");
    bus.publish(DictionariesChanged{"2"}, "taxonomy");
    EXPECT_EQ(seen, (std::vector<std::string>{"once 1", "recording nested", "newcomer 2"}));
}

TEST(EventBus, IdsAreSharedBySubscriptionsAndWatchersAndEmptyFunctionsAreRefused) {
    EventBus bus;
    // An empty handler or an empty executor is refused with id 0. Refusals use up no id, so the
    // first accepted registration gets 1.
    EXPECT_EQ(bus.subscribe<DictionariesChanged>(inlineExecutor(), {}), 0u);
    EXPECT_EQ(bus.subscribe<DictionariesChanged>({}, [](const DictionariesChanged&) {}), 0u);
    EXPECT_EQ(bus.watch({}), 0u);
    EXPECT_EQ(bus.subscribe<DictionariesChanged>(inlineExecutor(), [](const DictionariesChanged&) {}), 1u);
    // Watchers and subscriptions draw from one counter, giving ids 1, 2, 3 across both kinds.
    EXPECT_EQ(bus.watch([](const Trace&) {}), 2u);
    EXPECT_EQ(bus.subscribe<RecordingFinished>(inlineExecutor(), [](const RecordingFinished&) {}), 3u);
    // Id 0 and unknown ids are ignored: the trace below still counts the single
    // DictionariesChanged subscriber.
    bus.unsubscribe(0);
    bus.unsubscribe(99);
    bus.unwatch(99);
    std::uint64_t subscribers = 0;
    bus.watch([&](const Trace& trace) { subscribers = trace.subscribers; });
    bus.publish(DictionariesChanged{}, "x");
    EXPECT_EQ(subscribers, 1u);
}

TEST(EventBus, UnwatchStopsTraces) {
    EventBus bus;
    int calls = 0;
    const auto id = bus.watch([&](const Trace&) { ++calls; });
    bus.publish(DictionariesChanged{}, "x");
    bus.unwatch(id);
    bus.publish(DictionariesChanged{}, "x");
    EXPECT_EQ(calls, 1);
}

// Four threads publishing 250 times each make 1000 publishes. Sorted, the sequences must be
// exactly 1 to 1000, with none repeated or skipped.
TEST(EventBus, ConcurrentPublishersGetDistinctSequenceNumbers) {
    EventBus bus;
    std::mutex lock;
    std::vector<std::uint64_t> sequences;
    std::atomic<int> delivered{0};
    // The watcher runs on each publishing thread, so the shared vector needs its own lock.
    bus.watch([&](const Trace& trace) {
        std::lock_guard guard(lock);
        sequences.push_back(trace.sequence);
    });
    // The counter is atomic because inline handlers run concurrently on the four publishing
    // threads.
    bus.subscribe<DictionariesChanged>(inlineExecutor(), [&](const DictionariesChanged&) { ++delivered; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) bus.publish(DictionariesChanged{"d"}, "t");
        });
    for (auto& thread : threads) thread.join();
    std::sort(sequences.begin(), sequences.end());
    ASSERT_EQ(sequences.size(), 1000u);
    for (std::size_t i = 0; i < sequences.size(); ++i) EXPECT_EQ(sequences[i], i + 1);
    EXPECT_EQ(delivered, 1000);
}
