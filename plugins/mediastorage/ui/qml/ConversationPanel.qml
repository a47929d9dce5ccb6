import QtQuick
import Kelvane.MediaStorage

// The open conversation under the library: the player and the readings. Nothing is drawn here yet; the panel
// stays hidden with no floor of its own, so the split gives the library the whole room.
Item {
    id: panel

    // The recordings window's body: its clock, pictures, formats, dialogs and split.
    required property var body

    readonly property real floor: 0
    readonly property bool spread: false

    visible: false
}
