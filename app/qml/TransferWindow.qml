import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "placeholders.js" as Placeholders
import "placing.js" as Placing

// The transfer column in a window of its own, for the layouts whose main window cannot hold a dialog (the strip,
// and no window at all). Built with the main window, shown per transfer and only ever hidden.
ApplicationWindow {
    id: transferWindow

    required property var phone
    readonly property alias body: shell
    readonly property bool quitting: !!phone && phone.quitting === true

    // Placed only as it comes up, never again while open: re-centred on every change of height it would walk
    // about the screen as the keypad folds. It grows downwards.
    function ask() {
        shell.begin()
        if (!visible) {
            Placing.onOurScreen(transferWindow, phone)
            show()
        }
        raise()
        requestActivate()
        shell.takeTheKeyboard()
        calls.beginTransfer()
    }
    // A call left parked is the one thing a closing window must never do.
    function away() {
        if (!visible)
            return
        if (!shell.arranged)
            calls.cancelTransfer()
        hide()
    }

    //: The title of the transfer window; %1 is who the call is with.
    title: Placeholders.filled(qsTr("Transfer %1"), [calls.remoteLabel])
    width: 360
    minimumWidth: 320
    height: shell.implicitHeight + 24
    minimumHeight: shell.implicitHeight + 24
    maximumHeight: shell.implicitHeight + 24
    flags: Qt.Dialog
    // One question: a second copy from the tray menu would be two transfers of one call.
    modality: Qt.ApplicationModal
    Material.theme: phone && phone.darkWanted ? Material.Dark : Material.Light
    Material.accent: phone ? phone.Material.accent : Material.Teal
    Material.background: phone && phone.darkWanted ? "#1c1b1f" : "#fffbfe"

    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        away()
    }

    // A window standing open over a call that has moved on gets pressed for a call that is not there.
    Connections {
        target: transferWindow.visible ? calls : null
        function onCallChanged() {
            if (!calls.canTransfer)
                transferWindow.away()
        }
    }

    TransferBody {
        id: shell
        x: 12
        y: 12
        width: transferWindow.width - 24
        page: transferWindow.phone
        onFinished: transferWindow.away()
    }
}
