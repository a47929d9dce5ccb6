/*
 * Turns the view model's shown recordings into a flat Qt list model with one role, "recording",
 * whose value is a map built from a single record. RecordingRows keeps its own row count, count_,
 * and changes it only inside begin/end pairs, so views see every change bracketed. The callback
 * passed to insert, remove or reset is what swaps the owner's shown list, and it runs between the
 * begin and end calls. Row maps are built on demand by the owner from its shown pointers, with
 * names looked up in the contact book first.
 */
#include <chrono>

#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/recording/consent.h"

namespace kelvane::ui {

namespace {

// The only role served; roleNames exposes it to QML as "recording", and data answers every other
// role with an empty value.
constexpr int kRecordingRole = Qt::UserRole;

QString recordingRowsQt(const std::string& text) { return QString::fromStdString(text); }

QStringList qtList(const std::vector<std::string>& texts) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts) out.push_back(recordingRowsQt(text));
    return out;
}

qint64 recordingRowsMsOf(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

RecordingRows::RecordingRows(const RecordingsViewModel& owner) : owner_(owner) {}

// Reports count_, the rows announced so far, not the owner's list, so the count changes only when
// the end of a begin/end pair is reached.
int RecordingRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant RecordingRows::data(const QModelIndex& index, int role) const {
    // Both bounds are checked because count_ and the owner's shown count can differ while a change
    // is in flight.
    if (role != kRecordingRole || index.parent().isValid() || index.row() < 0 || index.row() >= count_ ||
        index.row() >= owner_.shownCount())
        return {};
    return owner_.rowMap(index.row());
}

QHash<int, QByteArray> RecordingRows::roleNames() const { return {{kRecordingRole, "recording"}}; }

// Rows first to first+count-1 are announced, so insert(3, 2, ...) announces rows 3 and 4; count
// must be at least one, or the last row falls before the first.
void RecordingRows::insert(int first, int count, const std::function<void()>& change) {
    beginInsertRows({}, first, first + count - 1);
    change();
    count_ += count;
    endInsertRows();
}

void RecordingRows::remove(int first, int count, const std::function<void()>& change) {
    beginRemoveRows({}, first, first + count - 1);
    change();
    count_ -= count;
    endRemoveRows();
}

void RecordingRows::reset(int count, const std::function<void()>& change) {
    beginResetModel();
    change();
    count_ = count;
    endResetModel();
}

// An empty range, such as refresh(0, -1) with no rows, sends nothing.
void RecordingRows::refresh(int first, int last) {
    if (first > last) return;
    Q_EMIT dataChanged(index(first, 0), index(last, 0), {kRecordingRole});
}

// An empty number gives an empty name without asking the book.
QString RecordingsViewModel::bookName(const std::string& number) const {
    return number.empty() ? QString() : recordingRowsQt(book_.nameFor(number));
}

// Only a recording with two or more legs gets a list; for each leg the contact name is tried, then
// the leg's remote name, then its number, and a leg with none of these is left out.
QString RecordingsViewModel::partyNames(const core::Recording& recording) const {
    if (recording.legs.size() <= 1) return {};
    QStringList names;
    for (const auto& leg : recording.legs) {
        QString name = bookName(leg.remote_number);
        if (name.isEmpty()) name = recordingRowsQt(leg.remote_name);
        if (name.isEmpty()) name = recordingRowsQt(leg.remote_number);
        if (!name.isEmpty()) names.push_back(name);
    }
    return names.join(QStringLiteral(", "));
}

// The shown name falls back from the party list to the contact name and then the remote name; the
// number goes into its own field instead.
QVariantMap RecordingsViewModel::rowMap(int row) const {
    if (row < 0 || row >= shownCount()) return {};
    const core::Recording& r = *shown_[static_cast<std::size_t>(row)];
    const QString parties = partyNames(r);
    QString name = parties;
    if (name.isEmpty()) name = bookName(r.remote_number);
    if (name.isEmpty()) name = recordingRowsQt(r.remote_name);
    int keptStems = 0;
    // A stem counts as kept while its dropped_at is still the default, epoch time point.
    for (const auto& stem : r.stems) keptStems += stem.dropped_at == std::chrono::system_clock::time_point{} ? 1 : 0;
    // "number" is left empty for a conference, whose parties already fill "name".
    return {{"id", recordingRowsQt(r.id)},
            {"seanceId", recordingRowsQt(r.seance_id)},
            {"startedAtMs", recordingRowsMsOf(r.started_at)},
            {"incoming", r.direction == core::CallDirection::incoming},
            {"durationMs", static_cast<qint64>(r.duration_ms)},
            {"number", parties.isEmpty() ? recordingRowsQt(r.remote_number) : QString()},
            {"name", name},
            {"bytes", static_cast<qint64>(r.bytes)},
            {"pinned", r.pinned},
            {"external", r.source == core::RecordingSource::external},
            {"imported", r.source == core::RecordingSource::imported},
            {"title", recordingRowsQt(r.title)},
            {"remoteName", recordingRowsQt(r.remote_name)},
            {"hasGaps", r.has_gaps},
            {"hasAudio", r.hasAudio()},
            {"unfinished", r.unfinished},
            {"parties", static_cast<int>(r.party_count)},
            {"consent", recordingRowsQt(std::string(core::toString(r.consent)))},
            {"stems", keptStems},
            {"category", recordingRowsQt(r.category_code)},
            {"summary", recordingRowsQt(r.super_summary)},
            {"redFlags", qtList(r.red_flags)},
            {"redFlagCount", static_cast<qint64>(r.red_flag_count)},
            {"score", static_cast<int>(r.score)},
            {"tags", qtList(r.tags)}};
}

}  // namespace kelvane::ui
