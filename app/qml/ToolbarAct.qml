import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// One way into one window, in the row of acts at the foot of the phone: a pill with a drawing and words, and a
// dot on the drawing's corner when something waits behind it. The row reads `offered`, never `visible`.
ToolButton {
    id: act

    property bool offered: true
    property bool marked: false

    display: AbstractButton.TextBesideIcon
    icon.width: 18
    icon.height: 18
    spacing: 6
    implicitHeight: 34
    Layout.alignment: Qt.AlignVCenter
    topPadding: 0
    bottomPadding: 0
    leftPadding: 10
    rightPadding: 10
    font.pixelSize: 13
    hoverEnabled: true

    background: Rectangle {
        radius: height / 2
        color: act.down ? Qt.rgba(act.Material.foreground.r, act.Material.foreground.g, act.Material.foreground.b, 0.16)
                        : act.hovered ? Qt.rgba(act.Material.foreground.r, act.Material.foreground.g, act.Material.foreground.b, 0.08)
                                      : "transparent"
    }

    Rectangle {
        objectName: "dot"
        visible: act.marked
        x: act.leftPadding + act.icon.width - 3
        y: (act.height - act.icon.height) / 2 - 2
        width: 7
        height: 7
        radius: 3.5
        color: Mark.bad
    }
}
