/*
 * Lists the five collection plugins in one static table, so parameterised tests can run the same
 * checks over every member. Each Member pairs a plugin id with a factory, its manifest function,
 * the owner, version and DDL of the collections it declares, the refusal it gives when storage
 * hands it no store, and the services it offers in order. NullStorageAccess answers null from
 * every store getter and unavailable from status. It drops posted work and records each
 * declareCollections call and each seeding request, so a test can check what a plugin asked of
 * storage.
 */
#pragma once

// The five collection plugins as one table, so that each behaviour is shown for every member, and an access
// service whose getters answer null.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/plugins/directory/collections.h"
#include "kelvane/plugins/directory/directory_plugin.h"
#include "kelvane/plugins/mediastorage/collections.h"
#include "kelvane/plugins/mediastorage/mediastorage_plugin.h"
#include "kelvane/plugins/processing/collections.h"
#include "kelvane/plugins/processing/processing_plugin.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/plugins/taxonomy/collections.h"
#include "kelvane/plugins/taxonomy/taxonomy_plugin.h"
#include "kelvane/plugins/transcription/collections.h"
#include "kelvane/plugins/transcription/transcription_plugin.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::collections::testing {

struct Member {
    std::string id;
    std::function<std::unique_ptr<container::IPlugin>()> make;
    // Called with version text to build the manifest the plugin is checked against.
    container::Manifest (*manifest)(std::string_view versionText);
    std::string_view owner;
    int version;
    // A function returning the DDL text, compared with what the plugin declares.
    std::string_view (*ddl)();
    std::string storeRefusal;           // when the access service hands out no store
    std::vector<std::string> services;  // in the order offered
};

// Each instantiation gives the table a plain function that builds a new plugin of that type.
template <typename Plugin>
std::unique_ptr<container::IPlugin> make() {
    return std::make_unique<Plugin>();
}

// In the order the container starts them when all are there (taxonomy and directory could go anywhere).
inline const std::vector<Member>& family() {
    // A function-local static, built on the first call and then shared by every test that reads
    // the table.
    static const std::vector<Member> members = {
        {"mediastorage",
         make<mediastorage::MediaStoragePlugin>,
         mediastorage::mediaStorageManifest,
         mediastorage::kCollectionOwner,
         mediastorage::kCollectionVersion,
         mediastorage::collectionsDdl,
         "the store offers no recording repository",
         {"mediastorage.recordings"}},
        {"taxonomy",
         make<taxonomy::TaxonomyPlugin>,
         taxonomy::taxonomyManifest,
         taxonomy::kCollectionOwner,
         taxonomy::kCollectionVersion,
         taxonomy::collectionsDdl,
         "the store offers no dictionary repository",
         {"taxonomy.store", "taxonomy.announcer"}},
        {"directory",
         make<directory::DirectoryPlugin>,
         directory::directoryManifest,
         directory::kCollectionOwner,
         directory::kCollectionVersion,
         directory::collectionsDdl,
         "the store offers no address book",
         {"directory.contacts"}},
        {"transcription",
         make<transcription::TranscriptionPlugin>,
         transcription::transcriptionManifest,
         transcription::kCollectionOwner,
         transcription::kCollectionVersion,
         transcription::collectionsDdl,
         "the store offers no transcript, provider or job repository",
         {"transcription.transcripts", "transcription.providers", "transcription.jobs"}},
        {"processing",
         make<processing::ProcessingPlugin>,
         processing::processingManifest,
         processing::kCollectionOwner,
         processing::kCollectionVersion,
         processing::collectionsDdl,
         "the store offers no template, rule, artefact or ledger repository",
         {"processing.templates", "processing.automations", "processing.artifacts", "processing.usage"}},
    };
    return members;
}

// gtest calls this when naming parameterised cases, so each case shows the member's id.
inline void PrintTo(const Member& member, std::ostream* out) {
    *out << member.id;
}

// The storage plugin's service with nothing behind it: every store getter answers null. It remembers what
// was declared and asked for.
class NullStorageAccess final : public storage::IStorageAccess {
public:
    struct Declaration {
        std::string owner;
        int version = 0;
        std::string ddl;
        friend bool operator==(const Declaration&, const Declaration&) = default;
    };

    // The callbacks handed to post and withRecordings are dropped without being run.
    void post(std::function<void(core::IContactStore&, core::ICallLog&)>) override {}
    void withRecordings(std::function<void(core::IRecordingStore&)>) override {}
    core::IJobStore* jobs() override { return nullptr; }
    core::IProviderStore* providers() override { return nullptr; }
    core::ITranscriptStore* transcripts() override { return nullptr; }
    core::ITaxonomyStore* taxonomy() override { return nullptr; }
    core::ITemplateStore* templates() override { return nullptr; }
    core::IAutomationStore* automations() override { return nullptr; }
    core::IArtifactStore* artifacts() override { return nullptr; }
    core::IUsageStore* usage() override { return nullptr; }
    core::IRecordingStore* library() override { return nullptr; }
    core::IContactStore* contacts() override { return nullptr; }
    // A closed store: every write answers unavailable.
    core::ICallLog& callLog() override { return closed_; }
    core::ICallLog* history() override { return nullptr; }
    // Always unavailable, which agrees with the getters that all answer null.
    core::StoreStatus status() const override { return core::StoreStatus::unavailable; }
    void startAgain(std::function<void(core::StoreStatus)>) override {}
    void setContentLanguage(std::string) override {}
    // Kept in call order; Declaration's defaulted operator== lets a test compare the whole list at
    // once.
    void declareCollections(std::string owner, int version, std::string ddl) override {
        declarations.push_back({std::move(owner), version, std::move(ddl)});
    }
    // Seeding requests are recorded by name in call order, and nothing is seeded.
    void seedShippedDictionaries() override { asked.push_back("dictionaries"); }
    void seedShippedPrompts() override { asked.push_back("prompts"); }
    const std::filesystem::path& file() const override { return file_; }

    std::vector<Declaration> declarations;
    std::vector<std::string> asked;

private:
    kelvane::storage::SqliteStore closed_;
    // Never assigned, so file() answers a default-constructed path.
    std::filesystem::path file_;
};

}  // namespace kelvane::plugins::collections::testing
