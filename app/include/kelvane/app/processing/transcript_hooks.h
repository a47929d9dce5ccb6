#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording.h"

namespace kelvane::core {
class GenerationService;
class IJobStore;
class PipelineEngine;
class TranscriptionService;
struct Transcript;
}  // namespace kelvane::core

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class ArtifactsViewModel;
class JobsViewModel;
class LibraryHooks;
class ProviderFactories;
class ProvidersViewModel;
class RecordingsViewModel;
class TranscriptViewModel;

// Whether a job of the recording is queued or running: false without a job store, true when the store
// cannot be read (the pipeline then waits rather than doubling work). Any thread.
bool workPending(core::IJobStore* jobs, const std::string& recordingId);
// Whether a "generate" job of that recording and template is queued or running; true when the store
// cannot be read, false without a job store. Any thread.
bool generationPending(core::IJobStore* jobs, const std::string& recordingId, const std::string& templateId);
// What the transcript view shows when a transcription was not queued: no audio unless the list still
// holds the recording, undeleted and with a file; then no recogniser when none is listed or the service
// answered "missing", else a failure.
int transcribeRefusal(core::StoreStatus status, const std::optional<core::Recording>& listed, bool recognisersListed);
// An export name without its extension: cut at the last dot when it stands after the first character.
QString exportStem(const QString& exportName);

// What the transcription and generation hooks work with. The factories are shared with the services'
// workers; everything else is borrowed and must outlive the queued work.
struct TranscriptParts {
    plugins::storage::IStorageAccess& storage;
    core::TranscriptionService& transcription;
    core::GenerationService& generation;
    core::PipelineEngine& pipeline;
    std::shared_ptr<const ProviderFactories> factories;
    TranscriptViewModel& transcript;
    ArtifactsViewModel& artifacts;
    RecordingsViewModel& recordings;
    JobsViewModel& jobs;
    ProvidersViewModel& recognisers;  // the recogniser editor: whether any recogniser is configured
    LibraryHooks& library;
    QObject& context;
    std::filesystem::path directory;  // the recordings directory; stored paths are relative to it
};

// The services' providers, secrets, pipeline actions and watcher, and the transcript view's hooks: asking
// for a transcription of the open recording, choosing, promoting and forgetting transcripts, saving their
// text and raw answers, and filling the reading panel when a recording is opened.
class TranscriptHooks {
public:
    static constexpr int kAskedPriority = 10;

    explicit TranscriptHooks(TranscriptParts parts);
    ~TranscriptHooks();
    TranscriptHooks(const TranscriptHooks&) = delete;
    TranscriptHooks& operator=(const TranscriptHooks&) = delete;

    // GUI thread, before the job runner starts: the services' makers, secret lookups, the generation
    // service's pending check, the pipeline's actions and the transcription watcher, then the transcript
    // view's hooks and the recordings view's open recording.
    void wire();

    // The transcript view's hooks, on the GUI thread.
    void transcribeOpen(const QString& providerId);
    void chooseTranscript(const QString& transcriptId);
    void makeShownPrimary();
    void forgetShownTranscript();
    void saveTranscriptText(const QString& path, const QString& text);
    void saveRawAnswer(const QString& stored, const QString& target);

    // GUI thread: the reading panel follows the open recording.
    void onOpenChanged();
    // The transcription service's thread.
    void onTranscriptFinished(const core::Transcript& transcript);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
