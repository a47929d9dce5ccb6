#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/services/telemetry_documents.h"
#include "kelvane/core/services/telemetry_mode.h"

namespace kelvane::ui {

// The telemetry page: whether the notice still wants an answer, the reporting mode and what each mode
// sends, the feedback form and, on builds from source, a report sent on demand. It sends nothing itself:
// every send goes through a hook, and nothing is sent before the notice is answered. Lives on the GUI
// thread; the send results may be handed back from any thread.
class TelemetryViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `telemetry`.")
    Q_PROPERTY(bool noticeWanted READ noticeWanted NOTIFY changed)
    Q_PROPERTY(QString mode READ modeText NOTIFY changed)
    Q_PROPERTY(bool offAvailable READ offAvailable CONSTANT)
    Q_PROPERTY(QStringList always READ always NOTIFY languageChanged)
    Q_PROPERTY(QStringList extended READ extended NOTIFY languageChanged)
    Q_PROPERTY(QStringList never READ never NOTIFY languageChanged)
    Q_PROPERTY(QString identity READ identity NOTIFY languageChanged)
    Q_PROPERTY(QString lawful READ lawful NOTIFY languageChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY feedbackChanged)
    Q_PROPERTY(QString outcome READ outcome NOTIFY feedbackChanged)
    Q_PROPERTY(bool delivered READ delivered NOTIFY feedbackChanged)
    Q_PROPERTY(bool fromSource READ fromSource CONSTANT)
    Q_PROPERTY(bool reportsOnItsOwn READ reportsOnItsOwn CONSTANT)
    Q_PROPERTY(bool reporting READ reporting NOTIFY reportChanged)
    Q_PROPERTY(QString reportOutcome READ reportOutcome NOTIFY reportChanged)
    Q_PROPERTY(QString attachments READ attachments NOTIFY feedbackChanged)

public:
    using ModeHook = std::function<void(core::TelemetryMode)>;

    // The version of the notice; a store holding another one wants it answered again.
    static constexpr const char* kNoticeVersion = "0.6.0";

    explicit TelemetryViewModel(QObject* parent = nullptr);

    // The store is not owned and may be null: then the notice stays unanswered until `acceptNotice`.
    void attach(core::TelemetryStore* store, ModeHook onMode, ModeHook onSaveMode);
    // The stored setting at start; a number outside the three modes counts as off. Saves nothing.
    void applyMode(int mode);
    void setOnOverviewDone(std::function<void(int)> hook);
    void setOnSendNow(std::function<void()> hook);
    void setOnSendFeedback(std::function<void(core::FeedbackReport, bool)> hook);
    void setAttachmentSources(std::filesystem::path logFile, std::filesystem::path stateDirectory);
    // The results of the sends, from any thread: carried out on the model's thread, dropped with it.
    void feedbackSent(bool delivered);
    void reportSent(bool accepted, const QString& host);
    void retranslate();

    bool noticeWanted() const { return noticeWanted_; }
    core::TelemetryMode mode() const { return mode_; }
    QString modeText() const;
    bool offAvailable() const { return false; }
    QStringList always() const;
    QStringList extended() const;
    QStringList never() const;
    QString identity() const;
    QString lawful() const;
    bool sending() const { return sending_; }
    QString outcome() const { return outcome_; }
    bool delivered() const { return delivered_; }
    bool fromSource() const;
    bool reportsOnItsOwn() const;
    bool reporting() const { return reporting_; }
    QString reportOutcome() const { return reportOutcome_; }
    QString attachments() const;

    // Only "basic" and "extended" choose anything; this build never switches reporting off.
    Q_INVOKABLE void chooseMode(const QString& wanted);
    Q_INVOKABLE void acceptNotice();
    Q_INVOKABLE void sendNow();
    Q_INVOKABLE void setOverviewDone(int done);
    Q_INVOKABLE void sendFeedback(const QString& subject, const QString& message, const QString& name,
                                  const QString& email, bool attach);

Q_SIGNALS:
    void changed();
    void feedbackChanged();
    void reportChanged();
    void languageChanged();
    void noticeAccepted();

private:
    void setMode(core::TelemetryMode mode, bool save);
    void takeFeedbackResult(bool delivered);
    void takeReportResult(bool accepted, const QString& host);

    core::TelemetryStore* store_ = nullptr;
    core::TelemetryMode mode_ = core::TelemetryMode::extended;
    bool noticeWanted_ = true;
    int overviewDone_ = -1;
    bool reporting_ = false;
    QString reportOutcome_;
    std::filesystem::path logFile_;
    std::filesystem::path stateDirectory_;
    bool sending_ = false;
    bool delivered_ = false;
    QString outcome_;
    ModeHook onMode_;
    ModeHook onSaveMode_;
    std::function<void(int)> onOverviewDone_;
    std::function<void()> onSendNow_;
    std::function<void(core::FeedbackReport, bool)> onSendFeedback_;
};

}  // namespace kelvane::ui
