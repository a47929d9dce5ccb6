import QtQml
import QtQuick

// `desktop`: places windows where it is asked at once and answers as a desktop with no strip to reserve.
Fake {
    property bool edgesReservable: false
    property bool controlsTaskbarEntry: true
    property var focusWindow: null
    property bool held: false
    // What panelPlace answers where a test sets it (a record, or {} for no answer), and the x positions panelStand
    // answers on each side ({right, left}).
    property var placeAnswer: null
    property var standAnswer: null
    // Where notices go; an empty place where no screen is known.
    property rect noticeCorner: Qt.rect(1500, 900, 1, 1)

    function keepPlace(window, x, y) {
        note("keepPlace", [window, x, y])
        if (window) { window.x = x; window.y = y }
    }
    function placeNow(window, x, y) {
        note("placeNow", [window, x, y])
        if (window) { window.x = x; window.y = y }
    }
    function learnFrame(window) { note("learnFrame", [window]) }
    function frameOffset() { note("frameOffset", []); return Qt.point(0, 0) }
    function setTaskbarEntry(window, shown) { note("setTaskbarEntry", [window, shown]) }
    function bringToFront(window) { note("bringToFront", [window]) }
    function reserveEdge(window, edge, thickness) { note("reserveEdge", [window, edge, thickness]); return false }
    function noticePlace(width, height) {
        note("noticePlace", [width, height])
        return noticeCorner.width > 0 ? Qt.rect(noticeCorner.x, noticeCorner.y, width, height) : Qt.rect(0, 0, 0, 0)
    }
    function panelPlace(phone, phoneX, phoneY, panelWidth, takenRight, takenLeft) {
        note("panelPlace", [phone, phoneX, phoneY, panelWidth, takenRight, takenLeft])
        if (placeAnswer !== null)
            return placeAnswer
        return { x: phoneX + (phone ? phone.width : 0) + takenRight, y: phoneY, right: true, stuck: true }
    }
    function panelStand(phone, phoneX, phoneY, panelWidth, taken, right) {
        note("panelStand", [phone, phoneX, phoneY, panelWidth, taken, right])
        if (standAnswer !== null)
            return right ? standAnswer.right : standAnswer.left
        return right ? phoneX + (phone ? phone.width : 0) + taken : phoneX - panelWidth - taken
    }
    function pointerHeld() { return held }
    // Read inside bindings: counting it there would loop.
    property string shortcut: ""
    function shortcutText(standardKey) { return shortcut }
}
