#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// The threads the program detaches (provider tests, telemetry and feedback sends) each hold a pass while
// they run, so shutdown can wait for them, bounded, before the services they use are destroyed. Any thread.
namespace kelvane::ui {

class DetachedThreads {
public:
    DetachedThreads();

    // Held by the thread until it has done with everything the program owns.
    std::shared_ptr<void> enter();
    // True when no pass is held any more within the limit.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    struct State {
        std::mutex lock;
        std::condition_variable idle;
        int running = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace kelvane::ui
