import QtQuick
import QtQuick.Controls.Material
import Kelvane
import "fields.js" as Fields

// A picker that carries its name in a gap of its own outline, as the outlined text fields carry theirs, the
// name always raised because a picker always shows a value. The outline and the raised name are drawn here:
// the style of Qt 6.4 has neither.
PickerBox {
    id: picker

    property string placeholderText: ""
    // Nothing emits it; it answers whoever connects to it by name.
    readonly property int effectiveHorizontalAlignment: Text.AlignLeft
    readonly property color outlineColor: activeFocus ? Material.accent
                                                      : enabled && hovered ? Material.primaryTextColor
                                                                           : Material.hintTextColor
    readonly property color labelColor: enabled && activeFocus ? Material.accent : Material.hintTextColor
    // The name's width as drawn, scaled as a raised name is, with 4 pixels of air either side.
    readonly property real gap: label.text.length > 0 ? Math.min(label.width, label.implicitWidth) * label.scale + 8 : 0

    topInset: 0
    bottomInset: 0

    background: Rectangle {
        objectName: "outline"
        implicitWidth: 120
        implicitHeight: Fields.height(picker.Material.buttonHeight)
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: picker.outlineColor

        // The gap the name stands in, cut with the page's own colour: over the border's row, which is the
        // outline's own top row, and a row either side of it for the smoothing.
        Rectangle {
            objectName: "gap"
            visible: picker.gap > 0
            x: Fields.horizontalPadding(picker.Material.buttonHeight) - 4
            // Over the outline's own top row, which a border draws inside the rectangle.
            y: 0
            width: picker.gap
            height: 3
            color: picker.Material.background
        }
    }

    Text {
        id: label
        objectName: "label"
        x: Fields.horizontalPadding(picker.Material.buttonHeight)
        y: -implicitHeight * scale / 2
        scale: 0.75
        transformOrigin: Item.TopLeft
        width: picker.width - (picker.leftPadding + picker.rightPadding)
        text: picker.placeholderText
        textFormat: Text.PlainText
        font: picker.font
        color: picker.labelColor
        elide: Text.ElideRight
    }
}
