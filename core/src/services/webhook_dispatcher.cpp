/*
 * Queues webhook requests and delivers them one at a time on a single worker thread that starts in
 * the constructor, retrying each through the transport with backoff. post adds to a bounded queue
 * and drops the oldest entries when it is full. run takes the front entry, sets busy_, and
 * delivers with the lock released; drain waits on progress_ until the queue is empty and nothing
 * is in flight. queue_, busy_, counts_ and stopping_ are shared with the worker under mutex_, and
 * the destructor sets stopping_, wakes both condition variables and joins, so anything still
 * queued is discarded.
 */
#include "kelvane/core/services/webhook_dispatcher.h"

#include <string>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::core {

std::string addressForLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = url.find("://");
    const std::size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t authorityEnd = std::min(url.find('/', authorityStart), url.size());
    const std::size_t at = url.substr(0, authorityEnd).rfind('@');
    std::string out(url.substr(0, authorityStart));
    if (at != std::string_view::npos && at >= authorityStart)
        out.append(url.substr(at + 1));
    else
        out.append(url.substr(authorityStart));
    return out;
}

WebhookDispatcher::WebhookDispatcher(IWebhookTransport& transport, WebhookPolicy policy,
                                     std::function<double()> jitter)
    : transport_(transport),
      policy_(policy),
      jitter_(jitter ? std::move(jitter) : defaultJitterSource()),
      worker_([this] { run(); }) {}

WebhookDispatcher::~WebhookDispatcher() {
    {
        std::lock_guard lock(mutex_);
        // stopping_ is set under the lock because the worker checks it only while holding mutex_,
        // so the change cannot fall between its check and its wait.
        stopping_ = true;
    }
    work_.notify_all();
    // progress_ is woken as well, so a delivery sleeping between attempts stops retrying at once;
    // join then waits for that delivery to return.
    progress_.notify_all();
    worker_.join();
}

bool WebhookDispatcher::post(WebhookRequest request) {
    std::uint64_t dropped = 0;
    std::uint64_t droppedSoFar = 0;
    bool firstDrop = false;
    {
        std::lock_guard lock(mutex_);
        // A maxQueued of 0 counts as 1, so the new request always fits. Example: with a limit of 3
        // and 3 waiting, one is dropped and 3 remain after the push.
        const std::uint64_t limit = std::max<std::uint64_t>(policy_.maxQueued, 1);
        while (queue_.size() >= limit) {
            queue_.pop_front();
            ++dropped;
        }
        if (dropped > 0) {
            counts_.dropped += dropped;
            droppedSoFar = counts_.dropped;
            // hadRoom_ limits the warning to one per run of overflows: only the first drop after a
            // post that found room is logged, and later drops only add to the metric.
            firstDrop = hadRoom_;
            hadRoom_ = false;
        } else {
            hadRoom_ = true;
        }
        queue_.push_back(std::move(request));
        ++counts_.posted;
    }
    work_.notify_one();
    if (dropped > 0) {
        metrics::webhooksDropped().add(dropped);
        if (firstDrop) {
            const std::string total = std::to_string(droppedSoFar);
            const LogAttribute attributes[] = {{"dropped", total}};
            Logger::instance().log(LogLevel::warning, "webhook",
                                   "the webhook queue was full, so the oldest waiting event was dropped", attributes);
        }
    }
    // false means older events were lost to make room, not that this request was refused.
    return dropped == 0;
}

// A zero or negative timeout reports the current state without waiting. The result is true only
// when nothing is queued and nothing is being delivered.
bool WebhookDispatcher::drain(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const auto idle = [this] { return queue_.empty() && !busy_; };
    if (timeout.count() > 0) progress_.wait_for(lock, timeout, idle);
    return idle();
}

WebhookDispatcher::Tally WebhookDispatcher::tally() const {
    std::lock_guard lock(mutex_);
    Tally t = counts_;
    // queued is read live from the queue, while the other counts add up since construction.
    t.queued = queue_.size();
    return t;
}

// Sends up to policy_.attempts times and stops early on delivery or on a result that is not worth
// retrying; with 0 attempts the default result comes back unsent. Between attempts it waits out
// the backoff for that attempt, and it stops when the dispatcher is closing. The lock is held only
// during that wait.
WebhookResult WebhookDispatcher::deliver(const WebhookRequest& request) {
    WebhookResult result;
    for (std::uint32_t attempt = 0; attempt < policy_.attempts; ++attempt) {
        result = transport_.send(request);
        if (result.delivered || !result.worthRetrying()) break;
        const auto wait = backoffDelay(policy_.backoff, attempt, jitter_());
        const auto until = std::chrono::steady_clock::now() + wait;
        std::unique_lock lock(mutex_);
        if (progress_.wait_until(lock, until, [this] { return stopping_; })) break;
    }
    return result;
}

void WebhookDispatcher::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // stopping_ is checked before the queue, so requests still waiting at shutdown are counted
        // in the log and never delivered.
        if (stopping_) {
            if (!queue_.empty()) {
                const std::string events = std::to_string(queue_.size());
                queue_.clear();
                lock.unlock();
                const LogAttribute attributes[] = {{"events", events}};
                Logger::instance().log(LogLevel::info, "webhook",
                                       "events still queued when the phone closed were not sent", attributes);
            }
            return;
        }
        if (queue_.empty()) {
            work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            continue;
        }
        WebhookRequest request = std::move(queue_.front());
        queue_.pop_front();
        // busy_ stays true through the unlocked delivery, so drain cannot report idle while a
        // request is in flight.
        busy_ = true;
        lock.unlock();

        const WebhookResult result = deliver(request);
        if (result.delivered) {
            metrics::webhooksDelivered().add(1);
        } else {
            metrics::webhooksFailed().add(1);
            // Only the cut address: the query may hold the caller's number and name, and no header or
            // body is ever logged because one of them carries the secret.
            const std::string line = "not delivered to " + addressForLog(request.url) + ": " +
                                     (result.error.empty() ? std::to_string(result.status) : result.error);
            Logger::instance().log(LogLevel::warning, "webhook", line);
        }

        // The counts are updated and busy_ is cleared under one lock before progress_ wakes the
        // drain callers.
        lock.lock();
        if (result.delivered)
            ++counts_.delivered;
        else
            ++counts_.failed;
        busy_ = false;
        progress_.notify_all();
    }
}

}  // namespace kelvane::core
