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
class BrokenJobs final : public kelvane::core::IJobStore {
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
class JobsDoor final : public kelvane::plugins::storage::IStorageAccess {
public:
    JobsDoor(kelvane::plugins::storage::IStorageAccess& host, kelvane::core::IJobStore* jobs)
        : host_(host), jobs_(jobs) {}

    void post(std::function<void(kelvane::core::IContactStore&, kelvane::core::ICallLog&)> work) override {
        host_.post(std::move(work));
    }
    void withRecordings(std::function<void(kelvane::core::IRecordingStore&)> work) override {
        host_.withRecordings(std::move(work));
    }
    kelvane::core::IJobStore* jobs() override { return jobs_; }
    kelvane::core::IProviderStore* providers() override { return host_.providers(); }
    kelvane::core::ITranscriptStore* transcripts() override { return host_.transcripts(); }
    kelvane::core::ITaxonomyStore* taxonomy() override { return host_.taxonomy(); }
    kelvane::core::ITemplateStore* templates() override { return host_.templates(); }
    kelvane::core::IAutomationStore* automations() override { return host_.automations(); }
    kelvane::core::IArtifactStore* artifacts() override { return host_.artifacts(); }
    kelvane::core::IUsageStore* usage() override { return host_.usage(); }
    kelvane::core::IRecordingStore* library() override { return host_.library(); }
    kelvane::core::IContactStore* contacts() override { return host_.contacts(); }
    kelvane::core::ICallLog& callLog() override { return host_.callLog(); }
    kelvane::core::ICallLog* history() override { return host_.history(); }
    StoreStatus status() const override { return host_.status(); }
    void startAgain(std::function<void(StoreStatus)> done) override { host_.startAgain(std::move(done)); }
    void setContentLanguage(std::string language) override { host_.setContentLanguage(std::move(language)); }
    void declareCollections(std::string owner, int version, std::string ddl) override {
        host_.declareCollections(std::move(owner), version, std::move(ddl));
    }
    void seedShippedDictionaries() override { host_.seedShippedDictionaries(); }
    void seedShippedPrompts() override { host_.seedShippedPrompts(); }
    const std::filesystem::path& file() const override { return host_.file(); }

private:
    kelvane::plugins::storage::IStorageAccess& host_;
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
    BrokenJobs broken;
    JobsDoor failing(host, &broken);
    EXPECT_TRUE(kelvane::ui::recordingBusyTest(failing)("r3"));
}

}  // namespace
