import QtQuick

// The line between two areas of a column, made a thing a hand can take hold of: nine pixels tall with a
// one-pixel hairline in the middle. It reports where the hand has got to as the new height of the upper area and
// clamps nothing; whoever owns the two areas asks SplitPanes where the boundary may stand.
Item {
    id: grip

    // How tall the upper area is now; read once, when the hand takes hold, so a drag never measures itself
    // against the figure it is changing.
    required property real sizeNow
    required property color hairline

    // The new height of the upper area, never below 1: nought and less mean "nobody has chosen".
    signal moved(real size)

    implicitHeight: 9

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: grip.width
        height: 1
        color: grip.hairline
    }

    HoverHandler {
        cursorShape: Qt.SizeVerCursor
    }

    DragHandler {
        id: drag
        objectName: "gripDrag"
        property real began: 0
        target: null
        xAxis.enabled: false
        cursorShape: Qt.SizeVerCursor
        onActiveChanged: if (active) began = grip.sizeNow
        onTranslationChanged: if (active) grip.moved(Math.max(1, began + translation.y))
    }
}
