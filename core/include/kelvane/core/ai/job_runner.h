#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/ai/job.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::core {

// What a handler reports for one attempt.
struct JobOutcome {
    bool done = false;
    bool retry = false;  // worth another attempt (a time-out, a busy service)
    std::string error;   // a plain lower-case sentence, stored in the job
    std::int64_t costMicros = 0;  // spent by this attempt, added to the job's cost
};

// The runner's limits; the defaults are the main program's.
struct JobPolicy {
    std::uint32_t workers = 2;   // 0 is taken as 1
    std::uint32_t attempts = 3;  // claims of one job before a failure is final; 0 is taken as 1
    BackoffPolicy backoff{std::chrono::milliseconds(30000), std::chrono::milliseconds(900000), 3.0, 0.2};
    std::chrono::milliseconds idlePoll{2000};  // the longest an idle worker sleeps before asking again
};

// The persistent job queue: worker threads claim due jobs from the store, hand each to the handler of
// its kind and write the outcome back. Every state lives in the store, so jobs survive a restart; a
// job only ever runs on the worker whose claim gave it to it.
class JobRunner {
public:
    // Counters since construction; `running` is the workers inside a claim or a handler right now.
    struct Tally {
        std::uint64_t claimed = 0;
        std::uint64_t done = 0;
        std::uint64_t failed = 0;
        std::uint64_t retried = 0;
        std::uint64_t cancelled = 0;
        std::uint64_t unhandled = 0;
        std::uint64_t running = 0;
        std::uint64_t threw = 0;
    };

    using CancelPredicate = std::function<bool()>;
    // Runs on a worker thread, concurrently with itself for other jobs; polls the predicate to end early.
    using Handler = std::function<JobOutcome(const Job& job, const CancelPredicate& cancelled)>;
    // Runs on the thread that changed the job; must be quick and must not call `stop`.
    using Watcher = std::function<void(const Job& job)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using JitterSource = std::function<double()>;

    // The store is borrowed and must outlive the runner. Empty functions take the system clock and
    // the default jitter. Starts no thread.
    JobRunner(IJobStore& store, JobPolicy policy, WallClock clock, JitterSource jitter);
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Both before `start`: one handler per kind and one watcher, each replacing an earlier one.
    void handle(JobKind kind, Handler handler);
    void watch(Watcher watcher);

    // Queues again the jobs an earlier run left running, then starts the workers; once only.
    void start();
    // Stores the job as queued (the record gets its id and times) and wakes the workers.
    StoreStatus post(Job& job);
    // Cancels a queued or running job; missing when no such job is queued or running.
    StoreStatus cancel(const std::string& id);
    void wake();
    // Waits at most `timeout` until nothing due is left; false when that is not known, the store
    // unreadable included.
    bool drain(std::chrono::milliseconds timeout);
    Tally tally() const;
    // Lets the workers finish their current job and joins them; not from a worker. May start again.
    void stop();

private:
    void work();
    bool takeOne();
    void finish(Job& job, const JobOutcome& outcome);
    void announce(const Job& job) const;
    bool cancelRequested(const std::string& id) const;

    IJobStore& store_;
    const JobPolicy policy_;
    const WallClock clock_;
    const JitterSource jitter_;
    std::map<JobKind, Handler> handlers_;
    Watcher watcher_;

    std::mutex lifecycle_;  // serialises start and stop
    mutable std::mutex mutex_;
    std::condition_variable workSignal_;
    std::condition_variable idleSignal_;
    bool stopping_ = false;
    std::uint64_t wakes_ = 0;  // raised with the work signal, so a wake between two looks is not lost
    Tally tally_;              // its `running` is the workers inside a claim attempt
    std::uint64_t misses_ = 0;
    // Ids asked to be cancelled: `confirmed` once the store marked the job; `asking` counts cancel calls still
    // waiting for the store; `taken` says a finishing worker acted on the request meanwhile, and `tookEffect`
    // that it ended the job as cancelled.
    struct CancelRequest {
        bool confirmed = false;
        unsigned asking = 0;
        bool taken = false;
        bool tookEffect = false;
    };
    std::map<std::string, CancelRequest> cancelRequests_;
    std::vector<std::thread> workers_;
};

}  // namespace kelvane::core
