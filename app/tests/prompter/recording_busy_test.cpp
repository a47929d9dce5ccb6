#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "../library/library_support.h"
#include "kelvane/app/prompter/recording_busy.h"
#include "kelvane/core/ai/job.h"

namespace {

using kelvane::core::Job;
using kelvane::core::JobState;
using kelvane::core::StoreStatus;

// A job store that cannot answer.
class RecordingBusyBrokenJobs final : public kelvane::core::IJobStore {
public:
    StoreStatus save(Job&) override { return StoreStatus::unavailable; }
    StoreStatus job(const std::string&, Job&) override { return StoreStatus::unavailable; }
    StoreStatus jobs(const kelvane::core::JobQuery&, std::vector<Job>&) override {
        return StoreStatus::unavailable;
    }
    StoreStatus claim(std::chrono::system_clock::time_point, Job&) override {
        return StoreStatus::unavailable;
    }
    StoreStatus reviveRunning(std::uint64_t&) override { return StoreStatus::unavailable; }
    StoreStatus cancelJob(const std::string&) override { return StoreStatus::unavailable; }
    StoreStatus forgetDone(std::chrono::system_clock::time_point, std::uint64_t&) override {
        return StoreStatus::unavailable;
    }
    StoreStatus forgetJob(const std::string&) override { return StoreStatus::unavailable; }
};

// The storage host with the job store of the test's choosing; the rest is the host's.
class JobsDoor final : public library_test::ForwardingAccess {
public:
    JobsDoor(kelvane::plugins::storage::IStorageAccess& host, kelvane::core::IJobStore* jobs)
        : ForwardingAccess(host), jobs_(jobs) {}
    kelvane::core::IJobStore* jobs() override { return jobs_; }

private:
    kelvane::core::IJobStore* jobs_;
};

using RecordingBusy = library_test::LibraryFixture;

TEST_F(RecordingBusy, TheNewestThirtyTwoJobsDecide) {
    kelvane::core::IJobStore& store = *host.jobs();
    std::vector<Job> saved;
    // Forty jobs, one a minute: the eight oldest still queued or running, the newest thirty-two finished.
    const JobState finished[] = {JobState::done, JobState::failed, JobState::cancelled};
    for (int i = 0; i < 40; ++i) {
        Job job;
        job.recordingId = "r1";
        job.state = i < 8 ? (i % 2 == 0 ? JobState::queued : JobState::running) : finished[i % 3];
        job.createdAt = job.updatedAt = library_test::minute(i);
        ASSERT_EQ(store.save(job), StoreStatus::ok);
        saved.push_back(job);
    }
    Job elsewhere;
    elsewhere.recordingId = "r2";
    elsewhere.createdAt = library_test::minute(50);
    ASSERT_EQ(store.save(elsewhere), StoreStatus::ok);  // queued, but another recording's

    const auto busy = kelvane::ui::recordingBusyTest(host);
    EXPECT_FALSE(busy("r1"));
    EXPECT_FALSE(busy("r3"));  // no jobs at all
    EXPECT_TRUE(busy("r2"));

    // The oldest of the thirty-two waiting again makes the recording busy.
    saved[8].state = JobState::queued;
    ASSERT_EQ(store.save(saved[8]), StoreStatus::ok);
    EXPECT_TRUE(busy("r1"));
    saved[8].state = JobState::running;
    ASSERT_EQ(store.save(saved[8]), StoreStatus::ok);
    EXPECT_TRUE(busy("r1"));

    // Without a job store nothing is held; a job store that cannot answer holds everything.
    JobsDoor missing(host, nullptr);
    EXPECT_FALSE(kelvane::ui::recordingBusyTest(missing)("r2"));
    RecordingBusyBrokenJobs broken;
    JobsDoor failing(host, &broken);
    EXPECT_TRUE(kelvane::ui::recordingBusyTest(failing)("r3"));
}

}  // namespace
