/*
 * Counts work in flight with tokens and lets a caller wait, with a time limit, until none is left.
 */
#include "kelvane/app/startup/detached_threads.h"

namespace kelvane::ui {

DetachedThreads::DetachedThreads() : state_(std::make_shared<State>()) {}

std::shared_ptr<void> DetachedThreads::enter() {
    {
        std::lock_guard guard(state_->lock);
        ++state_->running;
    }
    // The token owns no pointer; dropping its last copy runs the deleter, which counts down and
    // wakes waiters at zero. It holds the state, so it may outlive this object.
    return std::shared_ptr<void>(nullptr, [state = state_](void*) {
        std::lock_guard guard(state->lock);
        if (--state->running == 0) state->idle.notify_all();
    });
}

bool DetachedThreads::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock guard(state_->lock);
    // False when the limit passes with work still counted.
    return state_->idle.wait_for(guard, limit, [this] { return state_->running == 0; });
}

}  // namespace kelvane::ui
