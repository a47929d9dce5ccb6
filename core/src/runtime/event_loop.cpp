/*
 * Runs posted tasks and delayed timers on whichever thread calls run, runFor or runPending, while
 * any thread may post, schedule, cancel or stop. Tasks and timers share one mutex and condition
 * variable. Each pass takes all queued tasks plus every due timer under the lock and runs them
 * after releasing it, so a task may add work for a later pass.
 */
#include "kelvane/core/runtime/event_loop.h"

#include <algorithm>
#include <utility>

namespace kelvane::core {
namespace {

// A single sleep never outlasts a day, so a clock oddity cannot park the loop for good.
constexpr std::chrono::milliseconds kLongestSleep{86'400'000};
// Longer delays would overflow the clock's nanoseconds; a century is "never" for a telephone.
constexpr std::chrono::milliseconds kLongestDelay{std::chrono::hours(24 * 365 * 100)};

}  // namespace

// Takes pending work out under the lock and destroys it afterwards, so a destructor that posts or
// cancels does not try to lock a mutex already held.
EventLoop::~EventLoop() {
    std::vector<Timer> timers;
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        timers.swap(timers_);
        tasks.swap(tasks_);
    }
    timers.clear();
    tasks.clear();
}

void EventLoop::post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
}

// Ids start at 1, so 0 means nothing was scheduled. Negative delays count as zero.
std::uint64_t EventLoop::scheduleAfter(std::chrono::milliseconds delay, std::function<void()> task) {
    if (!task) return 0;
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        const auto at = std::chrono::steady_clock::now();
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::clamp(delay, std::chrono::milliseconds::zero(), kLongestDelay));
        const auto due = at + wait;
        timers_.push_back(Timer{id, due, std::move(task)});
    }
    wake_.notify_all();
    return id;
}

void EventLoop::cancel(std::uint64_t id) {
    std::function<void()> dropped;  // destroyed outside the lock: it may own things that post
    std::lock_guard lock(mutex_);
    // An id that has already run, been cancelled or never existed is ignored.
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) return;
    dropped = std::move(it->task);
    timers_.erase(it);
}

std::chrono::steady_clock::time_point EventLoop::now() const {
    return std::chrono::steady_clock::now();
}

std::optional<std::chrono::steady_clock::time_point> EventLoop::earliestDueLocked() const {
    std::optional<std::chrono::steady_clock::time_point> earliest;
    for (const auto& timer : timers_)
        if (!earliest || timer.due < *earliest) earliest = timer.due;
    return earliest;
}

std::vector<std::function<void()>> EventLoop::collectRunnable() {
    std::vector<std::function<void()>> pass;
    std::lock_guard lock(mutex_);
    pass.swap(tasks_);
    const auto at = std::chrono::steady_clock::now();
    auto keep = timers_.begin();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        // Due timers follow all posted tasks in vector order, not sorted by due time. The timers
        // that are not yet due are compacted to the front in place.
        if (it->due <= at) {
            pass.push_back(std::move(it->task));
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    timers_.erase(keep, timers_.end());
    return pass;
}

void EventLoop::runPass(std::vector<std::function<void()>> pass) {
    for (auto& task : pass) task();
}

void EventLoop::run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (stopped_) return;
            // Waiting ends when a task is posted, a timer falls due or stop is called. A timeout
            // with no timers left only runs an empty pass, and then the loop waits again.
            while (tasks_.empty() && !stopped_) {
                const auto at = std::chrono::steady_clock::now();
                auto until = at + kLongestSleep;
                if (const auto earliest = earliestDueLocked()) {
                    if (*earliest <= at) break;
                    until = std::min(until, *earliest);
                }
                if (wake_.wait_until(lock, until) == std::cv_status::timeout && timers_.empty()) break;
            }
            if (stopped_) return;
        }
        runPass(collectRunnable());
    }
}

void EventLoop::runFor(std::chrono::milliseconds wait) {
    {
        std::unique_lock lock(mutex_);
        // Waits at most `wait`, capped at a day, or until the earliest timer, then runs exactly
        // one pass. The pass runs even after stop or when nothing is due.
        const auto deadline = std::chrono::steady_clock::now() + std::min(wait, kLongestSleep);
        while (!stopped_ && tasks_.empty()) {
            auto until = deadline;
            if (const auto earliest = earliestDueLocked()) until = std::min(until, *earliest);
            if (std::chrono::steady_clock::now() >= until) break;
            wake_.wait_until(lock, until);
        }
    }
    runPass(collectRunnable());
}

void EventLoop::runPending() {
    runPass(collectRunnable());
}

void EventLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

bool EventLoop::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

// Only clears the stop flag so that run can be called again; it wakes no waiters.
void EventLoop::restart() {
    std::lock_guard lock(mutex_);
    stopped_ = false;
}

}  // namespace kelvane::core
