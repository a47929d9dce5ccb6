/*
 * Connects artifact generation and the job runner to the view models that show artifacts, jobs and
 * the transcript. Shared holds references to the services and QPointers to the view models. It
 * lives in a shared_ptr that the listeners and storage callbacks capture, so it outlives any one
 * call. Store queries run inside storage.withRecordings, and their results go to the GUI through
 * toGui, which queues work onto context's thread. wire() must be called after construction to give
 * the view models their actions, which capture the hooks object itself, and to start watching
 * generation and the runner.
 */
#include "kelvane/app/processing/artifact_job_hooks.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <utility>
#include <vector>

#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/library/library_hooks.h"
#include "kelvane/app/overview/dashboard_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/generation_service.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/job_runner.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

// Milliseconds since the epoch, the form the rows carry.
qint64 msOf(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

QString artifactJobHooksQt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// shared_from_this works because the only instance is made by make_shared in the hooks'
// constructor.
struct ArtifactJobHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(ArtifactJobParts& parts)
        : storage(parts.storage),
          generation(parts.generation),
          runner(parts.runner),
          pipeline(parts.pipeline),
          artifacts(&parts.artifacts),
          jobs(&parts.jobs),
          transcript(&parts.transcript),
          recordings(&parts.recordings),
          taxonomy(&parts.taxonomy),
          dashboard(&parts.dashboard),
          library(parts.library),
          publishSpend(std::move(parts.publishSpend)),
          context(parts.context) {}

    void toGui(std::function<void()> work) const {
        // Queued even from the GUI thread, so the work runs later from context's event loop.
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }
    bool onGui() const { return QThread::currentThread() == context.thread(); }
    QString openId() const { return recordings ? recordings->openId() : QString(); }

    void reloadArtifacts() {
        // openId reads the recordings view model, so the reload first moves itself onto the GUI
        // thread.
        if (!onGui()) {
            toGui([self = shared_from_this()] { self->reloadArtifacts(); });
            return;
        }
        const QString id = openId();
        if (id.isEmpty()) {
            // Clearing is queued too, so the view is updated the same way as in the other branch.
            toGui([model = artifacts] {
                if (model) model->showArtifacts({});
            });
            return;
        }
        storage.withRecordings([self = shared_from_this(), id = id.toStdString()](core::IRecordingStore&) {
            std::vector<core::Artifact> found;
            if (auto* store = self->storage.artifacts()) {
                core::ArtifactQuery query;
                query.recordingId = id;
                query.currentOnly = true;
                // A failed query shows an empty list rather than the last one.
                if (store->artifacts(query, found) != core::StoreStatus::ok) found.clear();
            }
            self->toGui([model = self->artifacts, found = std::move(found)]() mutable {
                if (model) model->showArtifacts(std::move(found));
            });
        });
    }

    void reloadJobs() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore& recordings) {
            auto* store = self->storage.jobs();
            if (store == nullptr) return;
            core::JobQuery query;
            query.newestFirst = true;
            // The limit applies before finished and cancelled jobs are dropped, so fewer than
            // kJobsShown rows may appear.
            query.limit = kJobsShown;
            std::vector<core::Job> found;
            if (store->jobs(query, found) != core::StoreStatus::ok) return;
            std::vector<JobRow> rows;
            for (const auto& job : found) {
                if (job.state == core::JobState::done || job.state == core::JobState::cancelled) continue;
                JobRow row;
                row.id = artifactJobHooksQt(job.id);
                row.recordingId = artifactJobHooksQt(job.recordingId);
                core::Recording recording;
                if (!job.recordingId.empty() &&
                    recordings.recording(job.recordingId, recording) == core::StoreStatus::ok) {
                    // A job with no recording, or whose lookup fails, keeps the default party and
                    // start time.
                    row.party = artifactJobHooksQt(recording.remote_name.empty() ? recording.remote_number : recording.remote_name);
                    row.startedAtMs = msOf(recording.started_at);
                }
                row.sinceMs = msOf(job.updatedAt);
                row.createdMs = msOf(job.createdAt);
                row.state = job.state;
                row.kind = job.kind;
                row.attempts = static_cast<int>(job.attempts);
                row.error = artifactJobHooksQt(job.error);
                rows.push_back(std::move(row));
            }
            self->toGui([self, rows = std::move(rows)]() mutable {
                if (!self->jobs) return;
                self->jobs->showJobs(std::move(rows));
                // The transcript's working flag is set after the jobs, so isBusyWith sees the new
                // rows.
                if (self->transcript) self->transcript->setWorking(self->jobs->isBusyWith(self->openId()));
            });
        });
    }

    void artifactChanged(const core::Artifact& artifact) {
        reloadArtifacts();
        if (publishSpend) publishSpend();
        // Only a finished artifact refreshes the library entry and its facets.
        if (artifact.status == core::ArtifactStatus::done) {
            library.refreshRecording(artifact.recordingId);
            library.loadFacets();
        }
    }

    void jobChanged(const core::Job& job) {
        reloadJobs();
        // The pipeline moves on only for a finished job that has a recording and came from an
        // automation.
        if (job.state == core::JobState::done && !job.recordingId.empty() && !job.automationId.empty())
            pipeline.advance(job.recordingId);
    }

    plugins::storage::IStorageAccess& storage;
    core::GenerationService& generation;
    core::JobRunner& runner;
    core::PipelineEngine& pipeline;
    // These become null when a view model is destroyed, which is why every use checks them.
    const QPointer<ArtifactsViewModel> artifacts;
    const QPointer<JobsViewModel> jobs;
    const QPointer<TranscriptViewModel> transcript;
    const QPointer<RecordingsViewModel> recordings;
    const QPointer<TaxonomyViewModel> taxonomy;
    const QPointer<DashboardViewModel> dashboard;
    LibraryHooks& library;
    const std::function<void()> publishSpend;
    QObject& context;
};

// parts is passed as an lvalue so Shared can move publishSpend out of it.
ArtifactJobHooks::ArtifactJobHooks(ArtifactJobParts parts) : shared_(std::make_shared<Shared>(parts)) {}

ArtifactJobHooks::~ArtifactJobHooks() = default;

void ArtifactJobHooks::wire() {
    auto self = shared_;
    // A view model that is absent gets no actions.
    if (ArtifactsViewModel* model = self->artifacts) {
        model->setActions(
            [this](const QString& templateId, const QString& question) { generateArtifact(templateId, question); },
            [this](const QString& id) { forgetArtifact(id); },
            [this](const QString& path, const QString& text) { saveAnswerText(path, text); },
            [this] { reloadArtifactChoices(); });
        model->setTitleLookup([taxonomy = self->taxonomy](const QString& kind, const QString& code) {
            return taxonomy ? taxonomy->titleOf(kind, code) : QString();
        });
    }
    if (JobsViewModel* model = self->jobs)
        model->setActions([this](const QString& id) { cancelJob(id); },
                          [this](const QString& id) { dismissJob(id); }, [this] { reloadJobs(); });
    // The listeners hold the shared state, not this object: a report may come after the hooks are gone.
    self->generation.watch([self](const core::Artifact& artifact) { self->artifactChanged(artifact); });
    self->runner.watch([self](const core::Job& job) { self->jobChanged(job); });
    // Loads the initial job list once everything is connected.
    reloadJobs();
}

void ArtifactJobHooks::generateArtifact(const QString& templateId, const QString& question) {
    // Nothing is generated without an open recording.
    const QString id = shared_->openId();
    if (id.isEmpty()) return;
    const auto status = shared_->generation.generate(id.toStdString(), templateId.toStdString(), std::string(),
                                                     kArtifactPriority, question.toStdString(), std::string());
    // The view shows why nothing was queued, or opens the answer already on its way.
    if (status != core::StoreStatus::ok && shared_->artifacts) shared_->artifacts->runRefused(status);
    // The artifacts are reloaded whether or not the request was queued.
    shared_->toGui([self = shared_] { self->reloadArtifacts(); });
}

void ArtifactJobHooks::forgetArtifact(const QString& artifactId) {
    shared_->storage.withRecordings([self = shared_, id = artifactId.toStdString()](core::IRecordingStore&) {
        // The removal result is not checked, and the list is reloaded either way; reloadArtifacts
        // moves itself to the GUI thread when needed.
        if (auto* store = self->storage.artifacts()) store->removeArtifact(id);
        self->reloadArtifacts();
    });
}

void ArtifactJobHooks::saveAnswerText(const QString& path, const QString& text) {
    if (!writeExportFile(path, text.toUtf8())) {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "the answer was not saved to " + path.toStdString());
        return;
    }
    // The dashboard deed is noted only after the file was written.
    if (shared_->dashboard) shared_->dashboard->note(QStringLiteral("library.export.summary"));
}

void ArtifactJobHooks::reloadArtifactChoices() {
    shared_->storage.withRecordings([self = shared_](core::IRecordingStore&) {
        std::vector<core::PromptTemplate> templates;
        if (auto* store = self->storage.templates()) store->templates(templates);
        bool modelReady = false;
        if (auto* store = self->storage.providers()) {
            core::ProviderConfig model;
            // modelReady is true only when a default language-model provider is found.
            modelReady = store->defaultProvider(core::ProviderKind::llm, model) == core::StoreStatus::ok;
        }
        self->toGui([model = self->artifacts, templates = std::move(templates), modelReady]() mutable {
            if (model) model->showChoices(std::move(templates), modelReady);
        });
    });
}

void ArtifactJobHooks::cancelJob(const QString& jobId) {
    shared_->runner.cancel(jobId.toStdString());
    // Reloads at once; a report from the runner, if one follows, reloads again.
    reloadJobs();
}

void ArtifactJobHooks::dismissJob(const QString& jobId) {
    shared_->storage.withRecordings([self = shared_, id = jobId.toStdString()](core::IRecordingStore&) {
        if (auto* store = self->storage.jobs()) store->forgetJob(id);
        self->reloadJobs();
    });
}

void ArtifactJobHooks::reloadArtifacts() {
    shared_->reloadArtifacts();
}

void ArtifactJobHooks::reloadJobs() {
    shared_->reloadJobs();
}

// This and onJobChanged feed reports in from outside along the same path the listeners use.
void ArtifactJobHooks::onArtifactChanged(const core::Artifact& artifact) {
    shared_->artifactChanged(artifact);
}

void ArtifactJobHooks::onJobChanged(const core::Job& job) {
    shared_->jobChanged(job);
}

}  // namespace kelvane::ui
