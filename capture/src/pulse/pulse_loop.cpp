#include "pulse/pulse_loop.h"

namespace kelvane::capture {

void LoopWaker::wake() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (loop_ != nullptr) pa_mainloop_wakeup(loop_);
}

void LoopWaker::attach(pa_mainloop* loop) {
    std::lock_guard<std::mutex> guard(mutex_);
    loop_ = loop;
}

PulseLoop::PulseLoop(LoopWaker* waker) : waker_(waker), loop_(pa_mainloop_new()) {
    if (waker_ != nullptr) waker_->attach(loop_);
}

PulseLoop::~PulseLoop() {
    if (context_ != nullptr) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (waker_ != nullptr) waker_->attach(nullptr);
    if (loop_ != nullptr) pa_mainloop_free(loop_);
}

bool PulseLoop::connect(std::chrono::milliseconds wait, const std::atomic<bool>* stop) {
    if (loop_ == nullptr || context_ != nullptr) return ready();
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Kelvane");
    if (context_ == nullptr || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) return true;
        if (!PA_CONTEXT_IS_GOOD(state) || (stop != nullptr && stop->load())) return false;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return false;
        if (!iterate(std::chrono::duration_cast<std::chrono::milliseconds>(left) + std::chrono::milliseconds(1))) {
            return false;
        }
    }
}

bool PulseLoop::ready() const {
    return context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool PulseLoop::iterate(std::chrono::milliseconds wait) {
    if (loop_ == nullptr) return false;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    return pa_mainloop_prepare(loop_, static_cast<int>(micros)) >= 0 && pa_mainloop_poll(loop_) >= 0 &&
           pa_mainloop_dispatch(loop_) >= 0;
}

bool PulseLoop::finish(pa_operation* operation, std::chrono::milliseconds wait) {
    if (operation == nullptr) return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool done = false;
    while (ready()) {
        if (pa_operation_get_state(operation) != PA_OPERATION_RUNNING) {
            done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) break;
        if (!iterate(std::chrono::duration_cast<std::chrono::milliseconds>(left) + std::chrono::milliseconds(1))) {
            break;
        }
    }
    if (!done && pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return done;
}

}  // namespace kelvane::capture
