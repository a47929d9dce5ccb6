/*
 * Keeps window rectangles, window sizes, one-time notice flags and chosen strings in windows.ini
 * in the data directory, and fits stored geometry back onto the screens present now. Each read or
 * write opens the file through openFile and releases it when the call returns, which is when
 * QSettings writes its changes out. With no usable directory, reads give their empty or fallback
 * value and writes are skipped. Window and chosen keys go through perLayout, so each layout keeps
 * its own values, while notices are shared by all layouts.
 */
#include "kelvane/ui/desktop/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <utility>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

namespace {

// A title bar's height: a window's top stays this far below the work area's upper edge.
constexpr int kTitleBar = 48;

// The product is 64-bit so large rectangles cannot overflow int. An empty rectangle, such as a
// missed intersection, counts as 0.
qint64 windowMemoryAreaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<qint64>(rect.width()) * rect.height();
}

// A 1000×800 window with a 200×100 overlap fails the quarter test (20000 < 200000) but passes the
// 120×60 test.
bool visibleEnough(const QRect& rect, const QRect& area) {
    const QRect shared = rect.intersected(area);
    if (shared.isEmpty()) return false;
    return static_cast<double>(windowMemoryAreaOf(shared)) >= 0.25 * static_cast<double>(windowMemoryAreaOf(rect)) ||
           (shared.width() >= 120 && shared.height() >= 60);
}

// The settings of the file, or none when the data directory is unknown or cannot be made.
std::unique_ptr<QSettings> openFile() {
    const auto directory = core::dataDirectory();
    if (directory.empty() || !core::makeOwnerOnlyDirectories(directory).ok) return nullptr;
    return std::make_unique<QSettings>(QString::fromStdString((directory / "windows.ini").string()),
                                       QSettings::IniFormat);
}

}  // namespace

WindowMemory::WindowMemory(QString layoutName, QObject* parent)
    : QObject(parent), layoutName_(std::move(layoutName)) {}

// Unlike openFile, this creates nothing; the result is empty when the data directory is unknown.
QString WindowMemory::file() {
    const auto directory = core::dataDirectory();
    return directory.empty() ? QString() : QString::fromStdString((directory / "windows.ini").string());
}

// Layout "compact" turns group "windows" and key "main" into "windows/compact/main"; with no
// layout the key is "windows/main".
QString WindowMemory::perLayout(const QString& group, const QString& key) const {
    return layoutName_.isEmpty() ? group + '/' + key : group + '/' + layoutName_ + '/' + key;
}

QRect WindowMemory::restore(const QString& key, int minimumWidth, int minimumHeight) const {
    const auto settings = openFile();
    if (!settings) return {};
    const QRect remembered = settings->value(perLayout("windows", key)).toRect();
    if (!remembered.isValid() || remembered.width() <= 0 || remembered.height() <= 0) return {};
    return fitOntoAreas(remembered, workAreas(), QSize(minimumWidth, minimumHeight));
}

void WindowMemory::remember(const QString& key, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (const auto settings = openFile()) settings->setValue(perLayout("windows", key), QRect(x, y, width, height));
}

// The size is stored under key + "-size". It is placed at the first work area's corner only so
// fitOntoAreas can clamp it, and the position is then discarded.
QSize WindowMemory::restoreSize(const QString& key, int minimumWidth, int minimumHeight) const {
    const auto settings = openFile();
    if (!settings) return {};
    const QSize remembered = settings->value(perLayout("windows", key + "-size")).toSize();
    if (!remembered.isValid() || remembered.width() <= 0 || remembered.height() <= 0) return {};
    const QList<QRect> areas = workAreas();
    const QPoint corner = areas.isEmpty() ? QPoint(0, 0) : areas.front().topLeft();
    return fitOntoAreas(QRect(corner, remembered), areas, QSize(minimumWidth, minimumHeight)).size();
}

void WindowMemory::rememberSize(const QString& key, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (const auto settings = openFile()) settings->setValue(perLayout("windows", key + "-size"), QSize(width, height));
}

bool WindowMemory::noticeGiven(const QString& key) const {
    const auto settings = openFile();
    return settings && settings->value("notices/" + key, false).toBool();
}

// The revision rises and the signal fires even when the file could not be opened.
void WindowMemory::rememberNotice(const QString& key) {
    if (const auto settings = openFile()) settings->setValue("notices/" + key, true);
    ++noticeRevision_;
    Q_EMIT noticeRevisionChanged();
}

// A stored empty string is returned as is; it is not replaced by the fallback.
QString WindowMemory::chose(const QString& key, const QString& fallback) const {
    const auto settings = openFile();
    if (!settings) return fallback;
    const QVariant value = settings->value(perLayout("chosen", key));
    return value.isValid() ? value.toString() : fallback;
}

void WindowMemory::remembers(const QString& key, const QString& value) {
    if (const auto settings = openFile()) settings->setValue(perLayout("chosen", key), value);
}

// fitOntoAreas relies on index 0 being the primary screen; the list is empty when no screen is
// known.
QList<QRect> workAreas() {
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(screen->availableGeometry());
    return areas;
}

// Ties on overlap keep the earlier area, so the primary wins them. With no areas the rectangle is
// returned unchanged.
QRect fitOntoAreas(const QRect& remembered, const QList<QRect>& areas, const QSize& minimum) {
    if (areas.isEmpty()) return remembered;
    qsizetype best = 0;
    qint64 bestShared = -1;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const qint64 shared = windowMemoryAreaOf(remembered.intersected(areas[i]));
        if (shared > bestShared) {
            best = i;
            bestShared = shared;
        }
    }
    if (bestShared <= 0) best = 0;
    // When too little of the window shows, it is centred on the primary area instead of slid onto
    // the best one.
    const bool visible = visibleEnough(remembered, areas[best]);
    const QRect target = visible ? areas[best] : areas.front();

    QRect fitted = remembered;
    // The minimum beats the area, so a window larger than the screen may overhang. The height
    // leaves room for kTitleBar.
    fitted.setWidth(std::max(minimum.width(), std::min(target.width(), remembered.width())));
    fitted.setHeight(std::max(minimum.height(), std::min(target.height() - kTitleBar, remembered.height())));
    if (visible) {
        // Right and bottom are pulled in before left and top, so an oversized window keeps its
        // left and top edges visible. Example: area 1920×1080 at the origin and remembered (1800,
        // 900, 400×300); right 2199 moves to 1919 and left becomes 1520, bottom 1199 moves to 1079
        // and top becomes 780.
        if (fitted.right() > target.right()) fitted.moveRight(target.right());
        if (fitted.bottom() > target.bottom()) fitted.moveBottom(target.bottom());
        if (fitted.left() < target.left()) fitted.moveLeft(target.left());
        if (fitted.top() < target.top() + kTitleBar) fitted.moveTop(target.top() + kTitleBar);
    } else {
        // When the fitted size exceeds the area, the offsets go negative and the window overhangs
        // evenly on both sides.
        fitted.moveTopLeft(QPoint(target.left() + (target.width() - fitted.width()) / 2,
                                  target.top() + (target.height() - fitted.height()) / 2));
    }
    return fitted;
}

}  // namespace kelvane::ui
