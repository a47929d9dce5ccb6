import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The small print of an editing card: a wrapped 12-pixel line at 60 % opacity under the control it explains.
// Whatever it says is drawn as plain text, since much of it comes from outside.
Label {
    Layout.fillWidth: true
    font.pixelSize: 12
    opacity: 0.6
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}
