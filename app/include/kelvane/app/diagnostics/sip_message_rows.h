#pragma once

#include <QAbstractListModel>
#include <QVariantList>

namespace kelvane::ui {

// The traced SIP messages for a QML list: one role, "message" (256), each row a map with its "sequence". The
// owner hands in each new list; a list that only lost rows at the front and gained rows at the end moves the
// view by removals and insertions, so it keeps its place while the trace scrolls.
class SipMessageRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SipMessageRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Both lists in rising sequence order: removals at the front and insertions at the end when the kept rows
    // are the new list's first ones, else a reset.
    void follow(QVariantList next);
    void reset(QVariantList next);
    const QVariantList& list() const { return rows_; }

private:
    QVariantList rows_;
};

}  // namespace kelvane::ui
