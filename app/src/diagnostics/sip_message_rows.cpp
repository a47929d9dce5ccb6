/*
 * Holds SIP message rows, each a map with a "sequence" number, and exposes them to views under one
 * "message" role. When a new snapshot continues the held rows, follow() turns it into a removal of
 * the oldest rows plus an append of the new ones; otherwise it resets the whole model.
 */
#include "kelvane/app/diagnostics/sip_message_rows.h"

#include <QVariantMap>

#include <utility>

namespace kelvane::ui {

namespace {

constexpr int kMessageRole = Qt::UserRole;

qulonglong sequenceOf(const QVariant& row) { return row.toMap().value("sequence").toULongLong(); }

}  // namespace

SipMessageRows::SipMessageRows(QObject* parent) : QAbstractListModel(parent) {}

int SipMessageRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SipMessageRows::data(const QModelIndex& index, int role) const {
    // Any other role, or a row outside the held list, yields an empty QVariant.
    if (role != kMessageRole || !index.isValid() || index.row() < 0 || index.row() >= rows_.size()) return {};
    return rows_.at(index.row());
}

QHash<int, QByteArray> SipMessageRows::roleNames() const { return {{kMessageRole, "message"}}; }

// Example: held sequences 3,4,5 and next 4,5,6,7 give dropped 1 and kept 2; 4 and 5 match, so row
// 0 is removed and 6 and 7 are appended at rows 2 and 3.
void SipMessageRows::follow(QVariantList next) {
    const qsizetype old = rows_.size();
    // An empty snapshot drops every held row.
    qsizetype dropped = old;
    if (!next.isEmpty()) {
        const qulonglong first = sequenceOf(next.front());
        dropped = 0;
        while (dropped < old && sequenceOf(rows_.at(dropped)) < first) ++dropped;
    }
    const qsizetype kept = old - dropped;
    // The kept rows must be the start of next, in the same order; a shorter snapshot, a gap or a
    // changed sequence means a reset.
    bool incremental = next.size() >= kept;
    for (qsizetype i = 0; incremental && i < kept; ++i)
        incremental = sequenceOf(next.at(i)) == sequenceOf(rows_.at(dropped + i));
    if (!incremental) {
        reset(std::move(next));
        return;
    }
    if (dropped > 0) {
        beginRemoveRows({}, 0, static_cast<int>(dropped - 1));
        rows_.remove(0, dropped);
        endRemoveRows();
    }
    if (next.size() > kept) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(next.size() - 1));
        rows_.append(next.mid(kept));
        endInsertRows();
    }
}

void SipMessageRows::reset(QVariantList next) {
    beginResetModel();
    rows_ = std::move(next);
    endResetModel();
}

}  // namespace kelvane::ui
