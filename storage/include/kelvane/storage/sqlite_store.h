#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/contacts/contact_store.h"

struct sqlite3;

namespace kelvane::storage {

// The one SQLite database of the system, behind the core's store interfaces. Every operation takes
// the store's lock for its whole run, so one store may be used from any thread; two stores on one
// file meet only in SQLite's file locking.
class SqliteStore final : public core::IContactStore, public core::ICallLog {
public:
    SqliteStore();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens or creates the database (":memory:" for one in memory) and brings its schema up to date;
    // any failure leaves the store closed with lastError explaining why.
    core::StoreStatus open(const std::filesystem::path& path);
    void close();
    bool isOpen() const;
    std::string lastError() const;
    // "PRAGMA user_version"; 0 when closed or unreadable.
    int schemaVersion() const;
    void setContentLanguage(const std::string& language);
    // Throws the database and its journal files away and opens it again.
    core::StoreStatus recreate();
    // Runs an owner's repeatable DDL when the database has not seen that owner at this version yet.
    core::StoreStatus declareCollections(const std::string& owner, int version, const std::string& ddl);

    // IContactStore
    core::StoreStatus contacts(std::vector<core::Contact>& out) override;
    core::StoreStatus save(core::Contact& contact) override;
    core::StoreStatus removeContact(const std::string& id) override;

    // ICallLog
    core::StoreStatus record(core::CallRecord& record) override;
    core::StoreStatus calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) override;
    core::StoreStatus removeCall(const std::string& id) override;
    core::StoreStatus clearCalls() override;
    core::StoreStatus removeCallsBefore(std::chrono::system_clock::time_point before, int& removed) override;

private:
    core::StoreStatus remember(int code);
    core::StoreStatus execute(const std::string& sql);
    // Runs a one-row DELETE bound to `id`; missing when it removed nothing.
    core::StoreStatus removeById(const char* sql, const std::string& id);
    // Runs `work` between "BEGIN IMMEDIATE;" and "COMMIT;", rolling back when it fails.
    template <typename Work>
    core::StoreStatus inTransaction(Work&& work);
    core::StoreStatus rollBack(core::StoreStatus failure);
    core::StoreStatus commit();
    // Reads the schema version and refuses the ones this build cannot raise, touching nothing.
    core::StoreStatus readVersion(int& version);
    core::StoreStatus migrate();
    bool hasColumn(const std::string& table, const std::string& column);
    bool hasTable(const std::string& name);
    core::StoreStatus countRecordingsOn(const std::string& callId);
    void closeConnection();

    mutable std::recursive_mutex guard_;
    sqlite3* connection_ = nullptr;
    std::filesystem::path path_;
    std::string lastError_;
    std::string contentLanguage_ = "en";
};

// The directory joined with "kelvane.db".
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);
// "kelvane.db" in the profile's data directory.
std::filesystem::path defaultDatabaseFile();

}  // namespace kelvane::storage
