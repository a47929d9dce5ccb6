import QtQuick
import Kelvane

// Something waits behind this: a 7-pixel dot at the top right corner of whatever it is put in.
Rectangle {
    property bool shown: false

    visible: shown
    implicitWidth: 7
    implicitHeight: 7
    width: implicitWidth
    height: implicitHeight
    radius: width / 2
    color: Mark.bad
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.rightMargin: 2
    anchors.topMargin: 2
}
