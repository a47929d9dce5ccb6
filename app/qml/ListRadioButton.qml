import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// One of a list of ticks standing one under another: 30 pixels tall, no padding above or below, and a hover
// circle 28 across that stays inside its own row.
RadioButton {
    id: control

    padding: 0
    leftPadding: 4
    rightPadding: 4
    implicitHeight: 30

    indicator: RadioIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control

        // A ripple square is drawn as the circle through its corners: 20 square is 28 across.
        Ripple {
            objectName: "ripple"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 20
            height: 20
            z: -1
            anchor: control
            pressed: control.pressed
            active: control.down || control.visualFocus || control.hovered
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
