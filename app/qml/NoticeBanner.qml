import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material

// A small window of the system's own in the corner by the notification area, about something that wants an
// answer and answerable without finding the phone first. It belongs to no window: a transient child would bring
// the phone up with it, so its host holds it where no window adopts it (a property of a plain object).
Window {
    id: notice

    property string heading: ""
    property string name: ""
    property bool darkWanted: false
    // The caller's buttons, in a column so a third verb grows downwards instead of squeezing the row.
    default property alias actions: actionsColumn.children

    // A press on the notice that no control took.
    signal pressed()

    // A hidden window lays nothing out: its positioners are placed here, inner first, so the notice is measured
    // at its real height before it is placed and shown.
    function settle() {
        for (let at = 0; at < actionsColumn.children.length; ++at) {
            const part = actionsColumn.children[at]
            if (typeof part.forceLayout === "function")
                part.forceLayout()
        }
        actionsColumn.forceLayout()
        content.forceLayout()
    }

    width: 340
    height: frame.implicitHeight + 2
    transientParent: null
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    color: "transparent"
    visible: false
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal

    // Inset by a pixel: a border against the very edge loses its bottom row to the rounding of the height.
    Rectangle {
        id: frame
        objectName: "noticeFrame"
        x: 1
        y: 1
        width: notice.width - 2
        height: notice.height - 2
        implicitHeight: content.implicitHeight + 24
        radius: 12
        color: notice.Material.background
        // A frameless window over a light desktop has nothing else to say where it ends.
        border.width: 1
        border.color: Material.color(Material.Grey, notice.darkWanted ? Material.Shade700 : Material.Shade300)

        MouseArea {
            anchors.fill: parent
            onClicked: notice.pressed()
        }
        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 8

            Label {
                objectName: "noticeHeading"
                width: parent.width
                visible: text.length > 0
                text: notice.heading
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
                elide: Text.ElideRight
            }
            Label {
                objectName: "noticeName"
                width: parent.width
                visible: text.length > 0
                text: notice.name
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
            }
            Column {
                id: actionsColumn
                width: parent.width
                spacing: 8
            }
        }
    }
}
