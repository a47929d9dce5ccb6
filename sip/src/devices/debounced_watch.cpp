/*
 * Runs a worker thread that sleeps until nudge sets pending_, waits settle_ longer while further
 * nudges only set the same flag, then clears it and calls onChange_ outside the lock. The
 * destructor clears running_ under the lock, wakes the thread and joins it.
 */
#include "devices/debounced_watch.h"

namespace kelvane::sip {

// thread_ is declared last, so the flags and callback exist before waitLoop starts.
DebouncedWatch::DebouncedWatch(std::function<void()> onChange, std::chrono::milliseconds settle)
    : onChange_(std::move(onChange)), settle_(settle), thread_([this] { waitLoop(); }) {}

DebouncedWatch::~DebouncedWatch() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        running_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void DebouncedWatch::nudge() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        pending_ = true;
    }
    wake_.notify_all();
}

void DebouncedWatch::waitLoop() {
    std::unique_lock<std::mutex> guard(lock_);
    while (running_) {
        wake_.wait(guard, [this] { return pending_ || !running_; });
        if (!running_) break;
        // Let the burst settle; a stop cuts the pause short.
        wake_.wait_for(guard, settle_, [this] { return !running_; });
        if (!running_) break;
        // Cleared before the callback runs, so a nudge during onChange_ brings exactly one more
        // round.
        pending_ = false;
        guard.unlock();
        if (onChange_) onChange_();
        guard.lock();
    }
}

}  // namespace kelvane::sip
