#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "kelvane/core/ai/pipeline_facts.h"
#include "kelvane/core/ai/usage.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

class IRecordingStore;
class ITranscriptStore;
class ITaxonomyStore;
class IAutomationStore;
class ITemplateStore;
class IUsageStore;

// Decides what happens next to a recording without a person asking: walks the automation rules in
// their order and fires the first whose time has come, within the month's ceilings. Every decision is
// a log line under the source "pipeline".
class PipelineEngine {
public:
    struct Settings {
        bool automatic = false;                // the pipeline may act by itself at all
        std::int64_t monthlyCeilingMicros = 0;  // 0 or less: no ceiling
        std::int64_t monthlyCeilingTokens = 0;  // prompt plus answer tokens; 0 or less: no ceiling

        bool operator==(const Settings&) const = default;
    };

    // This month's usage against the ceilings.
    struct Spend {
        UsageTotals totals;
        bool reached = false;  // either ceiling
        bool costReached = false;
        bool tokensReached = false;
    };

    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    // Recording id, provider id, priority, automation id.
    using QueueTranscription = std::function<StoreStatus(const std::string& recordingId, const std::string& providerId,
                                                         int priority, const std::string& automationId)>;
    // Recording id, prompt template id, provider id, priority, automation id.
    using QueueGeneration =
        std::function<StoreStatus(const std::string& recordingId, const std::string& templateId,
                                  const std::string& providerId, int priority, const std::string& automationId)>;
    using UnfinishedWork = std::function<bool(const std::string& recordingId)>;
    using Watcher = std::function<void()>;

    // The stores are borrowed and must outlive the engine. An empty clock is the wall clock.
    PipelineEngine(IRecordingStore& recordings, ITranscriptStore& transcripts, ITaxonomyStore& taxonomy,
                   IAutomationStore& automations, ITemplateStore& templates, IUsageStore& usage, WallClock clock);
    PipelineEngine(const PipelineEngine&) = delete;
    PipelineEngine& operator=(const PipelineEngine&) = delete;

    // Installed before the first `advance`. The functions must not call `advance`: it waits for the
    // walk that called them.
    void setActions(QueueTranscription transcribe, QueueGeneration generate, UnfinishedWork unfinished);
    // Keeps them, then tells the watcher.
    void setSettings(Settings settings);
    Settings settings() const;
    void watch(Watcher watcher);

    // One walk of the rules for the recording; a second call for any recording waits for it, so it sees
    // what the first noted and queued. Nothing is returned: everything is logged.
    void advance(const std::string& recordingId);
    // The status of reading the recording; the facts are left as they were when that failed.
    StoreStatus factsFor(const std::string& recordingId, PipelineFacts& facts) const;
    // Any thread. With a ceiling set, a ledger that cannot be read counts as every set ceiling reached.
    Spend spend() const;
    // Forgets which rules ran for the recording; the caller advances it when the chain should start again.
    StoreStatus rerun(const std::string& recordingId);

private:
    Spend spendUnder(const Settings& settings, StoreStatus& ledger) const;
    // The first enabled template of that code in the store's order; empty when none or unreadable.
    std::string templateIdFor(const std::string& code) const;

    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    ITaxonomyStore& taxonomy_;
    IAutomationStore& automations_;
    ITemplateStore& templates_;
    IUsageStore& usage_;
    const WallClock clock_;

    mutable std::mutex settingsLock_;  // the settings, actions and watcher, copied out under it
    Settings settings_;
    QueueTranscription transcribe_;
    QueueGeneration generate_;
    UnfinishedWork unfinished_;
    Watcher watcher_;

    std::mutex walk_;  // one walk at a time, so two callers never fire two rules of one chain
};

// 00:00:00 UTC on the first day of the time's calendar month (proleptic Gregorian, before 1970 too).
std::chrono::system_clock::time_point startOfMonth(std::chrono::system_clock::time_point time);

// The "pipeline" settings group. Absent keys give false and 0; empty or unreadable text the defaults.
// A ceiling that is present but no integer of the signed 64-bit range switches the pipeline off (with
// a warning naming the key) rather than reading as no ceiling.
PipelineEngine::Settings pipelineFrom(std::string_view text);

}  // namespace kelvane::core
