import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The foot of an editing card: Save (highlighted), Cancel and, for a stored record, Delete, of equal widths.
// Delete only asks: the card's owner opens the question.
RowLayout {
    id: foot

    property bool canSave: false
    property bool stored: false

    signal saveWanted()
    signal cancelWanted()
    signal deleteWanted()

    Layout.fillWidth: true
    spacing: 8

    Button {
        objectName: "save"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topInset: 0
        bottomInset: 0
        highlighted: true
        enabled: foot.canSave
        text: qsTranslate("SettingsBody", "Save")
        onClicked: foot.saveWanted()
    }
    Button {
        objectName: "cancel"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topInset: 0
        bottomInset: 0
        text: qsTranslate("SettingsBody", "Cancel")
        onClicked: foot.cancelWanted()
    }
    Button {
        objectName: "delete"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topInset: 0
        bottomInset: 0
        visible: foot.stored
        text: qsTranslate("SettingsBody", "Delete")
        onClicked: foot.deleteWanted()
    }
}
