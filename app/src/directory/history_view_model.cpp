/*
 * Presents the call log to the view as a paged, filtered list of calls, plus a strip of the newest
 * calls, and turns the view's actions into signals. Queries built by currentQuery, nextPageQuery
 * and newestQuery are answered through setCalls, appendPage and setNewest. Contacts and lines
 * arrive through setContacts and setLines, and they change only how rows read. HistoryRows is the
 * list model the view binds to: it holds no records, reads them from its owner through records and
 * rowMap, and keeps its own count_ so each insert, remove or reset can bracket the owner's change.
 * wanted_, more_ and pagePending_ carry the paging state from a request to its answer.
 */
#include "kelvane/app/directory/history_view_model.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/ui/text/splice.h"

namespace kelvane::ui {

namespace {

// The one role the list serves: each row is the whole map from rowMap, under the role name "call".
constexpr int kCallRole = Qt::UserRole;

QString historyViewModelQt(const std::string& text) { return QString::fromStdString(text); }

void historyViewModelWarn(const std::string& message) { core::Logger::instance().log(core::LogLevel::warning, "ui", message); }

// Days since 1970-01-01 of a calendar date in local parts.
std::int64_t dayNumber(const std::tm& parts) {
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; the date is a plain calendar
    // day, so two local dates subtract to whole days.
    const year_month_day date{year{parts.tm_year + 1900}, month{static_cast<unsigned>(parts.tm_mon + 1)},
                              day{static_cast<unsigned>(parts.tm_mday)}};
    return sys_days{date}.time_since_epoch().count();
}

// Splicing compares only ids, so the records reduce to their ids, kept in order.
std::vector<std::string> idsOf(const std::vector<core::CallRecord>& records) {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const auto& r : records) ids.push_back(r.id);
    return ids;
}

}  // namespace

HistoryRows::HistoryRows(const HistoryViewModel& owner) : owner_(owner) {}

// A flat list: no index has children. The count is count_, not the owner's record count, so it
// moves only inside insert, remove and reset.
int HistoryRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant HistoryRows::data(const QModelIndex& index, int role) const {
    const auto& records = owner_.records();
    // Both count_ and the owner's size bound the row, because the two differ while a change is
    // being bracketed; any other role gets an empty variant.
    if (role != kCallRole || index.parent().isValid() || index.row() < 0 || index.row() >= count_ ||
        static_cast<std::size_t>(index.row()) >= records.size())
        return {};
    return owner_.rowMap(records[static_cast<std::size_t>(index.row())]);
}

QHash<int, QByteArray> HistoryRows::roleNames() const { return {{kCallRole, "call"}}; }

// Qt needs the data changed between beginInsertRows and endInsertRows, so the caller passes that
// change in as change. Every caller here passes a count of 1 or more, since first + count - 1 is
// the last new row.
void HistoryRows::insert(int first, int count, const std::function<void()>& change) {
    beginInsertRows({}, first, first + count - 1);
    change();
    count_ += count;
    endInsertRows();
}

// The same bracket for removal; count_ drops only after the owner's rows are gone.
void HistoryRows::remove(int first, int count, const std::function<void()>& change) {
    beginRemoveRows({}, first, first + count - 1);
    change();
    count_ -= count;
    endRemoveRows();
}

// A reset rereads the count from the owner after change, so it fits whatever size the records now
// have.
void HistoryRows::reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    count_ = static_cast<int>(owner_.records().size());
    endResetModel();
}

// An empty span such as 0 to -1 emits nothing; the dataChanged names only the call role.
void HistoryRows::refresh(int first, int last) {
    if (first > last) return;
    Q_EMIT dataChanged(index(first, 0), index(last, 0), {kCallRole});
}

// Without a clock, the system clock is used; stampOf reads it for each row to place calls as
// today, yesterday or older.
HistoryViewModel::HistoryViewModel(Clock clock, QObject* parent)
    : QObject(parent),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })),
      rowsModel_(*this) {}

// An unchanged value does nothing, so the page count and any pending page stay as they are.
void HistoryViewModel::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    filterMoved();
}

// The search is stored as typed and trimmed only in currentQuery, so a change in spaces alone
// still restarts paging.
void HistoryViewModel::setSearch(const QString& search) {
    if (search == search_) return;
    search_ = search;
    filterMoved();
}

// A new filter or search starts again from one page: wanted_ goes back to kPage, and an answer
// still awaited for the old query no longer blocks showMore.
void HistoryViewModel::filterMoved() {
    wanted_ = kPage;
    pagePending_ = false;
    Q_EMIT filterChanged();
    Q_EMIT queryChanged();
}

// Neighbouring strip records with the same number, direction and outcome fold into one entry, up
// to kMostNewest entries. Each entry shows its first record with a times count. For example,
// missed from A, missed from A, answered from B, missed from A gives A times 2, B times 1, A times
// 1: only adjacent records merge.
QVariantList HistoryViewModel::newest() const {
    QVariantList entries;
    std::size_t i = 0;
    while (i < strip_.size() && entries.size() < kMostNewest) {
        const core::CallRecord& first = strip_[i];
        const core::CallOutcome outcome = core::outcome(first);
        std::size_t end = i + 1;
        while (end < strip_.size() && strip_[end].number == first.number &&
               strip_[end].direction == first.direction && core::outcome(strip_[end]) == outcome)
            ++end;
        QVariantMap entry = rowMap(first);
        entry.insert("times", static_cast<int>(end - i));
        entries.push_back(entry);
        i = end;
    }
    return entries;
}

// The whole strip is grouped again on each call; an index outside it gives an empty map.
QVariantMap HistoryViewModel::newestAt(int index) const {
    const QVariantList entries = newest();
    if (index < 0 || index >= entries.size()) return {};
    return entries[index].toMap();
}

// Records whether who is on screen, replacing any earlier flag for it; a watcher coming on screen
// also marks missed calls as seen.
void HistoryViewModel::watching(QObject* who, bool onScreen) {
    if (who == nullptr) return;
    const auto known = watchers_.find(who);
    if (known != watchers_.end()) {
        known.value() = onScreen;
    } else {
        watchers_.insert(who, onScreen);
        // The pointer stays a key: it is never followed, and leaves when its object goes.
        connect(who, &QObject::destroyed, this, [this, who] { watchers_.remove(who); });
    }
    if (onScreen && unseenMissed_) {
        unseenMissed_ = false;
        Q_EMIT unseenChanged();
    }
}

// A missed call counts as unseen only while no watcher is on screen; once set, the flag stays
// until watching reports a watcher on screen.
void HistoryViewModel::noteMissed() {
    if (unseenMissed_) return;
    for (auto it = watchers_.cbegin(); it != watchers_.cend(); ++it)
        if (it.value()) return;
    unseenMissed_ = true;
    Q_EMIT unseenChanged();
}

// Only one page is asked for at a time, and only when the last answer showed more rows;
// pagePending_ is cleared by setCalls, appendPage and filterMoved.
void HistoryViewModel::showMore() {
    if (!more_ || pagePending_) return;
    pagePending_ = true;
    Q_EMIT pageRequested();
}

// Looks the id up among the paged rows and then the strip, and takes the number to call from that
// record. It asks chooseAccount for an account, given the call's account id and address and the
// default dial account. Every failure logs a warning; an unknown id emits nothing, while a missing
// number or account also tells the view why through dialRefused.
void HistoryViewModel::redial(const QString& id) {
    const core::CallRecord* record = findRecord(id);
    if (record == nullptr) {
        historyViewModelWarn("redial: no row with id " + id.toStdString());
        return;
    }
    const std::string target = core::redialTarget(*record);
    if (target.empty()) {
        historyViewModelWarn("redial: the row carries no number to dial");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    const auto choice = core::chooseAccount(lines_, record->accountId, record->accountAddress, dialAccountId_);
    if (choice.accountId.empty()) {
        historyViewModelWarn("redial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    Q_EMIT dialRequested(historyViewModelQt(target), historyViewModelQt(choice.accountId));
}

// An unknown id does nothing; the id emitted is the record's own.
void HistoryViewModel::forget(const QString& id) {
    if (const core::CallRecord* record = findRecord(id)) Q_EMIT callDropped(historyViewModelQt(record->id));
}

void HistoryViewModel::clear() { Q_EMIT clearRequested(); }

// Gives the number and name as the record stored them, not the contact book's name; an unknown id
// gives an empty map.
QVariantMap HistoryViewModel::contactSeed(const QString& id) const {
    const core::CallRecord* record = findRecord(id);
    if (record == nullptr) return {};
    return {{"number", historyViewModelQt(record->number)}, {"name", historyViewModelQt(record->name)}};
}

// Asks for one row more than wanted_, so an answer longer than wanted_ tells setCalls that more
// rows exist. Each filter sets at most one field: Missed and Declined filter by outcome, Incoming
// and Outgoing by direction.
core::CallLogQuery HistoryViewModel::currentQuery() const {
    core::CallLogQuery query;
    query.limit = wanted_ + 1;
    switch (filter_) {
        case Filter::Missed: query.missedOnly = true; break;
        case Filter::Declined: query.declinedOnly = true; break;
        case Filter::Incoming: query.direction = core::CallDirection::incoming; break;
        case Filter::Outgoing: query.direction = core::CallDirection::outgoing; break;
        case Filter::All: break;
    }
    // Bound by the call log as a parameter; nothing here makes a pattern of it.
    query.text = search_.trimmed().toStdString();
    return query;
}

// Keeps the filter and search but asks for one page past the last shown row, using that row's
// start time and rowId as the cursor; with no rows shown there is no cursor. The extra row again
// signals whether more remain.
core::CallLogQuery HistoryViewModel::nextPageQuery() const {
    core::CallLogQuery query = currentQuery();
    query.limit = kPage + 1;
    if (!rows_.empty()) query.cursor = core::CallLogCursor{rows_.back().startedAt, rows_.back().rowId};
    return query;
}

// The strip ignores filter and search: the query carries only a limit.
core::CallLogQuery HistoryViewModel::newestQuery() const {
    core::CallLogQuery query;
    query.limit = kNewestAsked;
    return query;
}

// Trims the answer to wanted_ rows, the extra row only setting more_, then changes the list model
// as little as it can. If the old first row turns up in the new list at index i, and the new rows
// from i on match the old ones in order by id, the i new calls are inserted on top and any surplus
// at the bottom is removed. For example, old a, b, c and new x, a, b give i = 1: x is inserted at
// 0, giving x, a, b, c, and then c at 3 is removed.
void HistoryViewModel::setCalls(std::vector<core::CallRecord> records) {
    pagePending_ = false;
    // A negative wanted_ counts as zero, so the size test and the resize work on a value of zero
    // or more.
    const auto wanted = static_cast<std::size_t>(std::max(wanted_, 0));
    more_ = records.size() > wanted;
    if (more_) records.resize(wanted);

    const std::size_t oldCount = rows_.size();
    const std::size_t newCount = records.size();
    // New calls on top, perhaps some cut at the bottom: the rows from i on are the old ones.
    if (oldCount > 0 && newCount > 0) {
        const auto top = std::find_if(records.begin(), records.end(),
                                      [&](const core::CallRecord& r) { return r.id == rows_.front().id; });
        const auto i = static_cast<std::size_t>(top - records.begin());
        // oldCount >= newCount - i keeps std::equal inside rows_, since it walks as many old rows
        // as there are new rows from i on.
        if (top != records.end() && oldCount >= newCount - i &&
            std::equal(records.begin() + static_cast<std::ptrdiff_t>(i), records.end(), rows_.begin(),
                       [](const auto& a, const auto& b) { return a.id == b.id; })) {
            if (i > 0)
                rowsModel_.insert(0, static_cast<int>(i), [&] {
                    rows_.insert(rows_.begin(), records.begin(), records.begin() + static_cast<std::ptrdiff_t>(i));
                });
            if (rows_.size() > newCount) {
                const auto cut = static_cast<int>(rows_.size() - newCount);
                rowsModel_.remove(static_cast<int>(newCount), cut, [&] { rows_.resize(newCount); });
            }
            // The same ids sit in the same places, so every row is taken as it came and all of
            // them are refreshed.
            if (i == 0 && oldCount == newCount) {
                rows_ = std::move(records);
                refreshAllRows();
            } else {
                refreshChanged(records);
            }
            Q_EMIT callsChanged();
            return;
        }
    }

    // Any other change goes through spliceBetween on the two id lists; when it gives no splice,
    // the whole model is reset to the new records.
    const auto splice = spliceBetween(idsOf(rows_), idsOf(records));
    if (!splice) {
        rowsModel_.reset([&] { rows_ = std::move(records); });
        Q_EMIT callsChanged();
        return;
    }
    // Removes splice->removed rows at splice->at, once they are checked to lie inside rows_. Then
    // appends splice->inserted rows, taken from records starting at the index equal to rows_'s
    // size after the removal.
    if (splice->removed > 0 && splice->at >= 0 &&
        static_cast<std::size_t>(splice->at + splice->removed) <= rows_.size()) {
        rowsModel_.remove(splice->at, splice->removed, [&] {
            rows_.erase(rows_.begin() + splice->at, rows_.begin() + splice->at + splice->removed);
        });
    }
    if (splice->inserted > 0) {
        const auto from = static_cast<std::ptrdiff_t>(rows_.size());
        rowsModel_.insert(static_cast<int>(rows_.size()), splice->inserted, [&] {
            rows_.insert(rows_.end(), records.begin() + from, records.begin() + from + splice->inserted);
        });
    }
    refreshChanged(records);
    Q_EMIT callsChanged();
}

// Appends a page fetched with nextPageQuery. A page of more than kPage records sets more_ and
// loses its extra record, and records already shown are dropped by id. wanted_ becomes the new
// total, so the next currentQuery asks for every loaded row; for example, 40 rows shown and a full
// page with 2 already shown give wanted_ = 38 + kPage.
void HistoryViewModel::appendPage(std::vector<core::CallRecord> records) {
    pagePending_ = false;
    more_ = records.size() > static_cast<std::size_t>(kPage);
    if (more_) records.resize(kPage);
    std::unordered_set<std::string> present;
    present.reserve(rows_.size());
    for (const auto& r : rows_) present.insert(r.id);
    std::vector<core::CallRecord> added;
    for (auto& r : records)
        if (!present.contains(r.id)) added.push_back(std::move(r));
    wanted_ = static_cast<int>(rows_.size() + added.size());
    if (!added.empty())
        rowsModel_.insert(static_cast<int>(rows_.size()), static_cast<int>(added.size()), [&] {
            rows_.insert(rows_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        });
    Q_EMIT callsChanged();
}

// An equal list changes nothing and emits nothing.
void HistoryViewModel::setNewest(std::vector<core::CallRecord> records) {
    if (records == strip_) return;
    strip_ = std::move(records);
    Q_EMIT newestChanged();
}

// Contacts change only names and the known flag, so the rows are reread in place, not reloaded.
void HistoryViewModel::setContacts(std::vector<core::Contact> contacts) {
    book_.reset(std::move(contacts));
    refreshAllRows();
    Q_EMIT callsChanged();
}

// Lines feed the line label, the line-missing flag and redial's account choice, so the rows are
// reread in place.
void HistoryViewModel::setLines(std::vector<core::AccountConfig> lines, std::string dialAccountId) {
    lines_ = std::move(lines);
    dialAccountId_ = std::move(dialAccountId);
    refreshAllRows();
    Q_EMIT callsChanged();
}

void HistoryViewModel::setAvailable(bool available) {
    if (available == available_) return;
    available_ = available;
    Q_EMIT availableChanged();
}

void HistoryViewModel::refreshAllRows() {
    if (!rows_.empty()) rowsModel_.refresh(0, static_cast<int>(rows_.size()) - 1);
}

// Compares rows position by position, up to the shorter list, and refreshes one span from the
// first to the last row that differs, so changes at rows 2 and 9 reread rows 2 through 9. rows_
// takes all of fresh either way.
void HistoryViewModel::refreshChanged(const std::vector<core::CallRecord>& fresh) {
    // The kept rows may come back with other fields (a recording added since): those rows are read again.
    int first = -1;
    int last = -1;
    for (std::size_t k = 0; k < rows_.size() && k < fresh.size(); ++k) {
        if (rows_[k] == fresh[k]) continue;
        if (first < 0) first = static_cast<int>(k);
        last = static_cast<int>(k);
    }
    rows_ = fresh;
    if (first >= 0) rowsModel_.refresh(first, last);
}

// Searches the paged rows first, then the strip; the pointer lasts only until either list next
// changes.
const core::CallRecord* HistoryViewModel::findRecord(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const auto& r : rows_)
        if (r.id == wanted) return &r;
    for (const auto& r : strip_)
        if (r.id == wanted) return &r;
    return nullptr;
}

// mark sums up the call: incoming and answered is AnsweredHere, incoming and missed or declined is
// GotAway, outgoing and answered is Placed, and every other case is NoConversation. refused is set
// only for incoming declined calls. Times go out as milliseconds since the epoch and enums as
// ints.
QVariantMap HistoryViewModel::rowMap(const core::CallRecord& record) const {
    const core::CallOutcome outcome = core::outcome(record);
    const bool incoming = record.direction == core::CallDirection::incoming;
    Mark mark = Mark::NoConversation;
    if (incoming) {
        if (outcome == core::CallOutcome::answered)
            mark = Mark::AnsweredHere;
        else if (outcome == core::CallOutcome::missed || outcome == core::CallOutcome::declined)
            mark = Mark::GotAway;
    } else if (outcome == core::CallOutcome::answered) {
        mark = Mark::Placed;
    }
    const auto startedAtMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.startedAt.time_since_epoch()).count();
    return {{"id", historyViewModelQt(record.id)},
            {"seanceId", historyViewModelQt(record.seanceId)},
            {"startedAtMs", static_cast<qint64>(startedAtMs)},
            {"stamp", static_cast<int>(stampOf(record))},
            {"incoming", incoming},
            {"outcome", static_cast<int>(outcome)},
            {"refused", incoming && outcome == core::CallOutcome::declined},
            {"mark", static_cast<int>(mark)},
            {"answeredBy", static_cast<int>(record.answeredBy)},
            {"durationSeconds", static_cast<qint64>(record.durationSeconds)},
            {"attempts", record.attempts},
            {"recordings", record.recordingCount},
            {"callId", historyViewModelQt(record.callId)},
            {"number", historyViewModelQt(record.number)},
            {"name", nameOf(record)},
            {"known", knownOf(record)},
            {"lineLabel", lineLabelOf(record)},
            {"lineMissing", lineMissingOf(record)}};
}

// Sorts by the calendar days between the call and now in local time, not by elapsed hours: a call
// at 23:50 read at 00:10 is Yesterday. The same day or a later day gives Time, 2 to 6 days gives
// Weekday, and 7 or more gives DayMonth within the same year and DayMonthYear otherwise.
HistoryViewModel::Stamp HistoryViewModel::stampOf(const core::CallRecord& record) const {
    const std::tm then = core::localParts(record.startedAt);
    const std::tm now = core::localParts(clock_());
    const std::int64_t days = dayNumber(now) - dayNumber(then);
    if (days <= 0) return Stamp::Time;
    if (days == 1) return Stamp::Yesterday;
    if (days < 7) return Stamp::Weekday;
    return then.tm_year == now.tm_year ? Stamp::DayMonth : Stamp::DayMonthYear;
}

// For an outgoing call, the contact matching the dialled text wins; next comes the contact for the
// number, then the name stored with the call.
QString HistoryViewModel::nameOf(const core::CallRecord& record) const {
    if (record.direction == core::CallDirection::outgoing && !record.dialed.empty()) {
        std::string name = book_.nameFor(record.dialed);
        if (!name.empty()) return historyViewModelQt(name);
    }
    std::string name = book_.nameFor(record.number);
    return historyViewModelQt(name.empty() ? record.name : name);
}

// A call is known when either the dialled text of an outgoing call or its number matches a
// contact.
bool HistoryViewModel::knownOf(const core::CallRecord& record) const {
    if (record.direction == core::CallDirection::outgoing && !record.dialed.empty() &&
        book_.find(record.dialed) != nullptr)
        return true;
    return book_.find(record.number) != nullptr;
}

// A call with no account gives an empty label. A call whose account matches no enabled line, by
// uuid or by address, shows its stored address, which is empty when it held only an id. A matched
// line is named only when more than one line is enabled; with one enabled line the label stays
// empty.
QString HistoryViewModel::lineLabelOf(const core::CallRecord& record) const {
    if (record.accountId.empty() && record.accountAddress.empty()) return {};
    const auto line = std::find_if(lines_.begin(), lines_.end(), [&](const core::AccountConfig& l) {
        return l.enabled && ((!record.accountId.empty() && l.uuid == record.accountId) ||
                             (!record.accountAddress.empty() && core::accountAddress(l) == record.accountAddress));
    });
    if (line == lines_.end()) return historyViewModelQt(record.accountAddress);
    const auto enabled = std::count_if(lines_.begin(), lines_.end(), [](const auto& l) { return l.enabled; });
    return enabled > 1 ? historyViewModelQt(core::accountLabel(*line)) : QString();
}

// True when chooseAccount reports the call's account as asked for but not found, yet still returns
// an account id.
bool HistoryViewModel::lineMissingOf(const core::CallRecord& record) const {
    const auto choice = core::chooseAccount(lines_, record.accountId, record.accountAddress, dialAccountId_);
    return choice.asked && !choice.found && !choice.accountId.empty();
}

}  // namespace kelvane::ui
