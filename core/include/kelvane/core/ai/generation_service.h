#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "kelvane/core/ai/answer.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/job_runner.h"
#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/ai/prompt_rendering.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

class IRecordingStore;
class ITranscriptStore;
class IProviderStore;
class ITaxonomyStore;
class IUsageStore;

// Turns a recording's transcript into an artifact as persistent "generate" jobs: `generate` only
// queues one; a worker of the job runner claims it and runs `run`, which fits the transcript to the
// model's window, asks the model once per part (and once more to fold the parts), reads the answer in
// the template's shape, stores it with its cost and applies it to the recording and its marks.
// Every answer is priced into the usage ledger and its bodies kept in the exchange log.
class GenerationService {
public:
    struct Settings {
        std::string interfaceLanguage;     // handed to the prompt rendering
        std::int32_t answerFloor = 1024;  // tokens always left for an answer
    };

    using ProviderMaker = std::function<std::shared_ptr<ILlmProvider>(const ProviderConfig&)>;
    using SecretLookup = std::function<std::string(const std::string& providerId)>;
    using Watcher = std::function<void(const Artifact&)>;
    // True while a generation of that recording and template is queued or running.
    using PendingCheck = std::function<bool(const std::string& recordingId, const std::string& templateId)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // The stores and the runner are borrowed and must outlive the service. An empty clock is the wall
    // clock. Made off.
    GenerationService(IRecordingStore& recordings, ITranscriptStore& transcripts, ITemplateStore& templates,
                      IArtifactStore& artifacts, IProviderStore& providers, ITaxonomyStore& taxonomy,
                      IUsageStore& usage, JobRunner& runner, WallClock clock);

    // Any thread; a job reads them once, as it starts.
    void setSettings(Settings settings);
    void setInterfaceLanguage(std::string language);
    Settings settings() const;

    // Installed while the system is wired, before the runner starts; only read afterwards.
    void setProviderMaker(ProviderMaker maker) { maker_ = std::move(maker); }
    void setSecretLookup(SecretLookup lookup) { secretLookup_ = std::move(lookup); }
    // Told of every stored change of an artifact, on the worker thread that made it.
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }
    void setPendingCheck(PendingCheck check);

    // Registers the "generate" handler with the runner; once, after the hooks are installed.
    void attach();
    // Switches the service on or off; any thread.
    void arm(bool on);

    // Queues a generation; an empty provider id takes the template's, else the default chat model.
    // Missing while off; busy while the pending check says the same one is queued or running.
    StoreStatus generate(const std::string& recordingId, const std::string& templateId,
                         const std::string& providerId, int priority, const std::string& question,
                         const std::string& automationId);

    // The handler of one claimed job; every failure is a value in the outcome.
    JobOutcome run(const Job& job, const JobRunner::CancelPredicate& cancelled);

private:
    class Attempt;

    bool armed() const { return armed_.load(); }
    StoreStatus contextFor(const Recording& recording, const Transcript& transcript, PromptContext& context);
    void applyDigest(const Artifact& artifact, const Answer& answer, Recording& recording,
                     const PromptContext& context);
    void suggest(const Artifact& artifact, TaxonomyKind kind, const std::vector<std::string>& codes);
    void announce(const Artifact& artifact) const;

    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    ITemplateStore& templates_;
    IArtifactStore& artifacts_;
    IProviderStore& providers_;
    ITaxonomyStore& taxonomy_;
    IUsageStore& usage_;
    JobRunner& runner_;
    const WallClock clock_;
    std::atomic<bool> armed_{false};

    mutable std::mutex settingsLock_;
    Settings settings_;
    // Held across the pending check and the post, so one request is queued once.
    std::mutex queueLock_;
    PendingCheck pendingCheck_;

    ProviderMaker maker_;
    SecretLookup secretLookup_;
    Watcher watcher_;
};

}  // namespace kelvane::core
