import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// The speed-dial keys beside the phone's column (a strip) or under the dialler (a band of columns), each with the
// lamp of the line it watches. Its size is counted from the keys and the window's numbers alone, never measured,
// so the window's size and the panel's never wait on each other; a phone with no key is exactly the phone it was.
Item {
    id: panel

    // The main window.
    required property var page

    readonly property bool asStrip: page.keyColumns === 0
    readonly property int columns: Math.max(1, page.keyColumns)
    readonly property int rows: Math.ceil(buttons.panel.length / columns)

    visible: buttons.any
    implicitWidth: buttons.any && asStrip ? page.keyStripWidth : 0
    implicitHeight: !buttons.any || asStrip ? 0 : Math.min(rows, page.keyBandRows) * 30 + 4

    // Where the panel joins the phone: down its left edge in a strip, across its top in a band unless the capture
    // strip above already drew one.
    Rectangle {
        objectName: "rule"
        readonly property color ink: panel.Material.foreground
        visible: panel.asStrip || panel.page.keysNeedARule
        width: panel.asStrip ? 1 : panel.width
        height: panel.asStrip ? panel.height : 1
        color: Qt.rgba(ink.r, ink.g, ink.b, 0.12)
    }

    GridView {
        id: keys
        objectName: "keys"
        anchors.fill: parent
        anchors.leftMargin: panel.asStrip ? 1 : 0
        anchors.topMargin: panel.asStrip ? 8 : 3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Bound to the count: every lamp the switch reports hands out a new list, and keys made again would
        // drop the pointer's hover and restart their pulse.
        model: buttons.panel.length
        cellWidth: Math.floor(width / panel.columns)
        cellHeight: panel.asStrip ? 44 : 30
        ScrollBar.vertical: ThinScrollBar {}

        delegate: ItemDelegate {
            id: key

            required property int index
            readonly property var entry: buttons.panel[index] || ({})
            readonly property bool ringing: entry.watched === true && entry.state === ButtonsViewModel.Ringing

            objectName: "key." + entry.id
            width: keys.cellWidth
            height: keys.cellHeight
            hoverEnabled: true
            leftPadding: 12
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            topInset: 0
            bottomInset: 0
            onClicked: buttons.dial(key.entry.id)

            // Drawn over the key rather than as its content item, whose parts cannot be named.
            Row {
                x: key.leftPadding
                width: key.availableWidth
                height: key.height
                spacing: 8

                Item {
                    width: 12
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        id: lamp
                        objectName: "lamp"
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        visible: key.entry.watched === true
                        color: panel.page.lampColour(key.entry.state)
                        readonly property Animation pulse: pulsing

                        // Ringing is the one state worth catching from the corner of an eye; a started cycle ends,
                        // so an answered call settles on full red rather than freezing half-faded.
                        SequentialAnimation {
                            id: pulsing
                            running: key.ringing
                            loops: Animation.Infinite
                            alwaysRunToEnd: true
                            NumberAnimation { target: lamp; property: "opacity"; to: 0.35; duration: 500 }
                            NumberAnimation { target: lamp; property: "opacity"; to: 1.0; duration: 500 }
                        }
                    }
                    // A key that only dials: a grey disc would claim nobody knows what a line does.
                    Glyph {
                        objectName: "handset"
                        anchors.fill: parent
                        visible: key.entry.watched !== true
                        source: panel.page.glyph("call")
                        opacity: 0.45
                    }
                }
                Label {
                    objectName: "keyLabel"
                    width: parent.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: key.entry.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                }
            }

            // Made only while the pointer is over the key: a panel of many keys builds no tips until one is
            // wanted.
            property Hint tip: null
            onHoveredChanged: {
                if (hovered && tip === null) {
                    tip = tipMaker.createObject(key, {owner: key, text: Qt.binding(() => panel.page.keyHint(key.entry)),
                                                      visible: Qt.binding(() => key.hovered)})
                } else if (!hovered && tip !== null) {
                    tip.destroy()
                    tip = null
                }
            }
            Component {
                id: tipMaker
                Hint {
                    objectName: "keyHint"
                }
            }
        }
    }
}
