/*
 * Keeps a snapshot of taxonomy entries and the codes in use for each kind, serves filtered rows of
 * them to the UI, and edits one entry at a time through a draft. add() or edit() opens the draft,
 * the setters change it and emit draftChanged(), and save() checks it, builds the entry, closes
 * the editor and hands the entry to the save hook. Storage is never touched here: saving,
 * removing, refreshing and restoring all go through hooks set by setActions(). New data arrives
 * only when showEntries() is called.
 */
#include "kelvane/app/dictionaries/taxonomy_view_model.h"

#include <algorithm>
#include <optional>
#include <string>

namespace kelvane::ui {
namespace {

// Copies the bytes as UTF-8 using the view's length, since a string_view need not end in a NUL.
QString taxonomyViewModelText(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// An unknown or empty kind name falls back to category, so callers passing a kind from the UI
// always get a valid kind.
core::TaxonomyKind kindOr(const QString& kind) {
    return core::parseTaxonomyKind(kind.toStdString()).value_or(core::TaxonomyKind::category);
}

}  // namespace

TaxonomyViewModel::TaxonomyViewModel(QObject* parent) : QObject(parent) {}

// Replaces all four hooks at once; an empty hook makes that action do nothing. The refresh hook
// runs straight away, so the first data load follows setting the actions.
void TaxonomyViewModel::setActions(SaveHook save, RemoveHook remove, RefreshHook refresh, RestoreHook restore) {
    onSave_ = std::move(save);
    onRemove_ = std::move(remove);
    onRefresh_ = std::move(refresh);
    onRestore_ = std::move(restore);
    if (onRefresh_) onRefresh_();
}

// An empty clock is ignored, so clock_ stays callable for save().
void TaxonomyViewModel::setClock(Clock clock) {
    if (clock) clock_ = std::move(clock);
}

// Replaces the whole snapshot. draftChanged() is emitted as well because codeLocked() and
// refusal() read entries_ and the used lists.
void TaxonomyViewModel::showEntries(std::vector<core::TaxonomyEntry> entries, QStringList categories,
                                    QStringList tags, QStringList redFlags) {
    entries_ = std::move(entries);
    usedCategories_ = std::move(categories);
    usedTags_ = std::move(tags);
    usedRedFlags_ = std::move(redFlags);
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

// Looks the entry's code up among the codes in use for its own kind; instructions are never
// counted as used.
bool TaxonomyViewModel::used(const core::TaxonomyEntry& entry) const {
    const QString code = QString::fromStdString(entry.code);
    switch (entry.kind) {
    case core::TaxonomyKind::category:
        return usedCategories_.contains(code);
    case core::TaxonomyKind::tag:
        return usedTags_.contains(code);
    case core::TaxonomyKind::redFlag:
        return usedRedFlags_.contains(code);
    case core::TaxonomyKind::instruction:
        break;
    }
    return false;
}

// Builds one row map for views; severity is an empty string when the entry has none.
QVariantMap TaxonomyViewModel::row(const core::TaxonomyEntry& entry) const {
    return {{QStringLiteral("id"), QString::fromStdString(entry.id)},
            {QStringLiteral("kind"), taxonomyViewModelText(core::toString(entry.kind))},
            {QStringLiteral("code"), QString::fromStdString(entry.code)},
            {QStringLiteral("title"), QString::fromStdString(entry.title)},
            {QStringLiteral("description"), QString::fromStdString(entry.description)},
            {QStringLiteral("severity"), entry.severity ? taxonomyViewModelText(core::toString(*entry.severity)) : QString()},
            {QStringLiteral("builtIn"), entry.builtIn},
            {QStringLiteral("retired"), entry.retired()},
            {QStringLiteral("used"), used(entry)}};
}

// Keeps the order of entries_ and leaves out retired entries unless showRetired_ is set.
QVariantList TaxonomyViewModel::rowsOf(core::TaxonomyKind kind) const {
    QVariantList rows;
    for (const core::TaxonomyEntry& e : entries_)
        if (e.kind == kind && (showRetired_ || !e.retired())) rows << row(e);
    return rows;
}

QVariantList TaxonomyViewModel::categories() const {
    return rowsOf(core::TaxonomyKind::category);
}

QVariantList TaxonomyViewModel::tags() const {
    return rowsOf(core::TaxonomyKind::tag);
}

QVariantList TaxonomyViewModel::redFlags() const {
    return rowsOf(core::TaxonomyKind::redFlag);
}

QVariantList TaxonomyViewModel::instructions() const {
    return rowsOf(core::TaxonomyKind::instruction);
}

// A kind name that does not parse lists categories, as kindOr decides.
QVariantList TaxonomyViewModel::rowsNow(const QString& kind) const {
    return rowsOf(kindOr(kind));
}

// Linear search by id; the returned pointer points into entries_ and goes stale at the next
// showEntries().
const core::TaxonomyEntry* TaxonomyViewModel::held(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const core::TaxonomyEntry& e) { return e.id == wanted; });
    return found == entries_.end() ? nullptr : &*found;
}

// Returns the first match in entries_ order, which may be a retired entry.
const core::TaxonomyEntry* TaxonomyViewModel::first(core::TaxonomyKind kind, const std::string& code) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const core::TaxonomyEntry& e) { return e.kind == kind && e.code == code; });
    return found == entries_.end() ? nullptr : &*found;
}

QString TaxonomyViewModel::categoryTitle(const QString& code) const {
    return titleOf(QStringLiteral("category"), code);
}

// Falls back to the code itself when the kind does not parse or no entry carries that code; for
// example titleOf("tag", "vip") with no vip tag returns "vip".
QString TaxonomyViewModel::titleOf(const QString& kind, const QString& code) const {
    const std::optional<core::TaxonomyKind> parsed = core::parseTaxonomyKind(kind.toStdString());
    if (!parsed) return code;
    const core::TaxonomyEntry* entry = first(*parsed, code.toStdString());
    return entry ? QString::fromStdString(entry->title) : code;
}

// The first red flag with this code and a severity wins; an empty string means none was found.
QString TaxonomyViewModel::severityOf(const QString& code) const {
    const std::string wanted = code.toStdString();
    for (const core::TaxonomyEntry& e : entries_)
        if (e.kind == core::TaxonomyKind::redFlag && e.code == wanted && e.severity)
            return taxonomyViewModelText(core::toString(*e.severity));
    return {};
}

// The code is locked only while a stored entry is being edited and its code is in use.
bool TaxonomyViewModel::codeLocked() const {
    if (editingId_.isEmpty()) return false;
    const core::TaxonomyEntry* entry = held(editingId_);
    return entry && used(*entry);
}

// Returns why the draft cannot be saved, or an empty string. An empty code or title gives no
// message, though save() still refuses it.
QString TaxonomyViewModel::refusal() const {
    const QString code = draft_.code.trimmed();
    if (code.isEmpty() || draft_.title.trimmed().isEmpty()) return {};
    const std::string wanted = code.toStdString();
    if (!core::validTaxonomyCode(wanted))
        return tr("A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.");
    const std::string editing = editingId_.toStdString();
    // The entry being edited is skipped, so keeping its own code is no clash; a new draft has an
    // empty editingId_ and is compared with every entry of its kind.
    for (const core::TaxonomyEntry& e : entries_)
        if (e.kind == draft_.kind && e.code == wanted && e.id != editing)
            return tr("Another entry in this list already answers to that code.");
    return {};
}

// Opens a blank draft of the given kind with no id, so save() starts from a default entry.
void TaxonomyViewModel::add(const QString& kind) {
    draft_ = Draft{};
    draft_.kind = kindOr(kind);
    editingId_.clear();
    editingKind_ = taxonomyViewModelText(core::toString(draft_.kind));
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
}

void TaxonomyViewModel::edit(const QString& id) {
    const core::TaxonomyEntry* entry = held(id);
    if (!entry) return;
    draft_ = Draft{};
    draft_.kind = entry->kind;
    draft_.code = QString::fromStdString(entry->code);
    draft_.title = QString::fromStdString(entry->title);
    draft_.description = QString::fromStdString(entry->description);
    draft_.builtIn = entry->builtIn;
    draft_.retired = entry->retired();
    if (entry->severity) draft_.severity = taxonomyViewModelText(core::toString(*entry->severity));
    // The opened title and description are kept so save() can tell whether the words of a built-in
    // entry changed.
    draft_.titleAsOpened = draft_.title;
    draft_.descriptionAsOpened = draft_.description;
    editingId_ = QString::fromStdString(entry->id);
    editingKind_ = taxonomyViewModelText(core::toString(draft_.kind));
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
}

// Without an open editor nothing is cleared and no signal is emitted.
void TaxonomyViewModel::cancel() {
    if (!editing_) return;
    editing_ = false;
    editingId_.clear();
    editingKind_.clear();
    draft_ = Draft{};
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
}

void TaxonomyViewModel::save() {
    // refusal() lets an empty code or title through, hence the second check after trimming.
    if (!editing_ || !refusal().isEmpty()) return;
    const QString code = draft_.code.trimmed();
    const QString title = draft_.title.trimmed();
    if (code.isEmpty() || title.isEmpty()) return;

    // Editing starts from the stored entry so fields the draft does not carry, such as the id,
    // survive; if that entry is gone from the snapshot, a default entry is built instead.
    const core::TaxonomyEntry* start = editingId_.isEmpty() ? nullptr : held(editingId_);
    core::TaxonomyEntry entry = start ? *start : core::TaxonomyEntry{};
    entry.kind = draft_.kind;
    entry.code = code.toStdString();
    entry.title = title.toStdString();
    entry.description = draft_.description.trimmed().toStdString();
    // Only red flags keep a severity; any other kind loses it.
    entry.severity = draft_.kind == core::TaxonomyKind::redFlag ? core::parseSeverity(draft_.severity.toStdString())
                                                                 : std::nullopt;
    // A retired draft keeps its first retirement time; the clock is read only when the entry newly
    // becomes retired.
    if (!draft_.retired)
        entry.retiredAt.reset();
    else if (!entry.retiredAt)
        entry.retiredAt = clock_();
    // A shipped entry stays shipped until its words change; its severity or retirement do not count.
    if (draft_.builtIn && (title != draft_.titleAsOpened.trimmed() ||
                           draft_.description.trimmed() != draft_.descriptionAsOpened.trimmed()))
        entry.builtIn = false;

    // cancel() clears the draft before the hook runs; entry is a local copy, so it stays intact
    // while the editor is torn down.
    cancel();
    if (onSave_) onSave_(std::move(entry));
}

// Closes the editor first when the removed entry is the one being edited. An empty id equals the
// empty editingId_ of a new draft, so it also cancels an add.
void TaxonomyViewModel::remove(const QString& id) {
    if (id == editingId_) cancel();
    if (onRemove_) onRemove_(id);
}

// A shorter row than row(), without description, severity or builtIn; an unknown id gives an empty
// map.
QVariantMap TaxonomyViewModel::rowFor(const QString& id) const {
    const core::TaxonomyEntry* entry = held(id);
    if (!entry) return {};
    return {{QStringLiteral("id"), QString::fromStdString(entry->id)},
            {QStringLiteral("kind"), taxonomyViewModelText(core::toString(entry->kind))},
            {QStringLiteral("code"), QString::fromStdString(entry->code)},
            {QStringLiteral("title"), QString::fromStdString(entry->title)},
            {QStringLiteral("used"), used(*entry)},
            {QStringLiteral("retired"), entry->retired()}};
}

// Views re-read rows and the draft on these signals, which picks up freshly translated text.
void TaxonomyViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

// Without a restore hook nothing happens, not even cancel(); otherwise any open draft is dropped
// before restoring.
void TaxonomyViewModel::restoreEverything() {
    if (!onRestore_) return;
    cancel();
    onRestore_();
}

// Emits draftChanged() only on a real change, so a view writing back the same value triggers
// nothing.
template <typename T>
void TaxonomyViewModel::assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Q_EMIT draftChanged();
}

// rowsChanged() makes views re-read the row lists with retired entries shown or hidden.
void TaxonomyViewModel::setShowRetired(bool value) {
    if (showRetired_ == value) return;
    showRetired_ = value;
    Q_EMIT rowsChanged();
}

void TaxonomyViewModel::setRetired(bool value) {
    assign(draft_.retired, value);
}

void TaxonomyViewModel::setCode(const QString& value) {
    assign(draft_.code, value);
}

void TaxonomyViewModel::setTitle(const QString& value) {
    assign(draft_.title, value);
}

void TaxonomyViewModel::setDescription(const QString& value) {
    assign(draft_.description, value);
}

void TaxonomyViewModel::setSeverity(const QString& value) {
    assign(draft_.severity, value);
}

}  // namespace kelvane::ui
