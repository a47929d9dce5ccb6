import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The one scroll bar the system draws: 6 pixels, in a muted colour. Showing and fading are the style's; with
// `always`, it stands out before anybody scrolls, but only while there is something to scroll.
ScrollBar {
    id: bar

    property bool always: false
    readonly property color quiet: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.28)
    readonly property color awake: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.42)
    readonly property color held: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.58)

    policy: always && size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: Math.min(width, height) / 2
        color: bar.pressed ? bar.held : bar.hovered ? bar.awake : bar.quiet
        // The style animates it; a binding here would be broken by the first fade.
        opacity: 0.0
    }
    background: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        color: "transparent"
        opacity: 0.0
    }
}
