/*
 * Exercises the job runner where the process or store misbehaves: a child killed mid-handler
 * leaves a running job that a fresh runner must queue again, two runners on one database file must
 * each handle a job at most once between them, a runner over a never-opened store must never
 * report itself drained, and failing write-backs must be retried or warned about. Each test builds
 * on the fixture's temporary profile, test clock and captured log, checking results by reading the
 * real store back and matching log lines by exact message.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "job_runner_fixture.h"

namespace kelvane::storage {
namespace {

using core::Job;
using core::JobKind;
using core::JobOutcome;
using core::JobPolicy;
using core::JobRunner;
using core::JobState;
using core::StoreStatus;
using Predicate = JobRunner::CancelPredicate;

// The real store, whose write-backs of finished jobs fail while `failingSaves` is above zero.
class FlakyJobStore final : public core::IJobStore {
public:
    // Every call but save passes straight to the wrapped store, so claims and reads stay real.
    explicit FlakyJobStore(core::IJobStore& inner) : inner_(inner) {}

    // While failingSaves is positive each call uses one up and returns busy without touching the
    // inner store; with failingSaves 1 only the next save fails.
    StoreStatus save(Job& job) override {
        if (failingSaves > 0) {
            --failingSaves;
            return StoreStatus::busy;
        }
        return inner_.save(job);
    }
    StoreStatus job(const std::string& id, Job& into) override { return inner_.job(id, into); }
    StoreStatus jobs(const core::JobQuery& query, std::vector<Job>& into) override {
        return inner_.jobs(query, into);
    }
    StoreStatus claim(std::chrono::system_clock::time_point now, Job& into) override {
        return inner_.claim(now, into);
    }
    StoreStatus reviveRunning(std::uint64_t& revived) override { return inner_.reviveRunning(revived); }
    StoreStatus cancelJob(const std::string& id) override { return inner_.cancelJob(id); }
    StoreStatus forgetDone(std::chrono::system_clock::time_point before, std::uint64_t& forgotten) override {
        return inner_.forgetDone(before, forgotten);
    }
    StoreStatus forgetJob(const std::string& id) override { return inner_.forgetJob(id); }

    // Atomic because the test sets it while runner workers call save.
    std::atomic<int> failingSaves{0};

private:
    core::IJobStore& inner_;
};

class JobRunnerSafety : public testing::RunnerTest {};

TEST_F(JobRunnerSafety, AJobLeftRunningByAKilledProcessIsQueuedAgainAtTheNextStart) {
    // The child opens its own connection: one made before fork must not be used on both sides.
    store.close();
    // The pipe lets the parent wait until the child's handler is really running, so the kill lands
    // after the claim and not before it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SqliteStore own;
        if (own.open(file) != StoreStatus::ok) ::_exit(2);
        JobRunner doomed(own, testing::mainPolicy(), [this] { return clock.now(); }, [] { return 0.0; });
        doomed.handle(JobKind::transcribe, [&](const Job&, const Predicate&) -> JobOutcome {
            const char inside = 'x';
            if (::write(ready[1], &inside, 1) != 1) ::_exit(3);
            // The handler never returns, so the job is still marked running when SIGKILL arrives.
            for (;;) ::pause();
        });
        Job job;
        job.id = "doomed";
        if (doomed.post(job) != StoreStatus::ok) ::_exit(4);
        doomed.start();
        for (;;) ::pause();
    }
    ::close(ready[1]);
    pollfd waiting{ready[0], POLLIN, 0};
    char inside = 0;
    // Waits up to 30000 ms for one byte; entered is false on timeout or a failed read. Kill and
    // reap come before any assertion, so a failed check never leaves the child alive.
    const bool entered = ::poll(&waiting, 1, 30000) == 1 && ::read(ready[0], &inside, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(entered) << "the child never reached its handler";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_EQ(store.open(file), StoreStatus::ok);
    // The killed run left the job running with its one claim counted as an attempt.
    EXPECT_EQ(stored("doomed").state, JobState::running);
    EXPECT_EQ(stored("doomed").attempts, 1u);
    make();
    std::atomic<std::uint32_t> attemptsSeen{0};
    runner->handle(JobKind::transcribe, [&](const Job& job, const Predicate&) {
        attemptsSeen = job.attempts;
        return JobOutcome{true, false, "", 0};
    });
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(stored("doomed").state, JobState::done);
    // The rerun sees attempt 2, so queueing again keeps the attempt the killed run used.
    EXPECT_EQ(attemptsSeen.load(), 2u);
    const auto lines = linesSaying("jobs left running by a previous start are queued again");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, core::LogLevel::info);
    EXPECT_EQ(lines[0].source, "jobs");
    EXPECT_EQ(lines[0].attributes, (testing::Attributes{{"jobs", "1"}}));
}

TEST_F(JobRunnerSafety, TwoRunnersOnOneFileHandleEachJobOnce) {
    constexpr int kJobs = 400;
    SqliteStore second;
    ASSERT_EQ(second.open(file), StoreStatus::ok);
    JobRunner& first = make();
    // A separate connection to the same file, so the two runners compete for claims through the
    // database itself.
    JobRunner other(second, testing::mainPolicy(), [this] { return clock.now(); }, [] { return 0.0; });

    std::mutex mutex;
    std::map<std::string, int> handled;
    testing::Gate finished;
    // Counts handling per id under the mutex; a job claimed by both runners would show a count of
    // 2.
    const auto count = [&](const Job& job, const Predicate&) {
        {
            std::lock_guard lock(mutex);
            ++handled[job.id];
        }
        finished.pass();
        return JobOutcome{true, false, "", 1};
    };
    first.handle(JobKind::transcribe, count);
    other.handle(JobKind::transcribe, count);
    // Both start before any job exists: a start queues again what is running.
    first.start();
    other.start();
    for (int i = 0; i < kJobs; ++i) {
        Job job;
        // Alternates the posting runner so both connections write jobs.
        ASSERT_EQ((i % 2 == 0 ? first : other).post(job), StoreStatus::ok);
    }
    ASSERT_TRUE(finished.waitFor(kJobs, std::chrono::seconds(120))) << finished.count();
    ASSERT_TRUE(first.drain(std::chrono::seconds(20)));
    ASSERT_TRUE(other.drain(std::chrono::seconds(20)));
    other.stop();
    first.stop();

    EXPECT_EQ(handled.size(), static_cast<std::size_t>(kJobs));
    for (const auto& [id, times] : handled) EXPECT_EQ(times, 1) << id;
    std::vector<Job> all;
    core::JobQuery query;
    query.limit = 1000;
    ASSERT_EQ(store.jobs(query, all), StoreStatus::ok);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kJobs));
    for (const auto& job : all) {
        EXPECT_EQ(job.state, JobState::done) << job.id;
        EXPECT_EQ(job.attempts, 1u) << job.id;
    }
    // The claimed tallies summing to exactly 400 means no claim was repeated across the two
    // runners.
    EXPECT_EQ(first.tally().claimed + other.tally().claimed, static_cast<std::uint64_t>(kJobs));
}

TEST_F(JobRunnerSafety, DrainOverAnUnreadableStoreIsNotIdle) {
    // Never opened, so every store call fails with status unavailable.
    SqliteStore closed;
    make(testing::mainPolicy(), &closed);
    // Even before start, a zero-wait drain reports false instead of treating the unreadable queue
    // as empty.
    EXPECT_FALSE(runner->drain(std::chrono::milliseconds(0)));

    runner->start();
    // The failed queue read at start and each failed claim keep drain false for the whole 50 ms.
    EXPECT_FALSE(runner->drain(std::chrono::milliseconds(50)));
    runner->stop();
    const auto start = linesSaying("the job queue could not be read at start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].level, core::LogLevel::warning);
    EXPECT_EQ(start[0].attributes, (testing::Attributes{{"status", "unavailable"}}));
    const auto claims = linesSaying("a job could not be claimed");
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims[0].level, core::LogLevel::warning);
    EXPECT_EQ(claims[0].attributes, (testing::Attributes{{"status", "unavailable"}}));
}

TEST_F(JobRunnerSafety, AFinishedJobIsWrittenBackThroughABriefFailure) {
    struct Case {
        int failingSaves;
        JobState stored;
        bool warned;
    };
    // With 1 failing save the retried write-back succeeds, so the job ends done with no warning;
    // with 1000 every attempt fails, the store keeps running and one warning is logged.
    for (const Case c : {Case{1, JobState::done, false}, Case{1000, JobState::running, true}}) {
        SCOPED_TRACE(c.failingSaves);
        FlakyJobStore flaky(store);
        make(testing::mainPolicy(), &flaky);
        runner->handle(JobKind::transcribe, [](const Job&, const Predicate&) {
            return JobOutcome{true, false, "", 0};
        });
        std::mutex mutex;
        std::vector<JobState> heard;
        runner->watch([&](const Job& job) {
            std::lock_guard lock(mutex);
            heard.push_back(job.state);
        });
        const Job job = posted();
        // Set after posting, so the post's own save is not affected.
        flaky.failingSaves = c.failingSaves;
        runner->start();
        ASSERT_TRUE(drained());
        // Destroys the runner before reading back, so no worker still uses flaky, which ends with
        // this loop pass.
        runner.reset();
        EXPECT_EQ(stored(job.id).state, c.stored);
        const auto lines = linesSaying("a finished job could not be written back");
        if (c.warned) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, core::LogLevel::warning);
            EXPECT_EQ(lines[0].attributes, (testing::Attributes{{"job", job.id}, {"status", "busy"}}));
        } else {
            EXPECT_TRUE(lines.empty());
        }
        // The watcher hears of the job as the runner sees it, written or not.
        std::lock_guard lock(mutex);
        // queued comes from the post, running from the claim and done from the finish, even when
        // done was never stored.
        EXPECT_EQ(heard, (std::vector<JobState>{JobState::queued, JobState::running, JobState::done}));
    }
}

}  // namespace
}  // namespace kelvane::storage
