import QtQuick
import Kelvane

// The shared row button at the recordings window's sizes, drawn from the window's picture set. `picture` names
// the picture; `hint` is the tip, the accessible name and the words of the entry a menu built from it shows.
RowButton {
    property string picture: ""
    property string hint: ""

    box: 40
    target: 40
    circle: 32
    pictureSize: 18
    glyph: picture
    text: hint
}
