import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "fields.js" as Fields

// A text field that keeps saying what it is: an outlined box whose `placeholderText` is its caption, lying in
// the box while the field is empty and unfocused and raised into a notch of the outline once it has the focus
// or any text, in the accent colour while focused. The outline stands level with a `LabelledPicker` beside it.
TextField {
    id: field

    // The outlined fields' measures, the same a picker beside it stands by.
    readonly property int boxHeight: Fields.height(field.Material.buttonHeight)
    readonly property int sideRoom: Fields.horizontalPadding(field.Material.buttonHeight)
    readonly property int edgeRoom: Fields.verticalPadding(field.Material.buttonHeight)
    readonly property real raisedScale: 0.75
    readonly property bool raised: activeFocus || length > 0 || preeditText.length > 0

    implicitHeight: Math.max(boxHeight, contentHeight + topPadding + bottomPadding)
    leftPadding: sideRoom
    rightPadding: sideRoom
    topPadding: edgeRoom
    bottomPadding: edgeRoom
    // The style's own placeholder would lie under the caption.
    placeholderTextColor: "transparent"
    Accessible.name: placeholderText

    background: Item {
        implicitWidth: 120
        implicitHeight: field.boxHeight

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? field.Material.accentColor
                        : (field.enabled && field.hovered) ? field.Material.primaryTextColor
                        : field.Material.hintTextColor
        }
        // The notch: the outline is cut where the raised caption crosses it.
        Rectangle {
            objectName: "notch"
            visible: field.raised && caption.text !== ""
            x: caption.x - 4
            y: -2
            width: Math.min(caption.implicitWidth, caption.width) * field.raisedScale + 8
            height: 5
            color: field.Material.background
        }
    }

    Text {
        id: caption
        objectName: "caption"
        x: field.leftPadding
        y: field.raised ? -height / 2 : (field.height - height) / 2
        width: field.raised ? (field.width - 2 * field.leftPadding) / field.raisedScale
                            : field.width - field.leftPadding - field.rightPadding
        text: field.placeholderText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: field.font
        scale: field.raised ? field.raisedScale : 1
        transformOrigin: Item.Left
        color: field.activeFocus ? field.Material.accentColor : field.Material.hintTextColor

        Behavior on y {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
    }
}
