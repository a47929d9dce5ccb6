#pragma once

// A temporary profile (KELVANE_PROFILE) for the storage host's and plugin's tests, the process log held while
// a test runs, and ways to wait for the storage thread and to hear what status functions were told.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/plugins/storage/storage_access.h"
#include "store_test_support.h"

namespace kelvane::plugins::storage::testing {

using kelvane::storage::testing::LogCapture;
using kelvane::storage::testing::LogRemover;
using kelvane::storage::testing::shell;
using kelvane::storage::testing::TempDir;

// What a status function was told, and on which thread.
class Heard {
public:
    std::function<void(core::StoreStatus)> function() {
        return [this](core::StoreStatus status) {
            std::lock_guard lock(mutex_);
            statuses_.push_back(status);
            threads_.push_back(std::this_thread::get_id());
        };
    }
    std::vector<core::StoreStatus> statuses() const {
        std::lock_guard lock(mutex_);
        return statuses_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<core::StoreStatus> statuses_;
    std::vector<std::thread::id> threads_;
};

// Waits until the storage thread has run everything queued before; false when nothing came in 20 s (a
// stopped host never runs it).
inline bool drain(IStorageAccess& access) {
    auto done = std::make_shared<std::promise<void>>();
    auto arrived = done->get_future();
    access.post([done](core::IContactStore&, core::ICallLog&) { done->set_value(); });
    return arrived.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
}

// Whether work posted now is dropped at once, as by a host that has stopped (not queued, not run).
inline bool dropsWork(IStorageAccess& access) {
    auto token = std::make_shared<std::atomic<bool>>(false);
    access.post([token](core::IContactStore&, core::ICallLog&) { *token = true; });
    return token.use_count() == 1 && !*token;
}

// The id of the thread that runs work posted now.
inline std::thread::id storageThreadOf(IStorageAccess& access) {
    auto id = std::make_shared<std::promise<std::thread::id>>();
    auto arrived = id->get_future();
    access.post([id](core::IContactStore&, core::ICallLog&) { id->set_value(std::this_thread::get_id()); });
    if (arrived.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return {};
    return arrived.get();
}

class TemporaryProfile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        ::setenv("KELVANE_PROFILE", folder.path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    std::filesystem::path database() const { return folder.path() / "kelvane.db"; }
    std::string sql(const std::string& commands) const { return shell(database(), commands); }

    // The warnings and errors of one source, as "<level> <message>".
    std::vector<std::string> logged(std::string_view source) const {
        std::vector<std::string> out;
        for (const auto& line : log->lines())
            if (line.source == source && line.level <= core::LogLevel::warning)
                out.push_back(std::string(core::toString(line.level)) + " " + line.message);
        return out;
    }

    TempDir folder;
    LogRemover remover;
    std::shared_ptr<LogCapture> log = LogCapture::install();
};

}  // namespace kelvane::plugins::storage::testing
