import QtQuick
import QtQml
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.platform as Platform
// Imported for the interface modules' file dialogs only: deployment ships what the main module imports.
import QtQuick.Dialogs as DeployedForThePlugins
import Kelvane
import "later.js" as Later

// The phone's one main window, created once after the splash. Every layout is this same window in another
// shape; everything the shell shows hangs off it, and contributed items reach its members through `page`.
// Members are grouped by concern below; each group keeps its own members together, and longer function bodies
// may live in JavaScript files of the window's own (app/qml/<name>.js).
ApplicationWindow {
    id: root

    // ── Measures of the layout ───────────────────────────────────────────────────────────────────────────
    readonly property int columnWidth: shape.column
    readonly property int keyColumns: shape.keyColumns
    readonly property bool oneChipRow: shape.oneChipRow
    // What stands in the side slot beside the column asks for this much room.
    property int sideWidth: 0
    readonly property int wantedWidth: columnWidth + (keyColumns === 0 ? sideWidth : 0)
    property bool pageHoldsTheMenu: false
    property int primaryLeast: shape.leastHeight
    readonly property int leastMiddle: 560
    // The largest window size Qt accepts: an infinite width would reach the window as none at all.
    readonly property int noCeiling: 16777215
    // The ways into the other windows: a row at the foot of the column or one menu, as the layout says.
    readonly property bool waysInAsRow: !isTheBar && !zonesInside && !shape.toolbarIsAMenu
    readonly property bool waysInAsMenu: !isTheBar && !zonesInside && shape.toolbarIsAMenu
    property bool waysInMarked: false
    property int waysInExtra: 0

    // ── The layout's own shape ───────────────────────────────────────────────────────────────────────────
    readonly property bool zonesInside: shape.inAWorkspace && shape.phoneInTheWorkspace
    readonly property bool isTheBar: shape.name === "bar"
    readonly property bool hasNoWindow: shape.name === "no-window"
    readonly property bool strandedWithoutATray: hasNoWindow && !tray.available
    readonly property int columnEnds: columnWidth + (keyColumns === 0 ? sideWidth : 0)
    property int primaryExtra: 0
    property int footerExtra: 0
    property int barHeight: 40

    // ── The window's geometry ────────────────────────────────────────────────────────────────────────────
    // Outside the workspace and the bar, width and its bounds are set by fitTheWidth alone; the strip starts at
    // its least width until it is placed.
    width: zonesInside ? columnWidth + 900 : Math.max(columnWidth, minimumWidth)
    height: zonesInside ? 780 : minimumHeight
    minimumWidth: isTheBar ? 320 : zonesInside ? columnEnds + leastMiddle : columnWidth
    maximumWidth: isTheBar || zonesInside ? noCeiling : columnWidth
    minimumHeight: isTheBar ? barHeight : primaryLeast + primaryExtra + footerExtra + waysInExtra
    // Presence is said through the visibility alone, set once the window has its place.
    visibility: Window.Hidden
    title: qsTr("Kelvane")
    // Constant for the run: changing a window's flags rebuilds its native window.
    flags: isTheBar
           ? Qt.FramelessWindowHint | (desktop.edgesReservable ? Qt.WindowStaysOnTopHint : 0)
           : Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint
             | Qt.WindowCloseButtonHint | (zonesInside ? Qt.WindowMaximizeButtonHint : 0)

    onWantedWidthChanged: Later.call(fitTheWidth)

    // Width and both bounds in one movement: growing opens the ceiling first, shrinking lowers the floor
    // first, so the window passes through no width but the last.
    function fitTheWidth() {
        if (zonesInside || isTheBar)
            return
        const target = wantedWidth
        if (width === target && minimumWidth === target && maximumWidth === target)
            return
        if (target > width) {
            maximumWidth = target
            width = target
            minimumWidth = target
        } else {
            minimumWidth = target
            width = target
            maximumWidth = target
        }
    }

    // ── The remembered place ─────────────────────────────────────────────────────────────────────────────
    // Where the person last put the window, as asked for and never as read back from a window just mapped.
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false

    onXChanged: rememberPlace()
    onYChanged: rememberPlace()
    onWidthChanged: rememberGeometry.restart()
    onHeightChanged: rememberGeometry.restart()

    // A hidden or minimised window reports where the desktop parked it, not where the person put it.
    function rememberPlace() {
        if (visibility !== Window.Windowed)
            return
        wanted = Qt.point(x, y)
        placeKnown = true
        rememberGeometry.restart()
    }
    function takeThePlaceBack() {
        if (placeKnown)
            desktop.keepPlace(root, wanted.x, wanted.y)
    }

    // Written shortly after the last move or resize, so an end that closes nothing politely keeps the place.
    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: {
            if (root.placeKnown)
                windows.remember("main", root.wanted.x, root.wanted.y, root.width, root.height)
        }
    }

    // ── Presence ─────────────────────────────────────────────────────────────────────────────────────────
    // There is never a running phone with neither a window nor an icon in the notification area.
    readonly property bool trayShown: tray.available
    readonly property bool onScreen: visible && visibility !== Window.Minimized

    onTrayShownChanged: keepAWayIn()
    onOnScreenChanged: sound.watchWindow(onScreen)

    function keepAWayIn() {
        if (!trayShown && !visible)
            showMinimized()
    }

    // Some window systems map a window normally even when it was asked for minimised.
    Timer {
        id: outOfTheWay
        interval: 200
        onTriggered: {
            if (root.visibility !== Window.Minimized)
                root.showMinimized()
        }
    }

    // ── Theme ────────────────────────────────────────────────────────────────────────────────────────────
    // Light or dark is the settings' answer alone, so no window can disagree with another.
    readonly property bool darkWanted: settings.darkWanted

    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    // ── The icon in the notification area ────────────────────────────────────────────────────────────────
    Platform.SystemTrayIcon {
        id: tray
        visible: false
    }

    // ── Start ────────────────────────────────────────────────────────────────────────────────────────────
    Component.onCompleted: {
        if (strandedWithoutATray) {
            console.warn(["this desktop has no notification area, so the phone is showing its",
                          "window: the arrangement it was set to has no other way in"].join(" "))
            Later.call(() => { root.visibility = Window.Windowed })
        }
        fitTheWidth()
        const kept = windows.restore("main", minimumWidth, minimumHeight)
        if (kept.width > 0 && kept.height > 0) {
            // Nudged back onto a screen at the size it will have.
            height = kept.height
            x = kept.x
            y = kept.y
            wanted = Qt.point(kept.x, kept.y)
            placeKnown = true
        }
        // Whether a start was meant to be seen is a fact of the start: read once, here.
        if (!startsHidden) {
            // Mapped only now, with its place and width settled.
            visibility = Window.Windowed
        } else if (!trayShown && !strandedWithoutATray) {
            visibility = Window.Minimized
            outOfTheWay.start()
        }
        // A stranded phone is about to show its window: minimising it first would only flicker, and the
        // minimising timer would take the window away again.
        if (!strandedWithoutATray)
            keepAWayIn()
        sound.watchWindow(onScreen)
    }
}
