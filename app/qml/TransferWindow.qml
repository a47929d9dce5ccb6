import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// The transfer column in a window of its own, for the layouts whose main window cannot hold a dialog. Built
// with the main window and shown only when asked.
Window {
    id: transferWindow

    required property var phone

    function ask() {
        body.begin()
        visibility = Window.Windowed
        requestActivate()
        body.takeTheKeyboard()
    }

    width: 320
    height: 160
    visibility: Window.Hidden
    flags: Qt.Dialog
    title: phone ? phone.title : ""
    color: Material.background
    Material.theme: phone ? phone.Material.theme : Material.Light

    TransferBody {
        id: body
        anchors.fill: parent
        anchors.margins: 16
        page: transferWindow.phone
        onFinished: transferWindow.visibility = Window.Hidden
    }
}
