/*
 * Shows and manages the artifacts of one recording for QML. The application feeds the artifact
 * list through showArtifacts, the runnable prompt templates and whether a model is ready through
 * showChoices, and provider display names through setProviderNames. It installs the run, forget,
 * save and refresh hooks with setActions. QML reads the tabs on rowsChanged, the open artifact's
 * fields on openChanged, and the offered prompts, refusal and run notice on choicesChanged. open
 * selects the artifact by id. run passes a template id and a question to the run hook, and
 * runRefused is the path back when the store did not queue the artifact.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/ai/answer.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::ui {

// The answers of the open recording: one tab per generated artifact, the open one's text, cost and maker,
// the prompts that can be run, and run, forget and save through hooks. It reads and writes nothing stored:
// the lists arrive through the operations below. GUI thread only.
class ArtifactsViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `artifacts`.")
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY rowsChanged)
    Q_PROPERTY(QString openId READ openId NOTIFY openChanged)
    Q_PROPERTY(QString openKind READ openKind NOTIFY openChanged)
    Q_PROPERTY(QString question READ question NOTIFY openChanged)
    Q_PROPERTY(QString content READ content NOTIFY openChanged)
    Q_PROPERTY(QString shape READ shape NOTIFY openChanged)
    Q_PROPERTY(QString structured READ structured NOTIFY openChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY openChanged)
    Q_PROPERTY(QString madeBy READ madeBy NOTIFY openChanged)
    Q_PROPERTY(bool working READ working NOTIFY openChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY openChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY choicesChanged)
    Q_PROPERTY(QString runNotice READ runNotice NOTIFY choicesChanged)
    Q_PROPERTY(bool exchangeKept READ exchangeKept NOTIFY openChanged)

public:
    using RunAction = std::function<void(const QString& templateId, const QString& question)>;
    using ForgetAction = std::function<void(const QString&)>;
    using SaveAction = std::function<void(const QString& path, const QString& text)>;
    using RefreshAction = std::function<void()>;
    using TitleLookup = std::function<QString(const QString& kind, const QString& code)>;
    using Names = QList<QPair<QString, QString>>;

    explicit ArtifactsViewModel(QObject* parent = nullptr);

    QVariantList tabs() const;
    QString openId() const { return openId_; }
    QString openKind() const;
    QString question() const;
    QString content() const;
    QString shape() const;
    QString structured() const;
    QString provenance() const;
    QString madeBy() const;
    bool working() const;
    QString failure() const;
    QVariantList choices() const;
    QString refusal() const;
    QString runNotice() const { return runNotice_; }
    bool exchangeKept() const;

    Q_INVOKABLE QVariantList tabsNow() const { return tabs(); }
    Q_INVOKABLE QString exchangeAsText() const;
    Q_INVOKABLE void open(const QString& artifactId);
    Q_INVOKABLE void run(const QString& templateId, const QString& question);
    // The QML convenience form. It runs the template with an empty QString as the question.
    Q_INVOKABLE void run(const QString& templateId) { run(templateId, QString()); }
    Q_INVOKABLE void forget();
    Q_INVOKABLE QVariantMap openRow() const;
    Q_INVOKABLE QString openName() const;
    Q_INVOKABLE QString openAsText() const;
    Q_INVOKABLE QString exportName() const;
    // QML supplies a URL. The save hook takes a path string and the text to write, so nothing here
    // writes a file itself.
    Q_INVOKABLE void saveTo(const QUrl& target);
    Q_INVOKABLE QString entryAsText(int index) const;
    Q_INVOKABLE QString severityText(const QString& severity) const;
    Q_INVOKABLE QString verdictText(const QString& verdict) const;

    // For the application, on the GUI thread.
    void showArtifacts(std::vector<core::Artifact> artifacts);
    // modelReady is kept in modelReady_, which is a separate fact from the templates themselves.
    // The choices, refusal and run notice all announce through choicesChanged.
    void showChoices(std::vector<core::PromptTemplate> templates, bool modelReady);
    void setProviderNames(Names names);
    void setExportStem(const QString& stem) { exportStem_ = stem; }
    void setActions(RunAction run, ForgetAction forget, SaveAction save, RefreshAction refresh);
    void setTitleLookup(TitleLookup lookup) { titleLookup_ = std::move(lookup); }
    // The run hook's answer when the artifact was not queued.
    void runRefused(core::StoreStatus status);

Q_SIGNALS:
    void rowsChanged();
    void openChanged();
    void choicesChanged();

private:
    // Both lookups return pointers into artifacts_. They must not be kept across a reassignment of
    // that vector, which invalidates them.
    const core::Artifact* opened() const;
    const core::Artifact* held(const QString& id) const;
    QString nameOf(const core::Artifact& artifact) const;
    QString providerName(const core::Artifact& artifact) const;
    QStringList tabLabels() const;
    int placeOf(const core::Artifact& artifact) const;
    std::optional<core::Answer> answer() const;
    core::AnswerWords words() const;
    QString severityName(core::Severity severity) const;

    TitleLookup titleLookup_;
    std::vector<core::Artifact> artifacts_;
    // The templates from the last showChoices call. choices() turns them into a QVariantList for
    // QML.
    std::vector<core::PromptTemplate> choices_;
    bool modelReady_ = false;
    QString openId_;
    QString awaitedTemplate_;
    std::vector<std::string> idsBeforeRun_;
    Names providerNames_;
    QString openKey_;
    QString exportStem_;
    QString runNotice_;
    RunAction run_;
    ForgetAction forget_;
    SaveAction save_;
    RefreshAction refresh_;
};

}  // namespace kelvane::ui
