/*
 * Turns a list of job rows into what the jobs view shows: one map per row, counts of
 * transcriptions, answers and failures, and a one-line summary. showJobs replaces the whole list
 * and recounts it, and the read methods use only what it stored. cancel, dismiss and dismissAll
 * call back through the actions given to setActions, and do nothing until those are set.
 */
#include "kelvane/app/jobs/jobs_view_model.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantMap>

namespace kelvane::ui {
namespace {

// Any state other than failed, done or cancelled counts as working.
bool isWorking(core::JobState state) {
    return state != core::JobState::failed && state != core::JobState::done && state != core::JobState::cancelled;
}

QString jobsViewModelText(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

}  // namespace

JobsViewModel::JobsViewModel(QObject* parent) : QObject(parent) {}

void JobsViewModel::setActions(std::function<void(QString)> cancel, std::function<void(QString)> dismiss,
                               std::function<void()> refresh) {
    cancelAction_ = std::move(cancel);
    dismissAction_ = std::move(dismiss);
    refreshAction_ = std::move(refresh);
}

// Failed rows count only as failed. Working rows split into transcriptions and answers, with every
// kind other than transcribe counted as an answer. workingSinceMs_ ends as the earliest createdMs
// above 0 among working rows, or 0 when none has one.
void JobsViewModel::showJobs(std::vector<JobRow> rows) {
    rows_ = std::move(rows);
    working_ = transcriptions_ = answers_ = failed_ = 0;
    workingSinceMs_ = 0;
    for (const JobRow& row : rows_) {
        if (row.state == core::JobState::failed) {
            ++failed_;
            continue;
        }
        if (!isWorking(row.state)) continue;
        ++working_;
        ++(row.kind == core::JobKind::transcribe ? transcriptions_ : answers_);
        if (row.createdMs > 0 && (workingSinceMs_ == 0 || workingSinceMs_ > row.createdMs))
            workingSinceMs_ = row.createdMs;
    }
    Q_EMIT rowsChanged();
}

// Only a working transcription of that recording counts; an empty id never matches.
bool JobsViewModel::isBusyWith(const QString& recordingId) const {
    if (recordingId.isEmpty()) return false;
    for (const JobRow& row : rows_)
        if (row.kind == core::JobKind::transcribe && row.recordingId == recordingId && isWorking(row.state))
            return true;
    return false;
}

QVariantList JobsViewModel::rowsNow() const {
    QVariantList list;
    for (const JobRow& row : rows_) {
        // QT_TRANSLATE_NOOP only marks the text for translation under the JobsViewModel context;
        // translate looks it up in that same context below.
        const char* label = row.kind == core::JobKind::transcribe ? QT_TRANSLATE_NOOP("JobsViewModel", "transcribing")
                                                                  : QT_TRANSLATE_NOOP("JobsViewModel", "asking a model");
        list << QVariantMap{
            {QStringLiteral("id"), row.id},
            {QStringLiteral("recordingId"), row.recordingId},
            {QStringLiteral("party"), row.party},
            {QStringLiteral("startedAtMs"), row.startedAtMs},
            {QStringLiteral("state"), jobsViewModelText(core::toString(row.state))},
            {QStringLiteral("kind"), jobsViewModelText(core::toString(row.kind))},
            {QStringLiteral("kindLabel"), QCoreApplication::translate("JobsViewModel", label)},
            {QStringLiteral("running"), row.state == core::JobState::running},
            {QStringLiteral("failed"), row.state == core::JobState::failed},
            {QStringLiteral("attempts"), row.attempts},
            {QStringLiteral("error"), row.error},
            {QStringLiteral("sinceMs"), row.sinceMs},
        };
    }
    return list;
}

// Joins the nonzero counts with a middle dot, in the order transcriptions, answers, failures, and
// lets tr pick the plural form; when all three are zero the summary is empty.
QString JobsViewModel::summary() const {
    QString summary;
    const auto join = [&](const QString& piece) {
        summary = summary.isEmpty() ? piece : tr("%1 · %2").arg(summary, piece);
    };
    if (transcriptions_ > 0) join(tr("%n transcription(s) under way", nullptr, transcriptions_));
    if (answers_ > 0) join(tr("%n answer(s) under way", nullptr, answers_));
    if (failed_ > 0) join(tr("%n failed", nullptr, failed_));
    return summary;
}

void JobsViewModel::cancel(const QString& jobId) {
    if (cancelAction_) cancelAction_(jobId);
}

void JobsViewModel::dismiss(const QString& jobId) {
    if (dismissAction_) dismissAction_(jobId);
}

void JobsViewModel::dismissAll() {
    if (!dismissAction_) return;
    // Collected first: the action may bring a new list before the walk ends.
    QStringList failedIds;
    for (const JobRow& row : rows_)
        if (row.state == core::JobState::failed) failedIds << row.id;
    for (const QString& id : failedIds) dismissAction_(id);
}

}  // namespace kelvane::ui
