import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "placing.js" as Placing

// The one time the phone asks what it should look like: six drawings and one button. A window of its own, since
// the phone may be a strip or no window at all, and six drawings want more width than a phone has.
ApplicationWindow {
    id: choice

    required property var phone
    // Handed in: the main window's ids are not visible from here.
    required property bool trayAvailable
    // The marked layout; a click assigns it, which ends the binding.
    property var picked: settings.layout
    // A revision: a later build with something new to ask uses a higher number, and everybody is asked again.
    readonly property string noticeKey: "layout-1"
    readonly property bool quitting: !!phone && phone.quitting === true
    readonly property bool keeps: picked === settings.runningLayout
    // "Two windows" first: a phone never set up comes up as it, so the mark is where the eye already is.
    readonly property var order: [SettingsViewModel.WorkspaceAndPhone, SettingsViewModel.Windows,
                                  SettingsViewModel.Compact, SettingsViewModel.Workspace, SettingsViewModel.Bar,
                                  SettingsViewModel.NoWindow]

    function ask() {
        if (!visible) {
            Placing.onOurScreen(choice, phone)
            show()
        }
        raise()
        requestActivate()
    }
    function away() {
        hide()
    }
    // Recorded first: the phone may restart at once, and one that came back without it would ask again.
    function settle() {
        windows.rememberNotice(noticeKey)
        settings.chooseLayout(picked)
        away()
        if (picked !== settings.runningLayout)
            settings.applyTheLayout()
    }
    function labelFor(value) {
        return words.labelFor(value)
    }
    function wordFor(value) {
        return words.wordFor(value)
    }

    readonly property ShapeWords words: ShapeWords {}

    title: qsTr("How should the phone look?")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    // Three drawings across, always.
    width: 560
    minimumWidth: 560
    height: shell.implicitHeight + 24
    minimumHeight: shell.implicitHeight + 24
    maximumHeight: shell.implicitHeight + 24
    Material.theme: settings.darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted ? "#1c1b1f" : "#fffbfe"

    // The corner means ask me next time: nothing recorded.
    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        away()
    }

    ColumnLayout {
        id: shell
        x: 12
        y: 12
        width: choice.width - 24
        spacing: 12

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("The same windows in every arrangement — what differs is where they stand.")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: choice.order
                delegate: ItemDelegate {
                    id: cell
                    required property int modelData
                    readonly property bool marked: choice.picked === modelData
                    // A phone reached only from a notification area that is not there could never be reached.
                    readonly property bool reachable: modelData !== SettingsViewModel.NoWindow || choice.trayAvailable
                    objectName: "shapeCell-" + choice.wordFor(modelData)
                    Layout.fillWidth: true
                    Layout.preferredHeight: 118
                    padding: 8
                    enabled: reachable
                    opacity: reachable ? 1 : 0.4
                    contentItem: ColumnLayout {
                        spacing: 8
                        ShapeDrawing {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 62
                            shape: choice.wordFor(cell.modelData)
                            picked: cell.marked
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            font.bold: cell.marked
                            text: choice.labelFor(cell.modelData)
                        }
                    }
                    background: Rectangle {
                        readonly property color ink: cell.Material.foreground
                        radius: 6
                        color: cell.pressed ? Qt.rgba(ink.r, ink.g, ink.b, 0.12)
                             : cell.hovered ? Qt.rgba(ink.r, ink.g, ink.b, 0.06) : "transparent"
                        border.width: cell.marked ? 1 : 0
                        border.color: cell.Material.accentColor
                    }
                    onClicked: choice.picked = modelData
                }
            }
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
            text: qsTr("This can be changed at any time in Settings, under Appearance.")
        }

        Button {
            objectName: "settleButton"
            Layout.fillWidth: true
            highlighted: true
            //: Keeps the arrangement of the windows the phone runs in now.
            text: choice.keeps ? qsTr("Keep this one", "the arrangement of the windows")
                               : qsTr("Use this one and restart")
            onClicked: choice.settle()
        }
    }
}
