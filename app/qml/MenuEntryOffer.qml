import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "placing.js" as Placing

// The one offer, to somebody running the phone from a single downloaded file, of an entry in the applications
// menu: a desktop will not start such a file by double-clicking. Every way out answers once, and only "Add"
// answers yes; quitting answers nothing, so the offer comes back.
ApplicationWindow {
    id: offer

    required property var phone
    readonly property bool quitting: !!phone && phone.quitting === true
    // The screen as whatever it is: its size is asked by name.
    readonly property var standsOn: screen
    // Qt's own word from Qt's own catalogue, held in properties so the program's catalogue does not take it over.
    readonly property string qtContext: "QPlatformTheme"
    readonly property string qtCancel: "Cancel"
    readonly property string cancelWord: Qt.uiLanguage, qsTranslate(qtContext, qtCancel)

    signal answered(bool wanted)

    function ask() {
        if (!visible) {
            Placing.onOurScreen(offer, phone)
            show()
        }
        raise()
        requestActivate()
    }
    function away() {
        hide()
    }
    function answer(wanted) {
        answered(wanted)
        away()
    }

    //: The title of the offer to put the program in the applications menu.
    title: qsTr("Add to the menu?")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    width: 460
    minimumWidth: 380
    height: Math.min(shell.implicitHeight + 24, standsOn ? standsOn.height - 96 : 420)
    minimumHeight: 200
    Material.theme: settings.darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted ? "#1c1b1f" : "#fffbfe"

    // The frame's close is an answer, and the answer is no: a question back at every start nobody could be rid of.
    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        answer(false)
    }

    ColumnLayout {
        id: shell
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.")
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
            text: qsTr("You can change this later in Settings, under Startup.")
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            objectName: "addButton"
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Add")
            onClicked: offer.answer(true)
        }
        Button {
            objectName: "cancelButton"
            Layout.fillWidth: true
            flat: true
            text: offer.cancelWord
            onClicked: offer.answer(false)
        }
    }
}
