#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kelvane::core {
struct Artifact;
struct Job;
class GenerationService;
class JobRunner;
class PipelineEngine;
}  // namespace kelvane::core

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class ArtifactsViewModel;
class DashboardViewModel;
class JobsViewModel;
class LibraryHooks;
class RecordingsViewModel;
class TaxonomyViewModel;
class TranscriptViewModel;

// What the answers and jobs hooks work with. Everything is borrowed: the services, the library hooks and
// the view models must outlive the hooks' queued work; the context object lives on the GUI thread and
// receives every result.
struct ArtifactJobParts {
    plugins::storage::IStorageAccess& storage;
    core::GenerationService& generation;
    core::JobRunner& runner;
    core::PipelineEngine& pipeline;
    ArtifactsViewModel& artifacts;
    JobsViewModel& jobs;
    TranscriptViewModel& transcript;
    RecordingsViewModel& recordings;  // its open recording is the one the answers belong to
    TaxonomyViewModel& taxonomy;      // titles of dictionary codes
    DashboardViewModel& dashboard;
    LibraryHooks& library;
    std::function<void()> publishSpend;  // the month's spend to the settings window; may be empty
    QObject& context;
};

// The answers of the open recording and the list of background jobs: asks, removals and reloads run as
// store jobs on the storage thread (a generation and a cancel on the GUI thread), every result reaches the
// view models on the GUI thread, and the generation service and job runner report their changes here.
class ArtifactJobHooks {
public:
    static constexpr int kArtifactPriority = 1;
    static constexpr int kJobsShown = 100;

    explicit ArtifactJobHooks(ArtifactJobParts parts);
    ~ArtifactJobHooks();
    ArtifactJobHooks(const ArtifactJobHooks&) = delete;
    ArtifactJobHooks& operator=(const ArtifactJobHooks&) = delete;

    // GUI thread, before the runner starts: installs the view models' hooks (which loads the artifact
    // choices once), the title lookup and the two listeners, then loads the jobs once.
    void wire();

    // The view models' hooks, on the GUI thread.
    void generateArtifact(const QString& templateId, const QString& question);
    void forgetArtifact(const QString& artifactId);
    void saveAnswerText(const QString& path, const QString& text);
    void reloadArtifactChoices();
    void cancelJob(const QString& jobId);
    void dismissJob(const QString& jobId);

    // Any thread.
    void reloadArtifacts();
    void reloadJobs();

    // The listeners, on the thread that reports the change.
    void onArtifactChanged(const core::Artifact& artifact);
    void onJobChanged(const core::Job& job);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
