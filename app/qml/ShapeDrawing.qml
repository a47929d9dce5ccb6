import QtQuick
import QtQuick.Controls.Material

// One layout drawn as a few rectangles, the phone filled: no words, two states (picked or not). The drawing keeps
// its proportions in whatever box it is given, centred.
Item {
    id: drawing

    required property string shape
    property bool picked: false
    readonly property real ratio: 96 / 68
    // Fractions of the drawing's frame; `fill` marks the phone.
    readonly property var parts: partsOf(shape)
    readonly property int frameWidth: Math.round(Math.min(width, height * ratio))
    readonly property int frameHeight: Math.round(frameWidth / ratio)
    readonly property color ink: picked ? Material.accentColor
                                        : Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b,
                                                  0.32)

    function partsOf(name) {
        function part(x, y, w, h, fill) { return {x: x, y: y, w: w, h: h, fill: fill} }
        switch (name) {
        case "windows": return [part(0, 0.05, 0.22, 0.9, true), part(0.26, 0.05, 0.24, 0.9, false),
                                part(0.52, 0.05, 0.22, 0.9, false), part(0.76, 0.05, 0.24, 0.9, false)]
        case "compact": return [part(0, 0.24, 0.22, 0.56, true), part(0.26, 0.05, 0.72, 0.9, false)]
        case "workspace": return [part(0, 0.05, 1, 0.9, false), part(0.02, 0.12, 0.24, 0.76, true)]
        case "workspace-and-phone": return [part(0, 0.05, 0.3, 0.9, true), part(0.34, 0.05, 0.64, 0.9, false)]
        case "bar": return [part(0, 0.04, 1, 0.16, true), part(0.1, 0.3, 0.8, 0.66, false)]
        // The notification area stands at different edges on different desktops: the band is drawn mid-plate.
        case "no-window": return [part(0, 0.4, 1, 0.2, false), part(0.62, 0.44, 0.1, 0.12, true)]
        }
        return []
    }

    implicitWidth: 96
    implicitHeight: 68

    Item {
        id: frame
        objectName: "shapeFrame"
        width: drawing.frameWidth
        height: drawing.frameHeight
        x: Math.round((drawing.width - width) / 2)
        y: Math.round((drawing.height - height) / 2)

        Repeater {
            model: drawing.parts
            delegate: Rectangle {
                required property var modelData
                x: Math.round(modelData.x * frame.width)
                y: Math.round(modelData.y * frame.height)
                width: Math.round(modelData.w * frame.width)
                height: Math.round(modelData.h * frame.height)
                radius: 2
                color: modelData.fill ? drawing.ink : "transparent"
                border.width: modelData.fill ? 0 : 1
                border.color: drawing.ink
            }
        }
    }
}
