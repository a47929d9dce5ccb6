import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// One act of a row: a muted picture in a circle inside a larger square to hit, so several on every row of a
// long list do not compete with the words. Its words are its tip and its accessible name, never drawn on it.
ToolButton {
    id: button

    required property string glyph
    required property string glyphs
    property int box: 40
    property int target: 40
    property int circle: 32
    property int pictureSize: 18
    property color tint: Material.foreground
    property real tintOpacity: 0.7

    implicitWidth: box
    implicitHeight: target
    padding: 0
    hoverEnabled: true
    opacity: tintOpacity
    display: AbstractButton.IconOnly
    icon.source: glyphs === "" ? "" : glyphs + "/" + glyph + ".svg"
    icon.width: pictureSize
    icon.height: pictureSize
    icon.color: tint
    Accessible.name: text
    Layout.alignment: Qt.AlignVCenter

    background: Item {
        implicitWidth: button.box
        implicitHeight: button.target

        Rectangle {
            objectName: "circle"
            anchors.centerIn: parent
            width: button.circle
            height: button.circle
            radius: button.circle / 2
            readonly property color ink: button.Material.foreground
            color: button.pressed ? Qt.rgba(ink.r, ink.g, ink.b, 0.16)
                 : button.hovered ? Qt.rgba(ink.r, ink.g, ink.b, 0.10)
                 : "transparent"
        }
    }

    // Made only while the pointer is over the button and it has words, and gone when the pointer leaves: a
    // long list builds no tips until one is wanted.
    property Hint tip: null

    onHoveredChanged: showTheTip()
    onTextChanged: showTheTip()

    function showTheTip() {
        const wanted = hovered && text !== ""
        if (wanted && tip === null) {
            tip = tipMaker.createObject(button, {owner: button, text: Qt.binding(() => button.text),
                                                 visible: Qt.binding(() => button.hovered)})
        } else if (!wanted && tip !== null) {
            tip.destroy()
            tip = null
        }
    }

    Component {
        id: tipMaker
        Hint {}
    }
}
