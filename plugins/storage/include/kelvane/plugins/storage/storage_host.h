#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::storage {
class SqliteStore;
}

namespace kelvane::plugins::storage {

// The storage plugin's engine: the one connection to the system's database and the storage thread on which
// the database is opened, thrown away and made again, the plugins' tables are declared, the shipped content
// is offered and every queued piece of work runs, one at a time in posting order. start, stop and the
// destructor belong to the owner's thread (never the storage thread); everything else may be called from any.
// The host is started once: a start after stop is refused.
class StorageHost final : public IStorageAccess {
public:
    using StatusFunction = std::function<void(core::StoreStatus)>;

    // One accepted declaration, kept so that a database made again gets every table back.
    struct Declaration {
        std::string owner;
        int version = 0;
        std::string ddl;

        bool operator==(const Declaration&) const = default;
    };

    // The call history as the telephone writes it: every write returns at once and is carried out later on
    // the storage thread, so a call's end never waits for the database. Reading is not its business:
    // `calls` answers unavailable. Once the storage thread has stopped, writes answer unavailable and
    // queue nothing; a queued write the store refuses is logged with its operation, status and record id.
    class QueuedCallLog final : public core::ICallLog {
    public:
        explicit QueuedCallLog(StorageHost& host) : host_(host) {}

        // A record without an id gets a new UUID here, so the caller knows the row's id at once.
        core::StoreStatus record(core::CallRecord& record) override;
        core::StoreStatus calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) override;
        core::StoreStatus removeCall(const std::string& id) override;
        core::StoreStatus clearCalls() override;
        // The count is always 0: how many went is known only later, on the storage thread.
        core::StoreStatus removeCallsBefore(std::chrono::system_clock::time_point before, int& removed) override;

    private:
        // Queues the write; unavailable when the storage thread has stopped.
        core::StoreStatus queue(const char* operation, std::string id,
                                std::function<core::StoreStatus(core::ICallLog&)> write);

        StorageHost& host_;
    };

    // A closed store and no thread yet; the status is unavailable.
    StorageHost();
    // Stops the storage thread when it still runs.
    ~StorageHost() override;
    StorageHost(const StorageHost&) = delete;
    StorageHost& operator=(const StorageHost&) = delete;

    // Keeps the file and starts the storage thread, whose first work (after anything posted before) opens
    // the database; `done` hears the outcome there. A second call is dropped without calling its function.
    void start(const std::filesystem::path& file, StatusFunction done);
    // Closes the database on the storage thread after the work queued so far, and joins the thread.
    void stop();

    // Every accepted declaration in the order made, duplicates included.
    std::vector<Declaration> declarations() const;

    // IStorageAccess
    void post(std::function<void(core::IContactStore&, core::ICallLog&)> work) override;
    void withRecordings(std::function<void(core::IRecordingStore&)> work) override;
    core::IJobStore* jobs() override;
    core::IProviderStore* providers() override;
    core::ITranscriptStore* transcripts() override;
    core::ITaxonomyStore* taxonomy() override;
    core::ITemplateStore* templates() override;
    core::IAutomationStore* automations() override;
    core::IArtifactStore* artifacts() override;
    core::IUsageStore* usage() override;
    core::IRealtimeSessionLog* realtimeSessions() override;
    core::IRecordingStore* library() override;
    core::IContactStore* contacts() override;
    core::ICallLog& callLog() override;
    core::ICallLog* history() override;
    core::StoreStatus status() const override;
    void startAgain(StatusFunction done) override;
    void setContentLanguage(std::string language) override;
    void declareCollections(std::string owner, int version, std::string ddl) override;
    void seedShippedDictionaries() override;
    void seedShippedPrompts() override;
    const std::filesystem::path& file() const override;

private:
    // Queues the work for the storage thread; false, dropping it, once the host has been stopped.
    bool enqueue(std::function<void()> work);
    // The open and restart closures' work, on the storage thread.
    void open(const std::filesystem::path& file, const StatusFunction& done);
    void remake(const StatusFunction& done);

    std::filesystem::path file_;
    mutable std::mutex declarationsLock_;  // declarations and the seeded flags
    std::vector<Declaration> declarations_;
    bool seededDictionaries_ = false;
    bool seededPrompts_ = false;
    core::EventLoop loop_;
    std::unique_ptr<::kelvane::storage::SqliteStore> store_;  // rooted: plugins::kelvane would hide it
    std::unique_ptr<QueuedCallLog> queuedCallLog_;
    std::thread thread_;
    std::atomic<core::StoreStatus> status_{core::StoreStatus::unavailable};
    // Whether the thread was started or stopped; held while posting, so nothing lands behind the stop.
    std::mutex lifecycleLock_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace kelvane::plugins::storage
