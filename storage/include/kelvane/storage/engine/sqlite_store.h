#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/realtime_session_log.h"
#include "kelvane/core/ai/usage_store.h"
#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/contacts/contact_store.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/speech/transcript_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kelvane::storage {

class Statement;

// The one SQLite database of the system, behind the core's store interfaces. Every operation takes
// the store's lock for its whole run, so one store may be used from any thread; two stores on one
// file meet only in SQLite's file locking.
// How `open` may use the file.
enum class OpenMode {
    readWrite,  // creates the file and its folders, switches it to write-ahead logging, raises its schema
    // Never creates, raises or writes the file and takes no write lock; every write answers unwritable.
    // A database this build would first have to make or raise is refused as unwritable. A write-ahead
    // database in a folder this process cannot write is read through its "-wal" and "-shm" files when
    // both are there; without a "-wal" or "-journal" holding anything, the file alone is the whole
    // database and is read as it stands; a "-wal" without its "-shm" cannot be read there.
    readOnly,
};

class SqliteStore final : public core::IContactStore,
                          public core::ICallLog,
                          public core::IRecordingStore,
                          public core::IProviderStore,
                          public core::IJobStore,
                          public core::ITranscriptStore,
                          public core::ITaxonomyStore,
                          public core::IUsageStore,
                          public core::ITemplateStore,
                          public core::IArtifactStore,
                          public core::IAutomationStore,
                          public core::IRealtimeSessionLog {
public:
    SqliteStore();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens or creates the database (":memory:" for one in memory) and brings its schema up to date;
    // any failure leaves the store closed with lastError explaining why. An in-memory database is
    // opened for writing whatever the mode.
    core::StoreStatus open(const std::filesystem::path& path, OpenMode mode = OpenMode::readWrite);
    void close();
    bool isOpen() const;
    std::string lastError() const;
    // "PRAGMA user_version"; 0 when closed or unreadable.
    int schemaVersion() const;
    void setContentLanguage(const std::string& language);
    // Throws the database and its journal files away and opens it again; unwritable, touching nothing,
    // when it was opened read-only. Busy, touching nothing and leaving this store as it was, while another
    // connection (of this process or another) has the file open; a file that is no database is thrown
    // away all the same.
    core::StoreStatus recreate();
    // Runs an owner's repeatable DDL when the database has not seen that owner at this version yet.
    core::StoreStatus declareCollections(const std::string& owner, int version, const std::string& ddl);

    // Shipped content in the content language. Each call is one transaction that offers only the
    // items this database was never offered, so a shipped item the user deleted stays deleted; an
    // item whose code a row already holds leaves that row alone and counts as offered.
    core::StoreStatus installShippedPrompts();  // templates and rules, then empty shipped bodies filled
    core::StoreStatus installShippedTaxonomy();
    // Throw every row of the kind away, hand-written ones too, and install the catalogue again.
    core::StoreStatus restoreShippedTemplates() override;
    core::StoreStatus restoreShippedTaxonomy() override;
    core::StoreStatus restoreShippedAutomations() override;  // also forgets which rules ran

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

    // IRecordingStore. Listings give recordings that started in the same second newest row first,
    // so pages taken by offset never repeat or skip one.
    core::StoreStatus save(core::Recording& recording) override;
    core::StoreStatus recordings(const core::RecordingQuery& query,
                                 std::vector<core::Recording>& out) override;
    core::StoreStatus recording(const std::string& id, core::Recording& out) override;
    core::StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus noteAccess(const std::string& id, core::RecordingAccess what,
                                 const std::string& detail) override;
    core::StoreStatus accessLog(const std::string& id, std::vector<core::AccessEntry>& out) override;

    // IProviderStore
    core::StoreStatus save(core::ProviderConfig& config) override;
    core::StoreStatus providers(core::ProviderKind kind, std::vector<core::ProviderConfig>& out) override;
    core::StoreStatus provider(const std::string& id, core::ProviderConfig& out) override;
    core::StoreStatus defaultProvider(core::ProviderKind kind, core::ProviderConfig& out) override;
    core::StoreStatus removeProvider(const std::string& id) override;

    // IJobStore
    core::StoreStatus save(core::Job& job) override;
    core::StoreStatus job(const std::string& id, core::Job& out) override;
    core::StoreStatus jobs(const core::JobQuery& query, std::vector<core::Job>& out) override;
    core::StoreStatus claim(std::chrono::system_clock::time_point now, core::Job& out) override;
    core::StoreStatus reviveRunning(std::uint64_t& revived) override;
    core::StoreStatus cancelJob(const std::string& id) override;
    core::StoreStatus forgetDone(std::chrono::system_clock::time_point before,
                                 std::uint64_t& forgotten) override;
    core::StoreStatus forgetJob(const std::string& id) override;

    // ITranscriptStore
    core::StoreStatus save(core::Transcript& transcript) override;
    core::StoreStatus transcripts(const std::string& recordingId,
                                  std::vector<core::Transcript>& out) override;
    core::StoreStatus transcript(const std::string& id, core::Transcript& out) override;
    core::StoreStatus primaryTranscript(const std::string& recordingId, core::Transcript& out) override;
    core::StoreStatus makePrimary(const std::string& id) override;
    core::StoreStatus removeTranscript(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus search(const core::TranscriptSearch& question,
                             std::vector<core::TranscriptHit>& out) override;
    core::StoreStatus transcriptLanguages(std::vector<std::string>& out) override;

    // ITaxonomyStore. A red flag's change and its recording's recount are one transaction.
    core::StoreStatus save(core::TaxonomyEntry& entry) override;
    core::StoreStatus entries(core::TaxonomyKind kind, bool includeRetired,
                              std::vector<core::TaxonomyEntry>& out) override;
    core::StoreStatus entry(core::TaxonomyKind kind, const std::string& code,
                            core::TaxonomyEntry& out) override;
    core::StoreStatus retireEntry(const std::string& id, bool retire) override;
    core::StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    core::StoreStatus usedCodes(core::TaxonomyKind kind, std::vector<std::string>& out) override;
    core::StoreStatus tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) override;
    core::StoreStatus setTag(const std::string& recordingId, const core::RecordingTag& tag) override;
    core::StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    core::StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    core::StoreStatus redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) override;
    core::StoreStatus saveRedFlag(core::RedFlagHit& flag) override;
    core::StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    core::StoreStatus clearRedFlagsFrom(const std::string& recordingId,
                                        const std::string& templateCode) override;

    // IUsageStore
    core::StoreStatus recordUsage(core::UsageEntry& entry) override;
    core::StoreStatus usageSince(std::chrono::system_clock::time_point since,
                                 core::UsageTotals& totals) override;
    core::StoreStatus usageFor(const std::string& recordingId, core::UsageTotals& totals) override;
    core::StoreStatus forgetUsageBefore(std::chrono::system_clock::time_point before) override;

    // IRealtimeSessionLog
    core::StoreStatus addRealtimeSession(core::RealtimeSessionRecord& record) override;
    core::StoreStatus realtimeSpendSince(std::chrono::system_clock::time_point since,
                                         core::RealtimeSpend& spend) override;

    // ITemplateStore
    core::StoreStatus save(core::PromptTemplate& prompt) override;
    core::StoreStatus templates(std::vector<core::PromptTemplate>& out) override;
    core::StoreStatus orderTemplates(
        const std::vector<std::pair<std::string, std::int32_t>>& positions) override;
    core::StoreStatus prompt(const std::string& id, core::PromptTemplate& out) override;
    core::StoreStatus removeTemplate(const std::string& id) override;

    // IArtifactStore
    core::StoreStatus save(core::Artifact& artifact) override;
    core::StoreStatus artifacts(const core::ArtifactQuery& query, std::vector<core::Artifact>& out) override;
    core::StoreStatus artifact(const std::string& id, core::Artifact& out) override;
    core::StoreStatus removeArtifact(const std::string& id) override;
    core::StoreStatus suggestCode(core::CodeSuggestion& suggestion) override;
    core::StoreStatus suggestions(core::TaxonomyKind kind, std::vector<core::CodeSuggestion>& out) override;
    core::StoreStatus forgetSuggestion(const std::string& code, core::TaxonomyKind kind) override;

    // IAutomationStore
    core::StoreStatus save(core::Automation& automation) override;
    core::StoreStatus automations(std::vector<core::Automation>& out) override;
    core::StoreStatus automation(const std::string& id, core::Automation& out) override;
    core::StoreStatus removeAutomation(const std::string& id) override;
    core::StoreStatus noteRun(const core::AutomationRun& run) override;
    core::StoreStatus hasRun(const std::string& automationId, const std::string& recordingId,
                             bool& ran) override;
    core::StoreStatus runsFor(const std::string& recordingId, std::vector<core::AutomationRun>& out) override;
    core::StoreStatus forgetRuns(const std::string& recordingId) override;

private:
    // One catalogue item: its key in `seeded` and how it fills the kind's insert (id and time given).
    struct ShippedRow;
    // The keys a kind's installation settled and how many of them it inserted.
    struct Installed {
        std::vector<std::string> keys;
        int inserted = 0;
    };

    core::StoreStatus remember(int code);
    core::StoreStatus execute(const std::string& sql);
    // Runs a one-row DELETE or UPDATE bound to `id`; missing when it changed nothing.
    core::StoreStatus removeById(const char* sql, const std::string& id);
    // Runs `work` between "BEGIN IMMEDIATE;" and "COMMIT;", rolling back when it fails.
    template <typename Work>
    core::StoreStatus inTransaction(Work&& work);
    // Runs `work`'s reads as one read transaction (one snapshot, one look at the write-ahead log), or
    // inside the transaction already open.
    template <typename Work>
    core::StoreStatus inReadTransaction(Work&& work);
    core::StoreStatus rollBack(core::StoreStatus failure);
    // Appends a record per row the statement yields.
    template <typename Row, typename Convert>
    core::StoreStatus appendRows(Statement& read, std::vector<Row>& out, Convert convert);
    // Fills `out` from the statement's one row; missing when it yields none.
    template <typename Row, typename Convert>
    core::StoreStatus readRow(Statement& read, Row& out, Convert convert);
    core::StoreStatus commit();
    // Reads the schema version and refuses the ones this build cannot raise, touching nothing.
    core::StoreStatus readVersion(int& version);
    core::StoreStatus migrate();
    // For a read-only open: ok only for a database at this build's schema.
    core::StoreStatus requireCurrent(int version);
    // Opens the connection with the flags and sets it up (busy timeout, text functions, foreign keys).
    core::StoreStatus connect(const std::string& name, int flags);
    bool hasColumn(const std::string& table, const std::string& column);
    bool hasTable(const std::string& name);
    // The names of the database's tables and views.
    const std::set<std::string, std::less<>>& tables();
    core::StoreStatus countRecordingsOn(const std::string& callId);
    // The listing's statements, inside its read transaction.
    core::StoreStatus readRecordings(const core::RecordingQuery& query, std::vector<core::Recording>& out);
    // Legs, stems, tags and standing red flags of each recording.
    core::StoreStatus readChildren(std::vector<core::Recording>& recordings);
    core::StoreStatus readRowsOf(const std::vector<std::int64_t>& rowids, std::vector<core::Recording>& out);
    core::StoreStatus writeLegs(const core::Recording& recording);
    core::StoreStatus writeStems(core::Recording& recording);
    // The removal's work between "BEGIN IMMEDIATE;" and "COMMIT;".
    core::StoreStatus blankAndDetach(const core::Recording& recording);
    core::StoreStatus alreadySeeded(std::string_view kind, std::set<std::string>& keys);
    core::StoreStatus rememberSeeded(std::string_view kind, const std::vector<std::string>& keys);
    core::StoreStatus installRows(std::string_view kind, std::string_view insert,
                                  std::span<const ShippedRow> rows, Installed& installed);
    core::StoreStatus installTemplates(Installed& installed);
    core::StoreStatus installAutomations(Installed& installed);
    core::StoreStatus installTaxonomy(Installed& installed);
    core::StoreStatus fillEmptyShippedPrompts(int& filled);
    // Clears the kind with `clearing`, then installs it again, in one transaction.
    core::StoreStatus restoreShipped(const char* clearing, std::string_view kind,
                                     core::StoreStatus (SqliteStore::*install)(Installed&));
    // One sum over the ledger; `tail` holds the one placeholder that `bound` fills.
    template <typename Bound>
    core::StoreStatus sumUsage(std::string_view tail, const Bound& bound, core::UsageTotals& totals);
    // Transcripts: the caller holds the guard and, for writes, the transaction.
    core::StoreStatus countTranscriptsOn(const std::string& recordingId);
    core::StoreStatus writeSegments(const core::Transcript& transcript);
    core::StoreStatus readSegments(core::Transcript& transcript);
    // One transcript by the column list and `tail`, whose one placeholder `key` fills.
    core::StoreStatus readTranscript(std::string_view tail, const std::string& key, core::Transcript& out,
                                     bool withSegments);
    // Taxonomy: the caller holds the guard.
    core::StoreStatus taxonomyIsUsed(core::TaxonomyKind kind, const std::string& code, bool& used);
    core::StoreStatus countRedFlagsOn(const std::string& recordingId);
    core::StoreStatus retire(const std::string& id, bool retire);
    // Jobs: the caller holds the guard.
    core::StoreStatus readJob(const std::string& id, core::Job& out);
    // Steps a change and counts the rows it changed; the count stays as it was on failure.
    core::StoreStatus stepCounting(Statement& change, std::uint64_t& changed);
    // A statement kept prepared for the connection's life, for the hot reads that run the same text
    // again and again; never two of the same text at once.
    Statement kept(std::string_view sql);
    // Finalizes the kept statements; none may be in use.
    void forgetKept();
    void closeConnection();
    // Whether another connection has the file open, asked by taking it out of write-ahead logging (which
    // the caller is about to delete anyway). The caller holds the guard.
    bool heldElsewhere();

    mutable std::recursive_mutex guard_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> kept_;
    std::set<std::string, std::less<>> tables_;
    std::int64_t tablesVersion_ = -1;  // the schema version `tables_` was read at, -1 for none
    std::filesystem::path path_;
    bool readOnly_ = false;
    std::string lastError_;
    std::string contentLanguage_ = "en";
};

// The directory joined with "kelvane.db".
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);
// "kelvane.db" in the profile's data directory.
std::filesystem::path defaultDatabaseFile();

}  // namespace kelvane::storage
