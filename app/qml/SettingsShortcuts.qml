import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The phone's key bindings, one block per action. A chord is recorded by pressing it, never typed: a field
// that took "Ctrl+Alt+A" would take a misspelling of it too.
ColumnLayout {
    id: shortcutsPage

    required property var page

    spacing: 12

    // The table as the rows were last built from it. `hotkeysChanged` also comes when only the capture flag
    // moved; building the rows again then would end the capture the moment it began.
    property var rows: []
    // A copy: a list read from the view model is read again from it on every access, so it would always
    // equal the table it is compared with.
    function follow() {
        const now = JSON.stringify(settings.hotkeys)
        if (now !== JSON.stringify(rows))
            rows = JSON.parse(now)
    }
    Component.onCompleted: follow()
    Connections {
        target: settings
        function onHotkeysChanged() { shortcutsPage.follow() }
    }

    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    component Notice: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Keyboard shortcuts")
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
    }

    Repeater {
        model: shortcutsPage.rows

        delegate: ColumnLayout {
            id: entry
            required property var modelData
            readonly property int action: modelData.action
            readonly property string sequence: modelData.sequence
            objectName: "hotkey." + action
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: shortcutsPage.page.actionLabel(entry.action)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Button {
                    id: chord
                    objectName: "chord." + entry.action
                    property bool capturing: false
                    property int refused: SettingsViewModel.None
                    Layout.minimumWidth: 150
                    focusPolicy: Qt.StrongFocus
                    highlighted: capturing
                    text: capturing ? qsTr("Press a key…")
                          : entry.sequence !== "" ? settings.shownSequence(entry.sequence)
                          : qsTr("Not set")

                    // While a chord is recorded every binding of the phone is off, so the chord reaches this
                    // button rather than firing what it is bound to.
                    onCapturingChanged: settings.capturingKeys = capturing
                    // A flag left on would be a phone whose shortcuts have all stopped, with nothing to say so.
                    Component.onDestruction: {
                        if (capturing)
                            settings.capturingKeys = false
                    }
                    // Another control or another window: the capture is abandoned and the chord stays.
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            capturing = false
                    }

                    // Waiting for a key is left by a shortcut that is not set, not by the one there before.
                    function clear() {
                        capturing = false
                        settings.bindHotkey(entry.action, "")
                    }
                    onClicked: {
                        refused = SettingsViewModel.None
                        if (capturing) {
                            clear()
                        } else {
                            capturing = true
                            forceActiveFocus()
                        }
                    }

                    // The window's shortcuts (Escape among them) would take the key before the button sees it.
                    Keys.onShortcutOverride: (event) => { event.accepted = chord.capturing }
                    Keys.onPressed: (event) => {
                        if (!chord.capturing) {
                            event.accepted = false
                            return
                        }
                        event.accepted = true
                        if (event.key === Qt.Key_Escape) {
                            chord.clear()
                            return
                        }
                        // A modifier on its own is the start of a chord: keep waiting.
                        const pressed = settings.sequenceFor(event.key, event.modifiers)
                        if (pressed === "")
                            return
                        const problem = settings.checkSequence(pressed)
                        if (problem !== SettingsViewModel.None) {
                            chord.refused = problem
                            return
                        }
                        chord.refused = SettingsViewModel.None
                        chord.capturing = false
                        settings.bindHotkey(entry.action, pressed)
                    }
                }
                CheckBox {
                    objectName: "everywhere." + entry.action
                    text: qsTr("Everywhere")
                    checked: entry.modelData.global
                    enabled: entry.sequence !== ""
                    onToggled: settings.setHotkeyGlobal(entry.action, checked)
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Notice {
                objectName: "refused." + entry.action
                visible: chord.refused !== SettingsViewModel.None
                color: Ink.bad(Material.theme)
                text: shortcutsPage.page.keyProblemText(chord.refused)
            }
            Notice {
                objectName: "clash." + entry.action
                visible: entry.modelData.clashing
                color: Ink.warn(Material.theme)
                text: qsTr("Another shortcut is on this combination.")
            }
            Notice {
                objectName: "grab." + entry.action
                visible: entry.modelData.global && entry.modelData.grab !== SettingsViewModel.Working
                color: Ink.warn(Material.theme)
                text: shortcutsPage.page.grabText(entry.modelData.grab)
            }
        }
    }

    Caption {
        text: qsTr("Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.")
    }
    Button {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Restore defaults")
        onClicked: settings.resetHotkeys()
    }

    Item {
        Layout.fillHeight: true
    }
}
