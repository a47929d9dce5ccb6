import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// Every shared control in both themes, photographed on a real X server into the folder KELVANE_PICTURES names.
KelvaneTestCase {
    name: "Gallery"
    when: windowShown

    Component {
        id: gallery
        ApplicationWindow {
            id: window
            property alias hint: hint
            property alias menuHost: menuHost
            property alias dialog: dialog
            property alias spotlight: spotlight
            property alias picker: picker
            // The ring's brightest moment: a pulse is shorter than a loaded machine's poll.
            property real ringPeak: 0
            width: 720
            height: 560
            visible: true
            Material.background: Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            ColumnLayout {
                id: content
                x: 16
                y: 16
                width: 340
                spacing: 10
                RowLayout {
                    spacing: 6
                    Repeater {
                        model: ["call", "call-end", "mic-off", "record", "hold", "transfer", "dialpad", "history"]
                        Glyph {
                            required property string modelData
                            width: 24
                            height: 24
                            source: settings.glyphSet + "/" + modelData + ".svg"
                        }
                    }
                    Glyph { width: 24; height: 24; source: "qrc:/glyphs/regular/star.svg"; color: Mark.warn(window.Material.theme) }
                }
                RowLayout {
                    spacing: 8
                    Repeater {
                        model: ["good", "warn", "bad", "info", "muted"]
                        Label {
                            required property string modelData
                            text: modelData
                            color: Ink[modelData](window.Material.theme)
                        }
                    }
                    Repeater {
                        model: ["good", "bad", "info", "muted"]
                        Rectangle {
                            required property string modelData
                            width: 14
                            height: 14
                            radius: 7
                            color: Mark[modelData]
                        }
                    }
                }
                LabelledPicker {
                    id: picker
                    objectName: "picker"
                    Layout.fillWidth: true
                    placeholderText: "Ring sound"
                    picture: settings.glyphSet + "/speaker.svg"
                    model: ["Bells", "<b>Chimes</b>", "Old phone"]
                }
                TextField { Layout.fillWidth: true; placeholderText: "Name" }
                DialField { Layout.fillWidth: true; cleaner: QtObject { function dialable(t) { return t } } text: "+49 30 1234567" }
                MemoField { text: "A memo of two lines\nthat grows with its text" }
                VolumeRow { label: "Ring"; percent: 60 }
                ColumnLayout {
                    spacing: 0
                    ListCheckBox { text: "Start with the desktop"; checked: true }
                    ListCheckBox { text: "Keep running when closed" }
                    ListRadioButton { text: "Never"; checked: true }
                    ListRadioButton { text: "Always" }
                }
            }
            ColumnLayout {
                x: 380
                y: 16
                width: 320
                spacing: 10
                RowLayout {
                    PanelAct { picture: "save"; glyphs: settings.glyphSet; text: "Save" }
                    PanelAct { picture: "delete"; glyphs: settings.glyphSet; text: "Delete"; enabled: false }
                    StripKey { drawing: "call"; hint: "Answer" }
                    StripKey { drawing: "record-stop"; marked: true; tint: Mark.bad; hint: "Stop" }
                    Rectangle {
                        width: 40
                        height: 30
                        color: "transparent"
                        border.color: Mark.muted
                        WaitingDot { shown: true }
                    }
                }
                RowLayout {
                    ToolbarAct { text: "History"; icon.source: settings.glyphSet + "/history.svg"; marked: true }
                    ToolbarAct { text: "Contacts"; icon.source: settings.glyphSet + "/book-contacts.svg" }
                }
                Rectangle {
                    id: menuHost
                    Layout.fillWidth: true
                    height: 30
                    color: "transparent"
                    Label { text: "<b>Eve</b> 100"; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter }
                    property alias rowMenu: rowMenu
                    RowMenu {
                        id: rowMenu
                        number: "100"
                        extra: [{label: "Play", picture: settings.glyphSet + "/resume.svg", act: () => {}}]
                    }
                }
                Flickable {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 60
                    contentHeight: 200
                    clip: true
                    Column { Repeater { model: 8; Label { required property int index; text: "Row " + index } } }
                    ScrollBar.vertical: ThinScrollBar { always: true }
                }
                Rectangle {
                    id: hintOwner
                    objectName: "hintOwner"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 30
                    color: "transparent"
                    border.color: Mark.info
                    Hint { id: hint; owner: hintOwner; text: "Keeps the call on hold" }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    ConfirmDialog {
                        id: dialog
                        title: "Leave the phone?"
                        actionText: "Leave"
                        Label { text: "Calls in progress end."; Layout.fillWidth: true; wrapMode: Text.Wrap }
                    }
                }
            }
            Spotlight {
                id: spotlight
                anchors.fill: parent
                inside: content
                z: 5
                Connections {
                    target: spotlight.ring
                    function onOpacityChanged() {
                        window.ringPeak = Math.max(window.ringPeak, spotlight.ring.opacity)
                    }
                }
            }
        }
    }

    function test_everyControlInBothThemes_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_everyControlInBothThemes(data) {
        const window = createTemporaryObject(gallery, this)
        window.Material.theme = data.dark ? Material.Dark : Material.Light
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")

        window.hint.visible = true
        tryCompare(window.hint, "opened", true, 20000)
        window.spotlight.reveal("picker")
        tryVerify(() => window.ringPeak > 0.9, 20000)
        window.menuHost.rowMenu.show()
        tryCompare(window.menuHost.rowMenu.menu, "opened", true)
        wait(300)
        waitForRendering(window.contentItem)
        let picture = grabImage(window.contentItem.parent)
        picture.save(folder + "/controls-" + data.tag + ".png")
        verify(!flat(picture))
        window.menuHost.rowMenu.menu.close()
        window.hint.visible = false

        window.picker.popup.open()
        tryCompare(window.picker.popup, "opened", true)
        wait(300)
        waitForRendering(window.contentItem)
        picture = grabImage(window.contentItem.parent)
        picture.save(folder + "/picker-" + data.tag + ".png")
        window.picker.popup.close()
        tryCompare(window.picker.popup, "visible", false)

        window.dialog.open()
        tryCompare(window.dialog, "opened", true)
        wait(300)
        waitForRendering(window.contentItem)
        picture = grabImage(window.contentItem.parent)
        picture.save(folder + "/dialog-" + data.tag + ".png")
        verify(!flat(picture))
        window.dialog.close()
        tryCompare(window.dialog, "visible", false)
    }

    Component {
        id: strip
        ApplicationWindow {
            property alias key: key
            property alias question: question
            flags: Qt.FramelessWindowHint
            width: 500
            height: 54
            visible: true
            Material.background: Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                StripKey { id: key; drawing: "call"; hint: "Answers the call that is ringing" }
                StripKey { drawing: "record-stop"; marked: true; tint: Mark.bad; hint: "Stop recording" }
                Item { Layout.fillWidth: true }
            }
            ConfirmDialog {
                id: question
                title: "Leave the phone?"
                actionText: "Leave"
                destructive: false
                Label { text: "Calls in progress end."; Layout.fillWidth: true; wrapMode: Text.Wrap }
            }
        }
    }

    // The strip's tip and question, each a window of its own.
    function test_theStripsWindowsInBothThemes_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theStripsWindowsInBothThemes(data) {
        const window = createTemporaryObject(strip, this, {x: 200, y: 0})
        window.Material.theme = data.dark ? Material.Dark : Material.Light
        const folder = harness.environment("KELVANE_PICTURES")
        waitForRendering(window.contentItem)
        mouseMove(window.key, 10, 10)
        const hint = Array.from(window.key.data).find(child => child.tipWindow !== undefined)
        tryCompare(hint.tipWindow, "visible", true, 20000)
        compare(hint.tipWindow.y, window.y + 54 + 2)
        waitForRendering(hint.tipWindow.contentItem)
        let picture = grabImage(hint.tipWindow.contentItem)
        picture.save(folder + "/strip-tip-" + data.tag + ".png")
        verify(!flat(picture))
        mouseMove(window.contentItem, 400, 40)
        tryCompare(hint.tipWindow, "visible", false, 20000)

        window.question.open()
        const own = window.question.questionWindow
        tryCompare(own, "visible", true)
        wait(300)
        waitForRendering(own.contentItem)
        picture = grabImage(own.contentItem)
        picture.save(folder + "/strip-question-" + data.tag + ".png")
        verify(!flat(picture))
        window.question.close()
        tryCompare(own, "visible", false)
    }

    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 7)
            for (let x = 0; x < picture.width; x += 7)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
