#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/storage/engine/sqlite_store.h"

// The storage plugin's service over a real store, doing at once on the caller's thread what the real one
// queues to its storage thread. Like the real one, it hands out its call log whether or not the database
// opened.
class StorageAccessDouble : public kelvane::plugins::storage::IStorageAccess {
public:
    struct Declaration {
        std::string owner;
        int version = 0;
        std::string ddl;
    };

    // Opens the database at `file`; an empty path leaves the store closed.
    explicit StorageAccessDouble(std::filesystem::path file) : file_(std::move(file)) {
        if (!file_.empty()) status_ = store_.open(file_);
    }

    void post(std::function<void(kelvane::core::IContactStore&, kelvane::core::ICallLog&)> work) override {
        if (work) work(store_, store_);
    }
    void withRecordings(std::function<void(kelvane::core::IRecordingStore&)> work) override {
        if (work) work(store_);
    }
    kelvane::core::IJobStore* jobs() override { return &store_; }
    kelvane::core::IProviderStore* providers() override { return &store_; }
    kelvane::core::ITranscriptStore* transcripts() override { return &store_; }
    kelvane::core::ITaxonomyStore* taxonomy() override { return &store_; }
    kelvane::core::ITemplateStore* templates() override { return &store_; }
    kelvane::core::IAutomationStore* automations() override { return &store_; }
    kelvane::core::IArtifactStore* artifacts() override { return &store_; }
    kelvane::core::IUsageStore* usage() override { return &store_; }
    kelvane::core::IRecordingStore* library() override { return &store_; }
    kelvane::core::IContactStore* contacts() override { return &store_; }
    kelvane::core::ICallLog& callLog() override { return store_; }
    kelvane::core::ICallLog* history() override { return &store_; }
    kelvane::core::StoreStatus status() const override { return status_; }
    void startAgain(std::function<void(kelvane::core::StoreStatus)> done) override {
        status_ = store_.recreate();
        if (done) done(status_);
    }
    void setContentLanguage(std::string language) override { store_.setContentLanguage(language); }
    void declareCollections(std::string owner, int version, std::string ddl) override {
        if (owner.empty() || ddl.empty()) return;
        declarations.push_back({owner, version, ddl});
        declared.push_back(store_.declareCollections(owner, version, ddl));
    }
    void seedShippedDictionaries() override { store_.installShippedTaxonomy(); }
    void seedShippedPrompts() override { store_.installShippedPrompts(); }
    const std::filesystem::path& file() const override { return file_; }

    kelvane::storage::SqliteStore& store() { return store_; }

    std::vector<Declaration> declarations;
    std::vector<kelvane::core::StoreStatus> declared;  // what the store answered to each

private:
    std::filesystem::path file_;
    kelvane::storage::SqliteStore store_;
    kelvane::core::StoreStatus status_ = kelvane::core::StoreStatus::unavailable;
};
