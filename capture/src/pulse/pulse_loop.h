#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace kelvane::capture {

// Lets another thread wake whichever loop a worker thread is running at the moment.
class LoopWaker {
public:
    void wake();

private:
    friend class PulseLoop;
    void attach(pa_mainloop* loop);
    std::mutex mutex_;
    pa_mainloop* loop_ = nullptr;
};

// One thread's own connection to the sound server: libpulse objects belong to the loop that made them.
class PulseLoop {
public:
    explicit PulseLoop(LoopWaker* waker = nullptr);
    ~PulseLoop();
    PulseLoop(const PulseLoop&) = delete;
    PulseLoop& operator=(const PulseLoop&) = delete;

    // Never starts a server; false when none answers within the wait or `stop` is set meanwhile.
    bool connect(std::chrono::milliseconds wait, const std::atomic<bool>* stop = nullptr);
    bool ready() const;
    pa_context* context() const { return context_; }

    // Runs the loop once, waiting at most `wait` for something to happen.
    bool iterate(std::chrono::milliseconds wait);
    // Runs the loop until the operation is done; unreferences it. False when it failed or took too long.
    bool finish(pa_operation* operation, std::chrono::milliseconds wait = std::chrono::seconds(2));

private:
    LoopWaker* waker_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

}  // namespace kelvane::capture
