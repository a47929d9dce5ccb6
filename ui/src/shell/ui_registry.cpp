/*
 * Keeps the UI contributions plugins make: settings sections and their groups, windows, slot
 * items, API resources, outbound events and translation catalogues. Each is tagged with an owner
 * so that forget can drop everything one plugin added. Add methods replace the entry with the same
 * key or append, re-sort by order and announce the change, while the query methods read the sorted
 * lists. announce restarts a single-shot settle timer and clears settled, which the timeout sets
 * again once changes have stopped for kSettleMilliseconds. After stopNotifying, state still
 * changes but no signals are emitted.
 */
#include "kelvane/ui/shell/ui_registry.h"

#include <algorithm>
#include <limits>

namespace kelvane::shell {

namespace {

// Replaces the entry the predicate finds in place, or appends; then a stable sort keeps ties in
// registration order.
template <typename Record, typename Same, typename Before>
void put(std::vector<Record>& list, Record record, Same same, Before before) {
    const auto found = std::find_if(list.begin(), list.end(), same);
    if (found != list.end())
        *found = std::move(record);
    else
        list.push_back(std::move(record));
    // Because a replaced record keeps its old position before this sort, it keeps its rank among
    // entries of equal order.
    std::stable_sort(list.begin(), list.end(), before);
}

template <typename Record>
bool byOrder(const Record& a, const Record& b) {
    return a.order < b.order;
}

template <typename Record, typename Predicate>
bool removeWhere(std::vector<Record>& list, Predicate predicate) {
    // remove_if keeps the survivors in their order; the result tells forget whether to signal that
    // list.
    const auto kept = std::remove_if(list.begin(), list.end(), predicate);
    const bool removed = kept != list.end();
    list.erase(kept, list.end());
    return removed;
}

QStringList namesOf(const std::vector<NamedContribution>& list) {
    QStringList names;
    for (const auto& entry : list) names.append(entry.name);
    return names;
}

QString titleIn(const std::vector<NamedContribution>& list, const QString& name) {
    // The first match wins; an unknown name gives an empty string.
    for (const auto& entry : list)
        if (entry.name == name) return entry.title();
    return {};
}

}  // namespace

UiRegistry::UiRegistry(QObject* parent) : QObject(parent), settleTimer_(this) {
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMilliseconds);
    connect(&settleTimer_, &QTimer::timeout, this, &UiRegistry::onSettleTimeout);
    // Started here, so the first settle timeout fires that long after construction unless changes
    // keep restarting the timer.
    settleTimer_.start();
}

void UiRegistry::addSettingsSection(const QString& id, const QString& group, std::int32_t order,
                                    const QString& owner, TitleFunction title, const QUrl& component) {
    // An entry without an id or a title function is ignored without any signal.
    if (id.isEmpty() || !title) return;
    SettingsSection section{id, group, order, owner, std::move(title), component};
    // Sections are keyed by id alone, so another owner adding the same id takes the section over.
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.id == id; });
    if (found != sections_.end())
        *found = std::move(section);
    else
        sections_.push_back(std::move(section));
    sortSections();
    announce(&UiRegistry::settingsSectionsChanged);
}

void UiRegistry::addSectionGroup(const QString& name, std::int32_t order) {
    if (name.isEmpty()) return;
    // Groups have no owner and forget never removes them; re-adding one only changes its order,
    // and the sections are re-sorted because the group's rank may have moved.
    const auto found = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.name == name; });
    if (found != groups_.end())
        found->order = order;
    else
        groups_.push_back({name, order});
    sortSections();
    announce(&UiRegistry::settingsSectionsChanged);
}

void UiRegistry::addWindow(const QString& id, std::int32_t order, const QString& owner, TitleFunction title,
                           const QUrl& component, const QString& glyph) {
    if (id.isEmpty() || !title) return;
    // Windows are keyed by id and owner together, so two owners can each hold a window with one
    // id; windows() lists such an id once, and the lookups answer from the first in sort order.
    put(windows_, ContributedWindow{id, order, owner, std::move(title), component, glyph},
        [&](const auto& w) { return w.id == id && w.owner == owner; }, byOrder<ContributedWindow>);
    announce(&UiRegistry::windowsChanged);
}

void UiRegistry::addSlotItem(const QString& slot, const QString& id, std::int32_t order, const QString& owner,
                             const QUrl& component, TitleFunction title, const QString& glyph) {
    if (slot.isEmpty() || id.isEmpty()) return;
    // Slot items are keyed by id alone across all slots, and unlike the other kinds their title
    // function is optional.
    put(items_, SlotItem{slot, id, order, owner, component, std::move(title), glyph},
        [&](const auto& i) { return i.id == id; }, byOrder<SlotItem>);
    // Rises on every add and on every forget that removed an item, so the revision changes even
    // when an item is replaced in place.
    ++slotRevision_;
    announce(&UiRegistry::slotsChanged);
}

void UiRegistry::addApiResource(const QString& name, std::int32_t order, const QString& owner,
                                TitleFunction title) {
    if (name.isEmpty() || !title) return;
    put(apiResources_, NamedContribution{name, order, owner, std::move(title)},
        [&](const auto& r) { return r.name == name; }, byOrder<NamedContribution>);
    announce(&UiRegistry::apiResourcesChanged);
}

void UiRegistry::addOutboundEvent(const QString& name, std::int32_t order, const QString& owner,
                                  TitleFunction title) {
    if (name.isEmpty() || !title) return;
    put(outboundEvents_, NamedContribution{name, order, owner, std::move(title)},
        [&](const auto& e) { return e.name == name; }, byOrder<NamedContribution>);
    announce(&UiRegistry::outboundEventsChanged);
}

void UiRegistry::addTranslations(const QString& owner, const QString& directory, const QString& prefix) {
    if (directory.isEmpty() || prefix.isEmpty()) return;
    // One catalogue per owner; adding one neither signals nor restarts the settle timer.
    const auto found =
        std::find_if(catalogues_.begin(), catalogues_.end(), [&](const auto& c) { return c.owner == owner; });
    if (found != catalogues_.end())
        *found = {owner, directory, prefix};
    else
        catalogues_.push_back({owner, directory, prefix});
}

void UiRegistry::forget(const QString& owner) {
    const auto owned = [&](const auto& entry) { return entry.owner == owner; };
    // Catalogue removal is silent; every other list emits its own signal only when something of
    // this owner was removed from it.
    removeWhere(catalogues_, owned);
    if (removeWhere(sections_, owned)) announce(&UiRegistry::settingsSectionsChanged);
    if (removeWhere(windows_, owned)) announce(&UiRegistry::windowsChanged);
    if (removeWhere(apiResources_, owned)) announce(&UiRegistry::apiResourcesChanged);
    if (removeWhere(outboundEvents_, owned)) announce(&UiRegistry::outboundEventsChanged);
    if (removeWhere(items_, owned)) {
        ++slotRevision_;
        announce(&UiRegistry::slotsChanged);
    }
}

void UiRegistry::offerWindow(const QString& id, bool offered) {
    // Withdrawal is a set of ids kept apart from windows_, so an id can be withdrawn before its
    // window is registered and stays withdrawn after forget; repeating the current state does
    // nothing.
    if (id.isEmpty() || windowOffered(id) == offered) return;
    if (offered)
        withdrawn_.remove(id);
    else
        withdrawn_.insert(id);
    announce(&UiRegistry::windowsChanged);
}

void UiRegistry::bumpRevision() {
    ++revision_;
    announce(&UiRegistry::revisionChanged);
}

void UiRegistry::stopNotifying() {
    // Nothing here sets notifying_ back to true.
    notifying_ = false;
}

std::vector<TranslationCatalogue> UiRegistry::translationCatalogues() const {
    return catalogues_;
}

QStringList UiRegistry::settingsSections() const {
    QStringList ids;
    for (const auto& section : sections_) ids.append(section.id);
    return ids;
}

QStringList UiRegistry::apiResources() const {
    return namesOf(apiResources_);
}

QStringList UiRegistry::outboundEvents() const {
    return namesOf(outboundEvents_);
}

QStringList UiRegistry::windows() const {
    QStringList ids;
    for (const auto& window : windows_)
        if (!withdrawn_.contains(window.id) && !ids.contains(window.id)) ids.append(window.id);
    return ids;
}

bool UiRegistry::windowOffered(const QString& id) const {
    return !withdrawn_.contains(id);
}

void UiRegistry::mark(const QString& id, bool marked) {
    if (id.isEmpty() || marks_.contains(id) == marked) return;
    if (marked)
        marks_.insert(id);
    else
        marks_.remove(id);
    ++markRevision_;
    announce(&UiRegistry::marksChanged);
}

bool UiRegistry::marked(const QString& id) const {
    return marks_.contains(id);
}

bool UiRegistry::anythingMarked() const {
    return !marks_.isEmpty();
}

QUrl UiRegistry::componentOfWindow(const QString& id) const {
    for (const auto& window : windows_)
        if (window.id == id && !window.component.isEmpty()) return window.component;
    return {};
}

QString UiRegistry::windowTitle(const QString& id) const {
    for (const auto& window : windows_)
        if (window.id == id) return window.title();
    return {};
}

QString UiRegistry::windowGlyph(const QString& id) const {
    for (const auto& window : windows_)
        if (window.id == id && !window.glyph.isEmpty()) return window.glyph;
    return {};
}

QString UiRegistry::itemTitle(const QString& id) const {
    const SlotItem* item = itemWithId(id);
    // An item without a title function gives an empty title.
    return item && item->title ? item->title() : QString();
}

QString UiRegistry::itemGlyph(const QString& id) const {
    const SlotItem* item = itemWithId(id);
    return item ? item->glyph : QString();
}

QString UiRegistry::apiResourceTitle(const QString& id) const {
    return titleIn(apiResources_, id);
}

QString UiRegistry::outboundEventTitle(const QString& id) const {
    return titleIn(outboundEvents_, id);
}

QStringList UiRegistry::itemsIn(const QString& slot) const {
    QStringList ids;
    for (const auto& item : items_)
        if (item.slot == slot) ids.append(item.id);
    return ids;
}

QUrl UiRegistry::componentOfItem(const QString& id) const {
    const SlotItem* item = itemWithId(id);
    return item ? item->component : QUrl();
}

QString UiRegistry::titleOf(const QString& id) const {
    const SettingsSection* section = sectionWithId(id);
    return section ? section->title() : QString();
}

QString UiRegistry::ownerOf(const QString& id) const {
    const SettingsSection* section = sectionWithId(id);
    return section ? section->owner : QString();
}

QString UiRegistry::groupOf(const QString& id) const {
    const SettingsSection* section = sectionWithId(id);
    return section ? section->group : QString();
}

QUrl UiRegistry::componentOf(const QString& id) const {
    const SettingsSection* section = sectionWithId(id);
    return section ? section->component : QUrl();
}

std::int32_t UiRegistry::groupOrder(const QString& name) const {
    for (const auto& group : groups_)
        if (group.name == name) return group.order;
    // An unregistered group ranks after every registered one.
    return std::numeric_limits<std::int32_t>::max();
}

void UiRegistry::sortSections() {
    // Sorts by the group's order first and the section's own order second: a section of a group
    // ordered 10 comes before any section of an unregistered group, whatever their own orders, and
    // ties keep insertion order.
    std::stable_sort(sections_.begin(), sections_.end(), [this](const auto& a, const auto& b) {
        const std::int32_t groupA = groupOrder(a.group);
        const std::int32_t groupB = groupOrder(b.group);
        return groupA != groupB ? groupA < groupB : a.order < b.order;
    });
}

void UiRegistry::announce(void (UiRegistry::*changed)()) {
    // Every change restarts the timer, so settled returns only after changes stop for
    // kSettleMilliseconds; settledChanged is emitted before the specific signal, and without
    // notifying settled_ still changes silently.
    settleTimer_.start();
    if (settled_) {
        settled_ = false;
        if (notifying_) Q_EMIT settledChanged();
    }
    if (notifying_) Q_EMIT(this->*changed)();
}

void UiRegistry::onSettleTimeout() {
    // Keeps a timeout that finds the registry already settled from emitting a second time.
    if (settled_) return;
    settled_ = true;
    if (notifying_) Q_EMIT settledChanged();
}

const SettingsSection* UiRegistry::sectionWithId(const QString& id) const {
    // Returned pointers stay valid only until the list is next changed.
    for (const auto& section : sections_)
        if (section.id == id) return &section;
    return nullptr;
}

const SlotItem* UiRegistry::itemWithId(const QString& id) const {
    for (const auto& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace kelvane::shell
