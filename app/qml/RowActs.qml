import QtQuick
import QtQuick.Controls.Material

// The buttons at the trailing end of a list row. The strip stands over the row's words rather than beside
// them, so the words keep the full width and never re-elide as the pointer crosses the row; it paints itself
// in the row's own opaque colour with a fade on its left edge. A row's context menu is built from `offered()`,
// so an act is written once, on its button.
Item {
    id: strip

    // The row's hover and highlight, passed by the row: the strip does not look at its parent.
    property bool over: false
    property bool picked: false
    property int fade: 28
    default property alias content: buttons.data

    // The row under the strip, worked out from the style so it matches in both themes.
    readonly property color coat: {
        let colour = laidOver(Material.background, Material.background)
        if (picked)
            colour = laidOver(Material.listHighlightColor, colour)
        if (over)
            colour = laidOver(Material.rippleColor, colour)
        return colour
    }

    z: 1
    implicitWidth: fade + buttons.implicitWidth
    implicitHeight: buttons.implicitHeight

    // One colour painted over another, as a painter would; the answer is opaque.
    function laidOver(top, bottom) {
        const a = top.a
        return Qt.rgba(top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
                       top.b * a + bottom.b * (1 - a), 1)
    }

    // The buttons on offer now, in the row's order: a hidden one is in neither the row nor the menu.
    function offered() {
        const answer = []
        for (let i = 0; i < buttons.children.length; ++i) {
            const child = buttons.children[i]
            if (child.visible && child.text !== undefined && child.text !== null && child.text !== "")
                answer.push(child)
        }
        return answer
    }

    // The transparent end is the coat's own colour, never a transparent black, which would smear grey.
    Rectangle {
        objectName: "fade"
        width: strip.fade
        height: strip.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(strip.coat.r, strip.coat.g, strip.coat.b, 0) }
            GradientStop { position: 1; color: strip.coat }
        }
    }
    Rectangle {
        x: strip.fade
        width: Math.max(0, strip.width - strip.fade)
        height: strip.height
        color: strip.coat
    }
    // No spacing: the buttons' boxes carry the air between the circles.
    Row {
        id: buttons
        x: strip.fade
        height: strip.height
        spacing: 0
    }
}
