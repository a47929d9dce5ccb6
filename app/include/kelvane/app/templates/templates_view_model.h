/*
 * Declares the view model behind the prompt template editor, with data and control running in a
 * loop. QML edits one draft through the property setters, and the invokable actions turn that
 * draft or a stored template into calls on the hooks. The store's answers come back through the
 * show operations, which replace the held templates, models, recognisers and instruction entries
 * that every list property reads. All hooks arrive together through setActions, the only member
 * that sets them.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/ai/taxonomy.h"

namespace kelvane::ui {

// The prompt template editor: the stored templates in two lists (ordinary and live), one draft with its
// checks (a name, a body unless live, no unknown placeholder), the editor's vocabularies and the preview.
// Reads and writes nothing itself: every change leaves through a hook, and what the store kept comes back
// through the show operations. Everything that comes from outside (names, bodies, titles, the preview)
// reaches QML as plain text. GUI thread only.
class TemplatesViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `templates`.")
    Q_PROPERTY(QVariantList rows READ rowsNow NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList realtimeRows READ realtimeRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY draftChanged)
    Q_PROPERTY(QVariantList policies READ policies CONSTANT)
    Q_PROPERTY(QStringList placeholders READ placeholders CONSTANT)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY draftChanged)
    Q_PROPERTY(QString shape READ shape WRITE setShape NOTIFY draftChanged)
    Q_PROPERTY(QString system READ system WRITE setSystem NOTIFY draftChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY draftChanged)
    Q_PROPERTY(QString policy READ policy WRITE setPolicy NOTIFY draftChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY draftChanged)
    Q_PROPERTY(QString params READ params WRITE setParams NOTIFY draftChanged)
    Q_PROPERTY(QString providerId READ providerId WRITE setProviderId NOTIFY draftChanged)
    Q_PROPERTY(QVariantList models READ models NOTIFY modelsChanged)
    Q_PROPERTY(QVariantList instructions READ instructions NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(bool realtime READ realtime NOTIFY draftChanged)
    Q_PROPERTY(bool realtimeNear READ realtimeNear WRITE setRealtimeNear NOTIFY draftChanged)
    Q_PROPERTY(QVariantList recognisers READ recognisers NOTIFY recognisersChanged)
    Q_PROPERTY(QString asrProviderId READ asrProviderId WRITE setAsrProviderId NOTIFY draftChanged)
    Q_PROPERTY(QVariantList turnPolicies READ turnPolicies CONSTANT)
    Q_PROPERTY(QString turnPolicy READ turnPolicy WRITE setTurnPolicy NOTIFY draftChanged)
    Q_PROPERTY(bool asksAModel READ asksAModel NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY draftChanged)
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY draftChanged)
    Q_PROPERTY(bool restorable READ restorable NOTIFY draftChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QString previewSource READ previewSource NOTIFY previewChanged)
    Q_PROPERTY(QString previewProblem READ previewProblem NOTIFY previewChanged)

public:
    using SaveHook = std::function<void(core::PromptTemplate)>;
    using RemoveHook = std::function<void(QString)>;
    using PreviewHook = std::function<void(core::PromptTemplate)>;
    using RefreshHook = std::function<void()>;
    using RestoreHook = std::function<void()>;
    // Each template of one list with its new position, 0 upwards.
    using OrderHook = std::function<void(std::vector<std::pair<std::string, int>>)>;

    explicit TemplatesViewModel(QObject* parent = nullptr);

    // Replaces the six hooks, then asks for the lists at once when a refresh hook is given.
    void setActions(SaveHook save, RemoveHook remove, PreviewHook preview, RefreshHook refresh,
                    RestoreHook restore, OrderHook order);
    // The language whose shipped templates count as the originals; an empty code changes nothing.
    void setUiLanguage(const QString& language);
    // Replaces the one vector both lists are cut from; rows, realtimeRows and count all share
    // rowsChanged as their notify signal.
    void showTemplates(std::vector<core::PromptTemplate> templates);
    // The providers the draft's providerId is picked from; the models property reads them and
    // notifies through modelsChanged, not draftChanged.
    void showModels(std::vector<core::ProviderConfig> models);
    // The providers the draft's asrProviderId is picked from, read by the recognisers property and
    // notified through recognisersChanged.
    void showRecognisers(std::vector<core::ProviderConfig> recognisers);
    // The dictionary entries of kind instruction, retired ones included.
    void showTaxonomy(std::vector<core::TaxonomyEntry> instructions);
    // The answer to the preview hook, kept as plain text; all three preview properties share
    // previewChanged.
    void showPreview(QString preview, QString problem, QString source);

    QVariantList realtimeRows() const;
    // Counts ordinary and live templates together, since both lists come from this one vector:
    // three ordinary and two live give 5.
    int count() const { return static_cast<int>(templates_.size()); }
    QVariantList kinds() const;
    QVariantList shapes() const;
    QVariantList policies() const;
    QStringList placeholders() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString kind() const { return draft_.kind; }
    QString shape() const { return draft_.shape; }
    QString system() const { return draft_.system; }
    QString body() const { return draft_.body; }
    QString policy() const { return draft_.policy; }
    QString language() const { return draft_.language; }
    QString params() const { return draft_.params; }
    QString providerId() const { return draft_.providerId; }
    QVariantList models() const;
    QVariantList instructions() const;
    bool switchedOn() const { return draft_.switchedOn; }
    // Computed from the draft rather than held in it, which is why this property has no setter
    // while realtimeNear does.
    bool realtime() const;
    bool realtimeNear() const { return draft_.realtimeNear; }
    QVariantList recognisers() const;
    QString asrProviderId() const { return draft_.asrProviderId; }
    QVariantList turnPolicies() const;
    QString turnPolicy() const { return draft_.turnPolicy; }
    bool asksAModel() const;
    bool complete() const;
    QString refusal() const;
    bool builtIn() const { return draft_.builtIn; }
    bool restorable() const;
    QString preview() const { return preview_; }
    QString previewSource() const { return previewSource_; }
    QString previewProblem() const { return previewProblem_; }

    // The getter behind the rows property, also invokable so QML can ask for the ordinary list
    // directly.
    Q_INVOKABLE QVariantList rowsNow() const;
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE QString shapeInstructionTitle() const;
    Q_INVOKABLE QString shapeTitle(const QString& shape) const;
    Q_INVOKABLE void add();
    Q_INVOKABLE void addRealtime();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    // The delta is a step in positions within one list; the new order leaves through the order
    // hook, numbered from 0 upwards.
    Q_INVOKABLE void move(const QString& id, int delta);
    Q_INVOKABLE void duplicate();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void askForPreview();
    Q_INVOKABLE void restoreEverything();
    // Returns a map, unlike the list getters, so QML can read one template's row by id.
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;

public Q_SLOTS:
    void setName(const QString& value);
    void setKind(const QString& value);
    void setShape(const QString& value);
    void setSystem(const QString& value);
    void setBody(const QString& value);
    void setPolicy(const QString& value);
    void setLanguage(const QString& value);
    void setParams(const QString& value);
    void setProviderId(const QString& value);
    // Adds or drops one instruction code in the draft; the instructions property lists the entries
    // given to showTaxonomy to pick from.
    void toggleInstruction(const QString& code, bool wanted);
    void setSwitchedOn(bool value);
    void setRealtimeNear(bool value);
    void setAsrProviderId(const QString& value);
    void setTurnPolicy(const QString& value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void previewChanged();
    void modelsChanged();
    void recognisersChanged();

private:
    // The editable copy of one template, with the values a fresh draft starts from: kind custom,
    // shape plain, policy interface, turn policy provider, switched on, not built in.
    struct Draft {
        QString name;
        QString kind = QStringLiteral("custom");
        QString shape = QStringLiteral("plain");
        QString system;
        QString body;
        QString policy = QStringLiteral("interface");
        QString language;
        QString params;
        QString providerId;
        bool realtimeNear = false;
        QString asrProviderId;
        QString turnPolicy = QStringLiteral("provider");
        bool switchedOn = true;
        // Has no property setter; QML reads it only through the builtIn property.
        bool builtIn = false;
        // Has no property and no setter, so QML never sees or changes it.
        QString code;
        // Kept as codes, toggled one at a time through toggleInstruction.
        QStringList instructionCodes;
    };

    void open(const core::PromptTemplate* from);
    // The template the draft would be stored as.
    core::PromptTemplate built() const;
    // The one routine the two list getters share; the flag picks the live list or the ordinary
    // one.
    QVariantList rowsOf(bool realtimeList) const;
    const core::PromptTemplate* held(const QString& id) const;
    // The first instruction entry, retired or not, that rewords the shape; none when the shape is
    // unknown or no entry has its code.
    const core::TaxonomyEntry* shapeEntry(const QString& shape) const;
    // One template so each draft setter can share a single store step for its QString and bool
    // fields alike.
    template <typename T>
    void assign(T& field, const T& value);

    // Starts as en, so the English shipped templates count as the originals until setUiLanguage
    // gives a non-empty code.
    QString uiLanguage_ = QStringLiteral("en");
    std::vector<core::PromptTemplate> templates_;
    std::vector<core::ProviderConfig> models_;
    std::vector<core::ProviderConfig> recognisers_;
    // Held with retired entries included, which shapeEntry also searches.
    std::vector<core::TaxonomyEntry> instructionEntries_;
    // Shares editingChanged with editing_, the pair behind the editingId and editing properties.
    QString editingId_;
    bool editing_ = false;
    // The one draft open at a time; every draft property reads a field of it and notifies through
    // draftChanged.
    Draft draft_;
    QString preview_;
    QString previewProblem_;
    QString previewSource_;
    // The six hooks, set together by setActions and replaced as a group on each later call.
    SaveHook onSave_;
    RemoveHook onRemove_;
    PreviewHook onPreview_;
    RefreshHook onRefresh_;
    RestoreHook onRestore_;
    OrderHook onOrder_;
};

}  // namespace kelvane::ui
