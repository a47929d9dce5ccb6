/*
 * Declares the view model behind the automation editor in QML. Its properties expose the stored
 * rules as rows, the constant vocabularies of actions, fields and operators, and the fields of one
 * draft rule. The application fills its lists through the show operations and wires the hooks with
 * setActions. QML then opens a draft with add or edit, changes it through the setters and
 * condition operations, and ends it with save or cancel. Changes to rows raise rowsChanged,
 * changes to draft fields raise draftChanged, changes to the condition list raise
 * conditionsChanged, and opening or closing a draft raises editingChanged.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/ai/automation.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/ai/taxonomy.h"

namespace kelvane::ui {

// The editor of the automation rules: the stored rules as rows with a readable sentence each, one draft rule
// edited condition by condition, and the vocabularies the editor offers. It reads and writes nothing stored:
// the lists arrive through the show operations and every change leaves through a hook. GUI thread only.
class AutomationsViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `automations`.")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList actions READ actions CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(QVariantList operators READ operators CONSTANT)
    Q_PROPERTY(QVariantList prompts READ prompts NOTIFY promptsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY draftChanged)
    Q_PROPERTY(QString templateCode READ templateCode WRITE setTemplateCode NOTIFY draftChanged)
    Q_PROPERTY(QString tagCode READ tagCode WRITE setTagCode NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(QVariantList conditions READ conditions NOTIFY conditionsChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY draftChanged)

public:
    using SaveHook = std::function<void(core::Automation)>;
    using RemoveHook = std::function<void(const QString&)>;
    using RefreshHook = std::function<void()>;
    using Accounts = QList<QPair<QString, QString>>;

    explicit AutomationsViewModel(QObject* parent = nullptr);

    QVariantList rows() const;
    // Counts the rules as last shown; QML learns of a change through rowsChanged, the same signal
    // that announces rows.
    int count() const { return static_cast<int>(rules_.size()); }
    QVariantList actions() const;
    QVariantList fields() const;
    QVariantList operators() const;
    QVariantList prompts() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString action() const { return draft_.action; }
    QString templateCode() const { return draft_.templateCode; }
    QString tagCode() const { return draft_.tagCode; }
    bool switchedOn() const { return draft_.switchedOn; }
    QVariantList conditions() const;
    bool complete() const;
    QString sentence() const;

    // Gives the rows through a call rather than a binding, for QML code that needs the current
    // list at one moment; it returns exactly what the rows property reads.
    Q_INVOKABLE QVariantList rowsNow() const { return rows(); }
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE QVariantList operatorsFor(const QString& field) const;
    Q_INVOKABLE QVariantList valuesFor(const QString& field) const;
    Q_INVOKABLE QString valueKindFor(const QString& field, const QString& op) const;
    Q_INVOKABLE QString sentenceFor(const QString& id) const;
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void toggle(const QString& id, bool on);
    Q_INVOKABLE void moveBy(const QString& id, int by);
    Q_INVOKABLE void addCondition();
    Q_INVOKABLE void removeCondition(int at);
    Q_INVOKABLE void setConditionField(int at, const QString& field);
    Q_INVOKABLE void setConditionOperator(int at, const QString& op);
    Q_INVOKABLE void setConditionValue(int at, const QString& value);
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;

    // For the application, on the GUI thread.
    void setActions(SaveHook save, RemoveHook remove, RefreshHook refresh);
    void showAutomations(std::vector<core::Automation> rules);
    void showPrompts(std::vector<core::PromptTemplate> prompts);
    void showTaxonomy(std::vector<core::TaxonomyEntry> categories, std::vector<core::TaxonomyEntry> tags,
                      std::vector<core::TaxonomyEntry> redFlags);
    void showAccounts(Accounts accounts);
    void showRecognisers(std::vector<core::ProviderConfig> recognisers);
    void showModels(std::vector<core::ProviderConfig> models);
    // The store would not keep the rule: the person's edit comes back into the editor as it was.
    void saveRefused(core::Automation rule);

public Q_SLOTS:
    void setName(const QString& value);
    void setAction(const QString& value);
    void setTemplateCode(const QString& value);
    void setTagCode(const QString& value);
    void setSwitchedOn(bool value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void promptsChanged();
    void conditionsChanged();

private:
    // A fresh draft is a switched-on rule with action "generate", no name, no conditions, not
    // built in and at ordinal 0.
    struct Draft {
        QString name;
        QString action = QStringLiteral("generate");
        QString templateCode;
        QString tagCode;
        bool switchedOn = true;
        // The draft's conditions, indexed by the position the condition operations take;
        // validIndex checks each position against this vector's size.
        std::vector<core::Condition> conditions;
        std::string code;
        bool builtIn = false;
        std::int32_t ordinal = 0;
    };

    const core::Automation* held(const QString& id) const;
    void openDraft(const core::Automation* from, const QString& id, std::int32_t ordinal);
    core::Automation buildRule() const;
    QString ruleSentence(const core::Automation& rule) const;
    QString valueLabel(const QString& field, const QString& value) const;
    // The sign test comes first so a negative index is refused before the cast, where -1 would
    // wrap to the largest size_t; with three conditions, 0 to 2 pass and 3 fails.
    bool validIndex(int at) const { return at >= 0 && static_cast<std::size_t>(at) < draft_.conditions.size(); }

    std::vector<core::Automation> rules_;
    std::vector<core::PromptTemplate> prompts_;
    std::vector<core::TaxonomyEntry> categories_;
    std::vector<core::TaxonomyEntry> tags_;
    std::vector<core::TaxonomyEntry> redFlags_;
    Accounts accounts_;
    std::vector<core::ProviderConfig> recognisers_;
    std::vector<core::ProviderConfig> models_;
    // The id of the rule the draft belongs to, read together with editing_; a change to either is
    // announced through editingChanged.
    QString editingId_;
    bool editing_ = false;
    Draft draft_;
    // These stay empty std::function objects until setActions stores them.
    SaveHook save_;
    RemoveHook remove_;
    RefreshHook refresh_;
};

}  // namespace kelvane::ui
