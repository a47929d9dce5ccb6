import QtQuick
import QtQuick.Layouts
import QtQuick.Controls

// A caption, an optional file size, and a path that one click puts on the clipboard, exactly as shown.
ColumnLayout {
    id: row

    required property var settingsPage
    required property string caption
    required property string path
    property real bytes: -1
    readonly property string shown: settings.readablePath(path)

    spacing: 2
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            text: row.caption
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.6
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "size"
            visible: row.bytes >= 0
            text: row.bytes >= 0 ? row.settingsPage.logSizeText(row.bytes) : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.6
        }
    }
    Label {
        id: pathLabel
        objectName: "path"
        Layout.fillWidth: true
        text: row.shown
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: 13
        font.family: "monospace"

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: {
                settings.copyToClipboard(row.shown)
                pathLabel.ToolTip.show(qsTr("The path is on the clipboard"), 2000)
            }
        }
    }
}
