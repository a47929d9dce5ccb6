/*
 * Checks ArtifactJobHooks, which connects the artifact, job, transcript, recordings, taxonomy and
 * dashboard view models to the generation, runner and pipeline services that ServicesFixture sets
 * up. SetUp builds the hooks from those parts and a callback that counts each time the spend is
 * shown. TearDown drops the hooks before the services go. Each test calls wire(), the onJobChanged
 * or onArtifactChanged handler, or a view model's own action. It then waits with settle() for
 * queued work before reading rows, stored jobs and log lines.
 */
#include "kelvane/app/processing/artifact_job_hooks.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "processing_support.h"

namespace {

using namespace processing_test;
using kelvane::core::JobKind;
using kelvane::core::JobState;
using kelvane::core::StoreStatus;
using library_test::recording;

struct ArtifactJobHooks : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        // The lambda captures this, so the hooks must not outlive the fixture, which TearDown
        // ensures.
        hooks = std::make_unique<kelvane::ui::ArtifactJobHooks>(kelvane::ui::ArtifactJobParts{
            access, *generation, *runner, *pipeline, artifacts, jobs, transcript, model, taxonomy, dashboard,
            LibraryFixture::hooks, [this] { ++spendShown; }, context});
    }
    void TearDown() override {
        // Resetting first means the hooks are gone before the services and view models they were
        // built from are torn down.
        hooks.reset();
        ServicesFixture::TearDown();
    }
    // The shown ids, sorted: jobs stored in one millisecond have no order of their own.
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : jobs.rowsNow()) ids.push_back(row.toMap()["id"].toString().toStdString());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The shown row for a job id, or an empty map, whose values then read as empty or zero.
    QVariantMap rowOf(const std::string& id) const {
        for (const auto& row : jobs.rowsNow())
            if (row.toMap()["id"].toString().toStdString() == id) return row.toMap();
        return {};
    }
    static std::vector<std::string> sorted(std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Saves a done artifact with short content under a kept Summary template for the recording,
    // and fails the test if the store refuses it.
    kelvane::core::Artifact keepArtifact(const std::string& recordingId) {
        kelvane::core::Artifact a;
        a.recordingId = recordingId;
        a.templateId = keepTemplate("Summary");
        a.status = kelvane::core::ArtifactStatus::done;
        a.content = "short";
        EXPECT_EQ(host.artifacts()->save(a), StoreStatus::ok);
        return a;
    }

    kelvane::ui::ArtifactsViewModel artifacts;
    kelvane::ui::JobsViewModel jobs;
    kelvane::ui::TranscriptViewModel transcript;
    kelvane::ui::TaxonomyViewModel taxonomy;
    std::atomic<int> spendShown{0};
    std::unique_ptr<kelvane::ui::ArtifactJobHooks> hooks;
};

// Of five stored jobs, only the queued, running and failed ones appear; done and cancelled jobs
// stay out of the list.
TEST_F(ArtifactJobHooks, TheJobListKeepsWorkAndFailuresAndNamesTheRecording) {
    auto named = recording("r1");
    named.remote_name = "Ann Example";
    keep(named);
    keep(recording("r2"));  // no name: its number stands in
    const auto failed = keepJob("r1", JobState::failed, JobKind::generate, "the model did not answer");
    keepJob("r1", JobState::done);
    keepJob("r1", JobState::cancelled);
    const auto orphan = keepJob("gone", JobState::queued);
    const auto working = keepJob("r2", JobState::running);
    model.open("r2");
    QSignalSpy rows(&jobs, &kelvane::ui::JobsViewModel::rowsChanged);
    QSignalSpy busy(&transcript, &kelvane::ui::TranscriptViewModel::workingChanged);

    hooks->wire();  // loads the jobs once without being asked
    ASSERT_TRUE(settle());

    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(rowIds(), sorted({working.id, orphan.id, failed.id}));
    // Without a remote name, r2 is named by its number.
    EXPECT_EQ(rowOf(working.id)["party"].toString(), "0301234567");
    EXPECT_NE(rowOf(working.id)["startedAtMs"].toLongLong(), 0);
    // The queued job for a recording that does not exist has neither a party nor a start time.
    EXPECT_EQ(rowOf(orphan.id)["party"].toString(), "");
    EXPECT_EQ(rowOf(orphan.id)["startedAtMs"].toLongLong(), 0);
    EXPECT_EQ(rowOf(failed.id)["party"].toString(), "Ann Example");
    EXPECT_EQ(rowOf(failed.id)["error"].toString(), "the model did not answer");
    EXPECT_EQ(rowOf(failed.id)["attempts"].toInt(), 3);
    EXPECT_EQ(jobs.failed(), 1);
    // The open recording is being transcribed.
    EXPECT_EQ(busy.count(), 1);
    EXPECT_TRUE(transcript.working());

    // Dismissed, the failure is forgotten; cancelled, the running one leaves the list.
    jobs.dismiss(QString::fromStdString(failed.id));
    ASSERT_TRUE(settle());
    // Each dismiss or cancel reloads the list once.
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(rowIds(), sorted({working.id, orphan.id}));
    jobs.cancel(QString::fromStdString(orphan.id));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 3);
    EXPECT_EQ(rowIds(), (std::vector<std::string>{working.id}));
    // Dismissing deleted the failed job from the store, while cancelling kept the orphan with the
    // cancelled state.
    for (const auto& job : storedJobs()) {
        EXPECT_NE(job.id, failed.id);
        if (job.id == orphan.id) {
            EXPECT_EQ(job.state, JobState::cancelled);
        }
    }
}

// Of six job changes, only a done job with both a recording and an automation advances the
// pipeline. Failed, cancelled and running jobs, or a job missing either id, do not.
TEST_F(ArtifactJobHooks, OnlyAFinishedJobOfAnAutomationAdvancesThePipeline) {
    auto lines = std::make_shared<SourceLines>("pipeline");
    kelvane::core::Logger::instance().setSink(lines);
    const auto level = kelvane::core::Logger::instance().level();
    // Debug level lets the pipeline's line reach the sink; the old level and the fixture's own log
    // sink are put back afterwards.
    kelvane::core::Logger::instance().setLevel(kelvane::core::LogLevel::debug);
    struct Case {
        JobState state;
        const char* recordingId;
        const char* automationId;
        bool advances;
    };
    const Case cases[] = {
        {JobState::done, "r1", "a1", true},     {JobState::done, "r2", "", false},
        {JobState::done, "", "a1", false},      {JobState::failed, "r3", "a1", false},
        {JobState::cancelled, "r4", "a1", false}, {JobState::running, "r5", "a1", false},
    };
    QSignalSpy rows(&jobs, &kelvane::ui::JobsViewModel::rowsChanged);
    for (const auto& c : cases) {
        kelvane::core::Job job;
        job.state = c.state;
        job.recordingId = c.recordingId;
        job.automationId = c.automationId;
        hooks->onJobChanged(job);
    }
    ASSERT_TRUE(settle());
    kelvane::core::Logger::instance().setLevel(level);
    kelvane::core::Logger::instance().setSink(log);
    // The pipeline is switched off, so an advance is its one line saying so.
    EXPECT_EQ(lines->lines(), (std::vector<std::string>{"nothing runs by itself; the switch is off recording=r1"}));
    EXPECT_EQ(rows.count(), 6);  // every change reloads the list
}

// Generation needs an open recording and a chat model. Each refusal or success reloads the
// answers, except when nothing is open.
TEST_F(ArtifactJobHooks, AnAnswerIsAskedForTheOpenRecordingOnly) {
    keep(recording("r1"));
    const auto templateId = QString::fromStdString(keepTemplate("Summary"));
    hooks->wire();
    ASSERT_TRUE(settle());
    QSignalSpy shown(&artifacts, &kelvane::ui::ArtifactsViewModel::rowsChanged);
    QSignalSpy notice(&artifacts, &kelvane::ui::ArtifactsViewModel::choicesChanged);

    // Nothing open: nothing asked, nothing shown.
    hooks->generateArtifact(templateId, "");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(storedJobs().empty());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(notice.count(), 0);

    // No chat model: the service refuses and the view says why.
    model.open("r1");
    artifacts.run(templateId, "");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(storedJobs().empty());
    EXPECT_FALSE(artifacts.runNotice().isEmpty());
    // The refusal shows as runNotice, and no job is stored.
    EXPECT_EQ(shown.count(), 1);  // the answers reloaded all the same

    keepDefaultModel();
    // The job is queued for r1 with the template, priority 1, no automation and the default
    // model's provider, and the notice clears.
    artifacts.run(templateId, "Who called?");
    ASSERT_TRUE(settle());
    const auto queued = storedJobs();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, JobKind::generate);
    EXPECT_EQ(queued[0].recordingId, "r1");
    EXPECT_EQ(queued[0].templateId, templateId.toStdString());
    EXPECT_EQ(queued[0].priority, 1);
    EXPECT_TRUE(queued[0].automationId.empty());
    EXPECT_FALSE(queued[0].providerId.empty());
    EXPECT_TRUE(artifacts.runNotice().isEmpty());
    EXPECT_EQ(shown.count(), 2);
}

// wire asks for choices once, and the refusal starts with "No language model" until a model is
// kept and the choices are reloaded.
TEST_F(ArtifactJobHooks, ChoicesCarryWhetherAChatModelIsSetUp) {
    keepTemplate("Summary");
    QSignalSpy choices(&artifacts, &kelvane::ui::ArtifactsViewModel::choicesChanged);
    hooks->wire();  // the view asks for its choices once
    ASSERT_TRUE(settle());
    EXPECT_EQ(choices.count(), 1);
    EXPECT_EQ(artifacts.choices().size(), 1);
    EXPECT_TRUE(artifacts.refusal().startsWith("No language model"));

    keepDefaultModel();
    hooks->reloadArtifactChoices();
    ASSERT_TRUE(settle());
    EXPECT_EQ(choices.count(), 2);
    EXPECT_TRUE(artifacts.refusal().isEmpty());
}

// A running artifact refreshes only the spend and the answers. A done one also reloads the
// recordings, showing the new title, and their facets, offering the new category.
TEST_F(ArtifactJobHooks, AFinishedAnswerRefreshesItsRecordingTheSpendAndTheAnswers) {
    keep(recording("r1"));
    model.refresh();
    ASSERT_TRUE(settle());
    hooks->wire();
    model.open("r1");
    const auto answer = keepArtifact("r1");
    ASSERT_TRUE(settle());
    auto changed = library_test::recording("r1");
    changed.title = "Renamed by the answer";
    changed.category_code = "billing";  // a code only a facet reload can offer
    keep(changed);
    QSignalSpy shown(&artifacts, &kelvane::ui::ArtifactsViewModel::rowsChanged);
    QSignalSpy rowsSeen(&model, &kelvane::ui::RecordingsViewModel::rowsChanged);
    QSignalSpy facets(&model, &kelvane::ui::RecordingsViewModel::facetsChanged);

    auto running = answer;
    running.status = kelvane::core::ArtifactStatus::running;
    // The artifact is still running, so the recordings and facets stay untouched.
    hooks->onArtifactChanged(running);
    ASSERT_TRUE(settle());
    EXPECT_EQ(spendShown.load(), 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(artifacts.tabsNow().size(), 1);
    EXPECT_EQ(rowsSeen.count(), 0);
    EXPECT_EQ(facets.count(), 0);

    hooks->onArtifactChanged(answer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(spendShown.load(), 2);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_GE(rowsSeen.count(), 1);
    EXPECT_EQ(model.rowMap(0)["title"].toString(), "Renamed by the answer");
    EXPECT_EQ(facets.count(), 1);
    EXPECT_EQ(model.categories(), QStringList{"billing"});

    // Forgotten, the answer leaves the store and the view.
    artifacts.open(QString::fromStdString(answer.id));
    // Forgetting the open answer deletes it from the store and closes its tab.
    artifacts.forget();
    ASSERT_TRUE(settle());
    kelvane::core::Artifact gone;
    EXPECT_NE(host.artifacts()->artifact(answer.id, gone), StoreStatus::ok);
    EXPECT_EQ(artifacts.tabsNow().size(), 0);
}

// Saving the answer writes its UTF-8 bytes unchanged and notes library.export.summary on the
// dashboard. A path into a missing folder logs one warning and notes no deed.
TEST_F(ArtifactJobHooks, AnAnswerSavedWholeOrWarnedAbout) {
    hooks->wire();
    const auto good = profile / "answer.txt";
    hooks->saveAnswerText(QString::fromStdString(good.string()), QString::fromUtf8("Zusammenfassung: grün"));
    std::ifstream in(good, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Zusammenfassung: grün");
    EXPECT_TRUE(dashboard.wasDone("library.export.summary"));

    const auto bad = (profile / "no such folder" / "answer.txt").string();
    QSignalSpy deeds(&dashboard, &kelvane::ui::DashboardViewModel::revisionChanged);
    hooks->saveAnswerText(QString::fromStdString(bad), "text");
    EXPECT_EQ(deeds.count(), 0);
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"warning ui the answer was not saved to " + bad}));
}

}  // namespace
