#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

#include "kelvane/core/ai/job_kind.h"

namespace kelvane::ui {

// One background job as the program hands it over; times in milliseconds since 1970.
struct JobRow {
    QString id;
    QString recordingId;  // may be empty
    QString party;        // the recording's other party; empty when the recording is not found
    qint64 startedAtMs = 0;
    qint64 sinceMs = 0;  // last change
    qint64 createdMs = 0;
    core::JobState state = core::JobState::queued;
    core::JobKind kind = core::JobKind::transcribe;
    int attempts = 0;
    QString error;
};

// The background jobs still of interest: what works, what failed (kept in sight until dismissed), a
// one-line summary and since when work goes on. Cancelling and dismissing leave through the actions;
// the rows change only when the program shows the next list. Lives on the GUI thread.
class JobsViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `jobs`.")
    Q_PROPERTY(QVariantList rows READ rowsNow NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int working READ working NOTIFY rowsChanged)
    Q_PROPERTY(int failed READ failed NOTIFY rowsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY rowsChanged)
    Q_PROPERTY(qlonglong workingSinceMs READ workingSinceMs NOTIFY rowsChanged)

public:
    explicit JobsViewModel(QObject* parent = nullptr);

    void setActions(std::function<void(QString)> cancel, std::function<void(QString)> dismiss,
                    std::function<void()> refresh);
    void showJobs(std::vector<JobRow> rows);
    // Whether a transcription of that recording is queued or running; false for an empty id.
    bool isBusyWith(const QString& recordingId) const;

    int count() const { return static_cast<int>(rows_.size()); }
    int working() const { return working_; }
    int failed() const { return failed_; }
    QString summary() const;
    qlonglong workingSinceMs() const { return workingSinceMs_; }

    Q_INVOKABLE QVariantList rowsNow() const;
    Q_INVOKABLE void cancel(const QString& jobId);
    Q_INVOKABLE void dismiss(const QString& jobId);
    Q_INVOKABLE void dismissAll();

Q_SIGNALS:
    void rowsChanged();

private:
    std::vector<JobRow> rows_;
    int working_ = 0;
    int transcriptions_ = 0;
    int answers_ = 0;
    int failed_ = 0;
    qint64 workingSinceMs_ = 0;
    std::function<void(QString)> cancelAction_;
    std::function<void(QString)> dismissAction_;
    std::function<void()> refreshAction_;
};

}  // namespace kelvane::ui
