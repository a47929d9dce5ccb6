import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// One key of the strip along a screen edge: round, drawn only while offered, filled while it is on.
ToolButton {
    id: key

    property bool offered: true
    property bool marked: false
    property string drawing: ""
    property color tint: Material.foreground
    property string hint: ""

    signal pressedHere()

    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 30
    implicitHeight: 30
    padding: 0
    visible: offered
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    display: AbstractButton.IconOnly
    icon.source: drawing.length > 0 ? settings.glyphSet + "/" + drawing + ".svg" : ""
    // Even, so the picture's middle falls on a pixel.
    icon.width: 18
    icon.height: 18
    icon.color: marked ? "white" : tint
    Accessible.name: hint

    onClicked: pressedHere()

    background: Rectangle {
        radius: height / 2
        color: key.marked ? key.tint
                          : key.pressed ? Qt.rgba(key.tint.r, key.tint.g, key.tint.b, 0.22)
                                        : key.hovered ? Qt.rgba(key.tint.r, key.tint.g, key.tint.b, 0.12) : "transparent"
    }

    Hint {
        owner: key
        text: key.hint
        visible: key.hovered && key.hint.length > 0
    }
}
