#pragma once

// The job runner over the real store in a temporary profile, with a clock and a jitter sample the test
// sets, and the process log captured.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/ai/job_runner.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage::testing {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Whole seconds, as the store keeps them, moved only by the test.
class TestClock {
public:
    static constexpr std::int64_t kStart = 1700000000;

    std::chrono::system_clock::time_point now() const {
        return std::chrono::system_clock::time_point(std::chrono::seconds(seconds_.load()));
    }
    void advance(std::int64_t seconds) { seconds_ += seconds; }

private:
    std::atomic<std::int64_t> seconds_{kStart};
};

// A count that a test waits on while handlers raise it on the workers.
class Gate {
public:
    void pass() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        changed_.notify_all();
    }
    bool waitFor(int count, std::chrono::seconds limit = std::chrono::seconds(30)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return count_ >= count; });
    }
    int count() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

// The main program's policy: two workers, three attempts, 30 s growing by 3 up to 15 min, 20 % jitter.
inline core::JobPolicy mainPolicy() {
    return {};
}

// Polls the cancel predicate until it turns true; false when it never did within a generous limit.
inline bool awaitCancel(const core::JobRunner::CancelPredicate& cancelled) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!cancelled()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(profile.path().empty());
        ::setenv("KELVANE_PROFILE", profile.path().c_str(), 1);
        file = defaultDatabaseFile();
        ASSERT_EQ(store.open(file), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(declareEveryCollection(store), core::StoreStatus::ok) << store.lastError();
        log = LogCapture::install();
    }
    void TearDown() override {
        runner.reset();
        store.close();
        ::unsetenv("KELVANE_PROFILE");
    }

    core::JobRunner& make(core::JobPolicy policy = mainPolicy(), core::IJobStore* over = nullptr) {
        runner = std::make_unique<core::JobRunner>(
            over != nullptr ? *over : store, policy, [this] { return clock.now(); },
            [this] { return sample.load(); });
        return *runner;
    }

    core::Job posted(core::Job job = {}) {
        EXPECT_EQ(runner->post(job), core::StoreStatus::ok);
        return job;
    }
    core::Job stored(const std::string& id) {
        core::Job job;
        EXPECT_EQ(store.job(id, job), core::StoreStatus::ok) << id;
        return job;
    }
    bool drained() { return runner->drain(std::chrono::seconds(20)); }

    std::vector<LogCapture::Line> linesSaying(const std::string& message) {
        std::vector<LogCapture::Line> found;
        for (auto& line : log->lines())
            if (line.message == message) found.push_back(line);
        return found;
    }

    TempDir profile;
    std::filesystem::path file;
    SqliteStore store;
    TestClock clock;
    std::atomic<double> sample{0.0};
    std::shared_ptr<LogCapture> log;
    LogRemover logRemover;
    std::unique_ptr<core::JobRunner> runner;
};

}  // namespace kelvane::storage::testing
