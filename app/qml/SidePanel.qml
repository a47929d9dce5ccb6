import QtQuick
import QtQml
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material

// Every window that stands against the side of the phone and follows it about: where it goes, how tall it is,
// when it counts as stuck to the phone, how it is hidden and shown and what it remembers. The shell owns the
// geometry: the phone hands its position down (`phoneX`, `phoneY`), every placement goes through the desktop,
// and the panel remembers what it asked for (`wanted`) instead of believing what a window manager reports.
// A panel that does not follow (the workspace beside a strip, or with no phone window) is an ordinary window
// that stands where the person left it and remembers its whole geometry.
ApplicationWindow {
    id: panel

    // ── What the phone and the derived windows set ───────────────────────────────────────────────────────
    // The phone's own vocabulary is asked of it, member by member, each guarded.
    property var phone: transientParent
    property string memoryKey: ""
    // The layout: settled before the window is built.
    property bool follows: true
    property int takenRight: 0
    property int takenLeft: 0
    property int phoneX: 0
    property int phoneY: 0
    property string glyphs: "qrc:/glyphs/regular"
    // Off the screen with the minimised phone rather than closed; the phone sets and clears it.
    property bool awayWithThePhone: false

    // ── Where it stands ──────────────────────────────────────────────────────────────────────────────────
    property string stuckTo: ""
    property bool resizing: false
    property bool placing: false
    readonly property int snapDistance: 16
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false
    // Nothing is saved for the sizes the window is built with.
    property bool built: false

    minimumHeight: phone ? phone.minimumHeight : 640
    // No maximise and no minimise: a full-screen panel is a worse one, a minimised one a thing to look for.
    flags: (follows ? Qt.Dialog : Qt.Window) | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowCloseButtonHint
    Material.theme: settings.darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted ? "#1c1b1f" : "#fffbfe"

    Component.onCompleted: {
        desktop.learnFrame(panel)
        if (memoryKey !== "") {
            if (!follows) {
                // Placed while still hidden, so what the desktop maps is already where it belongs.
                standWhereItBelongs()
            } else {
                // The height is the phone's; only the width is kept.
                const size = windows.restoreSize(memoryKey, minimumWidth, height)
                if (size.width > 0)
                    width = size.width
            }
        }
        built = true
    }

    // ── Remembering ──────────────────────────────────────────────────────────────────────────────────────
    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: panel.saveGeometry()
    }
    function saveGeometry() {
        if (memoryKey === "")
            return
        if (follows)
            windows.rememberSize(memoryKey, width, height)
        else
            windows.remember(memoryKey, x, y, width, height)
    }

    // ── Timers of the placing ────────────────────────────────────────────────────────────────────────────
    // Nothing is judged until the windows have been still for a moment and no button is held.
    Timer {
        id: settling
        interval: 150
        onTriggered: panel.settle()
    }
    // A window mapped afresh is mapped by its frame: asked again a moment later, it goes where it is told.
    Timer {
        id: replacing
        interval: 150
        onTriggered: panel.placeAfterTheMap()
    }
    // Longer than the desktop's own check after a placement.
    Timer {
        id: placed
        interval: 300
        onTriggered: panel.placing = false
    }

    // ── Opening and showing ──────────────────────────────────────────────────────────────────────────────
    function openBeside(other) {
        if (!follows) {
            standWhereItBelongs()
            showInPlace()
            raise()
            requestActivate()
            return
        }
        if (!visible && other) {
            const at = desktop.panelPlace(other, phoneX, phoneY, width, takenRight, takenLeft)
            if (at && at.x !== undefined) {
                if (at.stuck) {
                    stuckTo = at.right ? "right" : "left"
                } else {
                    // Recorded, not merely assigned, so every later placement has it.
                    stuckTo = ""
                    wanted = Qt.point(at.x, at.y)
                    placeKnown = true
                }
            } else {
                stuckTo = "right"
            }
            follow()
        }
        // Said before the first map, when the window manager reads it.
        desktop.setTaskbarEntry(panel, false)
        show()
        raise()
        requestActivate()
    }

    function showInPlace() {
        placing = true
        if (!follows && placeKnown) {
            // Positions here are the contents'; the room is where the frame may go, so a title bar behind the
            // strip is moved down, never up.
            const room = roomBesideThePhone()
            if (room) {
                const top = room.y + desktop.frameOffset().y
                if (wanted.y < top)
                    standAt(wanted.x, top)
            }
        }
        if (stuckTo !== "" && follows)
            placeAfterMap()
        else if (placeKnown)
            desktop.keepPlace(panel, wanted.x, wanted.y)
        placed.restart()
        desktop.setTaskbarEntry(panel, false)
        show()
    }

    function restick() {
        if (stuckTo !== "")
            place()
    }

    function standAt(atX, atY) {
        x = atX
        y = atY
        wanted = Qt.point(atX, atY)
        placeKnown = true
    }

    // Asked on every open: the strip's screen is a setting that can change while the phone runs.
    function standWhereItBelongs() {
        if (follows || memoryKey === "")
            return
        const left = windows.restore(memoryKey, minimumWidth, minimumHeight)
        const room = roomBesideThePhone()
        const known = left.width > 0
        const onOurScreen = !phone || typeof phone.ourScreenHolds !== "function"
                            || phone.ourScreenHolds(left.x, left.y)
        if (known && onOurScreen) {
            width = left.width
            height = left.height
            standAt(left.x, left.y)
            return
        }
        if (!room)
            return
        const across = Math.min(known ? left.width : width, room.width)
        const down = Math.min(room.height, Math.max(minimumHeight, known ? left.height : height))
        width = across
        height = down
        standAt(Math.round(room.x + (room.width - across) / 2), room.y)
    }

    function roomBesideThePhone() {
        return phone && typeof phone.roomBesideTheBar === "function" ? phone.roomBesideTheBar() : null
    }

    // ── Following the phone ──────────────────────────────────────────────────────────────────────────────
    function flushPositions() {
        if (!phone)
            return []
        return [{side: "right", x: desktop.panelStand(phone, phoneX, phoneY, width, takenRight, true), y: phoneY},
                {side: "left", x: desktop.panelStand(phone, phoneX, phoneY, width, takenLeft, false), y: phoneY}]
    }

    // Position and height in one act, when a panel is opened beside the phone.
    function follow() {
        placeAfterMap()
        standAsTall()
    }
    // A height is not a position: no placing.
    function standAsTall() {
        if (!phone || !follows)
            return
        const tall = Math.max(minimumHeight, phone.height)
        if (height !== tall)
            height = tall
    }
    // Kept apart from placing, so clicking a dragged panel back into place never resizes it.
    function matchHeight() {
        if (stuckTo !== "")
            standAsTall()
    }

    // Following the phone about wants a plain move; coming back from a map wants the checked one.
    function place() {
        placeThrough(false)
    }
    function placeAfterMap() {
        placeThrough(true)
    }
    function placeThrough(checked) {
        if (!follows)
            return
        if (stuckTo === "") {
            if (!placeKnown)
                return
        } else {
            const spot = flushPositions().find(each => each.side === stuckTo)
            if (!spot)
                return
            // What is asked for and what is remembered never disagree.
            wanted = Qt.point(spot.x, spot.y)
            placeKnown = true
        }
        placing = true
        if (checked)
            desktop.keepPlace(panel, wanted.x, wanted.y)
        else
            desktop.placeNow(panel, wanted.x, wanted.y)
        placed.restart()
    }

    // Run when the windows have stopped moving: a window standing against the phone is stuck, one anywhere
    // else is not, so the two can be pulled apart and put back together.
    function settle() {
        // Moving a window in the middle of its own drag fights the window manager.
        if (desktop.pointerHeld()) {
            settling.restart()
            return
        }
        wanted = Qt.point(x, y)
        placeKnown = true
        if (resizing) {
            resizing = false
            // Dragging the inner edge moves the window as far as it widens it: a resize never unsticks.
            if (stuckTo !== "") {
                place()
                if (phone && typeof phone.panelsMoved === "function")
                    phone.panelsMoved(panel)
                return
            }
        }
        for (const spot of flushPositions()) {
            if (Math.abs(x - spot.x) <= snapDistance && Math.abs(y - spot.y) <= snapDistance) {
                stuckTo = spot.side
                place()
                return
            }
        }
        stuckTo = ""
    }

    // The desktop moves a window it hides, shows, minimises or restores: those moves are nobody's choice.
    function maybeMoved() {
        if (!follows && visible && built)
            rememberGeometry.restart()
        if (placing || !visible)
            return
        if (phone && phone.visibility !== Window.Windowed)
            return
        settling.restart()
    }
    onXChanged: maybeMoved()
    onYChanged: maybeMoved()

    onWidthChanged: {
        if (!built)
            return
        rememberGeometry.restart()
        // Put back when the hand lets go, never while it is on the edge.
        if (desktop.pointerHeld()) {
            resizing = true
            settling.restart()
        }
        // The panels outside this one follow at once; the one being dragged is left alone.
        if (phone && typeof phone.panelsMoved === "function")
            phone.panelsMoved(resizing ? panel : null)
    }
    // A height dragged on a window of its own is kept like its width.
    onHeightChanged: {
        if (built && !follows)
            rememberGeometry.restart()
    }

    Connections {
        target: panel.phone
        ignoreUnknownSignals: true
        function onXChanged() { panel.place() }
        function onYChanged() { panel.place() }
        function onWidthChanged() { panel.place() }
        function onHeightChanged() { panel.matchHeight() }
    }

    // ── Showing, hiding, closing ─────────────────────────────────────────────────────────────────────────
    // The phone hears of every way a panel comes and goes here, since most pass through no function of ours.
    onVisibleChanged: {
        placing = true
        settling.stop()
        if (visible) {
            replacing.restart()
            if (phone && typeof phone.panelOpened === "function")
                phone.panelOpened(panel)
        } else {
            placed.stop()
            if (phone && typeof phone.panelClosed === "function")
                phone.panelClosed(panel)
        }
    }
    function placeAfterTheMap() {
        if (stuckTo !== "" && follows) {
            placeAfterMap()
        } else if (placeKnown) {
            // Somebody dragged it into a corner: that corner after a restore.
            placing = true
            desktop.keepPlace(panel, wanted.x, wanted.y)
            placed.restart()
        } else {
            placing = false
        }
        // A window hidden and shown can come back listed in the task bar.
        desktop.setTaskbarEntry(panel, false)
    }

    // Hidden, never destroyed: a window without a platform window behind it gets no resize events.
    onClosing: close => {
        if (phone && phone.quitting === true)
            return
        close.accepted = false
        hide()
    }
}
