#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/services/webhook_transport.h"

namespace kelvane::core {

struct WebhookPolicy {
    std::uint64_t maxQueued = 64;  // at least 1
    std::uint32_t attempts = 3;
    BackoffPolicy backoff{std::chrono::milliseconds(500), std::chrono::milliseconds(10000), 2.0, 0.2};
};

// The address as a failure line may show it: scheme, host, port and path, without user-info, query or
// fragment, which may carry the caller's number and name or a token.
std::string addressForLog(std::string_view url);

// Sends webhook requests on a worker thread of its own, oldest first, retrying what is worth it. Delivery
// is at least once: a POST retried after no answer may arrive twice. `post`, `drain` and `tally` may be
// called from any thread; the transport is called only by the worker, never under the lock.
class WebhookDispatcher {
public:
    struct Tally {
        std::uint64_t posted = 0;
        std::uint64_t delivered = 0;
        std::uint64_t failed = 0;
        std::uint64_t dropped = 0;
        std::uint64_t queued = 0;
    };

    // The transport must outlive the dispatcher. An empty jitter source takes `defaultJitterSource`.
    WebhookDispatcher(IWebhookTransport& transport, WebhookPolicy policy, std::function<double()> jitter);
    // Waits for at most the one send under way; what still waits is dropped with one info line.
    ~WebhookDispatcher();
    WebhookDispatcher(const WebhookDispatcher&) = delete;
    WebhookDispatcher& operator=(const WebhookDispatcher&) = delete;

    // Never blocks on the network. False when the oldest waiting request had to give way.
    bool post(WebhookRequest request);
    // True when nothing waits and nothing is in flight, after waiting at most `timeout` for that.
    bool drain(std::chrono::milliseconds timeout);
    Tally tally() const;

private:
    void run();
    WebhookResult deliver(const WebhookRequest& request);

    IWebhookTransport& transport_;
    WebhookPolicy policy_;
    std::function<double()> jitter_;
    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable progress_;
    std::deque<WebhookRequest> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    bool hadRoom_ = true;  // no drop since the queue last had room, so the next drop is logged
    Tally counts_;
    std::thread worker_;
};

}  // namespace kelvane::core
