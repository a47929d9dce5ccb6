#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// What the interface's windows looked like and what the person was told or chose, kept between runs in
// "windows.ini" of the profile's data directory (context name `windows`). Geometry, sizes and choices are
// kept per window layout, notices for all layouts. Each call opens the file, reads or writes one value and
// closes it; a file that cannot be had reads as nothing remembered.
namespace kelvane::ui {

class WindowMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(int noticeRevision READ noticeRevision NOTIFY noticeRevisionChanged)

public:
    // `layoutName` as layoutName() gives it: empty for the layout "windows".
    explicit WindowMemory(QString layoutName, QObject* parent = nullptr);

    int noticeRevision() const { return noticeRevision_; }

    // The remembered geometry fitted onto the screens' work areas; null when nothing usable is kept.
    Q_INVOKABLE QRect restore(const QString& key, int minimumWidth, int minimumHeight) const;
    // Kept only when both sides are above 0.
    Q_INVOKABLE void remember(const QString& key, int x, int y, int width, int height);
    // The remembered size fitted onto the first work area; invalid when nothing usable is kept.
    Q_INVOKABLE QSize restoreSize(const QString& key, int minimumWidth, int minimumHeight) const;
    Q_INVOKABLE void rememberSize(const QString& key, int width, int height);
    Q_INVOKABLE bool noticeGiven(const QString& key) const;
    Q_INVOKABLE void rememberNotice(const QString& key);
    Q_INVOKABLE QString chose(const QString& key, const QString& fallback) const;
    Q_INVOKABLE void remembers(const QString& key, const QString& value);

    // "windows.ini" in the profile's data directory; empty when that directory is unknown.
    static QString file();

Q_SIGNALS:
    void noticeRevisionChanged();

private:
    QString perLayout(const QString& group, const QString& key) const;

    QString layoutName_;
    int noticeRevision_ = 0;
};

// The primary screen's work area first, then every other screen's in the application's order.
QList<QRect> workAreas();

// A remembered rectangle made to fit: no areas leave it unchanged; one visible enough in its best area (a
// quarter of it, or at least 120 × 60 pixels) keeps its place pulled inside, anything else is centred on the
// first area; sides are cut to the area (the height to 48 pixels less) but never below the minimum.
QRect fitOntoAreas(const QRect& remembered, const QList<QRect>& areas, const QSize& minimum);

}  // namespace kelvane::ui
