/*
 * Runs one SqliteStore on a thread of its own, driven by an event loop that carries out posted
 * work one piece at a time in posting order. start queues the open before the thread exists, and
 * stop queues the close behind everything already posted; both hold lifecycleLock_, as do enqueue
 * and startAgain, so no work lands after the close. Declarations and seeding are first recorded
 * under declarationsLock_ and then queued, so remake can replay them on a database made again. The
 * getters hand the store itself to the caller's thread, with no queue in between.
 */
#include "kelvane/plugins/storage/storage_host.h"

#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::storage {

using core::StoreStatus;

namespace {

constexpr std::string_view kSource = "storage";

// " (<the store's last error>)" after a status text.
std::string failure(StoreStatus status, const kelvane::storage::SqliteStore& store) {
    // Gives the status text followed by the store's last error in brackets, for the error log.
    return std::string(core::toString(status)) + " (" + store.lastError() + ")";
}

void logError(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::error, kSource, message);
}

}  // namespace

// The store exists from construction on, so the getters never hand out null, even before start.
StorageHost::StorageHost()
    : store_(std::make_unique<kelvane::storage::SqliteStore>()),
      queuedCallLog_(std::make_unique<QueuedCallLog>(*this)) {}

StorageHost::~StorageHost() {
    // stop returns at once for a host never started or already stopped, so the destructor joins no
    // thread in those cases.
    stop();
}

void StorageHost::start(const std::filesystem::path& file, StatusFunction done) {
    std::lock_guard lock(lifecycleLock_);
    // A second start is dropped and its function is never called.
    if (started_) return;
    started_ = true;
    file_ = file;
    // Queued before the thread exists, so it is the thread's first work after anything posted earlier.
    loop_.post([this, file, done = std::move(done)] { open(file, done); });
    // The thread runs the loop until the closure queued by stop calls loop_.stop.
    thread_ = std::thread([this] { loop_.run(); });
}

void StorageHost::stop() {
    {
        std::lock_guard lock(lifecycleLock_);
        // Not started means there is no thread to join; already stopped means an earlier call has
        // queued the close.
        if (!started_ || stopped_) return;
        stopped_ = true;
        // Queued under the lifecycle lock, so no enqueue can slip in behind the close.
        loop_.post([this] {
            store_->close();
            loop_.stop();
        });
    }
    // The join happens outside the lock, so other threads calling enqueue meanwhile see stopped_
    // and get false instead of waiting for the queue to drain.
    thread_.join();
}

bool StorageHost::enqueue(std::function<void()> work) {
    std::lock_guard lock(lifecycleLock_);
    // Work queued before start is not refused: it runs on the storage thread ahead of the open.
    if (stopped_) return false;
    loop_.post(std::move(work));
    return true;
}

void StorageHost::open(const std::filesystem::path& file, const StatusFunction& done) {
    const StoreStatus opened = store_->open(file);
    // Atomic, so status() may read it from any thread while this runs.
    status_ = opened;
    if (opened != StoreStatus::ok) logError("database unavailable: " + failure(opened, *store_));
    if (done) done(opened);
}

void StorageHost::remake(const StatusFunction& done) {
    const StoreStatus made = store_->recreate();
    // Busy means nothing was touched: the database and its status stay as they were.
    if (made != StoreStatus::busy) status_ = made;
    // Only after a successful remake are the declarations replayed in the order they were
    // accepted, and the seeding repeated for whatever was seeded before.
    if (made == StoreStatus::ok) {
        std::vector<Declaration> declared;
        bool dictionaries = false;
        bool prompts = false;
        {
            // Copied under the lock so other threads declaring meanwhile are not held up while the
            // tables are made.
            std::lock_guard lock(declarationsLock_);
            declared = declarations_;
            dictionaries = seededDictionaries_;
            prompts = seededPrompts_;
        }
        for (const Declaration& d : declared) store_->declareCollections(d.owner, d.version, d.ddl);
        if (dictionaries) store_->installShippedTaxonomy();
        if (prompts) store_->installShippedPrompts();
    }
    if (done) done(made);
}

std::vector<StorageHost::Declaration> StorageHost::declarations() const {
    std::lock_guard lock(declarationsLock_);
    return declarations_;
}

void StorageHost::post(std::function<void(core::IContactStore&, core::ICallLog&)> work) {
    if (!work) return;
    // The store serves as both the contact store and the call log, so the work gets the store's
    // own call log, not the queued one.
    enqueue([this, work = std::move(work)] { work(*store_, *store_); });
}

void StorageHost::withRecordings(std::function<void(core::IRecordingStore&)> work) {
    if (!work) return;
    enqueue([this, work = std::move(work)] { work(*store_); });
}

core::IJobStore* StorageHost::jobs() {
    return store_.get();
}
core::IProviderStore* StorageHost::providers() {
    return store_.get();
}
core::ITranscriptStore* StorageHost::transcripts() {
    return store_.get();
}
core::ITaxonomyStore* StorageHost::taxonomy() {
    return store_.get();
}
core::ITemplateStore* StorageHost::templates() {
    return store_.get();
}
core::IAutomationStore* StorageHost::automations() {
    return store_.get();
}
core::IArtifactStore* StorageHost::artifacts() {
    return store_.get();
}
core::IUsageStore* StorageHost::usage() {
    return store_.get();
}
core::IRealtimeSessionLog* StorageHost::realtimeSessions() {
    return store_.get();
}
core::IRecordingStore* StorageHost::library() {
    return store_.get();
}
core::IContactStore* StorageHost::contacts() {
    return store_.get();
}

core::ICallLog& StorageHost::callLog() {
    return *queuedCallLog_;
}

// At all times, open or not: the open runs later on the storage thread, and a reader that found nothing
// while it had not run yet would give up for good.
core::ICallLog* StorageHost::history() {
    return store_.get();
}

StoreStatus StorageHost::status() const {
    // Unavailable until the open has run on the storage thread.
    return status_;
}

void StorageHost::startAgain(StatusFunction done) {
    std::lock_guard lock(lifecycleLock_);
    // Before start or after stop, `done` is never called.
    if (!started_ || stopped_) return;
    loop_.post([this, done = std::move(done)] { remake(done); });
}

void StorageHost::setContentLanguage(std::string language) {
    // Called on the caller's thread straight into the store, not queued.
    store_->setContentLanguage(language);
}

void StorageHost::declareCollections(std::string owner, int version, std::string ddl) {
    // Ignored declarations are neither recorded nor queued.
    if (owner.empty() || ddl.empty()) return;
    {
        std::lock_guard lock(declarationsLock_);
        // Recorded before queueing, even if enqueue then refuses because the host has stopped.
        declarations_.push_back({owner, version, ddl});
    }
    enqueue([this, owner = std::move(owner), version, ddl = std::move(ddl)] {
        // A failure is only logged; the declaration stays recorded and is replayed by the next
        // remake.
        if (const StoreStatus made = store_->declareCollections(owner, version, ddl); made != StoreStatus::ok)
            logError("could not make the tables for " + owner + ": " + failure(made, *store_));
    });
}

void StorageHost::seedShippedDictionaries() {
    {
        std::lock_guard lock(declarationsLock_);
        // The flag lets remake offer the shipped dictionaries again on a database made again.
        seededDictionaries_ = true;
    }
    enqueue([this] {
        if (const StoreStatus offered = store_->installShippedTaxonomy(); offered != StoreStatus::ok)
            logError("could not offer the shipped dictionaries: " + failure(offered, *store_));
    });
}

void StorageHost::seedShippedPrompts() {
    {
        std::lock_guard lock(declarationsLock_);
        seededPrompts_ = true;
    }
    enqueue([this] {
        if (const StoreStatus offered = store_->installShippedPrompts(); offered != StoreStatus::ok)
            logError("could not offer the shipped prompts and rules: " + failure(offered, *store_));
    });
}

const std::filesystem::path& StorageHost::file() const {
    return file_;
}

}  // namespace kelvane::plugins::storage
