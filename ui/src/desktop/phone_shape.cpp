/*
 * Works out, from a layout value, the sizes and spacings to use and where the toolbar, the primary
 * slot and windows go, and hands these to the interface through PhoneShape. PhoneShape computes
 * its flags once, in its constructor, from placeOfSlot and placeOfWindow; it does not change them
 * afterwards. Row placement is passed on to layOutInRows with evened lines. The file also gives
 * each layout's name and integer value, and the command that starts the program again.
 */
#include "kelvane/ui/desktop/phone_shape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace kelvane::ui {

namespace {

using core::Layout;

constexpr PhoneMetrics kRoomy{420, true, 8, 16, 16, 56, 148, false, true, 0,
                              72,  22,   24, 10, 40, 50, 30, 38, 46, 640};
constexpr PhoneMetrics kSlim{300, false, 4, 6, 10, 40, 96, true, false, 3,
                             52,  17,    17, 3, 28, 34, 20, 26, 57, 530};

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's application bundle: ".../<name>.app/Contents/MacOS/<program>"; empty when it lies in none.
QString bundleOf(const QString& program) {
    // Walks up from the program's folder, checking each name in turn. For example,
    // "/Applications/K.app/Contents/MacOS/k" gives "/Applications/K.app". A failed cdUp at the
    // root, or any name that does not match, gives an empty string.
    QDir directory = QFileInfo(program).dir();
    if (directory.dirName() != QLatin1String("MacOS")) return {};
    if (!directory.cdUp() || directory.dirName() != QLatin1String("Contents")) return {};
    if (!directory.cdUp() || !directory.dirName().endsWith(QLatin1String(".app"))) return {};
    return directory.absolutePath();
}

}  // namespace

// Layouts not listed here, such as windows, keep the roomy metrics. Workspace takes the slim ones
// but turns oneChipRow off.
PhoneMetrics metricsFor(Layout layout) {
    PhoneMetrics metrics = kRoomy;
    switch (layout) {
        case Layout::compact:
        case Layout::bar:
        case Layout::noWindow:
            metrics = kSlim;
            break;
        case Layout::workspace:
            metrics = kSlim;
            metrics.oneChipRow = false;
            break;
        default:
            break;
    }
    return metrics;
}

// Only "toolbar" and "primary" are told apart. Any other slot name is placed like the primary
// slot, except in the bar layout, where the primary slot goes with the toolbar (4) and other slots
// get 3. A layout integer outside the cases gives outcome 0 with no window.
SlotPlace placeOfSlot(int layout, const QString& slot) {
    const bool toolbar = slot == QLatin1String("toolbar");
    const bool primary = slot == QLatin1String("primary");
    switch (static_cast<Layout>(layout)) {
        case Layout::compact:
            return {toolbar ? 4 : 0, {}};
        case Layout::workspace:
            return toolbar ? SlotPlace{4, {}} : SlotPlace{2, QStringLiteral("toolbox")};
        case Layout::bar:
            return {toolbar || primary ? 4 : 3, {}};
        case Layout::noWindow:
            return {toolbar ? 5 : 4, {}};
        default:
            return {0, {}};
    }
}

// Only the windows layout gives outcome 1 with no zone. Every other layout, including unknown
// integers, puts windows in zone "main" with outcome 2.
SlotPlace placeOfWindow(int layout) {
    if (static_cast<Layout>(layout) == Layout::windows) return {1, {}};
    return {2, QStringLiteral("main")};
}

// For example, workspace gives toolbar 4 and primary 2, so all four flags are true. Windows gives
// 0 for both, so the toolbar is not a menu, there is a column, and, with window outcome 1, it is
// not in a workspace.
PhoneShape::PhoneShape(int layout, QObject* parent)
    : QObject(parent), layout_(layout), metrics_(metricsFor(static_cast<Layout>(layout))) {
    const int toolbar = placeOfSlot(layout, QStringLiteral("toolbar")).outcome;
    const int primary = placeOfSlot(layout, QStringLiteral("primary")).outcome;
    toolbarIsAMenu_ = toolbar != 0;
    hasAColumn_ = primary == 0 || primary == 2;
    phoneInTheWorkspace_ = primary == 2;
    inAWorkspace_ = placeOfWindow(layout).outcome == 2;
}

QString PhoneShape::name() const { return fromUtf8(core::toString(static_cast<Layout>(layout_))); }

// The window id is ignored, so every window gets the same answer: "main", or an empty string in
// the windows layout.
QString PhoneShape::zoneOfWindow(const QString& /*windowId*/) const {
    const SlotPlace place = placeOfWindow(layout_);
    return place.outcome == 2 ? place.window : QString();
}

QVariantMap PhoneShape::placeInRows(const QVariantList& widths, double available, double spacing,
                                    double rowHeight, double rowSpacing) const {
    return layOutInRows(widths, available, spacing, rowHeight, rowSpacing, Lines::Evened);
}

// Unlike PhoneShape::name, this returns an empty string for the windows layout.
QString layoutName(Layout layout) {
    return layout == Layout::windows ? QString() : fromUtf8(core::toString(layout));
}

int layoutValue(Layout layout) { return static_cast<int>(layout); }

// An APPIMAGE path that is set and not empty wins. Next comes a macOS bundle, opened as a new
// instance with "open -n". Otherwise the executable itself is started with no arguments.
RelaunchCommand relaunchCommand() {
    const char* appImage = std::getenv("APPIMAGE");
    if (appImage != nullptr && *appImage != '\0') return {QString::fromLocal8Bit(appImage), {}};
    const QString program = QCoreApplication::applicationFilePath();
    const QString bundle = bundleOf(program);
    if (!bundle.isEmpty()) return {QStringLiteral("/usr/bin/open"), {QStringLiteral("-n"), bundle}};
    return {program, {}};
}

}  // namespace kelvane::ui
