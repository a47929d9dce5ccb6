#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/ai/realtime_session_log.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/usage_store.h"
#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/contacts/contact_store.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/speech/transcript_store.h"

namespace kelvane::plugins::storage {

// The storage plugin's service "storage.access": the one way into the system's database for every other
// plugin and the main program. The getters hand out the store's facets, called on the caller's thread and
// valid as long as the service is offered, whether or not the database is open. Everything that takes a
// function, the declarations, the seeding and the queued call log's writes run later, in posting order, on
// the storage thread, and report nothing back.
class IStorageAccess {
public:
    virtual ~IStorageAccess() = default;

    // An empty function is dropped. The call log handed over is the store's own, not the queued one.
    virtual void post(std::function<void(core::IContactStore&, core::ICallLog&)> work) = 0;
    virtual void withRecordings(std::function<void(core::IRecordingStore&)> work) = 0;

    virtual core::IJobStore* jobs() = 0;
    virtual core::IProviderStore* providers() = 0;
    virtual core::ITranscriptStore* transcripts() = 0;
    virtual core::ITaxonomyStore* taxonomy() = 0;
    virtual core::ITemplateStore* templates() = 0;
    virtual core::IAutomationStore* automations() = 0;
    virtual core::IArtifactStore* artifacts() = 0;
    virtual core::IUsageStore* usage() = 0;
    // The live prompter's own log; none where the store keeps no such log.
    virtual core::IRealtimeSessionLog* realtimeSessions() { return nullptr; }
    virtual core::IRecordingStore* library() = 0;
    virtual core::IContactStore* contacts() = 0;

    // Writes return at once and are carried out on the storage thread.
    virtual core::ICallLog& callLog() = 0;
    // The store's own call log, for readers; there at all times, answering unavailable while the database is
    // not open (the open runs later, on the storage thread).
    virtual core::ICallLog* history() = 0;

    virtual core::StoreStatus status() const = 0;
    // Throws the database away and makes it again with every collection declared so far; the function
    // hears the outcome on the storage thread. Dropped when the storage thread is not running.
    virtual void startAgain(std::function<void(core::StoreStatus)> done) = 0;
    virtual void setContentLanguage(std::string language) = 0;
    // The owner's tables are made only when `version` is above the one the database keeps for it; an empty
    // owner or text is ignored.
    virtual void declareCollections(std::string owner, int version, std::string ddl) = 0;
    virtual void seedShippedDictionaries() = 0;
    virtual void seedShippedPrompts() = 0;
    // Empty until the database was started.
    virtual const std::filesystem::path& file() const = 0;
};

}  // namespace kelvane::plugins::storage
