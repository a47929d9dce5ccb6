import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// A small round button on the right of a panel's toolbar: a dimmed picture, and a tip built only once the
// pointer arrives.
ToolButton {
    id: act

    required property string picture
    required property string glyphs
    property bool shown: true
    property string hint: text

    visible: shown
    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    Layout.alignment: Qt.AlignVCenter
    display: AbstractButton.IconOnly
    icon.source: glyphs.length > 0 ? glyphs + "/" + picture + ".svg" : ""
    icon.width: 18
    icon.height: 18
    icon.color: Material.foreground
    opacity: enabled ? 0.7 : 0.3
    Accessible.name: hint

    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        width: 32
        height: 32
        x: (act.width - width) / 2
        y: (act.height - height) / 2
        radius: 16
        color: act.pressed ? Qt.rgba(act.Material.foreground.r, act.Material.foreground.g, act.Material.foreground.b, 0.16)
                           : act.hovered ? Qt.rgba(act.Material.foreground.r, act.Material.foreground.g, act.Material.foreground.b, 0.10)
                                         : "transparent"
    }

    Loader {
        objectName: "tipLoader"
        active: act.hovered && act.hint.length > 0
        sourceComponent: Hint {
            owner: act
            text: act.hint
            visible: true
        }
    }
}
