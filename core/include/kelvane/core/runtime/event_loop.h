#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace kelvane::core {

// Timers as the telephony classes see them. Ids start at 1 and are never reused; 0 means "no timer".
class IScheduler {
public:
    virtual ~IScheduler() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    virtual std::uint64_t scheduleAfter(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    virtual void cancel(std::uint64_t id) = 0;
};

// One work queue run by one thread. Each pass runs the tasks posted before it began, in posting
// order, then the timers due when it began, in scheduling order. post, scheduleAfter, cancel and
// stop may be called from any thread, tasks included; only one thread at a time runs the loop.
class EventLoop final : public IScheduler {
public:
    struct Timer {
        std::uint64_t id = 0;
        std::chrono::steady_clock::time_point due;
        std::function<void()> task;
    };

    EventLoop() = default;
    ~EventLoop() override;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // An empty function is dropped (and scheduleAfter then answers 0).
    void post(std::function<void()> task);
    std::uint64_t scheduleAfter(std::chrono::milliseconds delay, std::function<void()> task) override;
    // Harmless for unknown ids and for timers already taken out for running.
    void cancel(std::uint64_t id) override;
    std::chrono::steady_clock::time_point now() const override;

    // Runs passes until stopped; the pass under way when stop is called still finishes.
    void run();
    // Waits at most `wait` for work (not at all when stopped), then runs one pass.
    void runFor(std::chrono::milliseconds wait);
    // Runs one pass of what is runnable now, stopped or not.
    void runPending();
    void stop();
    bool stopped() const;
    // Clears the stopped flag; queued work stays for the next run.
    void restart();

private:
    std::vector<std::function<void()>> collectRunnable();
    std::optional<std::chrono::steady_clock::time_point> earliestDueLocked() const;
    static void runPass(std::vector<std::function<void()>> pass);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> tasks_;
    std::vector<Timer> timers_;
    std::uint64_t lastId_ = 0;
    bool stopped_ = false;
};

// Retry pacing; users fill every field.
struct BackoffPolicy {
    std::chrono::milliseconds initialDelay;
    std::chrono::milliseconds maximumDelay;
    double factor;
    double jitter;  // 0.2 spreads a wait by up to 20 % either way
};

// The wait before retry number `attempt` (0 for the first retry). `u` in [0, 1] chooses the spread,
// 0.5 meaning none; values outside are clamped. Never below zero nor above the maximum.
std::chrono::milliseconds backoffDelay(const BackoffPolicy& policy, unsigned int attempt, double u);

// Uniform values in [0, 1) from a per-thread generator seeded from the system's entropy.
std::function<double()> defaultJitterSource();

}  // namespace kelvane::core
