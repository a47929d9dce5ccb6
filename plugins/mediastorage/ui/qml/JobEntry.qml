import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One row of the menu of things to make out of a conversation: a heading naming a module, a job it can do
// now, or a note saying why it can do none. Only an offered job can be pressed.
MenuItem {
    id: entry

    // A row: `kind` ("heading", "note" or "job"), `label`, `offered`, `picture` (empty), `act` (or null).
    required property var modelData
    readonly property string kind: modelData.kind
    readonly property int noteWidth: 260

    horizontalPadding: 12
    verticalPadding: 4
    enabled: kind === "job" && modelData.offered === true
    implicitWidth: leftPadding + rightPadding + (kind === "note" ? noteWidth : line.implicitWidth)
    implicitHeight: kind === "note" ? note.implicitHeight + 12 : kind === "heading" ? 26 : 32
    onTriggered: {
        if (modelData.act)
            modelData.act()
    }

    contentItem: face
    // Held outside the deferred content item, so its parts can be named.
    readonly property Item face: Item {
        Text {
            id: line
            objectName: "line"
            anchors.fill: parent
            visible: entry.kind !== "note"
            text: entry.kind !== "note" ? entry.modelData.label : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: entry.kind === "heading" ? 11 : 13
            font.bold: entry.kind === "heading"
            // A heading is not a disabled entry and must not look dimmed.
            color: entry.kind === "heading" ? entry.Material.accent
                 : entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        }
        Text {
            id: note
            objectName: "note"
            width: entry.noteWidth
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.kind === "note"
            text: entry.kind === "note" ? entry.modelData.label : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: entry.Material.hintTextColor
        }
    }
}
