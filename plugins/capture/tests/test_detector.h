/*
 * A fake IConversationDetector for controller tests. start stores the settings and the Began and
 * Ended callbacks and spawns a worker thread. begin and end then post calls to those callbacks
 * onto that thread through a job queue, so the controller receives them on the detector's own
 * thread. All shared state sits under one mutex with one condition variable, and the posted_ and
 * done_ tickets let a waiting caller return only after its own job has finished. stop clears
 * running_, wakes the worker, runs an optional whenStopping hook, and joins unless it is called
 * from the worker itself.
 */
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "kelvane/capture/detector/conversation_detector.h"

namespace kelvane::plugins::capture::testing {

// A detector whose beginnings and endings the test fires; they run on the detector's own thread, as the
// machine's do. stop joins that thread unless called from it.
class TestDetector final : public kelvane::capture::IConversationDetector {
public:
    ~TestDetector() override { stop(); }

    kelvane::capture::CaptureError start(const kelvane::capture::DetectorSettings& settings, Began began,
                                         Ended ended) override {
        // A finished thread from an earlier run is joined first, so start can follow stop. Called
        // on the detector's own thread, the thread stays joinable and start answers refused.
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
        if (thread_.joinable()) return kelvane::capture::CaptureError::refused;
        {
            std::lock_guard guard(lock_);
            settings_ = settings;
            began_ = std::move(began);
            ended_ = std::move(ended);
            running_ = true;
            ++starts_;
        }
        thread_ = std::thread([this] { run(); });
        return kelvane::capture::CaptureError::none;
    }
    void stop() override {
        std::function<void()> stopping;
        {
            std::lock_guard guard(lock_);
            // Counted only on the change from running, so repeated stops count once.
            if (running_) ++stops_;
            running_ = false;
            // The hook is copied under the lock and called after releasing it, so the hook may
            // take other locks or call the getters.
            stopping = whenStopping_;
        }
        wake_.notify_all();
        if (stopping) stopping();
        // Skipped when stop runs on the detector's thread from inside a callback, since a thread
        // cannot join itself.
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }
    bool talking() const override { return false; }
    bool available() const override { return available_; }
    std::string trail() const override {
        std::lock_guard guard(lock_);
        return trail_;
    }

    // Each is handed to the detector's thread; false when it is not running. The waiting ones return once
    // the controller's handling returned.
    bool begin(kelvane::capture::Conversation conversation, bool wait = true) {
        // conversation is captured by value, because with wait false the caller may return before
        // the job runs.
        return post([this, conversation] { began_(conversation); }, wait);
    }
    bool end(bool wait = true) {
        return post([this] { ended_(); }, wait);
    }

    void setAvailable(bool available) { available_ = available; }
    void setTrail(std::string trail) {
        std::lock_guard guard(lock_);
        trail_ = std::move(trail);
    }
    // Called on the stopping thread before stop waits for the detector's thread.
    void whenStopping(std::function<void()> stopping) {
        std::lock_guard guard(lock_);
        whenStopping_ = std::move(stopping);
    }
    int starts() const {
        std::lock_guard guard(lock_);
        return starts_;
    }
    int stops() const {
        std::lock_guard guard(lock_);
        return stops_;
    }
    bool running() const {
        std::lock_guard guard(lock_);
        return running_;
    }
    kelvane::capture::DetectorSettings settings() const {
        std::lock_guard guard(lock_);
        return settings_;
    }

private:
    bool post(std::function<void()> job, bool wait) {
        std::unique_lock guard(lock_);
        if (!running_) return false;
        // Tickets are numbered from 1 in posting order, and the worker runs jobs in that order, so
        // done_ reaching this ticket means this job has finished.
        const std::uint64_t ticket = ++posted_;
        jobs_.push_back(std::move(job));
        wake_.notify_all();
        // The wait releases lock_ while blocked, so the worker can take it to run the job and then
        // raise done_.
        if (wait) wake_.wait(guard, [&] { return done_ >= ticket; });
        return true;
    }
    void run() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [this] { return !running_ || !jobs_.empty(); });
            // Reached with an empty queue only once stopped. Jobs still queued at stop are
            // therefore run before the thread ends.
            if (jobs_.empty()) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // The job runs with lock_ released, so a callback can call stop or the getters without
            // blocking on it.
            guard.unlock();
            job();
            guard.lock();
            ++done_;
            wake_.notify_all();
        }
    }

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::thread thread_;
    bool running_ = false;
    kelvane::capture::DetectorSettings settings_;
    Began began_;
    Ended ended_;
    std::deque<std::function<void()>> jobs_;
    std::uint64_t posted_ = 0;
    std::uint64_t done_ = 0;
    int starts_ = 0;
    int stops_ = 0;
    // Atomic rather than guarded by lock_, so available() and setAvailable need no mutex.
    std::atomic<bool> available_{true};
    std::string trail_;
    std::function<void()> whenStopping_;
};

}  // namespace kelvane::plugins::capture::testing
