import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// What the running capture is listed under, asked while it records. Only a trimmed name that is not empty is
// handed over: an empty one would let the recording fall back to the process its sound came out of.
ConfirmDialog {
    id: naming

    readonly property bool named: field.text.trim().length > 0

    title: qsTr("Name this recording")
    actionText: qsTr("Save")
    destructive: false
    actionEnabled: named

    onAboutToShow: {
        field.text = settings.captureWhat
        field.selectAll()
        field.forceActiveFocus()
    }
    // The field takes the keys once the question stands.
    onOpened: field.forceActiveFocus()
    onAccepted: {
        if (named)
            settings.renameCapture(field.text.trim())
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("This is what the recording is listed under. It can be changed later in the recordings window.")
    }
    TextField {
        id: field
        objectName: "nameField"
        Layout.fillWidth: true
        placeholderText: qsTr("Name")
        selectByMouse: true
        // Enter on an empty field closes the question and renames nothing.
        onAccepted: {
            if (naming.named)
                naming.accept()
            else
                naming.close()
        }

        TextMenu {}
    }
}
