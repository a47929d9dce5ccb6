#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <vector>

namespace kelvane::shell {

// A title read anew each time it is shown, so it follows the interface language.
using TitleFunction = std::function<QString()>;

// Every contribution names its owner: the contributing plugin's name, "application" for the shell's own.
struct SettingsSection {
    QString id;
    QString group;  // a section group's name; may be empty or never declared
    std::int32_t order = 0;
    QString owner;
    TitleFunction title;
    QUrl component;
};

struct SectionGroup {
    QString name;
    std::int32_t order = 0;
};

// Two owners may contribute the same window id; a window without a component is made of the items of the
// slot named after it.
struct ContributedWindow {
    QString id;
    std::int32_t order = 0;
    QString owner;
    TitleFunction title;
    QUrl component;
    QString glyph;
};

struct SlotItem {
    QString slot;
    QString id;  // unique across all slots, such as "kelvane.dialler"
    std::int32_t order = 0;
    QString owner;
    QUrl component;
    TitleFunction title;  // may be empty
    QString glyph;
};

// An API resource or an outbound event of the local programming interface.
struct NamedContribution {
    QString name;
    std::int32_t order = 0;
    QString owner;
    TitleFunction title;
};

// Compiled catalogues named prefix + language + ".qm" in the directory.
struct TranslationCatalogue {
    QString owner;
    QString directory;
    QString prefix;
};

// The one place where the parts of the interface that the main window does not build itself are
// announced: settings sections and their groups, windows, slot items, the local API's resources and
// events, and the modules' catalogues. It keeps copies, and of a module's code only the title functions,
// so a module stays loaded while its contributions are here. Contributions that lack what their list
// needs are dropped silently. Lives on the GUI thread; no locks.
class UiRegistry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList settingsSections READ settingsSections NOTIFY settingsSectionsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int slotRevision READ slotRevision NOTIFY slotsChanged)
    Q_PROPERTY(int markRevision READ markRevision NOTIFY marksChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(QStringList apiResources READ apiResources NOTIFY apiResourcesChanged)
    Q_PROPERTY(QStringList outboundEvents READ outboundEvents NOTIFY outboundEventsChanged)
    Q_PROPERTY(QStringList windows READ windows NOTIFY windowsChanged)

public:
    // Quiet this long after the last change, the registry is settled.
    static constexpr int kSettleMilliseconds = 250;

    explicit UiRegistry(QObject* parent = nullptr);

    // Contributions. Each replaces the entry with the same key (see the records) in place or appends,
    // then keeps its list in display order: a stable sort, so ties stay in registration order.
    void addSettingsSection(const QString& id, const QString& group, std::int32_t order, const QString& owner,
                            TitleFunction title, const QUrl& component);
    void addSectionGroup(const QString& name, std::int32_t order);
    void addWindow(const QString& id, std::int32_t order, const QString& owner, TitleFunction title,
                   const QUrl& component, const QString& glyph);
    void addSlotItem(const QString& slot, const QString& id, std::int32_t order, const QString& owner,
                     const QUrl& component, TitleFunction title, const QString& glyph);
    void addApiResource(const QString& name, std::int32_t order, const QString& owner, TitleFunction title);
    void addOutboundEvent(const QString& name, std::int32_t order, const QString& owner, TitleFunction title);
    // Announces nothing: the catalogues are read when the translators are installed.
    void addTranslations(const QString& owner, const QString& directory, const QString& prefix);

    // Removes everything the owner contributed but section groups, marks and withdrawn windows.
    void forget(const QString& owner);
    void offerWindow(const QString& id, bool offered);
    // After a change of language: bindings that read titles through the invokables read them again.
    void bumpRevision();
    // For good, at shutdown before the windows go: the lists still change, no signal is emitted.
    void stopNotifying();

    std::vector<TranslationCatalogue> translationCatalogues() const;

    QStringList settingsSections() const;
    int revision() const { return revision_; }
    int slotRevision() const { return slotRevision_; }
    int markRevision() const { return markRevision_; }
    bool settled() const { return settled_; }
    QStringList apiResources() const;
    QStringList outboundEvents() const;
    // Each id once, at its first place; withdrawn ids left out.
    QStringList windows() const;

    // Look-ups answer empty values for ids no entry has.
    Q_INVOKABLE bool windowOffered(const QString& id) const;
    Q_INVOKABLE void mark(const QString& id, bool marked);
    Q_INVOKABLE bool marked(const QString& id) const;
    Q_INVOKABLE bool anythingMarked() const;
    Q_INVOKABLE QUrl componentOfWindow(const QString& id) const;
    Q_INVOKABLE QString windowTitle(const QString& id) const;
    Q_INVOKABLE QString windowGlyph(const QString& id) const;
    Q_INVOKABLE QString itemTitle(const QString& id) const;
    Q_INVOKABLE QString itemGlyph(const QString& id) const;
    Q_INVOKABLE QString apiResourceTitle(const QString& id) const;
    Q_INVOKABLE QString outboundEventTitle(const QString& id) const;
    Q_INVOKABLE QStringList itemsIn(const QString& slot) const;
    Q_INVOKABLE QUrl componentOfItem(const QString& id) const;
    Q_INVOKABLE QString titleOf(const QString& id) const;
    Q_INVOKABLE QString ownerOf(const QString& id) const;
    Q_INVOKABLE QString groupOf(const QString& id) const;
    Q_INVOKABLE QUrl componentOf(const QString& id) const;

Q_SIGNALS:
    void settingsSectionsChanged();
    void slotsChanged();
    void apiResourcesChanged();
    void outboundEventsChanged();
    void windowsChanged();
    void revisionChanged();
    void marksChanged();
    void settledChanged();

private:
    // The largest order for a group never declared, so its sections come last.
    std::int32_t groupOrder(const QString& name) const;
    void sortSections();
    // Restarts the settle time, leaves the settled state, then emits the change.
    void announce(void (UiRegistry::*changed)());
    void onSettleTimeout();

    const SettingsSection* sectionWithId(const QString& id) const;
    const SlotItem* itemWithId(const QString& id) const;

    std::vector<SettingsSection> sections_;
    std::vector<SectionGroup> groups_;
    std::vector<ContributedWindow> windows_;
    std::vector<SlotItem> items_;
    std::vector<NamedContribution> apiResources_;
    std::vector<NamedContribution> outboundEvents_;
    std::vector<TranslationCatalogue> catalogues_;
    QSet<QString> withdrawn_;
    QSet<QString> marks_;
    int revision_ = 0;
    int slotRevision_ = 0;
    int markRevision_ = 0;
    bool notifying_ = true;
    bool settled_ = false;
    QTimer settleTimer_;
};

}  // namespace kelvane::shell
