/*
 * Runs queued jobs from an IJobStore on a pool of worker threads. start requeues jobs left running
 * and spawns the workers. Each worker loops: it claims one due job, calls the handler registered
 * for the job's kind with a cancel predicate, and writes the outcome back through finish. post
 * saves a job and wakes the workers. cancel records a request in a map that handlers poll and that
 * finish settles. One mutex guards the tally, the wake counter, the stop flag and that map, while
 * lifecycle_ keeps start and stop from overlapping.
 */
#include "kelvane/core/ai/job_runner.h"

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kSource = "jobs";
constexpr std::string_view kNoHandler = "no handler for this kind of job";
constexpr std::string_view kThrew = "this job stopped with an error nobody expected";
// Another connection may hold the write lock a while; a job left running would be run, and paid
// for, again at the next start.
constexpr int kWriteBackTries = 5;
// With five tries, a failing write-back waits four pauses, about one second, before it is given
// up.
constexpr std::chrono::milliseconds kWriteBackPause{250};
// drain re-prods the workers and re-checks the tally this often.
constexpr std::chrono::milliseconds kDrainSlice{5};

void logLine(LogLevel level, std::string_view message, std::initializer_list<LogAttribute> attributes) {
    Logger::instance().log(level, kSource, message,
                           std::span<const LogAttribute>(attributes.begin(), attributes.size()));
}

// Whether no queued job is due, as far as the store can tell; an unreadable queue is not known to be
// idle, so waiting callers are not told the work was done.
bool nothingDue(IJobStore& store, std::chrono::system_clock::time_point now) {
    JobQuery query;
    query.state = JobState::queued;
    query.newestFirst = false;
    // Only the 32 oldest queued jobs are looked at.
    query.limit = 32;
    std::vector<Job> queued;
    if (store.jobs(query, queued) != StoreStatus::ok) return false;
    for (const auto& job : queued)
        if (job.nextAttemptAt <= now) return false;
    return true;
}

}  // namespace

JobRunner::JobRunner(IJobStore& store, JobPolicy policy, WallClock clock, JitterSource jitter)
    : store_(store),
      policy_([&] {
          // A policy of zero workers or zero attempts is raised to one, so start always spawns a
          // thread and every job gets one try.
          if (policy.workers == 0) policy.workers = 1;
          if (policy.attempts == 0) policy.attempts = 1;
          return policy;
      }()),
      clock_(clock ? std::move(clock) : defaultWallClock()),
      jitter_(jitter ? std::move(jitter) : defaultJitterSource()) {}

// Workers call back into this object, so they are joined before any member is destroyed.
JobRunner::~JobRunner() {
    stop();
}

void JobRunner::handle(JobKind kind, Handler handler) {
    handlers_[kind] = std::move(handler);
}

void JobRunner::watch(Watcher watcher) {
    watcher_ = std::move(watcher);
}

void JobRunner::start() {
    std::lock_guard life(lifecycle_);
    {
        std::lock_guard lock(mutex_);
        // A second start while workers run does nothing.
        if (!workers_.empty()) return;
        // Cleared here so a runner stopped earlier can be started again.
        stopping_ = false;
    }
    std::uint64_t revived = 0;
    // Jobs are requeued before any worker exists, so the new workers can claim them at once.
    if (const auto status = store_.reviveRunning(revived); status != StoreStatus::ok) {
        logLine(LogLevel::warning, "the job queue could not be read at start", {{"status", toString(status)}});
    } else if (revived > 0) {
        const std::string count = std::to_string(revived);
        logLine(LogLevel::info, "jobs left running by a previous start are queued again", {{"jobs", count}});
    }
    std::lock_guard lock(mutex_);
    // Each thread runs work() until stopping_ is seen.
    for (std::uint32_t i = 0; i < policy_.workers; ++i) workers_.emplace_back([this] { work(); });
}

void JobRunner::stop() {
    std::lock_guard life(lifecycle_);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) return;
        stopping_ = true;
        // Bumping wakes_ makes a waiting worker's predicate true, so it leaves its wait at once
        // instead of after idlePoll.
        ++wakes_;
        // Threads are moved out under the lock but joined outside it, because exiting workers need
        // mutex_ to read stopping_.
        threads.swap(workers_);
    }
    workSignal_.notify_all();
    for (auto& thread : threads) thread.join();
}

StoreStatus JobRunner::post(Job& job) {
    job.state = JobState::queued;
    const auto now = clock_();
    // A creation time already set by the caller is kept; only an unset one takes the clock.
    if (job.createdAt == std::chrono::system_clock::time_point{}) job.createdAt = now;
    job.updatedAt = now;
    // On a failed save the job is neither announced nor the workers woken.
    if (const auto status = store_.save(job); status != StoreStatus::ok) return status;
    announce(job);
    wake();
    return StoreStatus::ok;
}

StoreStatus JobRunner::cancel(const std::string& id) {
    {
        std::lock_guard lock(mutex_);
        // The entry exists before the store is asked, so a handler already running sees the cancel
        // at once. asking counts cancel calls still in flight for this id.
        ++cancelRequests_[id].asking;
    }
    auto status = store_.cancelJob(id);
    {
        // Only ids of jobs the store had queued or running stay, so a finished job of that id that is
        // queued again later is not taken for cancelled.
        std::lock_guard lock(mutex_);
        if (const auto found = cancelRequests_.find(id); found != cancelRequests_.end()) {
            CancelRequest& request = found->second;
            --request.asking;
            // taken is set by finish while a cancel call is still waiting.
            if (request.taken) {
                // A worker saw the request before the store answered and ended the job: when it ended it as
                // cancelled, the store then found nothing left to mark, yet the cancel took effect.
                if (request.tookEffect) status = StoreStatus::ok;
                if (request.asking == 0) cancelRequests_.erase(found);
            } else if (status == StoreStatus::ok) {
                // Kept so that finish marks the running job cancelled; finish then erases it.
                request.confirmed = true;
            } else if (!request.confirmed && request.asking == 0) {
                cancelRequests_.erase(found);
            }
        }
    }
    wake();
    return status;
}

void JobRunner::wake() {
    {
        std::lock_guard lock(mutex_);
        // The counter lets a worker that was busy during this call notice it, because each worker
        // compares against the value it read before claiming.
        ++wakes_;
    }
    workSignal_.notify_all();
}

bool JobRunner::drain(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    // With no workers, idleness is asked of the store directly.
    if (workers_.empty()) {
        lock.unlock();
        return nothingDue(store_, clock_());
    }
    // Only a miss after this point counts, so a worker that found the queue empty before drain
    // began proves nothing.
    const auto missesBefore = misses_;
    for (;;) {
        ++wakes_;
        workSignal_.notify_all();
        idleSignal_.wait_for(lock, kDrainSlice);
        // running counts every takeOne in progress, claim included, so zero together with a fresh
        // miss means a worker just found nothing due.
        if (tally_.running == 0 && misses_ > missesBefore) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
}

JobRunner::Tally JobRunner::tally() const {
    std::lock_guard lock(mutex_);
    return tally_;
}

void JobRunner::work() {
    for (;;) {
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            // Read before claiming, so a wake that arrives during the claim ends the wait below.
            seen = wakes_;
        }
        if (takeOne()) continue;
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        // With an idlePoll of zero or less there is no wait, and the loop claims again straight
        // away.
        if (policy_.idlePoll.count() > 0)
            workSignal_.wait_for(lock, policy_.idlePoll, [&] { return stopping_ || wakes_ != seen; });
    }
}

bool JobRunner::takeOne() {
    {
        std::lock_guard lock(mutex_);
        // Raised before the claim, so drain cannot see zero while a claim is in flight.
        ++tally_.running;
    }
    Job job;
    if (const auto status = store_.claim(clock_(), job); status != StoreStatus::ok) {
        {
            std::lock_guard lock(mutex_);
            --tally_.running;
            // missing means no job was due; it is the miss that drain waits for.
            if (status == StoreStatus::missing) ++misses_;
        }
        idleSignal_.notify_all();
        if (status != StoreStatus::missing)
            logLine(LogLevel::warning, "a job could not be claimed", {{"status", toString(status)}});
        return false;
    }
    bool stopping = false;
    {
        std::lock_guard lock(mutex_);
        stopping = stopping_;
        // Only jobs that will actually run are counted as claimed.
        if (!stopping) ++tally_.claimed;
    }
    if (stopping) {
        // Claimed after the stop began (a job another worker had just given back): hand it back unrun, or
        // it would be started and interrupted again and its cost counted twice.
        finish(job, JobOutcome{});
        {
            std::lock_guard lock(mutex_);
            --tally_.running;
        }
        idleSignal_.notify_all();
        return false;
    }
    // Announces the claimed job before its handler runs.
    announce(job);

    JobOutcome outcome;
    const auto handler = handlers_.find(job.kind);
    if (handler == handlers_.end() || !handler->second) {
        outcome.error = kNoHandler;
        std::lock_guard lock(mutex_);
        ++tally_.unhandled;
    } else {
        // The id is captured by value. The predicate turns true once a cancel request exists or
        // the stop has begun.
        const CancelPredicate cancelled = [this, id = job.id] { return cancelRequested(id); };
        std::optional<std::string> thrown;
        try {
            outcome = handler->second(job, cancelled);
        } catch (const std::exception& e) {
            // The exception text is kept in the job's error.
            thrown = std::string(kThrew) + ": " + e.what();
        } catch (...) {
            thrown = std::string(kThrew);
        }
        if (thrown) {
            outcome = JobOutcome{};
            outcome.error = *thrown;
            logLine(LogLevel::error, outcome.error, {{"job", job.id}, {"kind", toString(job.kind)}});
            std::lock_guard lock(mutex_);
            ++tally_.threw;
        }
    }
    finish(job, outcome);
    {
        std::lock_guard lock(mutex_);
        // running drops only after finish has written the job back, so drain cannot report idle
        // while a job is still being saved.
        --tally_.running;
    }
    idleSignal_.notify_all();
    return true;
}

// Settles the job's state in this order: done wins over cancelled, cancelled over an interrupted
// stop, stop over a retry, and anything else fails.
void JobRunner::finish(Job& job, const JobOutcome& outcome) {
    bool cancelled = false;
    bool stopping = false;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = cancelRequests_.find(job.id); found != cancelRequests_.end()) {
            cancelled = true;
            // A cancel call still waiting for the store learns from this whether its request took effect.
            if (found->second.asking > 0) {
                found->second.taken = true;
                // A handler that finished the job despite the request means the cancel did not
                // take effect.
                found->second.tookEffect = !outcome.done;
            } else {
                // No cancel call is waiting, so nothing else needs the entry.
                cancelRequests_.erase(found);
            }
        }
        stopping = stopping_;
    }
    // Cost adds up across attempts.
    job.costMicros += outcome.costMicros;
    job.updatedAt = clock_();
    // Picks which tally counter to raise. It stays null for a stopped job, so the interrupted
    // attempt is not counted.
    std::uint64_t Tally::*counted = nullptr;
    if (outcome.done) {
        job.state = JobState::done;
        job.error.clear();
        counted = &Tally::done;
    } else if (cancelled) {
        job.state = JobState::cancelled;
        job.error = outcome.error;
        counted = &Tally::cancelled;
    } else if (stopping) {
        // The interrupted attempt does not count; the job is due at once at the next start.
        job.state = JobState::queued;
        // Takes back the attempt this run used, never going below zero.
        if (job.attempts > 0) --job.attempts;
        job.nextAttemptAt = {};
    } else if (outcome.retry && job.attempts < policy_.attempts) {
        job.state = JobState::queued;
        job.error = outcome.error;
        // The first retry uses backoff step 0; a job on attempt 2 uses step 1.
        const unsigned index = job.attempts == 0 ? 0 : job.attempts - 1;
        job.nextAttemptAt = job.updatedAt + backoffDelay(policy_.backoff, index, jitter_ ? jitter_() : 0.0);
        counted = &Tally::retried;
    } else {
        job.state = JobState::failed;
        job.error = outcome.error;
        counted = &Tally::failed;
    }
    if (counted != nullptr) {
        std::lock_guard lock(mutex_);
        ++(tally_.*counted);
    }

    // Failing writes are retried, and the job is announced even when every try fails.
    auto status = store_.save(job);
    for (int tries = 1; status != StoreStatus::ok && tries < kWriteBackTries; ++tries) {
        std::this_thread::sleep_for(kWriteBackPause);
        status = store_.save(job);
    }
    if (status != StoreStatus::ok)
        logLine(LogLevel::warning, "a finished job could not be written back",
                {{"job", job.id}, {"status", toString(status)}});
    announce(job);
}

void JobRunner::announce(const Job& job) const {
    // Called from post's caller and from each worker, so the watcher may run on several threads at
    // once.
    if (watcher_) watcher_(job);
}

bool JobRunner::cancelRequested(const std::string& id) const {
    std::lock_guard lock(mutex_);
    // A stop also reads as a cancel, so handlers can return promptly while workers are being
    // joined.
    return stopping_ || cancelRequests_.count(id) > 0;
}

}  // namespace kelvane::core
