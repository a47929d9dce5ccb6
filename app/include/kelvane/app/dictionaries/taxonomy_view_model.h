#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <vector>

#include "kelvane/core/ai/taxonomy.h"

namespace kelvane::ui {

// The dictionaries editor: categories, tags, red flags and instructions, one draft entry with its code
// checked (well formed, not taken in its own kind), whether recordings use a code, and the title and
// severity look-ups the other views use. Reads and writes nothing itself: every change leaves through a
// hook, and what the store kept comes back through `showEntries`. Titles and descriptions reach QML as
// plain text. GUI thread only.
class TaxonomyViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `taxonomy`.")
    Q_PROPERTY(QVariantList categories READ categories NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList tags READ tags NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList redFlags READ redFlags NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList instructions READ instructions NOTIFY rowsChanged)
    Q_PROPERTY(bool showRetired READ showRetired WRITE setShowRetired NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString editingKind READ editingKind NOTIFY editingChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY draftChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY draftChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY draftChanged)
    Q_PROPERTY(QString severity READ severity WRITE setSeverity NOTIFY draftChanged)
    Q_PROPERTY(bool codeLocked READ codeLocked NOTIFY draftChanged)
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY draftChanged)
    Q_PROPERTY(bool retired READ retired WRITE setRetired NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY draftChanged)

public:
    using SaveHook = std::function<void(core::TaxonomyEntry)>;
    using RemoveHook = std::function<void(QString)>;
    using RefreshHook = std::function<void()>;
    using RestoreHook = std::function<void()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit TaxonomyViewModel(QObject* parent = nullptr);

    // Replaces the four hooks, then asks for the dictionaries at once when a refresh hook is given.
    void setActions(SaveHook save, RemoveHook remove, RefreshHook refresh, RestoreHook restore);
    // What stamps a retirement; the system clock unless replaced.
    void setClock(Clock clock);
    // Every entry of every kind, retired ones included, and the codes recordings use, per kind.
    void showEntries(std::vector<core::TaxonomyEntry> entries, QStringList categories, QStringList tags,
                     QStringList redFlags);

    QVariantList categories() const;
    QVariantList tags() const;
    QVariantList redFlags() const;
    QVariantList instructions() const;
    bool showRetired() const { return showRetired_; }
    int count() const { return static_cast<int>(entries_.size()); }
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString editingKind() const { return editingKind_; }
    QString code() const { return draft_.code; }
    QString title() const { return draft_.title; }
    QString description() const { return draft_.description; }
    QString severity() const { return draft_.severity; }
    bool codeLocked() const;
    bool builtIn() const { return draft_.builtIn; }
    bool retired() const { return draft_.retired; }
    bool complete() const { return refusal().isEmpty(); }
    QString refusal() const;

    Q_INVOKABLE QVariantList rowsNow(const QString& kind) const;
    Q_INVOKABLE QString categoryTitle(const QString& code) const;
    Q_INVOKABLE QString titleOf(const QString& kind, const QString& code) const;
    Q_INVOKABLE QString severityOf(const QString& code) const;
    Q_INVOKABLE void add(const QString& kind);
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE void restoreEverything();

public Q_SLOTS:
    void setShowRetired(bool value);
    void setRetired(bool value);
    void setCode(const QString& value);
    void setTitle(const QString& value);
    void setDescription(const QString& value);
    void setSeverity(const QString& value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();

private:
    struct Draft {
        core::TaxonomyKind kind = core::TaxonomyKind::category;
        QString code;
        QString title;
        QString description;
        QString severity = QStringLiteral("medium");
        bool builtIn = false;
        bool retired = false;
        QString titleAsOpened;
        QString descriptionAsOpened;
    };

    QVariantList rowsOf(core::TaxonomyKind kind) const;
    QVariantMap row(const core::TaxonomyEntry& entry) const;
    bool used(const core::TaxonomyEntry& entry) const;
    const core::TaxonomyEntry* held(const QString& id) const;
    const core::TaxonomyEntry* first(core::TaxonomyKind kind, const std::string& code) const;
    template <typename T>
    void assign(T& field, const T& value);

    std::vector<core::TaxonomyEntry> entries_;
    QStringList usedCategories_;
    QStringList usedTags_;
    QStringList usedRedFlags_;
    bool showRetired_ = false;
    QString editingId_;
    QString editingKind_;
    bool editing_ = false;
    Draft draft_;
    SaveHook onSave_;
    RemoveHook onRemove_;
    RefreshHook onRefresh_;
    RestoreHook onRestore_;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
};

}  // namespace kelvane::ui
