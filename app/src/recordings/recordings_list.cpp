/*
 * Holds the recordings list side of the view model: the filter state, the query built from it, the
 * pages of records that come back, and the list export. Every filter setter changes its field,
 * emits filterChanged and calls the reload hook; the loaded rows then arrive through setFirstPage
 * or appendPage. replaceRecordings swaps in the new records, keeps the non-deleted ones as shown_,
 * and lets announceRows tell the row model the smallest change it can find. shownIds_ holds the
 * ids that were last announced, and announceRows compares against it. A full page sets more_, and
 * loadMore asks for the next page starting at the loaded count.
 */
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_map>
#include <utility>

#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/recording/library_csv.h"
#include "kelvane/ui/text/splice.h"

namespace kelvane::ui {

namespace {

using std::chrono::system_clock;

QString recordingsListQt(const std::string& text) { return QString::fromStdString(text); }

qint64 recordingsListMsOf(system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// The inverse of recordingsListMsOf: milliseconds since the epoch back to a time point.
system_clock::time_point atMs(qint64 ms) { return system_clock::time_point{std::chrono::milliseconds{ms}}; }

// Local midnight of the day of `ms`; days move by the calendar, so a day of a clock change keeps its 23 or
// 25 hours.
qint64 localMidnight(qint64 ms, int addDays = 0) {
    return QDateTime::fromMSecsSinceEpoch(ms).date().addDays(addDays).startOfDay().toMSecsSinceEpoch();
}

// Ids in row order; announceRows compares these lists and shownIds_ keeps one.
std::vector<std::string> recordingsListIdsOf(const std::vector<const core::Recording*>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const auto* r : rows) ids.push_back(r->id);
    return ids;
}

}  // namespace

// The default clock is the system clock; the row model keeps a reference to this object and reads
// its rows through it.
RecordingsViewModel::RecordingsViewModel(QObject* parent)
    : QObject(parent), clock_([] { return system_clock::now(); }), rowsModel_(*this) {}

RecordingsViewModel::~RecordingsViewModel() = default;

void RecordingsViewModel::setClock(Clock clock) {
    // An empty clock puts the system clock back, so clock_ is never empty when currentQuery or
    // listName calls it.
    clock_ = clock ? std::move(clock) : Clock([] { return system_clock::now(); });
}

// Any hook may be empty; every caller in this class checks one before calling it.
void RecordingsViewModel::attach(Plain reload, Open open, ById stopPlayback, Plain pause, Plain resume, Seek seek,
                                 Speed speed, Channels channels, ById remove, ById togglePin, SaveCopy saveCopy,
                                 Rename rename) {
    hooks_ = Hooks{std::move(reload), std::move(open),     std::move(stopPlayback), std::move(pause),
                   std::move(resume), std::move(seek),     std::move(speed),        std::move(channels),
                   std::move(remove), std::move(togglePin), std::move(saveCopy),    std::move(rename)};
}

void RecordingsViewModel::setImporter(Importer importer) { importer_ = std::move(importer); }

// Time bounds are local calendar days: Today runs from this midnight to the next; Week runs from
// six midnights back to the next midnight, seven days in all; Range ends at the midnight after
// toMs_, so the last chosen day is included, and a zero bound leaves that side open.
core::RecordingQuery RecordingsViewModel::currentQuery() const {
    core::RecordingQuery query;
    query.call_id = callFilter_.toStdString();
    // Bound by the store as a parameter; nothing here makes a pattern of it.
    query.text = search_.trimmed().toStdString();
    switch (filter_) {
        case Filter::Incoming: query.direction = core::CallDirection::incoming; break;
        case Filter::Outgoing: query.direction = core::CallDirection::outgoing; break;
        case Filter::Captured: query.source = core::RecordingSource::external; break;
        case Filter::Imported: query.source = core::RecordingSource::imported; break;
        case Filter::Pinned: query.pinned = true; break;
        case Filter::Conference: query.conference = true; break;
        case Filter::All: break;
    }
    query.category_code = category_.toStdString();
    query.tag_code = tag_.toStdString();
    query.red_flag_code = redFlag_.toStdString();

    const qint64 now = recordingsListMsOf(clock_());
    switch (period_) {
        case Period::Today:
            query.from = atMs(localMidnight(now));
            query.until = atMs(localMidnight(now, 1));
            break;
        case Period::Yesterday:
            query.from = atMs(localMidnight(now, -1));
            query.until = atMs(localMidnight(now));
            break;
        case Period::Week:
            query.from = atMs(localMidnight(now, -6));
            query.until = atMs(localMidnight(now, 1));
            break;
        case Period::Range:
            if (fromMs_ != 0) query.from = atMs(fromMs_);
            if (toMs_ != 0) query.until = atMs(localMidnight(toMs_, 1));
            break;
        case Period::Any: break;
    }
    return query;
}

// Returns a copy, so the result stays valid after recordings_ is replaced; replaceRecordings
// compares two of these.
std::optional<core::Recording> RecordingsViewModel::find(const QString& id) const {
    const core::Recording* recording = loaded(id);
    if (recording == nullptr) return std::nullopt;
    return *recording;
}

// A linear search over every loaded record, deleted ones included; an empty id finds nothing.
const core::Recording* RecordingsViewModel::loaded(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    const std::string wanted = id.toStdString();
    for (const auto& r : recordings_)
        if (r.id == wanted) return &r;
    return nullptr;
}

// True when any search text, call, facet, direction/source filter or period narrows the list.
bool RecordingsViewModel::filtered() const {
    return !search_.isEmpty() || !callFilter_.isEmpty() || !category_.isEmpty() || !tag_.isEmpty() ||
           !redFlag_.isEmpty() || filter_ != Filter::All || period_ != Period::Any;
}

void RecordingsViewModel::reload() const {
    if (hooks_.reload) hooks_.reload();
}

// The signal goes out before the reload, so listeners see the new filter before any rows come
// back.
void RecordingsViewModel::filterMoved() {
    Q_EMIT filterChanged();
    reload();
}

void RecordingsViewModel::setSearch(const QString& search) {
    if (search == search_) return;
    search_ = search;
    filterMoved();
}

void RecordingsViewModel::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    filterMoved();
}

// Shared by the three facet setters, which pass in the member to change.
void RecordingsViewModel::showFacet(QString& facet, const QString& code) {
    if (code == facet) return;
    facet = code;
    filterMoved();
}

void RecordingsViewModel::showCategory(const QString& code) { showFacet(category_, code); }
void RecordingsViewModel::showTag(const QString& code) { showFacet(tag_, code); }
void RecordingsViewModel::showRedFlag(const QString& code) { showFacet(redFlag_, code); }

void RecordingsViewModel::refresh() { reload(); }

// On the same call no reload follows, so a wanted first play starts here at once; on a new call
// the other filters are cleared and playFirst_ stays set until takePage plays the first row of the
// first page.
void RecordingsViewModel::showCallsOf(const QString& callId, bool playFirst) {
    playFirst_ = playFirst;
    if (callId == callFilter_) {
        if (playFirst_ && !shown_.empty()) {
            playFirst_ = false;
            play(recordingsListQt(shown_.front()->id));
        }
        return;
    }
    callFilter_ = callId;
    search_.clear();
    filter_ = Filter::All;
    period_ = Period::Any;
    fromMs_ = 0;
    toMs_ = 0;
    filterMoved();
}

void RecordingsViewModel::showPeriod(Period period) {
    // Range is refused here because it needs bounds; only showDates sets it.
    if (period == Period::Range || period == period_) return;
    period_ = period;
    fromMs_ = 0;
    toMs_ = 0;
    filterMoved();
}

void RecordingsViewModel::showDates(qlonglong fromMs, qlonglong toMs) {
    // Zero or negative bounds are ignored; the two days may come in either order and both are
    // moved to their local midnight, so picking the same days again changes nothing.
    if (fromMs <= 0 || toMs <= 0) return;
    const qint64 from = localMidnight(std::min(fromMs, toMs));
    const qint64 to = localMidnight(std::max(fromMs, toMs));
    if (period_ == Period::Range && fromMs_ == from && toMs_ == to) return;
    period_ = Period::Range;
    fromMs_ = from;
    toMs_ = to;
    filterMoved();
}

// With no call filter there is nothing to widen, and no reload is asked for.
void RecordingsViewModel::showEverything() {
    if (callFilter_.isEmpty()) return;
    playFirst_ = false;
    callFilter_.clear();
    filterMoved();
}

void RecordingsViewModel::remove(const QString& id) {
    // The open recording is closed in the player before the remove hook runs.
    if (!id.isEmpty() && id == openId_) stop();
    if (hooks_.remove) hooks_.remove(id);
}

void RecordingsViewModel::togglePin(const QString& id) {
    if (hooks_.togglePin) hooks_.togglePin(id);
}

void RecordingsViewModel::rename(const QString& id, const QString& name) {
    // Surrounding spaces are trimmed from the new name before it reaches the hook.
    if (hooks_.rename) hooks_.rename(id, name.trimmed());
}

int RecordingsViewModel::indexOf(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i]->id == wanted) return static_cast<int>(i);
    return -1;
}

// Ignored while a fetch is pending or after a short page; the signal carries the loaded count as
// the offset, and fetching_ is cleared again in takePage.
void RecordingsViewModel::loadMore() {
    if (!more_ || fetching_) return;
    fetching_ = true;
    Q_EMIT rowsChanged();
    Q_EMIT moreWanted(static_cast<int>(recordings_.size()));
}

void RecordingsViewModel::importFiles(const QList<QUrl>& files) {
    if (importer_ && !files.isEmpty()) importer_(files);
}

QString RecordingsViewModel::listName() const {
    // Hours and minutes are joined by a hyphen, not a colon, in the file name.
    const QString when = QDateTime::fromMSecsSinceEpoch(recordingsListMsOf(clock_())).toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    return tr("Conversations %1.csv").arg(when);
}

bool RecordingsViewModel::saveListTo(const QUrl& target) const {
    // Only the person's own file is written: an address or a bare text names no place of theirs.
    if (!target.isLocalFile()) return false;
    const QString path = target.toLocalFile();
    if (path.isEmpty()) return false;

    // Headers and the two direction words are translated through tr before rendering.
    core::LibraryColumns columns;
    columns.when = tr("When").toStdString();
    columns.direction = tr("Direction").toStdString();
    columns.party = tr("Party").toStdString();
    columns.number = tr("Number").toStdString();
    columns.account = tr("Account").toStdString();
    columns.seconds = tr("Seconds").toStdString();
    columns.category = tr("Category").toStdString();
    columns.tags = tr("Tags").toStdString();
    columns.flags = tr("Flags").toStdString();
    columns.language = tr("Language").toStdString();
    columns.summary = tr("Summary").toStdString();
    columns.incoming = tr("in").toStdString();
    columns.outgoing = tr("out").toStdString();
    // Renders recordings_, every loaded record, not only the shown rows.
    const std::string text = core::renderLibraryCsv(std::span<const core::Recording>(recordings_), columns);

    // Put in place only whole and owner-only, so a full disk leaves the old file as it was.
    return writeExportFile(path, QByteArray::fromStdString(text));
}

void RecordingsViewModel::setFirstPage(std::vector<core::Recording> page, bool available) {
    takePage(std::move(page), available, true);
}

void RecordingsViewModel::appendPage(std::vector<core::Recording> page, bool available) {
    takePage(std::move(page), available, false);
}

// A page of at least kPageSize records means more may follow, so a shorter page ends loading; an
// appended page is added to a copy of the loaded records, and only the first page may start the
// wanted play.
void RecordingsViewModel::takePage(std::vector<core::Recording> page, bool available, bool first) {
    more_ = page.size() >= static_cast<std::size_t>(kPageSize);
    fetching_ = false;
    std::vector<core::Recording> next;
    if (first) {
        next = std::move(page);
    } else {
        next = recordings_;
        next.insert(next.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    }
    if (available != available_) {
        available_ = available;
        Q_EMIT availableChanged();
    }
    replaceRecordings(std::move(next));
    // Runs after the swap so it sees the new state of the open recording.
    reopenWhenFinished();
    if (first && playFirst_ && !shown_.empty()) {
        playFirst_ = false;
        play(recordingsListQt(shown_.front()->id));
    }
}

// An unknown id is ignored; the vector is copied so the old records stay alive while the rows are
// announced.
void RecordingsViewModel::updateRecording(const core::Recording& recording) {
    const auto at = std::find_if(recordings_.begin(), recordings_.end(),
                                 [&](const core::Recording& r) { return r.id == recording.id; });
    if (at == recordings_.end()) return;
    std::vector<core::Recording> next = recordings_;
    next[static_cast<std::size_t>(at - recordings_.begin())] = recording;
    replaceRecordings(std::move(next));
}

void RecordingsViewModel::replaceRecordings(std::vector<core::Recording> next) {
    // The old records stay alive until every notification went out: the rows read them until then.
    std::optional<core::Recording> wasOpen = find(openId_);
    const std::vector<core::Recording> previous = std::exchange(recordings_, std::move(next));
    std::vector<const core::Recording*> after;
    after.reserve(recordings_.size());
    // Deleted records stay loaded but are not shown.
    for (const auto& r : recordings_)
        if (!r.isDeleted()) after.push_back(&r);
    const std::vector<const core::Recording*> before = shown_;
    announceRows(before, std::move(after));
    // Updated only after announceRows, which reads the old ids from shownIds_.
    shownIds_ = recordingsListIdsOf(shown_);
    Q_EMIT rowsChanged();
    if (wasOpen != find(openId_)) Q_EMIT openChanged();
}

// Picks the smallest announcement: a full reset when nothing was shown, a refresh when the ids are
// the same, an insert at the top or bottom when old ids are kept in order, otherwise one splice,
// with a reset if the counts still disagree.
void RecordingsViewModel::announceRows(const std::vector<const core::Recording*>& before,
                                       std::vector<const core::Recording*> after) {
    const std::size_t p = before.size();
    const std::size_t n = after.size();
    const std::vector<std::string> newIds = recordingsListIdsOf(after);
    const std::vector<std::string>& oldIds = shownIds_;
    const auto count = [](std::size_t size) { return static_cast<int>(size); };

    if (p == 0) {
        rowsModel_.reset(count(n), [&] { shown_ = std::move(after); });
        return;
    }
    if (n == p && newIds == oldIds) {
        shown_ = std::move(after);
        // p is above zero here, so the range 0 to n-1 is never empty.
        rowsModel_.refresh(0, count(n) - 1);
        return;
    }
    if (n > p) {
        const auto grown = static_cast<std::ptrdiff_t>(n - p);
        // New rows at the top: old [a, b] and new [x, a, b] give grown 1, and the old ids match
        // new ones from index 1.
        if (std::equal(oldIds.begin(), oldIds.end(), newIds.begin() + grown)) {
            rowsModel_.insert(0, count(n - p), [&] { shown_ = std::move(after); });
            refreshKept(before);
            return;
        }
        // New rows at the bottom: the old ids match the start of the new list.
        if (std::equal(oldIds.begin(), oldIds.end(), newIds.begin())) {
            rowsModel_.insert(count(p), count(n - p), [&] { shown_ = std::move(after); });
            refreshKept(before);
            return;
        }
    }
    const auto splice = spliceBetween(oldIds, newIds);
    // With no splice found between the two id lists, the whole model is reset.
    if (!splice) {
        rowsModel_.reset(count(n), [&] { shown_ = std::move(after); });
        return;
    }
    if (splice->removed > 0 && splice->at >= 0 && splice->at + splice->removed <= rowsModel_.count_)
        rowsModel_.remove(splice->at, splice->removed, [&] {
            shown_.erase(shown_.begin() + splice->at, shown_.begin() + splice->at + splice->removed);
        });
    if (splice->inserted > 0) rowsModel_.insert(rowsModel_.count_, splice->inserted, [&] { shown_ = after; });
    // If the announced count does not match the new list, a reset brings the views in line.
    if (rowsModel_.count_ != count(n)) {
        rowsModel_.reset(count(n), [&] { shown_ = std::move(after); });
        return;
    }
    shown_ = std::move(after);
    refreshKept(before);
}

// Rows are matched by id against the old records, which are still alive; one span from the first
// to the last changed row is refreshed, so changes at rows 2 and 7 refresh 2 through 7, and rows
// new to the list are skipped.
void RecordingsViewModel::refreshKept(const std::vector<const core::Recording*>& before) {
    // A kept row may come back changed (a summary written since): those rows are read again.
    std::unordered_map<std::string, const core::Recording*> old;
    for (const auto* r : before) old.emplace(r->id, r);
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto was = old.find(shown_[i]->id);
        if (was == old.end() || *was->second == *shown_[i]) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first >= 0) rowsModel_.refresh(first, last);
}

// A chosen facet no longer offered is cleared, and each one cleared asks for its own reload before
// facetsChanged goes out.
void RecordingsViewModel::setFacets(QStringList categories, QStringList tags, QStringList redFlags) {
    if (categories == categories_ && tags == tags_ && redFlags == redFlags_) return;
    categories_ = std::move(categories);
    tags_ = std::move(tags);
    redFlags_ = std::move(redFlags);
    const auto dropGone = [this](QString& facet, const QStringList& offered) {
        if (facet.isEmpty() || offered.contains(facet, Qt::CaseSensitive)) return;
        facet.clear();
        filterMoved();
    };
    dropGone(category_, categories_);
    dropGone(tag_, tags_);
    dropGone(redFlag_, redFlags_);
    Q_EMIT facetsChanged();
}

// Every shown name may come from the book, so all rows are read again and the open labels are told
// to update too.
void RecordingsViewModel::setContacts(std::vector<core::Contact> contacts) {
    book_.reset(std::move(contacts));
    if (!shown_.empty()) rowsModel_.refresh(0, shownCount() - 1);
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
}

}  // namespace kelvane::ui
