/*
 * Tests for the job runner covering posting, the order jobs are claimed in, due times, retry
 * backoff, failures from handlers, cancellation, stopping and restarting, and the watcher. Each
 * test builds a runner with make(), optionally with a JobPolicy, and registers one handler per
 * JobKind with handle(). It then posts jobs, calls start(), and waits on drained() before reading
 * the stored row through stored(). The fixture's clock only moves when a test advances it, so due
 * times and backoff waits are checked to the exact second. The counters from tally() show which
 * path each job took.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <thread>

#include "job_runner_fixture.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::storage {
namespace {

using core::Job;
using core::JobKind;
using core::JobOutcome;
using core::JobPolicy;
using core::JobRunner;
using core::JobState;
using core::StoreStatus;
using std::chrono::seconds;
using std::chrono::system_clock;
using JobRunnerPredicate = JobRunner::CancelPredicate;

// A handler that succeeds at once, with no error text and no cost.
JobOutcome doneOutcome(const Job&, const JobRunnerPredicate&) {
    return {true, false, "", 0};
}

// Builds a job with a chosen id and priority and every other field left at its default, so
// ordering tests can name their jobs.
Job withId(std::string id, std::int32_t priority = 0) {
    Job job;
    job.id = std::move(id);
    job.priority = priority;
    return job;
}

class JobRunnerTest : public testing::RunnerTest {};

// post() stamps the job passed in: it forces a failed state back to queued, gives it a UUID id,
// and sets both times to the clock's now.
TEST_F(JobRunnerTest, PostingStoresAQueuedJobWithAFreshIdAndItsTimes) {
    make();
    Job fresh;
    fresh.state = JobState::failed;
    fresh.recordingId = "rec-1";
    ASSERT_EQ(runner->post(fresh), StoreStatus::ok);
    EXPECT_TRUE(core::isUuid(fresh.id)) << fresh.id;
    EXPECT_EQ(fresh.state, JobState::queued);
    EXPECT_EQ(fresh.createdAt, clock.now());
    EXPECT_EQ(fresh.updatedAt, fresh.createdAt);
    const Job kept = stored(fresh.id);
    EXPECT_EQ(kept.state, JobState::queued);
    EXPECT_EQ(kept.recordingId, "rec-1");
    EXPECT_EQ(kept.createdAt, kept.updatedAt);

    // A createdAt the caller sets in the past is kept, but updatedAt is still stamped with now,
    // and each post gets an id of its own.
    Job older;
    older.createdAt = clock.now() - seconds(100);
    ASSERT_EQ(runner->post(older), StoreStatus::ok);
    EXPECT_EQ(stored(older.id).createdAt, clock.now() - seconds(100));
    EXPECT_EQ(stored(older.id).updatedAt, clock.now());
    EXPECT_NE(older.id, fresh.id);
}

// A single worker makes the handler see jobs one at a time in claim order, so the vector needs no
// lock.
TEST_F(JobRunnerTest, ClaimsByPriorityThenAgeThenId) {
    JobPolicy one;
    one.workers = 1;
    make(one);
    std::vector<std::string> order;
    runner->handle(JobKind::transcribe, [&](const Job& job, const JobRunnerPredicate&) {
        order.push_back(job.id);  // one worker: no lock needed
        return JobOutcome{true, false, "", 0};
    });
    // Two jobs share the oldest time, ten seconds back. "middle" is five seconds newer and
    // "urgent" is the newest. Expected order: urgent first because priority 5 beats age, then
    // a-old before b-old because equal ages fall back to the id, then middle.
    clock.advance(-10);
    posted(withId("b-old"));
    posted(withId("a-old"));
    clock.advance(5);
    posted(withId("middle"));
    clock.advance(5);
    posted(withId("urgent", 5));
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "a-old", "b-old", "middle"}));
}

TEST_F(JobRunnerTest, AJobNotDueYetIsLeftAlone) {
    make();
    int runs = 0;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
        ++runs;
        return JobOutcome{true, false, "", 0};
    });
    Job later;
    // Due sixty seconds from now, so it must not be claimed before then.
    later.nextAttemptAt = clock.now() + seconds(60);
    later = posted(later);
    runner->start();
    ASSERT_TRUE(drained());
    // One second short of the due time the job is still queued and was never claimed.
    clock.advance(59);
    ASSERT_TRUE(drained());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(stored(later.id).state, JobState::queued);
    EXPECT_EQ(runner->tally().claimed, 0u);

    // At exactly the due second it is claimed and runs.
    clock.advance(1);
    ASSERT_TRUE(drained());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stored(later.id).state, JobState::done);
}

TEST_F(JobRunnerTest, RetriesWaitAlongTheBackoffThenFailWithTheLastError) {
    struct Case {
        double sample;
        std::int64_t firstWait;
        std::int64_t secondWait;
    };
    // The fixture's sample value changes the computed wait. At 0.0 the waits are 24 and then 72
    // seconds; at 1.0 they are 36 and then 108. Each second wait is three times the first.
    for (const Case c : {Case{0.0, 24, 72}, Case{1.0, 36, 108}}) {
        SCOPED_TRACE(c.sample);
        sample = c.sample;
        make();
        int runs = 0;
        // Every run fails in a way that may be retried, costs 10, and names its run number in the
        // error, so the stored error shows which run was last.
        runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
            ++runs;
            return JobOutcome{false, true, "the service is busy, try " + std::to_string(runs), 10};
        });
        const Job job = posted();
        runner->start();
        // After each failure the job waits queued, with nextAttemptAt exactly the expected wait
        // after updatedAt. One second short of that it stays queued; the last second makes it due.
        for (const std::int64_t wait : {c.firstWait, c.secondWait}) {
            ASSERT_TRUE(drained());
            const Job waiting = stored(job.id);
            EXPECT_EQ(waiting.state, JobState::queued);
            EXPECT_EQ(waiting.nextAttemptAt - waiting.updatedAt, seconds(wait));
            EXPECT_EQ(waiting.error, "the service is busy, try " + std::to_string(runs));
            clock.advance(wait - 1);
            ASSERT_TRUE(drained());
            EXPECT_EQ(stored(job.id).state, JobState::queued);
            clock.advance(1);
        }
        // The third failure is final under the default policy. The error is the last one, and the
        // cost adds up to 3 × 10 = 30.
        ASSERT_TRUE(drained());
        const Job failed = stored(job.id);
        EXPECT_EQ(runs, 3);
        EXPECT_EQ(failed.state, JobState::failed);
        EXPECT_EQ(failed.attempts, 3u);
        EXPECT_EQ(failed.error, "the service is busy, try 3");
        EXPECT_EQ(failed.costMicros, 30);
        const auto tally = runner->tally();
        EXPECT_EQ(tally.claimed, 3u);
        EXPECT_EQ(tally.retried, 2u);
        EXPECT_EQ(tally.failed, 1u);
    }
}

TEST_F(JobRunnerTest, OneAttemptAndZeroAsOne) {
    struct Case {
        std::uint32_t workers;
        std::uint32_t attempts;
    };
    // Case {1, 1} and case {0, 0} must behave alike: zero workers and zero attempts each act as
    // one.
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.workers);
        JobPolicy policy;
        policy.workers = c.workers;
        policy.attempts = c.attempts;
        make(policy);
        std::atomic<int> inside{0};
        std::atomic<int> most{0};
        runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
            // Tracks how many handler calls overlap. The 5 ms sleep widens the window in which a
            // second worker would show up.
            const int now = ++inside;
            most = std::max(most.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --inside;
            return JobOutcome{false, true, "timed out", 0};
        });
        std::vector<Job> jobs;
        for (int i = 0; i < 4; ++i) jobs.push_back(posted());
        runner->start();
        ASSERT_TRUE(drained());
        // With one attempt, each of the four retryable failures is final on its first run and
        // nothing is retried.
        for (const auto& job : jobs) {
            const Job failed = stored(job.id);
            EXPECT_EQ(failed.state, JobState::failed);
            EXPECT_EQ(failed.attempts, 1u);
            EXPECT_EQ(failed.error, "timed out");
        }
        EXPECT_EQ(most.load(), 1);
        EXPECT_EQ(runner->tally().retried, 0u);
        EXPECT_EQ(runner->tally().failed, 4u);
    }
}

TEST_F(JobRunnerTest, AHandlerThatThrowsFailsItsJob) {
    struct Case {
        std::function<void()> fault;
        std::string error;
    };
    // A std::exception adds its what() text after a colon; any other thrown value leaves only the
    // fixed message.
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("disk on fire"); },
         "this job stopped with an error nobody expected: disk on fire"},
        {[] { throw 42; }, "this job stopped with an error nobody expected"},
    };
    std::uint64_t threw = 0;
    make();
    std::size_t which = 0;
    // The handler takes its fault from `which`. The loop moves it on only after drained(), so each
    // job meets its own case.
    runner->handle(JobKind::generate, [&](const Job&, const JobRunnerPredicate&) -> JobOutcome {
        cases[which].fault();
        return {true, false, "", 0};
    });
    runner->start();
    for (; which < cases.size(); ++which) {
        Job job;
        job.kind = JobKind::generate;
        job = posted(job);
        ASSERT_TRUE(drained());
        const Job failed = stored(job.id);
        EXPECT_EQ(failed.state, JobState::failed);
        EXPECT_EQ(failed.error, cases[which].error);
        // Each throw adds one to the threw counter and writes one error line from "jobs", carrying
        // the job id and its kind.
        EXPECT_EQ(runner->tally().threw, ++threw);
        const auto lines = linesSaying(cases[which].error);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, core::LogLevel::error);
        EXPECT_EQ(lines[0].source, "jobs");
        EXPECT_EQ(lines[0].attributes, (testing::Attributes{{"job", job.id}, {"kind", "generate"}}));
    }
    EXPECT_EQ(runner->tally().failed, 2u);
}

TEST_F(JobRunnerTest, AKindWithoutAHandlerFails) {
    make();
    // Only transcribe has a handler, so the remove job below has none.
    runner->handle(JobKind::transcribe, doneOutcome);
    Job job;
    job.kind = JobKind::remove;
    job = posted(job);
    runner->start();
    ASSERT_TRUE(drained());
    const Job failed = stored(job.id);
    EXPECT_EQ(failed.state, JobState::failed);
    EXPECT_EQ(failed.error, "no handler for this kind of job");
    EXPECT_EQ(failed.attempts, 1u);
    EXPECT_EQ(runner->tally().unhandled, 1u);
    EXPECT_EQ(runner->tally().failed, 1u);
    EXPECT_TRUE(linesSaying("no handler for this kind of job").empty());
}

TEST_F(JobRunnerTest, ACancelledQueuedJobIsNeverClaimed) {
    make();
    int runs = 0;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
        ++runs;
        return JobOutcome{true, false, "", 0};
    });
    const Job job = posted();
    // Cancelling a job that is still queued marks it cancelled, so start() never claims it.
    EXPECT_EQ(runner->cancel(job.id), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(stored(job.id).state, JobState::cancelled);
    EXPECT_EQ(runner->tally().claimed, 0u);
}

TEST_F(JobRunnerTest, ACancelledRunningJobKeepsItsCost) {
    make();
    // The gate makes sure the handler is already running before cancel() is called.
    testing::Gate entered;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate& cancelled) {
        entered.pass();
        const bool seen = testing::awaitCancel(cancelled);
        // awaitCancel reports whether the cancel predicate turned true, so the error text shows
        // whether the handler was told.
        return JobOutcome{false, true, seen ? "stopped on request" : "never told", 700};
    });
    const Job job = posted();
    runner->start();
    ASSERT_TRUE(entered.waitFor(1));
    EXPECT_EQ(runner->cancel(job.id), StoreStatus::ok);
    ASSERT_TRUE(drained());
    const Job cancelled = stored(job.id);
    // The outcome says the failure may be retried, yet the job ends cancelled with no retry. The
    // handler's error and its cost of 700 are kept.
    EXPECT_EQ(cancelled.state, JobState::cancelled);
    EXPECT_EQ(cancelled.costMicros, 700);
    EXPECT_EQ(cancelled.error, "stopped on request");
    EXPECT_EQ(runner->tally().cancelled, 1u);
    EXPECT_EQ(runner->tally().retried, 0u);
}

TEST_F(JobRunnerTest, CancellingAnUnknownOrFinishedJobIsMissingAndLeavesNoRequest) {
    make();
    int runs = 0;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
        ++runs;
        return JobOutcome{true, false, "", 0};
    });
    runner->start();
    // An id that is not stored and a job already done both answer missing.
    EXPECT_EQ(runner->cancel("no-such-job"), StoreStatus::missing);
    Job job = posted();
    ASSERT_TRUE(drained());
    ASSERT_EQ(stored(job.id).state, JobState::done);
    EXPECT_EQ(runner->cancel(job.id), StoreStatus::missing);

    // The refused request is gone: the same job queued again by other means runs to its end.
    job = stored(job.id);
    job.state = JobState::queued;
    // Saving through the store bypasses the runner, so wake() is needed for it to look at the
    // queue again.
    ASSERT_EQ(store.save(job), StoreStatus::ok);
    runner->wake();
    ASSERT_TRUE(drained());
    // A second run to done, with no cancellation counted, shows the refused cancel left no pending
    // request behind.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(stored(job.id).state, JobState::done);
    EXPECT_EQ(runner->tally().cancelled, 0u);
}

TEST_F(JobRunnerTest, StoppingMidHandlerGivesTheAttemptBack) {
    make();
    testing::Gate entered;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate& cancelled) {
        entered.pass();
        testing::awaitCancel(cancelled);
        return JobOutcome{false, true, "interrupted", 5};
    });
    Job job;
    // Due thirty seconds in the past, so the reset of nextAttemptAt below can be seen.
    job.nextAttemptAt = clock.now() - seconds(30);
    job = posted(job);
    runner->start();
    ASSERT_TRUE(entered.waitFor(1));
    // stop() cancels the running handler and waits for it. The attempt is handed back: queued,
    // zero attempts, no due time and no error. The handler's cost of 5 is kept.
    runner->stop();
    const Job back = stored(job.id);
    EXPECT_EQ(back.state, JobState::queued);
    EXPECT_EQ(back.attempts, 0u);
    EXPECT_EQ(back.nextAttemptAt, system_clock::time_point{});
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.costMicros, 5);
    const auto tally = runner->tally();
    // The handed-back attempt is counted as no outcome, and nothing is left running.
    EXPECT_EQ(tally.retried + tally.failed + tally.cancelled + tally.done, 0u);
    EXPECT_EQ(tally.running, 0u);

    // With a handler that succeeds, a fresh start finishes the job on what now counts as its first
    // attempt.
    runner->handle(JobKind::transcribe, doneOutcome);
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(stored(job.id).state, JobState::done);
    EXPECT_EQ(stored(job.id).attempts, 1u);
}

TEST_F(JobRunnerTest, StartsOnceStopsOnlyWhatRunsAndStartsAgain) {
    make();
    // Stopping before any start is harmless.
    runner->stop();
    std::mutex mutex;
    std::set<std::thread::id> threads;
    runner->handle(JobKind::transcribe, [&](const Job&, const JobRunnerPredicate&) {
        {
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return JobOutcome{true, false, "", 0};
    });
    runner->start();
    // The second start adds no workers: at most two distinct threads ever run the handler.
    runner->start();
    for (int i = 0; i < 40; ++i) posted();
    ASSERT_TRUE(drained());
    EXPECT_LE(threads.size(), 2u);
    EXPECT_EQ(runner->tally().done, 40u);
    // A second stop is harmless too, and the runner starts again afterwards and runs new work.
    runner->stop();
    runner->stop();

    const Job after = posted();
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(stored(after.id).state, JobState::done);
}

TEST_F(JobRunnerTest, DrainBeforeStartReadsTheQueue) {
    struct Case {
        const char* what;
        std::int64_t dueIn;  // seconds from now; no job when negative
        bool idle;
    };
    // Before start(), drain with a zero timeout returns true when nothing is due. It returns false
    // only when a job is due now; one due in 60 seconds still counts as idle.
    for (const Case c : {Case{"nothing queued", -1, true}, Case{"a job due now", 0, false},
                         Case{"a job due later", 60, true}}) {
        SCOPED_TRACE(c.what);
        // Each case reopens the store and empties the jobs table, so no job from an earlier case
        // counts.
        ASSERT_EQ(store.open(file), StoreStatus::ok);
        ASSERT_EQ(testing::runSql(file, "DELETE FROM jobs;"), SQLITE_OK);
        make();
        if (c.dueIn >= 0) {
            Job job;
            job.nextAttemptAt = clock.now() + seconds(c.dueIn);
            posted(job);
        }
        EXPECT_EQ(runner->drain(std::chrono::milliseconds(0)), c.idle);
    }
}

TEST_F(JobRunnerTest, TheWatcherHearsOfPostClaimAndFinish) {
    make();
    // The watcher can be called from worker threads, so what it hears is guarded by a mutex.
    std::mutex mutex;
    std::vector<std::pair<std::string, JobState>> heard;
    runner->watch([&](const Job& job) {
        std::lock_guard lock(mutex);
        heard.emplace_back(job.id, job.state);
    });
    runner->handle(JobKind::transcribe, doneOutcome);
    const Job job = posted();
    runner->start();
    ASSERT_TRUE(drained());
    std::lock_guard lock(mutex);
    // One job is heard three times, in this order: queued on post, running on claim, done on
    // finish.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, JobState>>{
                         {job.id, JobState::queued}, {job.id, JobState::running}, {job.id, JobState::done}}));
}

}  // namespace
}  // namespace kelvane::storage
