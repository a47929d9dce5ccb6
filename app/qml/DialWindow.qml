import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "placing.js" as Placing

// A number and one key to ring it, for when no phone is on the screen: a window of its own, because in the layout
// without a phone window a popup would be drawn into a window nobody sees. Built on the first request and only
// hidden afterwards.
ApplicationWindow {
    id: dialWindow

    required property var phone
    readonly property bool quitting: !!phone && phone.quitting === true

    // Placed only when it comes up: a window already open stays where the person has it.
    function ask() {
        if (!visible) {
            Placing.onOurScreen(dialWindow, phone)
            show()
        }
        raise()
        requestActivate()
        field.forceActiveFocus()
    }
    // The key is grey without a registered line, but Enter still hands a dialable number over: the model says no.
    function placeIt() {
        if (!calls.canDial)
            return
        calls.dial()
        hide()
    }

    title: phone ? phone.title : ""
    width: 340
    height: 132
    minimumWidth: 300
    minimumHeight: 132
    maximumHeight: 132
    flags: Qt.Dialog
    Material.theme: phone && phone.darkWanted ? Material.Dark : Material.Light
    Material.accent: phone ? phone.Material.accent : Material.Teal
    Material.background: phone && phone.darkWanted ? "#1c1b1f" : "#fffbfe"

    // Hidden, never closed: a window without its platform window stops being told its own size.
    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        hide()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DialField {
                id: field
                objectName: "dialField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: 40
                cleaner: calls
                placeholderText: qsTr("Number")
                onDialEdited: dialled => calls.dialText = dialled
                onAccepted: dialWindow.placeIt()
            }
            // The field writes its own text when pasted text needs cleaning: a plain binding would not survive it.
            Binding {
                target: field
                property: "text"
                value: calls.dialText
                restoreMode: Binding.RestoreNone
            }

            Button {
                id: dialKey
                objectName: "dialKey"
                readonly property color face: Material.foreground
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: field.implicitHeight
                Layout.preferredHeight: field.implicitHeight
                // The style writes each padding and inset on the button itself: each is undone by name.
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                enabled: calls.canDial && !!accounts.connected
                //: The button in the small dialling window that places the call.
                Accessible.name: qsTr("Call")
                background: Rectangle {
                    objectName: "dialKeyFace"
                    radius: height / 2
                    color: !dialKey.enabled ? Qt.rgba(dialKey.face.r, dialKey.face.g, dialKey.face.b, 0.12)
                         : dialKey.pressed ? Qt.darker(Mark.good, 1.35) : Mark.good
                }
                contentItem: Item {
                    Glyph {
                        objectName: "dialKeyGlyph"
                        anchors.centerIn: parent
                        // Even, so the drawing sits on whole pixels when centred.
                        width: 2 * Math.round(0.29 * dialKey.height)
                        height: width
                        source: settings.glyphSet + "/call.svg"
                        color: dialKey.enabled ? "white" : Qt.rgba(dialKey.face.r, dialKey.face.g, dialKey.face.b, 0.4)
                    }
                }
                onClicked: dialWindow.placeIt()
            }
        }

        Label {
            Layout.fillWidth: true
            //: Under the field in the small dialling window that the tray menu opens.
            text: qsTr("The call is answered from the banner and controlled from the tray.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }
    }
}
