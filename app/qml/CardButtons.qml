import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The foot of an editing card: Save (the highlighted one), Cancel, and Delete for a record that is stored,
// all of one width.
RowLayout {
    id: foot

    property bool canSave: false
    property bool stored: false

    signal saveWanted()
    signal cancelWanted()
    signal deleteWanted()

    spacing: 8

    Button {
        objectName: "save"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        highlighted: true
        enabled: foot.canSave
        text: qsTranslate("SettingsBody", "Save")
        onClicked: foot.saveWanted()
    }
    Button {
        objectName: "cancel"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTranslate("SettingsBody", "Cancel")
        onClicked: foot.cancelWanted()
    }
    Button {
        objectName: "delete"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: foot.stored
        text: qsTranslate("SettingsBody", "Delete")
        onClicked: foot.deleteWanted()
    }
}
