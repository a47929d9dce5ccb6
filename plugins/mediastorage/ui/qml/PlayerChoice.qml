import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// A flat word of the player that opens a menu of choices (the speed, the voices). It takes no keyboard focus;
// `hint` is its tip, made only while the pointer is over it.
Button {
    id: choice

    property string hint: ""

    flat: true
    topInset: 0
    bottomInset: 0
    topPadding: 2
    bottomPadding: 2
    leftPadding: 4
    rightPadding: 4
    implicitHeight: 30
    font.pixelSize: 11
    // The word as it is written ("Both", "1×"), not in the style's capitals.
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.name: hint.length > 0 ? hint : text

    contentItem: Text {
        text: choice.text
        textFormat: Text.PlainText
        font: choice.font
        color: choice.enabled ? choice.Material.foreground : choice.Material.hintTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    property Hint tip: null

    onHoveredChanged: showTheTip()
    onHintChanged: showTheTip()

    function showTheTip() {
        const wanted = hovered && hint !== ""
        if (wanted && tip === null) {
            tip = tipMaker.createObject(choice, {owner: choice, text: Qt.binding(() => choice.hint),
                                                 visible: Qt.binding(() => choice.hovered)})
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
