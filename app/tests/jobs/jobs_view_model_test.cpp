/*
 * Tests for JobsViewModel that feed lists of JobRow through showJobs and then read back the
 * counts, the summary text, the per-row maps, the busy check per recording and the translated
 * labels. The cancel, dismiss and refresh callbacks are attached only through install() or
 * setActions, so calls made before that must reach no callback. The fixture sends the logger's
 * output to a LineCatcher and fails any test that logs a line. A QSignalSpy counts rowsChanged, so
 * each test can check when the model says its rows moved.
 */
#include "kelvane/app/jobs/jobs_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"
#include "catalogue.h"

namespace kelvane::ui {
namespace {

using core::JobKind;
using core::JobState;

// Sets only id, recording, state, kind and creation time; every other JobRow field keeps its
// default, so a test that needs party, attempts or error sets them itself.
JobRow job(const char* id, JobState state, JobKind kind, qint64 createdMs = 0, const char* recording = "") {
    JobRow row;
    row.id = id;
    row.recordingId = recording;
    row.state = state;
    row.kind = kind;
    row.createdMs = createdMs;
    return row;
}

class Jobs : public ::testing::Test {
protected:
    // The sink is attached before each test body runs, so any line the model logs lands in the
    // catcher.
    void SetUp() override { core::Logger::instance().setSink(sink); }
    // Detaching first and then asserting an empty catcher turns any warning or error the model
    // logs during a test into a failure.
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        EXPECT_TRUE(sink->lines.empty());
    }
    // Records each cancelled and dismissed id in order and counts refresh calls, so tests can see
    // exactly which ids the model passed on.
    void install() {
        model.setActions([this](QString id) { cancelled << id; }, [this](QString id) { dismissed << id; },
                         [this] { ++refreshes; });
    }

    JobsViewModel model;
    // Members are built in declaration order, so the model exists before the spy connects to its
    // rowsChanged signal.
    QSignalSpy changed{&model, &JobsViewModel::rowsChanged};
    QStringList cancelled;
    QStringList dismissed;
    int refreshes = 0;
    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
};

// Working counts queued and running jobs, failed counts failed ones, and done or cancelled count
// as neither. The since value is the smallest nonzero creation time among working jobs: in "mixed"
// the working times 3000, 2000 and 5000 give 2000, and the failed job's 1000 is ignored. Remove
// and generate both count as answers.
TEST_F(Jobs, CountsSummaryAndRows) {
    struct Case {
        const char* what;
        std::vector<JobRow> rows;
        int working, failed;
        qint64 since;
        const char* summary;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, 0, ""},
        {"mixed",
         {job("t1", JobState::queued, JobKind::transcribe, 3000), job("t2", JobState::queued, JobKind::transcribe, 2000),
          job("g1", JobState::running, JobKind::generate, 5000), job("f1", JobState::failed, JobKind::generate, 1000)},
         3, 1, 2000, "2 transcription(s) under way · 1 answer(s) under way · 1 failed"},
        {"only failed",
         {job("f1", JobState::failed, JobKind::transcribe, 1000), job("f2", JobState::failed, JobKind::remove, 2000)},
         0, 2, 0, "2 failed"},
        {"a deletion is an answer", {job("d1", JobState::queued, JobKind::remove, 7)}, 1, 0, 7,
         "1 answer(s) under way"},
        {"creation time 0 does not count",
         {job("a", JobState::running, JobKind::transcribe, 0), job("b", JobState::queued, JobKind::transcribe, 2000),
          job("c", JobState::queued, JobKind::generate, 1000)},
         3, 0, 1000, "2 transcription(s) under way · 1 answer(s) under way"},
        {"done and cancelled are neither",
         {job("a", JobState::done, JobKind::transcribe, 5), job("b", JobState::cancelled, JobKind::generate, 6)}, 0, 0,
         0, ""},
    };
    for (const Case& c : cases) {
        changed.clear();
        model.showJobs(c.rows);
        EXPECT_EQ(changed.count(), 1) << c.what;  // also when nothing changed
        EXPECT_EQ(model.count(), static_cast<int>(c.rows.size())) << c.what;
        EXPECT_EQ(model.working(), c.working) << c.what;
        EXPECT_EQ(model.failed(), c.failed) << c.what;
        EXPECT_EQ(model.workingSinceMs(), c.since) << c.what;
        EXPECT_EQ(model.summary(), QString::fromUtf8(c.summary)) << c.what;
        // The Qt property must return the same text as the method, so QML bindings see the same
        // summary as C++.
        EXPECT_EQ(model.property("summary").toString(), model.summary());
    }
}

TEST_F(Jobs, RowsKeepAFailureInSight) {
    JobRow failed = job("f1", JobState::failed, JobKind::generate, 1000, "rec-1");
    failed.party = "Ann";
    failed.startedAtMs = 500;
    failed.sinceMs = 1500;
    failed.attempts = 3;
    failed.error = "the model did not answer";
    model.showJobs({job("t1", JobState::running, JobKind::transcribe, 10, "rec-2"), failed,
                    job("d1", JobState::queued, JobKind::remove)});
    const QVariantList rows = model.rowsNow();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows, model.property("rows").toList());
    const QVariantMap f = rows[1].toMap();
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical and not in insertion
    // order.
    EXPECT_EQ(f.keys(), (QStringList{"attempts", "error", "failed", "id", "kind", "kindLabel", "party", "recordingId",
                                     "running", "sinceMs", "startedAtMs", "state"}));
    EXPECT_EQ(f.value("id").toString(), "f1");
    EXPECT_EQ(f.value("recordingId").toString(), "rec-1");
    EXPECT_EQ(f.value("party").toString(), "Ann");
    EXPECT_EQ(f.value("startedAtMs").toLongLong(), 500);
    EXPECT_EQ(f.value("sinceMs").toLongLong(), 1500);
    EXPECT_EQ(f.value("state").toString(), "failed");
    EXPECT_TRUE(f.value("failed").toBool());
    EXPECT_FALSE(f.value("running").toBool());
    EXPECT_EQ(f.value("attempts").toInt(), 3);
    EXPECT_EQ(f.value("error").toString(), "the model did not answer");
    EXPECT_EQ(f.value("kind").toString(), "generate");
    EXPECT_EQ(f.value("kindLabel").toString(), "asking a model");
    const QVariantMap t = rows[0].toMap();
    EXPECT_EQ(t.value("state").toString(), "running");
    EXPECT_TRUE(t.value("running").toBool());
    EXPECT_EQ(t.value("kind").toString(), "transcribe");
    EXPECT_EQ(t.value("kindLabel").toString(), "transcribing");
    const QVariantMap d = rows[2].toMap();
    // A remove job reports its kind as "delete" but shares the generate label, just as it is
    // counted with answers in the summary.
    EXPECT_EQ(d.value("kind").toString(), "delete");
    EXPECT_EQ(d.value("kindLabel").toString(), "asking a model");
    EXPECT_EQ(d.value("state").toString(), "queued");

    // Cancelling and dismissing go through the actions; the rows change only with the next list.
    install();
    changed.clear();
    model.cancel("t1");
    model.dismiss("f1");
    // Ids the model has never shown are still handed to the actions, so the model does not filter
    // ids before cancelling or dismissing.
    model.cancel("nobody");
    model.dismiss("nobody");
    EXPECT_EQ(cancelled, (QStringList{"t1", "nobody"}));
    EXPECT_EQ(dismissed, (QStringList{"f1", "nobody"}));
    // Actions only ask for a change; the rows, the failed count and the summary stay as they were
    // until the next showJobs, and the refresh action is not called.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.failed(), 1);
    EXPECT_EQ(model.summary(), "1 transcription(s) under way · 1 answer(s) under way · 1 failed");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(Jobs, DismissingAllTakesOnlyTheFailed) {
    model.showJobs({job("f1", JobState::failed, JobKind::transcribe), job("w1", JobState::queued, JobKind::transcribe),
                    job("w2", JobState::running, JobKind::generate), job("f2", JobState::failed, JobKind::remove),
                    job("w3", JobState::queued, JobKind::remove)});
    // Until callbacks are installed, dismissAll, cancel and dismiss do nothing, which the empty
    // lists after install confirm.
    model.dismissAll();  // no action: nothing
    model.cancel("w1");
    model.dismiss("f1");
    install();
    model.dismissAll();
    EXPECT_EQ(dismissed, (QStringList{"f1", "f2"}));
    EXPECT_TRUE(cancelled.isEmpty());

    // An action that shows the next list at once does not disturb the walk.
    dismissed.clear();
    // The dismiss action empties the model's rows in the middle of dismissAll, yet f2 must still
    // be dismissed. The walk therefore has to go over the failed ids as they were when it began.
    model.setActions({},
                     [this](QString id) {
                         dismissed << id;
                         model.showJobs({});
                     },
                     {});
    model.showJobs({job("f1", JobState::failed, JobKind::transcribe), job("f2", JobState::failed, JobKind::generate)});
    model.dismissAll();
    EXPECT_EQ(dismissed, (QStringList{"f1", "f2"}));
}

// Only queued or running jobs make their recording busy, and only for transcription: the running
// generate job on "answering" does not count. An empty id is never busy, even with a queued job
// that has no recording, and matching is case-sensitive ("Queued").
TEST_F(Jobs, BusyWithARecording) {
    model.showJobs({job("a", JobState::queued, JobKind::transcribe, 1, "queued"),
                    job("b", JobState::running, JobKind::transcribe, 1, "running"),
                    job("c", JobState::failed, JobKind::transcribe, 1, "failed"),
                    job("d", JobState::running, JobKind::generate, 1, "answering"),
                    job("e", JobState::done, JobKind::transcribe, 1, "done"),
                    job("f", JobState::cancelled, JobKind::transcribe, 1, "cancelled"),
                    job("g", JobState::queued, JobKind::transcribe, 1, "")});
    const struct {
        const char* recording;
        bool busy;
    } cases[] = {{"queued", true},     {"running", true}, {"failed", false}, {"answering", false},
                 {"done", false},      {"cancelled", false}, {"", false},     {"Queued", false},
                 {"nobody", false}};
    for (const auto& c : cases) EXPECT_EQ(model.isBusyWith(c.recording), c.busy) << c.recording;
}

// The label is looked up under the context "JobsViewModel" and the summary separator under
// "kelvane::ui::JobsViewModel". The translator is installed only after showJobs, so both texts
// must be translated when rowsNow and summary are read. The summary parts themselves have no
// entry, so they stay in English.
TEST_F(Jobs, LabelsAndSummaryAreTranslatedInTheirContexts) {
    TestFolder folder;
    const std::filesystem::path qm = folder / "jobs.qm";
    ASSERT_TRUE(compileCatalogue(
        qm,
        "<context><name>JobsViewModel</name>"
        "<message><source>transcribing</source><translation>schreibt mit</translation></message></context>"
        "<context><name>kelvane::ui::JobsViewModel</name>"
        "<message><source>%1 · %2</source><translation>%1 / %2</translation></message></context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    model.showJobs({job("t", JobState::queued, JobKind::transcribe), job("f", JobState::failed, JobKind::generate)});
    QCoreApplication::installTranslator(&translator);
    const QString label = model.rowsNow().first().toMap().value("kindLabel").toString();
    const QString summary = model.summary();
    // The translator is removed before the expectations, so a failing check cannot leave it
    // installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(label, "schreibt mit");
    EXPECT_EQ(summary, "1 transcription(s) under way / 1 failed");
}

}  // namespace
}  // namespace kelvane::ui
