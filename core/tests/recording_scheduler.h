#pragma once

// A scheduler over a real EventLoop that writes down every timer asked of it, so tests assert on the
// delays the code chose rather than on how long things took. `fire` runs a waiting timer's task at
// once, as if its time had come; `advance` moves `now` forward without waiting.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::core::testing {

class RecordingScheduler : public IScheduler {
public:
    struct Timer {
        std::uint64_t id = 0;
        std::chrono::milliseconds delay{0};
        bool cancelled = false;
        bool fired = false;
        bool waiting() const { return !cancelled && !fired; }
    };

    explicit RecordingScheduler(EventLoop& loop) : loop_(loop) {}

    std::chrono::steady_clock::time_point now() const override { return loop_.now() + offset_; }

    std::uint64_t scheduleAfter(std::chrono::milliseconds delay, std::function<void()> task) override {
        auto shared = std::make_shared<std::function<void()>>(std::move(task));
        auto self = std::make_shared<std::uint64_t>(0);
        const std::uint64_t id = loop_.scheduleAfter(delay, [this, self] { run(*self); });
        *self = id;
        if (id == 0) return 0;
        timers.push_back(Timer{id, delay});
        tasks_[id] = std::move(shared);
        return id;
    }

    void cancel(std::uint64_t id) override {
        loop_.cancel(id);
        if (Timer* t = find(id); t != nullptr && !t->fired) t->cancelled = true;
        tasks_.erase(id);
    }

    // Runs the timer's task now; false when it no longer waits.
    bool fire(std::uint64_t id) {
        Timer* t = find(id);
        if (t == nullptr || !t->waiting()) return false;
        loop_.cancel(id);
        run(id);
        return true;
    }

    // The last timer scheduled with this delay that still waits.
    std::optional<std::uint64_t> waitingWith(std::chrono::milliseconds delay) const {
        for (auto it = timers.rbegin(); it != timers.rend(); ++it)
            if (it->waiting() && it->delay == delay) return it->id;
        return std::nullopt;
    }
    std::vector<Timer> waiting() const {
        std::vector<Timer> out;
        for (const auto& t : timers)
            if (t.waiting()) out.push_back(t);
        return out;
    }
    std::vector<std::chrono::milliseconds> delays() const {
        std::vector<std::chrono::milliseconds> out;
        for (const auto& t : timers) out.push_back(t.delay);
        return out;
    }

    void advance(std::chrono::milliseconds by) { offset_ += by; }

    std::vector<Timer> timers;

private:
    Timer* find(std::uint64_t id) {
        for (auto& t : timers)
            if (t.id == id) return &t;
        return nullptr;
    }

    void run(std::uint64_t id) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) return;
        auto task = std::move(it->second);
        tasks_.erase(it);
        if (Timer* t = find(id)) t->fired = true;
        (*task)();
    }

    EventLoop& loop_;
    std::chrono::milliseconds offset_{0};
    std::map<std::uint64_t, std::shared_ptr<std::function<void()>>> tasks_;
};

}  // namespace kelvane::core::testing
