/*
 * Ties the reading panel, the artifacts panel, the recordings list and the jobs list to storage
 * and to the transcription, generation and pipeline services. wire installs the provider makers,
 * the pending-work checks, the pipeline's transcribe and generate actions, a watcher for finished
 * transcripts and the transcript panel's actions. Store reads run in storage.withRecordings jobs,
 * and their results reach the panels through the queued toGui. Opening a recording fills the
 * reading panel once per recording, while a finished transcript refreshes the library and shows
 * again the transcripts of the recording that is open.
 */
#include "kelvane/app/processing/transcript_hooks.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <functional>

#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/library/library_hooks.h"
#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/generation_service.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/core/speech/transcription_service.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

using Refusal = TranscriptViewModel::Refusal;

// The state's jobs of the recording (and kind), newest first; nullopt when the store cannot be read.
std::optional<std::vector<core::Job>> jobsOf(core::IJobStore& store, const std::string& recordingId,
                                             core::JobState state, std::optional<core::JobKind> kind,
                                             std::size_t limit) {
    core::JobQuery query;
    query.recordingId = recordingId;
    query.state = state;
    query.kind = kind;
    query.newestFirst = true;
    query.limit = limit;
    std::vector<core::Job> found;
    // Any status but ok gives nullopt, so callers can tell an unreadable store from one with no
    // matching jobs.
    if (store.jobs(query, found) != core::StoreStatus::ok) return std::nullopt;
    return found;
}

// Warnings go to the shared logger under the "ui" source.
void transcriptHooksWarn(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, "ui", message);
}

}  // namespace

// Looks for one queued job, then one running job, of any kind. An unreadable store counts as work
// pending, and a null store as none.
bool workPending(core::IJobStore* jobs, const std::string& recordingId) {
    if (jobs == nullptr) return false;
    for (const auto state : {core::JobState::queued, core::JobState::running}) {
        const auto found = jobsOf(*jobs, recordingId, state, std::nullopt, 1);
        if (!found || !found->empty()) return true;
    }
    return false;
}

// Pending only when a queued or running generate job of the recording names this template. An
// unreadable store counts as pending, and a null store as not.
bool generationPending(core::IJobStore* jobs, const std::string& recordingId, const std::string& templateId) {
    if (jobs == nullptr) return false;
    for (const auto state : {core::JobState::queued, core::JobState::running}) {
        // A recording has few jobs of a kind at once; the template is picked out here.
        const auto found = jobsOf(*jobs, recordingId, state, core::JobKind::generate, 1000);
        if (!found) return true;
        for (const auto& job : *found)
            if (job.templateId == templateId) return true;
    }
    return false;
}

// The checks run in order: ok gives None; a recording that is not listed, is deleted or has no
// file gives NoAudio, whatever the status; no listed recognisers or a missing status gives
// NoProvider; anything else gives Failed. Example: status missing for a listed recording with a
// file gives NoProvider.
int transcribeRefusal(core::StoreStatus status, const std::optional<core::Recording>& listed, bool recognisersListed) {
    if (status == core::StoreStatus::ok) return static_cast<int>(Refusal::None);
    if (!listed || listed->isDeleted() || listed->file_path.empty()) return static_cast<int>(Refusal::NoAudio);
    if (!recognisersListed || status == core::StoreStatus::missing) return static_cast<int>(Refusal::NoProvider);
    return static_cast<int>(Refusal::Failed);
}

// Drops the text after the last dot: "call.txt" gives "call" and "a.b.wav" gives "a.b". A name
// with no dot, or one whose only dot is its first character such as ".txt", is returned whole.
QString exportStem(const QString& exportName) {
    const auto dot = exportName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? exportName.left(dot) : exportName;
}

struct TranscriptHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(TranscriptParts& parts)
        : storage(parts.storage),
          transcription(parts.transcription),
          generation(parts.generation),
          pipeline(parts.pipeline),
          factories(std::move(parts.factories)),
          transcript(&parts.transcript),
          artifacts(&parts.artifacts),
          recordings(&parts.recordings),
          jobs(&parts.jobs),
          recognisers(&parts.recognisers),
          library(parts.library),
          context(parts.context),
          directory(std::move(parts.directory)) {}

    void toGui(std::function<void()> work) const {
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }
    // An empty id when the recordings list is gone, which callers treat as no open recording.
    QString openId() const { return recordings ? recordings->openId() : QString(); }
    // False when the jobs list is gone.
    bool busyWithOpen() const { return jobs && jobs->isBusyWith(openId()); }

    // In a store job: the recording's transcripts and the one chosen; only that one carries its lines.
    void loadTranscripts(const std::string& recordingId, const std::string& wanted,
                         std::vector<core::Transcript>& list, std::string& chosen) {
        auto* store = storage.transcripts();
        if (store == nullptr) return;
        // A failed read shows no transcripts rather than a partial list.
        if (store->transcripts(recordingId, list) != core::StoreStatus::ok) list.clear();
        chosen = wanted;
        // With no wanted id the primary transcript is chosen, and failing that the first one in
        // the list.
        if (chosen.empty()) {
            for (const auto& t : list)
                if (t.is_primary) {
                    chosen = t.id;
                    break;
                }
            if (chosen.empty() && !list.empty()) chosen = list.front().id;
        }
        if (chosen.empty()) return;
        core::Transcript full;
        // If the full read fails, the list keeps the summaries and the chosen one shows without
        // its lines.
        if (store->transcript(chosen, full) != core::StoreStatus::ok) return;
        // Only the chosen entry is replaced; a wanted id that is not in the list is read but does
        // not appear.
        for (auto& t : list)
            if (t.id == chosen) t = std::move(full);
    }

    // An empty recording id clears the panel on the GUI thread; otherwise the transcripts are read
    // in a store job and shown with the chosen one open.
    void showTranscriptsOf(const QString& recordingId, const QString& wanted) {
        if (recordingId.isEmpty()) {
            toGui([model = transcript] {
                if (model) model->clear();
            });
            return;
        }
        storage.withRecordings([self = shared_from_this(), id = recordingId.toStdString(),
                                wanted = wanted.toStdString()](core::IRecordingStore&) {
            std::vector<core::Transcript> list;
            std::string chosen;
            self->loadTranscripts(id, wanted, list, chosen);
            // Captures the panel's QPointer, so a panel destroyed meanwhile makes the result be
            // dropped.
            self->toGui([model = self->transcript, list = std::move(list), chosen = QString::fromStdString(chosen)]() mutable {
                if (model) model->showTranscripts(std::move(list), chosen);
            });
        });
    }

    // Reads the transcripts, with the primary one chosen, and the current artifacts in one job, so
    // both panels are filled together from the same read; an empty id clears both panels.
    void showReadingOf(const QString& recordingId) {
        if (recordingId.isEmpty()) {
            toGui([self = shared_from_this()] {
                if (self->transcript) self->transcript->clear();
                if (self->artifacts) self->artifacts->showArtifacts({});
            });
            return;
        }
        storage.withRecordings([self = shared_from_this(), id = recordingId.toStdString()](core::IRecordingStore&) {
            std::vector<core::Transcript> list;
            std::string chosen;
            self->loadTranscripts(id, {}, list, chosen);
            std::vector<core::Artifact> answers;
            if (auto* store = self->storage.artifacts()) {
                core::ArtifactQuery query;
                query.recordingId = id;
                query.currentOnly = true;
                // A failed artifact query shows no artifacts.
                if (store->artifacts(query, answers) != core::StoreStatus::ok) answers.clear();
            }
            self->toGui([self, list = std::move(list), chosen = QString::fromStdString(chosen),
                         answers = std::move(answers)]() mutable {
                if (self->artifacts) self->artifacts->showArtifacts(std::move(answers));
                if (self->transcript) self->transcript->showTranscripts(std::move(list), chosen);
            });
        });
    }

    // On the service's thread: only the two ids leave it.
    void transcriptFinished(const core::Transcript& finished) {
        // On the GUI thread it updates the working state, reloads the facets and the recording's
        // row, and shows the transcripts again with the finished one chosen only when its
        // recording is the open one.
        toGui([self = shared_from_this(), recordingId = finished.recording_id, id = finished.id] {
            if (self->transcript) self->transcript->setWorking(self->busyWithOpen());
            self->library.loadFacets();
            self->library.refreshRecording(recordingId);
            const QString open = self->openId();
            if (!open.isEmpty() && open.toStdString() == recordingId)
                self->showTranscriptsOf(open, QString::fromStdString(id));
        });
    }

    plugins::storage::IStorageAccess& storage;
    core::TranscriptionService& transcription;
    core::GenerationService& generation;
    core::PipelineEngine& pipeline;
    const std::shared_ptr<const ProviderFactories> factories;
    const QPointer<TranscriptViewModel> transcript;
    const QPointer<ArtifactsViewModel> artifacts;
    const QPointer<RecordingsViewModel> recordings;
    const QPointer<JobsViewModel> jobs;
    const QPointer<ProvidersViewModel> recognisers;
    LibraryHooks& library;
    QObject& context;
    const std::filesystem::path directory;
    QString readingOf;  // GUI thread: the recording whose reading panel was last filled
};

TranscriptHooks::TranscriptHooks(TranscriptParts parts) : shared_(std::make_shared<Shared>(parts)) {}

TranscriptHooks::~TranscriptHooks() = default;

// Provider makers and secret lookups are installed only when factories exist. The service and
// pipeline callbacks capture the shared state, so it lives as long as they do. The panel actions
// and the connection capture this, so these hooks must outlive them.
void TranscriptHooks::wire() {
    auto self = shared_;
    if (auto factories = self->factories) {
        self->transcription.setProviderMaker(
            [factories](const core::ProviderConfig& config) { return factories->recogniserFor(config); });
        self->generation.setProviderMaker(
            [factories](const core::ProviderConfig& config) { return factories->chatModelFor(config); });
        self->transcription.setSecretLookup([factories](const std::string& id) { return factories->providerSecret(id); });
        self->generation.setSecretLookup([factories](const std::string& id) { return factories->providerSecret(id); });
    }
    // One answer is asked for once, whoever asks.
    self->generation.setPendingCheck([self](const std::string& recordingId, const std::string& templateId) {
        return generationPending(self->storage.jobs(), recordingId, templateId);
    });
    // The empty string passed to each service call fills the argument that a request from the
    // pipeline leaves unset.
    self->pipeline.setActions(
        [self](const std::string& recordingId, const std::string& providerId, int priority,
               const std::string& automationId) {
            return self->transcription.transcribe(recordingId, providerId, std::string(), priority, automationId);
        },
        [self](const std::string& recordingId, const std::string& templateId, const std::string& providerId,
               int priority, const std::string& automationId) {
            return self->generation.generate(recordingId, templateId, providerId, priority, std::string(),
                                             automationId);
        },
        [self](const std::string& recordingId) { return workPending(self->storage.jobs(), recordingId); });
    // The watcher is called on the transcription service's thread; transcriptFinished posts the
    // work on to the GUI thread.
    self->transcription.watch([self](const core::Transcript& finished) { self->transcriptFinished(finished); });
    if (TranscriptViewModel* model = self->transcript)
        model->setActions([this](const QString& id) { transcribeOpen(id); },
                          [this](const QString& id) { chooseTranscript(id); }, [this] { makeShownPrimary(); },
                          [this] { forgetShownTranscript(); },
                          [this](const QString& path, const QString& text) { saveTranscriptText(path, text); },
                          [this](const QString& stored, const QString& target) { saveRawAnswer(stored, target); });
    // A direct connection runs onOpenChanged in the emitting thread before the emit returns.
    if (RecordingsViewModel* model = self->recordings)
        QObject::connect(model, &RecordingsViewModel::openChanged, model, [this] { onOpenChanged(); },
                         Qt::DirectConnection);
}

// Asks for a transcript of the open recording with kAskedPriority. On a refusal the panel is told
// why, using the recording as listed and whether any recogniser is listed.
void TranscriptHooks::transcribeOpen(const QString& providerId) {
    auto& self = *shared_;
    const QString id = self.openId();
    if (id.isEmpty()) return;
    const auto status = self.transcription.transcribe(id.toStdString(), providerId.toStdString(), std::string(),
                                                      kAskedPriority, std::string());
    if (!self.transcript) return;
    // A queued request clears any earlier refusal and marks the panel as working.
    if (status == core::StoreStatus::ok) {
        self.transcript->showRefusal(Refusal::None);
        self.transcript->setWorking(true);
        return;
    }
    const auto refusal = static_cast<Refusal>(
        transcribeRefusal(status, self.recordings ? self.recordings->find(id) : std::nullopt,
                          self.recognisers && self.recognisers->count() > 0));
    self.transcript->setWorking(false);
    self.transcript->showRefusal(refusal);
}

void TranscriptHooks::chooseTranscript(const QString& transcriptId) {
    shared_->showTranscriptsOf(shared_->openId(), transcriptId);
}

// Both ids are read on the GUI thread before the job is queued, so the job acts on what was shown
// when the action was taken. The reload it starts queues another job behind this one, with the
// same transcript chosen.
void TranscriptHooks::makeShownPrimary() {
    const QString recordingId = shared_->openId();
    const QString shown = shared_->transcript ? shared_->transcript->openId() : QString();
    shared_->storage.withRecordings([self = shared_, recordingId, shown](core::IRecordingStore&) {
        if (auto* store = self->storage.transcripts()) store->makePrimary(shown.toStdString());
        self->showTranscriptsOf(recordingId, shown);
    });
}

// After removal the transcripts are shown again with no wanted id, so the primary transcript, or
// the first one, becomes the open one.
void TranscriptHooks::forgetShownTranscript() {
    const QString recordingId = shared_->openId();
    const QString shown = shared_->transcript ? shared_->transcript->openId() : QString();
    shared_->storage.withRecordings([self = shared_, recordingId, shown](core::IRecordingStore&) {
        std::vector<std::string> files;
        if (auto* store = self->storage.transcripts()) store->removeTranscript(shown.toStdString(), files);
        // Only files inside the recordings folder are deleted; one that cannot be is passed over.
        for (const auto& file : files) core::deleteLibraryFile(self->directory, file);
        self->showTranscriptsOf(recordingId, QString());
    });
}

// The text is written as UTF-8, and a failed write is only logged.
void TranscriptHooks::saveTranscriptText(const QString& path, const QString& text) {
    if (!writeExportFile(path, text.toUtf8())) transcriptHooksWarn("the transcript was not saved to " + path.toStdString());
}

// The stored path is resolved inside the recordings folder and copied to the chosen target; each
// failure is logged with its reason.
void TranscriptHooks::saveRawAnswer(const QString& stored, const QString& target) {
    const auto refused = [&](const std::string& why) {
        transcriptHooksWarn("the provider's answer was not saved to " + target.toStdString() + ": " + why);
    };
    const auto source = core::libraryFilePath(shared_->directory, stored.toStdString());
    // libraryFilePath gives an empty path for a stored path outside the folder, and the copy is
    // not tried.
    if (source.empty()) return refused("the stored path leads out of the recordings folder");
    QString why;
    if (!copyExportFile(QString::fromStdString(source.string()), target, &why)) refused(why.toStdString());
}

void TranscriptHooks::onOpenChanged() {
    auto& self = *shared_;
    const QString id = self.openId();
    const QString stem = self.recordings ? exportStem(self.recordings->exportName()) : QString();
    if (self.transcript)
        self.transcript->openRecording(stem, self.recordings ? self.recordings->openLabel() : QString(), {});
    if (self.artifacts) self.artifacts->setExportStem(stem);
    if (self.transcript) self.transcript->setWorking(self.busyWithOpen());
    // The open row also changes when the recording is read again (a finished transcript, a rename): the
    // reading panel is filled only for another recording, so it keeps the transcript it was just given.
    if (id == self.readingOf && !id.isEmpty()) return;
    // Updated even for an empty id, so closing a recording clears the panels each time and opening
    // it again fills them anew.
    self.readingOf = id;
    self.showReadingOf(id);
}

void TranscriptHooks::onTranscriptFinished(const core::Transcript& transcript) {
    shared_->transcriptFinished(transcript);
}

}  // namespace kelvane::ui
