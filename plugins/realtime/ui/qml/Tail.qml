import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "common.js" as Common

// One of the prompter's columns: what is arriving, following the newest row until the reader scrolls away, then
// held exactly where the reader left it until a gesture of theirs ends at the bottom. The view is bound to the
// number of rows, never to the list: the view model rebuilds its lists whole, and a view handed a new list
// resets every row it holds (and has released a row twice doing so).
Item {
    id: tail

    property var model: []
    property string empty: ""
    property bool answersColumn: false
    property bool following: true
    property int heldIndex: -1
    property int textPixels: 13
    readonly property int stampPixels: Math.max(9, textPixels - 2)
    property bool pickable: false
    readonly property alias view: view
    readonly property alias bar: bar

    signal picked(string text, bool theLastOne)

    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()

    function rowAt(index) {
        const rows = tail.model
        return rows && index >= 0 && index < rows.length && rows[index] ? rows[index] : ({})
    }
    function gapText(ms) {
        Qt.uiLanguage
        return Common.filled(qsTr("— %1 s missing —"), [Number(ms / 1000).toLocaleString(textLocale, "f", 1)])
    }
    function stampOf(row) {
        Qt.uiLanguage
        const at = row.at === undefined ? "" : String(row.at)
        if (answersColumn) {
            const covers = row.covers === undefined ? 1 : Number(row.covers)
            return covers > 1 ? Common.filled(qsTr("%1 · about %2 replies"), [at, covers]) : at
        }
        if (row.text === undefined)
            return ""
        void prompter.said
        const side = prompter.sideWord(row.near === true ? "near" : "far")
        return at.length > 0 ? Common.filled(qsTr("%1 · %2"), [at, side]) : side
    }
    function wholeColumn() {
        return answersColumn ? prompter.answersAsText() : prompter.saidAsText()
    }
    function wholeColumnWords() {
        Qt.uiLanguage
        return answersColumn ? qsTr("Copy every suggestion") : qsTr("Copy the whole transcript")
    }

    // A gesture of the reader's ended: follow again only at the very end, else remember the row at the top.
    function settle() {
        following = view.atYEnd
        heldIndex = following ? -1 : view.indexAt(1, view.contentY + 1)
    }
    function stopFollowing() {
        following = false
    }
    function toTheEnd() {
        if (following)
            view.positionViewAtEnd()
    }
    function backToTheHeldRow() {
        if (following || heldIndex < 0 || view.count === 0)
            return
        view.positionViewAtIndex(Math.min(heldIndex, view.count - 1), ListView.Beginning)
    }

    onModelChanged: {
        if (!following && heldIndex >= 0)
            Common.later(backToTheHeldRow)
    }

    // Below the list, so rows and the scroll bar come first; it answers only where no row lies under the point,
    // since a pointer handler does not consume the press and a row's own menu would open as well.
    Item {
        objectName: "tailGround"
        anchors.fill: parent

        RowMenu {
            objectName: "groundMenu"
            mayAnswer: where => view.indexAt(1, where.y + view.contentY) < 0
            extra: [{label: tail.wholeColumnWords(), picture: settings.glyphSet + "/copy.svg",
                     enabled: view.count > 0, act: () => settings.copyToClipboard(tail.wholeColumn())}]
        }
    }

    ListView {
        id: view
        objectName: "tailList"
        anchors.fill: parent
        clip: true
        spacing: 6
        boundsBehavior: Flickable.StopAtBounds
        model: tail.model ? tail.model.length : 0

        ScrollBar.vertical: ThinScrollBar {
            id: bar
            objectName: "tailBar"
            // Only once there is more than fits: a bar always on over a view not yet measured would stay lit
            // over an empty column.
            always: view.height > 0 && view.contentHeight > view.height
            onPressedChanged: {
                if (pressed)
                    tail.stopFollowing()
                else
                    tail.settle()
            }
        }

        onMovementStarted: tail.stopFollowing()
        onMovementEnded: tail.settle()
        // Content height, not the count: a provisional row grows after the count has changed.
        onContentHeightChanged: if (tail.following) Common.later(tail.toTheEnd)

        delegate: Item {
            id: row

            required property int index
            readonly property var entry: tail.rowAt(index)
            readonly property bool provisional: entry.provisional === true

            objectName: "tailRow"
            width: view.width - bar.width - 4
            height: lines.implicitHeight

            Column {
                id: lines
                width: parent.width
                spacing: 2

                Text {
                    objectName: "gapLine"
                    width: parent.width
                    visible: !tail.answersColumn && Number(row.entry.gap) > 0
                    text: visible ? tail.gapText(Number(row.entry.gap)) : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: tail.stampPixels
                    color: Ink.warn(row.Material.theme)
                }
                Text {
                    objectName: "stamp"
                    width: parent.width
                    text: tail.stampOf(row.entry)
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: tail.stampPixels
                    color: row.Material.foreground
                    opacity: 0.6
                }
                Text {
                    objectName: "rowText"
                    width: parent.width
                    text: row.entry.text === undefined ? "" : String(row.entry.text)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: tail.textPixels
                    color: row.Material.foreground
                    opacity: row.provisional ? 0.55 : 1
                }
            }

            HoverHandler {
                cursorShape: tail.pickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            TapHandler {
                objectName: "rowPick"
                enabled: tail.pickable
                acceptedButtons: Qt.LeftButton
                onTapped: tail.picked(row.entry.text === undefined ? "" : String(row.entry.text),
                                      row.index === view.count - 1)
            }
            RowMenu {
                objectName: "rowMenu"
                extra: [{label: tail.answersColumn ? qsTr("Copy this suggestion") : qsTr("Copy this line"),
                         picture: settings.glyphSet + "/copy.svg",
                         act: () => settings.copyToClipboard(String(row.entry.text || ""))},
                        {label: tail.wholeColumnWords(), picture: settings.glyphSet + "/copy.svg",
                         act: () => settings.copyToClipboard(tail.wholeColumn())}]
            }
        }
    }

    Text {
        objectName: "tailEmpty"
        anchors.centerIn: parent
        width: parent.width - 24
        visible: view.count === 0 && tail.empty.length > 0
        text: tail.empty
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: tail.Material.foreground
        opacity: 0.6
    }
}
