/*
 * Tests for the SQLite job table, used directly with no runner. They cover claim order and the due
 * check, reviving, cancelling and forgetting jobs, listing with queries, saving over an existing
 * row, and two connections claiming from one file at the same time. The JobStore fixture writes
 * jobs with times given as whole seconds since the epoch. claimed() turns a claim into the job's
 * id or the status name, and listed() reduces a query to ids.
 */
#include <gtest/gtest.h>

#include <thread>

#include "file_store_fixture.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::Job;
using core::JobKind;
using core::JobQuery;
using core::JobState;
using core::StoreStatus;
using std::chrono::system_clock;
using JobStoreIds = std::vector<std::string>;

// Turns whole seconds since the epoch into a time point, so tests can use small numbers.
system_clock::time_point jobStoreAt(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

class JobStore : public testing::FileStoreTest {
protected:
    // Sets createdAt and updatedAt to the same second. A due of 0 is the epoch, so the job is due
    // at once.
    Job saved(const std::string& id, std::int64_t created, std::int32_t priority = 0,
              JobState state = JobState::queued, std::int64_t due = 0) {
        Job j;
        j.id = id;
        j.createdAt = jobStoreAt(created);
        j.updatedAt = jobStoreAt(created);
        j.priority = priority;
        j.state = state;
        j.nextAttemptAt = jobStoreAt(due);
        EXPECT_EQ(store.save(j), StoreStatus::ok) << store.lastError();
        return j;
    }
    // Gives the claimed id on success and the status name otherwise, so an empty queue reads as
    // "missing".
    std::string claimed(std::int64_t now) {
        Job j;
        const auto status = store.claim(jobStoreAt(now), j);
        return status == StoreStatus::ok ? j.id : std::string(toString(status));
    }
    JobStoreIds listed(const JobQuery& query) {
        std::vector<Job> found;
        EXPECT_EQ(store.jobs(query, found), StoreStatus::ok);
        JobStoreIds ids;
        for (const auto& j : found) ids.push_back(j.id);
        return ids;
    }
};

TEST_F(JobStore, ClaimsByPriorityThenAgeThenIdAndOnlyWhenDue) {
    // "late" has the top priority but is due only at 101, and "finished" is done. Neither may be
    // claimed at 100.
    saved("late", 1, 9, JobState::queued, 101);
    saved("old", 5);
    saved("b-same", 3);
    saved("a-same", 3);
    saved("urgent", 50, 5);
    saved("finished", 1, 9, JobState::done);
    // At 100 the order is priority first (urgent), then age, with ids breaking the tie at age 3
    // (a-same before b-same), then old. Then nothing is left. At 101 "late" becomes due.
    EXPECT_EQ(claimed(100), "urgent");
    EXPECT_EQ(claimed(100), "a-same");
    EXPECT_EQ(claimed(100), "b-same");
    EXPECT_EQ(claimed(100), "old");
    EXPECT_EQ(claimed(100), "missing");
    EXPECT_EQ(claimed(101), "late");

    // A claim marks the job running, counts one attempt, and sets updatedAt to the claim time.
    Job j;
    ASSERT_EQ(store.job("urgent", j), StoreStatus::ok);
    EXPECT_EQ(j.state, JobState::running);
    EXPECT_EQ(j.attempts, 1u);
    EXPECT_EQ(j.updatedAt, jobStoreAt(100));
    EXPECT_EQ(store.job("nobody", j), StoreStatus::missing);
}

TEST_F(JobStore, ReviveCancelAndForget) {
    saved("r1", 1);
    saved("r2", 2);
    EXPECT_EQ(claimed(10), "r1");
    EXPECT_EQ(claimed(10), "r2");
    // The count starts at 7 to show that reviveRunning overwrites it rather than adding to it.
    std::uint64_t count = 7;
    ASSERT_EQ(store.reviveRunning(count), StoreStatus::ok);
    EXPECT_EQ(count, 2u);
    // Revived jobs go back to queued, keep the attempt already counted, and have next_attempt_at
    // set to 0.
    EXPECT_EQ(sql("SELECT state, attempts, next_attempt_at FROM jobs ORDER BY id;"),
              "queued|1|0\nqueued|1|0\n");

    saved("done", 1, 0, JobState::done);
    // A done job cannot be cancelled. A queued one can, and afterwards only r2 is left to claim.
    EXPECT_EQ(store.cancelJob("done"), StoreStatus::missing);
    EXPECT_EQ(store.cancelJob("r1"), StoreStatus::ok);
    EXPECT_EQ(claimed(20), "r2");
    EXPECT_EQ(claimed(20), "missing");

    saved("boundary", 30, 0, JobState::done);
    saved("failed", 1, 0, JobState::failed);
    // r1 was cancelled; its time is moved to 5 so that it falls before the cut-off.
    run("UPDATE jobs SET updated_at = 5 WHERE id = 'r1';");
    // With a cut-off of 30, the done job from 1 and the cancelled r1 are removed. "boundary", done
    // at exactly 30, is kept; so are the failed job and the running r2. The count is 2.
    ASSERT_EQ(store.forgetDone(jobStoreAt(30), count), StoreStatus::ok);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(sql("SELECT id FROM jobs ORDER BY id;"), "boundary\nfailed\nr2\n");
    EXPECT_EQ(store.forgetJob("r2"), StoreStatus::ok);
    EXPECT_EQ(store.forgetJob("r2"), StoreStatus::missing);

    // Once the store is closed the call answers unavailable and sets the count to zero.
    store.close();
    count = 3;
    EXPECT_EQ(store.forgetDone(jobStoreAt(30), count), StoreStatus::unavailable);
    EXPECT_EQ(count, 0u);
}

TEST_F(JobStore, ListsAndSavesAsStored) {
    for (int i = 0; i < 205; ++i) saved("j" + std::to_string(1000 + i), i);
    auto first = saved("x", 7);
    first.createdAt = jobStoreAt(999);
    first.kind = JobKind::generate;
    // Saving over an existing id updates the kind but keeps the created_at first stored: 7, not
    // 999.
    ASSERT_EQ(store.save(first), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT kind, created_at FROM jobs WHERE id = 'x';"), "generate|7\n");

    // An empty query gives at most 200 jobs, newest first. The newest is j1204, created at second
    // 204.
    const auto newest = listed({});
    ASSERT_EQ(newest.size(), 200u);
    EXPECT_EQ(newest[0], "j1204");
    JobQuery oldest;
    oldest.newestFirst = false;
    oldest.limit = 3;
    EXPECT_EQ(listed(oldest), (JobStoreIds{"j1000", "j1001", "j1002"}));
    JobQuery generated;
    generated.kind = JobKind::generate;
    generated.state = JobState::queued;
    EXPECT_EQ(listed(generated), JobStoreIds{"x"});

    // The vector starts with one element and ends with two, so jobs() appends to what is already
    // there.
    std::vector<Job> found(1);
    ASSERT_EQ(store.jobs(generated, found), StoreStatus::ok);
    EXPECT_EQ(found.size(), 2u);

    // Text the store does not recognise, including "Done" with a capital letter, reads back as
    // transcribe and queued.
    run("UPDATE jobs SET kind = 'bake', state = 'Done' WHERE id = 'x';");
    Job odd;
    ASSERT_EQ(store.job("x", odd), StoreStatus::ok);
    EXPECT_EQ(odd.kind, JobKind::transcribe);
    EXPECT_EQ(odd.state, JobState::queued);
}

TEST_F(JobStore, TwoStoresOnOneFileClaimEveryJobExactlyOnce) {
    constexpr int kJobs = 120;
    // 120 jobs with mixed ages and priorities, all due by second 1000.
    for (int i = 0; i < kJobs; ++i) saved("job-" + std::to_string(i), i % 7, i % 3);
    SqliteStore second;
    ASSERT_EQ(second.open(file), StoreStatus::ok);

    std::mutex guard;
    std::vector<std::string> claims;
    // Each worker claims until none are left. A busy answer from lock contention between the two
    // connections is simply tried again.
    auto worker = [&](SqliteStore& s) {
        for (;;) {
            Job j;
            const auto status = s.claim(jobStoreAt(1000), j);
            if (status == StoreStatus::missing) return;
            if (status == StoreStatus::busy) continue;
            ASSERT_EQ(status, StoreStatus::ok) << s.lastError();
            std::lock_guard lock(guard);
            claims.push_back(j.id);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back(worker, std::ref(store));
        threads.emplace_back(worker, std::ref(second));
    }
    for (auto& t : threads) t.join();
    std::set<std::string> unique(claims.begin(), claims.end());
    // Every job was claimed, and claimed exactly once. Each is left running with a single attempt,
    // so no claim overwrote another.
    EXPECT_EQ(claims.size(), static_cast<std::size_t>(kJobs));
    EXPECT_EQ(unique.size(), static_cast<std::size_t>(kJobs));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM jobs WHERE state = 'running' AND attempts = 1;"),
              std::to_string(kJobs) + "\n");
}

}  // namespace
}  // namespace kelvane::storage
