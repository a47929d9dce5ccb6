/*
 * Presents an address book sorted by locale-aware name, filters it by a search string, edits one
 * contact at a time and chooses the account line a contact is dialled from. Contacts and lines
 * come in through setContacts() and setLines(). Nothing is stored here: the view model emits
 * contactSubmitted, contactDropped, dialRequested or dialRefused for others to act on. ContactRows
 * is the list model views bind to; it holds only positions into the sorted book_, and showRows()
 * rebuilds them after any change to the book, the search or the lines.
 */
#include "kelvane/app/directory/contacts_view_model.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <utility>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

constexpr int kContactRole = Qt::UserRole;

QString contactsViewModelQt(const std::string& text) { return QString::fromStdString(text); }

void warn(const std::string& message) { core::Logger::instance().log(core::LogLevel::warning, "ui", message); }

// Counts enabled lines only; disabled ones never make labels needed.
int enabledCount(const std::vector<core::AccountConfig>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.enabled; }));
}

}  // namespace

// Keeps a reference to its owner, so it must not outlive the ContactsViewModel that builds it.
ContactRows::ContactRows(const ContactsViewModel& owner) : owner_(owner) {}

int ContactRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

// Rows hold positions into the owner's book, and the map is built on each read, so line labels
// follow the current lines.
QVariant ContactRows::data(const QModelIndex& index, int role) const {
    if (role != kContactRole || index.parent().isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= shown_.size())
        return {};
    return owner_.rowAt(shown_[static_cast<std::size_t>(index.row())]);
}

QHash<int, QByteArray> ContactRows::roleNames() const { return {{kContactRole, "contact"}}; }

// Every call resets the model, so views drop their row state and re-read every row.
void ContactRows::show(std::vector<std::size_t> positions) {
    beginResetModel();
    shown_ = std::move(positions);
    endResetModel();
}

// setLocale() runs here so locale_ is set and the empty book is sorted before any contacts arrive.
ContactsViewModel::ContactsViewModel(QObject* parent) : QObject(parent), rows_(*this) { setLocale(QLocale()); }

// Refilters before signalling, so views reacting to searchChanged already see the filtered rows.
void ContactsViewModel::setSearch(const QString& search) {
    if (search == search_) return;
    search_ = search;
    showRows();
    Q_EMIT searchChanged();
    Q_EMIT contactsChanged();
}

void ContactsViewModel::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    Q_EMIT editorChanged();
}

void ContactsViewModel::setNumber(const QString& number) {
    if (number == number_) return;
    number_ = number;
    Q_EMIT editorChanged();
}

void ContactsViewModel::setAccountId(const QString& accountId) {
    if (accountId == accountId_) return;
    accountId_ = accountId;
    Q_EMIT editorChanged();
}

// Saving needs an open editor, an available store and a draft that passes core::validate.
bool ContactsViewModel::canSave() const { return editing_ && available_ && fault() == Fault::None; }

// The cast needs Fault's numeric values to match those of core::ContactProblem returned by
// core::validate.
ContactsViewModel::Fault ContactsViewModel::fault() const { return static_cast<Fault>(core::validate(draft())); }

// Only enabled lines with a uuid and an address are offered, keyed by uuid, which is what a
// contact stores as its accountId.
QVariantList ContactsViewModel::lines() const {
    QVariantList entries;
    for (const auto& line : lines_) {
        const std::string address = core::accountAddress(line);
        if (!line.enabled || line.uuid.empty() || address.empty()) continue;
        entries.push_back(QVariantMap{
            {"id", contactsViewModelQt(line.uuid)}, {"address", contactsViewModelQt(address)}, {"label", contactsViewModelQt(core::accountLabel(line))}});
    }
    return entries;
}

// Opens a new, possibly pre-filled contact; the cleared editingId_ marks it as new and no line is
// picked.
void ContactsViewModel::addContact(const QString& number, const QString& name) {
    editing_ = true;
    editingId_.clear();
    accountId_.clear();
    name_ = name;
    number_ = number;
    Q_EMIT editorChanged();
}

// An unknown id leaves the editor as it was.
void ContactsViewModel::edit(const QString& id) {
    const core::Contact* contact = findContact(id);
    if (contact == nullptr) return;
    editing_ = true;
    editingId_ = contactsViewModelQt(contact->id);
    name_ = contactsViewModelQt(contact->name);
    number_ = contactsViewModelQt(contact->number);
    accountId_ = contactsViewModelQt(contact->accountId);
    Q_EMIT editorChanged();
}

void ContactsViewModel::cancelEdit() {
    if (editing_) closeEditor();
}

// The draft is validated anew rather than trusting canSave; an invalid draft leaves the editor
// open, and it closes only after a submit.
void ContactsViewModel::save() {
    if (!editing_ || !available_) return;
    core::Contact contact = draft();
    if (core::validate(contact) != core::ContactProblem::none) return;
    Q_EMIT contactSubmitted(std::move(contact));
    closeEditor();
}

// The id is taken from the found contact, and an editor open on that contact closes before
// contactDropped is emitted.
void ContactsViewModel::removeContact(const QString& id) {
    const core::Contact* contact = findContact(id);
    if (contact == nullptr) return;
    const QString found = contactsViewModelQt(contact->id);
    if (editing_ && editingId_ == found) closeEditor();
    Q_EMIT contactDropped(found);
}

// Every refusal is logged; a missing contact only logs, while an empty number or no usable line
// also emits dialRefused.
void ContactsViewModel::dial(const QString& id) {
    const core::Contact* contact = findContact(id);
    if (contact == nullptr) {
        warn("dial: no contact with id " + id.toStdString());
        return;
    }
    if (contact->number.empty()) {
        warn("dial: the contact carries no number");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    // chooseAccount weighs the contact's own account id and address against the default dial
    // account; an empty accountId in the result means no line can be used.
    const auto choice = core::chooseAccount(lines_, contact->accountId, contact->accountAddress, dialAccountId_);
    if (choice.accountId.empty()) {
        warn("dial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    Q_EMIT dialRequested(contactsViewModelQt(contact->number), contactsViewModelQt(choice.accountId));
}

// asked and honoured come straight from chooseAccount; label stays empty when no line's id matches
// the chosen account.
QVariantMap ContactsViewModel::lineFor(const QString& id) const {
    const core::Contact* contact = findContact(id);
    if (contact == nullptr) return {};
    const auto choice = core::chooseAccount(lines_, contact->accountId, contact->accountAddress, dialAccountId_);
    QString label;
    for (const auto& line : lines_) {
        if (line.id == choice.accountId) {
            label = contactsViewModelQt(core::accountLabel(line));
            break;
        }
    }
    return {{"asked", choice.asked}, {"honoured", choice.found}, {"label", label}};
}

// Sorting also refilters, so the rows follow the new book at once.
void ContactsViewModel::setContacts(std::vector<core::Contact> contacts) {
    sortBook(std::move(contacts));
    Q_EMIT contactsChanged();
}

// Lines change lineLabel and lineMissing in every row, so rows are rebuilt and contactsChanged is
// emitted too.
void ContactsViewModel::setLines(std::vector<core::AccountConfig> lines, std::string dialAccountId) {
    lines_ = std::move(lines);
    dialAccountId_ = std::move(dialAccountId);
    showRows();
    Q_EMIT linesChanged();
    Q_EMIT contactsChanged();
}

// Re-sorts the current book under the new locale.
void ContactsViewModel::setLocale(const QLocale& locale) {
    // The C locale carries no language for collation, so English is used instead.
    locale_ = locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
    std::vector<core::Contact> contacts;
    contacts.reserve(book_.size());
    // Contacts are moved out of book_, leaving moved-from entries that sortBook() then replaces.
    for (auto& entry : book_) contacts.push_back(std::move(entry.contact));
    sortBook(std::move(contacts));
    Q_EMIT contactsChanged();
}

void ContactsViewModel::setAvailable(bool available) {
    if (available == available_) return;
    available_ = available;
    Q_EMIT availableChanged();
}

// A position past the end of the book gives an empty map.
QVariantMap ContactsViewModel::rowAt(std::size_t position) const {
    if (position >= book_.size()) return {};
    const Entry& entry = book_[position];
    return {{"id", contactsViewModelQt(entry.contact.id)},
            {"name", entry.name},
            {"number", entry.number},
            {"accountId", contactsViewModelQt(entry.contact.accountId)},
            {"lineLabel", lineLabelOf(entry.contact)},
            {"lineMissing", lineMissingOf(entry.contact)}};
}

void ContactsViewModel::sortBook(std::vector<core::Contact> contacts) {
    QCollator collator(locale_);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<Entry> book;
    book.reserve(contacts.size());
    // One key per contact, made once; comparing keys is much cheaper than collating names per comparison.
    for (auto& contact : contacts) {
        QString name = contactsViewModelQt(contact.name);
        QString number = contactsViewModelQt(contact.number);
        QCollatorSortKey key = collator.sortKey(name);
        book.push_back(Entry{std::move(contact), std::move(name), std::move(number), std::move(key)});
    }
    // Names that collate equal, such as ones differing only in case, fall back to id order, so
    // repeated sorts give the same order.
    std::sort(book.begin(), book.end(), [](const Entry& a, const Entry& b) {
        const int order = a.key.compare(b.key);
        if (order != 0) return order < 0;
        return a.contact.id < b.contact.id;
    });
    book_ = std::move(book);
    showRows();
}

// An empty search shows every contact; otherwise a contact shows when its name or number contains
// the search, ignoring case. Example: the search "an" shows both "Anna" and "Dan".
void ContactsViewModel::showRows() {
    std::vector<std::size_t> shown;
    shown.reserve(book_.size());
    for (std::size_t i = 0; i < book_.size(); ++i) {
        // The search is plain text, never a pattern.
        if (search_.isEmpty() || book_[i].name.contains(search_, Qt::CaseInsensitive) ||
            book_[i].number.contains(search_, Qt::CaseInsensitive))
            shown.push_back(i);
    }
    rows_.show(std::move(shown));
}

// Clears every editor field and emits a single editorChanged().
void ContactsViewModel::closeEditor() {
    editing_ = false;
    editingId_.clear();
    name_.clear();
    number_.clear();
    accountId_.clear();
    Q_EMIT editorChanged();
}

// Linear search over the sorted book; the pointer goes stale when book_ is next replaced.
const core::Contact* ContactsViewModel::findContact(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const auto& entry : book_)
        if (entry.contact.id == wanted) return &entry.contact;
    return nullptr;
}

// Name and number are trimmed but the account id is kept as given; accountAddress stays empty when
// no line's uuid matches.
core::Contact ContactsViewModel::draft() const {
    core::Contact contact;
    contact.id = editingId_.toStdString();
    contact.name = name_.trimmed().toStdString();
    contact.number = number_.trimmed().toStdString();
    contact.accountId = accountId_.toStdString();
    // A line not yet given a uuid must not match a contact that asks for none.
    for (const auto& line : lines_) {
        if (!contact.accountId.empty() && line.uuid == contact.accountId) {
            contact.accountAddress = core::accountAddress(line);
            break;
        }
    }
    return contact;
}

// Looks for an enabled line by uuid first, then by the stored address; a contact with neither gets
// no label.
QString ContactsViewModel::lineLabelOf(const core::Contact& contact) const {
    if (contact.accountId.empty() && contact.accountAddress.empty()) return {};
    const core::AccountConfig* found = nullptr;
    if (!contact.accountId.empty()) {
        for (const auto& line : lines_) {
            if (line.enabled && line.uuid == contact.accountId) {
                found = &line;
                break;
            }
        }
    }
    if (found == nullptr && !contact.accountAddress.empty()) {
        for (const auto& line : lines_) {
            if (line.enabled && core::accountAddress(line) == contact.accountAddress) {
                found = &line;
                break;
            }
        }
    }
    // When no enabled line matches, the stored address is shown instead, which is empty for a
    // contact with only an account id.
    if (found == nullptr) return contactsViewModelQt(contact.accountAddress);
    // With one enabled line or none, the label is left empty.
    return enabledCount(lines_) > 1 ? contactsViewModelQt(core::accountLabel(*found)) : QString();
}

// The line counts as missing only when the contact asked for one, that line was not found, and
// some other account was chosen instead.
bool ContactsViewModel::lineMissingOf(const core::Contact& contact) const {
    const auto choice = core::chooseAccount(lines_, contact.accountId, contact.accountAddress, dialAccountId_);
    return choice.asked && !choice.found && !choice.accountId.empty();
}

}  // namespace kelvane::ui
