import QtQuick
import QtQuick.Layouts
import Kelvane.MediaStorage

// A round picture button at the player's sizes. It takes no keyboard focus, so Space after a press still plays
// and pauses rather than pressing the button again.
RoundGlyphButton {
    box: 30
    target: 30
    circle: 26
    pictureSize: 16
    focusPolicy: Qt.NoFocus
    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
}
