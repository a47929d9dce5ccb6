// Posting a webhook event: the dispatcher's `post` while its worker sits in a send that does not end, with
// room in the queue and with the queue full (each post drops the oldest), beside a bare mutex and deque
// doing the same pushes. The call listener posts on the engine thread, so this is what a call change costs it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "kelvane/core/services/webhook_dispatcher.h"
#include "kelvane/core/services/webhook_events.h"

using namespace kelvane::core;

namespace {

constexpr std::uint64_t kQueue = 64;
// With room: batches of 63 posts behind the one in flight; the queue is emptied between batches, untimed.
constexpr std::uint64_t kBatch = kQueue - 1;

// Holds the worker in each send while holding, so only the posting thread touches the queue.
class HeldTransport final : public IWebhookTransport {
public:
    WebhookResult send(const WebhookRequest&) override {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !holding_; });
        return {true, 200, ""};
    }
    // Waits until `count` sends have begun since the start.
    void waitUntilEntered(std::uint64_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ >= count; });
    }
    void hold(bool holding) {
        std::lock_guard lock(mutex_);
        holding_ = holding;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t entered_ = 0;
    bool holding_ = true;
};

// A call-started event as the notifier makes it: the seventeen fields in the body, the secret header.
WebhookRequest typicalRequest() {
    CallInfo call;
    call.id = "k7";
    call.uuid = "3f0c9a0e-0d47-4a8e-9d1f-5b2f6c7d8e9a";
    call.direction = CallDirection::incoming;
    call.state = CallState::ringingIn;
    call.remoteName = "Ann Lee";
    call.remoteUri = "sip:4930123456@example.test";
    WebhookContext context;
    context.accountId = "office";
    context.account = "sip:desk@example.test";
    context.name = "Ann Lee";
    context.at = std::chrono::system_clock::now();
    WebhookSettings settings;
    settings.enabled = true;
    settings.url = "http://127.0.0.1:8080/hooks/calls";
    return *webhookFor(settings, webhookFields(call, "call-started", context), "call-started", "hush-1234-secret");
}

// The worker is held in the send of one request, so `post` meets only an idle worker's lock; `batch` posts
// (0: no limit) are followed by an untimed emptying of the queue.
void postInto(benchmark::State& state, std::uint64_t prefill, std::uint64_t batch) {
    const WebhookRequest request = typicalRequest();
    HeldTransport transport;
    WebhookPolicy policy;
    policy.maxQueued = kQueue;
    WebhookDispatcher dispatcher(transport, policy, [] { return 0.0; });
    std::uint64_t sends = 1;
    dispatcher.post(request);
    transport.waitUntilEntered(sends);
    for (std::uint64_t i = 0; i < prefill; ++i) dispatcher.post(request);
    std::uint64_t posted = 0;
    for (auto _ : state) {
        WebhookRequest copy = request;
        benchmark::DoNotOptimize(dispatcher.post(std::move(copy)));
        if (++posted != batch) continue;
        state.PauseTiming();
        transport.hold(false);
        dispatcher.drain(std::chrono::seconds(10));
        transport.hold(true);
        sends += batch + 1;
        dispatcher.post(request);
        transport.waitUntilEntered(sends);
        posted = 0;
        state.ResumeTiming();
    }
    transport.hold(false);
}

void bareDequePush(benchmark::State& state, std::uint64_t prefill, std::uint64_t batch) {
    const WebhookRequest request = typicalRequest();
    std::mutex mutex;
    std::deque<WebhookRequest> queue;
    for (std::uint64_t i = 0; i < prefill; ++i) queue.push_back(request);
    std::uint64_t posted = 0;
    for (auto _ : state) {
        WebhookRequest copy = request;
        {
            std::lock_guard lock(mutex);
            if (queue.size() >= kQueue) queue.pop_front();
            queue.push_back(std::move(copy));
            benchmark::DoNotOptimize(queue.back());
        }
        if (++posted != batch) continue;
        state.PauseTiming();
        queue.clear();
        posted = 0;
        state.ResumeTiming();
    }
}

void postWithRoom(benchmark::State& state) { postInto(state, 0, kBatch); }
BENCHMARK(postWithRoom);

void bareDequePushWithRoom(benchmark::State& state) { bareDequePush(state, 0, kBatch); }
BENCHMARK(bareDequePushWithRoom);

void postToAFullQueue(benchmark::State& state) { postInto(state, kQueue, 0); }
BENCHMARK(postToAFullQueue);

void bareDequePushDroppingOldest(benchmark::State& state) { bareDequePush(state, kQueue, 0); }
BENCHMARK(bareDequePushDroppingOldest);

}  // namespace
