/*
 * Holds the provider list of one kind for QML and lets one draft provider be edited, saved,
 * removed and tested, with every effect sent through installed std::function hooks. The properties
 * are grouped by their change signal. kind, priced and listens are constant. rows, count and
 * usable move together on rowsChanged, and editingId and editing on editingChanged. Every draft
 * field and each value derived from the draft moves on draftChanged, and the test's state, detail
 * and model lists on testChanged. The start-up code calls setFamily and setActions first. QML
 * setters then write into draft_, and the save and test actions receive the draft as a
 * core::ProviderConfig with the token passed beside it. Test outcomes carry back the number the
 * test action was given, so they can be matched against testsStarted_.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

#include "kelvane/app/providers/provider_draft.h"
#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::ui {

// The editor of the configured speech recognisers or language models (one instance per kind): the
// stored rows, the offered types, one draft with its knobs, and a connection test of the draft. It
// reaches no store, keyring or network: saving, removing and testing leave through the actions, and
// their results come back through `showProviders` and the test outcomes on the GUI thread. A typed
// token lives only in the draft and leaves only inside the save and test actions.
class ProvidersViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `providers`.")
    Q_PROPERTY(QString kind READ kindText CONSTANT)
    Q_PROPERTY(bool priced READ priced CONSTANT)
    Q_PROPERTY(bool listens READ listens CONSTANT)
    Q_PROPERTY(QVariantList rows READ rowsNow NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList types READ types NOTIFY typesChanged)
    Q_PROPERTY(QVariantList usable READ usable NOTIFY rowsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY draftChanged)
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY draftChanged)
    Q_PROPERTY(QString realtimeEndpoint READ realtimeEndpoint WRITE setRealtimeEndpoint NOTIFY draftChanged)
    Q_PROPERTY(bool canStream READ canStream NOTIFY draftChanged)
    Q_PROPERTY(bool canTranscribe READ canTranscribe NOTIFY draftChanged)
    Q_PROPERTY(bool modelAnswersWithoutTimes READ modelAnswersWithoutTimes NOTIFY draftChanged)
    Q_PROPERTY(QString realtimeModel READ realtimeModel WRITE setRealtimeModel NOTIFY draftChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY draftChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY draftChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY draftChanged)
    Q_PROPERTY(QVariantList knobs READ knobs NOTIFY knobsChanged)
    Q_PROPERTY(QString params READ params WRITE setParams NOTIFY draftChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY draftChanged)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY draftChanged)
    Q_PROPERTY(QString inPrice READ inPrice WRITE setInPrice NOTIFY draftChanged)
    Q_PROPERTY(QString realtimePrice READ realtimePrice WRITE setRealtimePrice NOTIFY draftChanged)
    Q_PROPERTY(QString outPrice READ outPrice WRITE setOutPrice NOTIFY draftChanged)
    Q_PROPERTY(QString waitMinutes READ waitMinutes WRITE setWaitMinutes NOTIFY draftChanged)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault NOTIFY draftChanged)
    Q_PROPERTY(bool isRealtimeDefault READ isRealtimeDefault WRITE setIsRealtimeDefault NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(bool needsModel READ needsModel NOTIFY draftChanged)
    Q_PROPERTY(QString testState READ testState NOTIFY testChanged)
    Q_PROPERTY(QString testDetail READ testDetail NOTIFY testChanged)
    Q_PROPERTY(QStringList testModels READ testModels NOTIFY testChanged)
    Q_PROPERTY(QStringList offeredModels READ offeredModels NOTIFY testChanged)
    Q_PROPERTY(QStringList offeredRealtimeModels READ offeredRealtimeModels NOTIFY testChanged)
    Q_PROPERTY(bool runsHere READ runsHere NOTIFY draftChanged)

public:
    using SaveAction = std::function<void(core::ProviderConfig, QString token)>;
    using RemoveAction = std::function<void(QString)>;
    // The number is the test's own; the program hands it back with the outcome.
    using TestAction = std::function<void(core::ProviderConfig, QString token, quint64 test)>;

    explicit ProvidersViewModel(QObject* parent = nullptr);

    // For the start-up code, before QML sees the instance.
    void setFamily(core::ProviderKind kind) { kind_ = kind; }
    // Keeps the four hooks in saveAction_, removeAction_, testAction_ and refreshAction_. Only the
    // test hook receives a number, and that same number must come back with the matching outcome.
    void setActions(SaveAction save, RemoveAction remove, TestAction test, std::function<void()> refresh);
    // The code is kept in country_. No signal is declared for it, so QML values that depend on it
    // are not re-read just because it changed.
    void setCountry(const QString& code);
    // A read that did not answer "ok" changes nothing.
    void showProviders(std::vector<core::ProviderConfig> providers, bool readOk);
    // Taken only for the last test started while it is still trying; any other outcome is dropped whole.
    void showTestOutcome(const core::AsrProbe& outcome, quint64 test);
    // The language-model counterpart of showTestOutcome. It receives a core::LlmProbe instead of a
    // speech probe and carries the same test number.
    void takeTestResult(const core::LlmProbe& result, quint64 test);

    // family and draft are for C++ callers. draft returns a reference into the instance, so it
    // reflects later edits and must not be kept past the instance's life.
    core::ProviderKind family() const { return kind_; }
    const ProviderDraft& draft() const { return draft_; }

    QString kindText() const;
    // priced is true only for the llm kind, and listens only for asr. setFamily emits no signal,
    // so it must run before QML reads these CONSTANT properties, or QML keeps the old values.
    bool priced() const { return kind_ == core::ProviderKind::llm; }
    bool listens() const { return kind_ == core::ProviderKind::asr; }
    // The count of rows_ as they were last shown. It is announced on rowsChanged together with
    // rows and usable.
    int count() const { return static_cast<int>(rows_.size()); }
    QVariantList types() const;
    QVariantList usable() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString type() const { return draft_.type; }
    QString endpoint() const { return draft_.endpoint; }
    QString realtimeEndpoint() const { return draft_.realtimeEndpoint; }
    bool canStream() const;
    bool canTranscribe() const;
    bool modelAnswersWithoutTimes() const;
    QString realtimeModel() const { return draft_.realtimeModel; }
    QString language() const { return draft_.language; }
    QString model() const { return draft_.model; }
    QString region() const { return draft_.region; }
    QVariantList knobs() const;
    QString params() const { return draft_.params; }
    QString token() const { return draft_.token; }
    bool hasToken() const { return draft_.hasToken; }
    QString inPrice() const { return draft_.inPrice; }
    QString realtimePrice() const { return draft_.realtimePrice; }
    QString outPrice() const { return draft_.outPrice; }
    QString waitMinutes() const { return draft_.waitMinutes; }
    bool isDefault() const { return draft_.isDefault; }
    bool isRealtimeDefault() const { return draft_.isRealtimeDefault; }
    bool switchedOn() const { return draft_.switchedOn; }
    bool complete() const;
    bool needsModel() const;
    // testState, testDetail and testModels share testChanged, so one emission refreshes all three
    // for QML. offeredModels and offeredRealtimeModels ride on the same signal.
    QString testState() const { return testState_; }
    QString testDetail() const { return testDetail_; }
    QStringList testModels() const { return testModels_; }
    QStringList offeredModels() const;
    QStringList offeredRealtimeModels() const;
    bool runsHere() const;

    // This is both the READ of the rows property and invocable, so QML can either bind to rows or
    // ask for a fresh list explicitly.
    Q_INVOKABLE QVariantList rowsNow() const;
    Q_INVOKABLE QString knobValue(const QString& name) const;
    // The knob values are addressed by name. The knobs list itself announces its changes on
    // knobsChanged, apart from the other draft fields.
    Q_INVOKABLE void setKnob(const QString& name, const QString& value);
    Q_INVOKABLE QString liveModelExample() const;
    Q_INVOKABLE QString addressExample() const;
    Q_INVOKABLE QString liveAddressExample() const;
    Q_INVOKABLE void add();
    // Opens the row with this id for editing. editingId and editing are the properties that tell
    // QML which draft is open.
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void makeDefault(const QString& id, bool live, bool wanted);
    // Starts a connection test of the current draft through the test hook. Because testsStarted_
    // is 0 only before the first test, an outcome numbered 0 cannot belong to a started test.
    Q_INVOKABLE void test();

public Q_SLOTS:
    // Each setter is a slot bound to a writable draft property, and all of them announce through
    // draftChanged.
    void setName(const QString& value);
    void setType(const QString& value);
    void setEndpoint(const QString& value);
    void setRealtimeEndpoint(const QString& value);
    void setRealtimeModel(const QString& value);
    void setLanguage(const QString& value);
    void setModel(const QString& value);
    void setRegion(const QString& value);
    void setParams(const QString& value);
    void setToken(const QString& value);
    void setWaitMinutes(const QString& value);
    void setInPrice(const QString& value);
    void setRealtimePrice(const QString& value);
    void setOutPrice(const QString& value);
    void setIsDefault(bool value);
    void setIsRealtimeDefault(bool value);
    void setSwitchedOn(bool value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void typesChanged();
    void testChanged();
    void knobsChanged();

private:
    // What a change of a draft field does to a test: nothing, reset it, or reset it only while it runs.
    enum class Touch { keep, reset, resetWhileTrying };

    // Takes a pointer to a ProviderDraft member so that one routine serves every text field, and
    // the Touch argument tells it what the change does to a test. setFlag has no Touch parameter,
    // so its effect on a test is fixed inside it rather than chosen by the caller.
    void setText(QString ProviderDraft::*field, const QString& value, Touch touch);
    void setFlag(bool ProviderDraft::*field, bool value);
    void openDraft(const core::ProviderConfig* row);
    void loadKnobValues(const core::Parameters& params);
    void resetTest();
    // A const function given only the number. It can decide whether to take an outcome only from
    // that number and the instance's own state, such as testsStarted_ and the current test state.
    bool takesOutcome(quint64 test) const;
    // A shared path for both probe kinds. The model names arrive as std::string from the core,
    // while testModels_ holds QStrings for QML.
    void showOutcome(bool answered, const QString& message, const std::vector<std::string>& models);
    QString defaultLiveAddress(const QString& type) const;
    // Turns the draft into the core's ProviderConfig, which is the form the save and test actions
    // take. Those actions receive the token as a separate argument.
    core::ProviderConfig draftConfig() const;
    // Returns a pointer into rows_. Any reassignment of rows_ invalidates it, so it must not be
    // kept across showProviders.
    const core::ProviderConfig* rowWithId(const QString& id) const;

    QString country_;
    core::ProviderKind kind_ = core::ProviderKind::asr;
    std::vector<core::ProviderConfig> rows_;
    QString editingId_;
    bool editing_ = false;
    ProviderDraft draft_;
    // The test starts in the "idle" state. testDetail_ and testModels_ start empty.
    QString testState_ = QStringLiteral("idle");
    QString testDetail_;
    QStringList testModels_;
    quint64 testsStarted_ = 0;  // the number of the last test started; 0 before the first
    SaveAction saveAction_;
    RemoveAction removeAction_;
    TestAction testAction_;
    std::function<void()> refreshAction_;
};

}  // namespace kelvane::ui
