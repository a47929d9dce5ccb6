#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace kelvane::core {
class EventLoop;
}

namespace kelvane::sip {

// Hands work from the stack's threads to the engine's loop. Every closure carries a liveness token:
// once the poster is destroyed, closures still queued on the loop run as no-ops instead of reaching
// freed memory. Destruction waits for a closure that is running on another thread; a closure may
// destroy its own poster.
class LoopPoster {
public:
    explicit LoopPoster(core::EventLoop& loop);
    ~LoopPoster();
    LoopPoster(const LoopPoster&) = delete;
    LoopPoster& operator=(const LoopPoster&) = delete;

    // Any thread.
    void post(std::function<void()> work);
    // Any thread; the id cancels it. Timers still waiting are cancelled when the poster goes.
    std::uint64_t postAfter(std::chrono::milliseconds delay, std::function<void()> work);
    void cancel(std::uint64_t id);

    core::EventLoop& loop() const { return loop_; }

private:
    struct Token {
        std::recursive_mutex lock;
        bool alive = true;
        std::set<std::uint64_t> timers;  // guarded by lock
    };

    core::EventLoop& loop_;
    std::shared_ptr<Token> token_;
};

}  // namespace kelvane::sip
