import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Where a call is asked to go: the transfer column the main window's dialog and the transfer window host.
// What its host reads: `arranged` (a transfer was asked for, so closing must not take the call back),
// `finished` (done, the host may close), `begin()` before it is shown and `takeTheKeyboard()` once it is.
ColumnLayout {
    id: body

    required property var page
    property bool arranged: false
    property bool keypadShown: false

    signal finished()

    // Whatever was left from the last time: an empty field, the keypad folded, nothing asked for.
    function begin() {
        target.clear()
        keypadShown = false
        arranged = false
    }
    function takeTheKeyboard() {
        target.forceActiveFocus()
    }

    spacing: 8

    TextField {
        id: target
        objectName: "transferTarget"
        Layout.fillWidth: true
        Layout.preferredHeight: body.page ? body.page.fieldHeight : implicitHeight
    }
}
