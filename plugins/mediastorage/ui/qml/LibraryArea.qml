import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import Kelvane.MediaStorage

// The library: the conversations that match the filters, newest first, with a way to fetch older ones at the
// end; or a sentence when the database is not there or nothing matches. The height is the split's; the area
// keeps it whatever the filters leave. The table stays a virtual list: rows are built only where they show.
// One part shows at a time and each fills the area by its anchors. Laid out as a column nested in the window's
// column, a table that came in as the sentence went, in the turn the window took its size, kept no height at all.
Item {
    id: area

    required property var body

    readonly property alias table: table
    readonly property alias unavailableSentence: unavailable
    readonly property alias emptySentence: empty

    objectName: "libraryArea"
    clip: true

    function keepTheOpenRowVisible() {
        if (recordings.openId === "" || !table.visible)
            return
        const index = recordings.indexOf(recordings.openId)
        if (index >= 0)
            table.positionViewAtIndex(index, ListView.Contain)
    }

    Label {
        id: unavailable
        objectName: "unavailableSentence"
        visible: !recordings.available
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        opacity: 0.7
        text: qsTr("The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.")
    }

    Label {
        id: empty
        objectName: "emptySentence"
        visible: recordings.available && recordings.count === 0
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        opacity: 0.7
        text: recordings.filtered
              ? qsTr("Nothing matches what you are looking for.")
              : qsTr("Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.")
    }

    ListView {
        id: table
        objectName: "table"
        visible: recordings.available && recordings.count > 0
        anchors.fill: parent
        clip: true
        spacing: 0
        boundsBehavior: Flickable.StopAtBounds
        // Rows scrolled away are handed the next records rather than built again.
        reuseItems: true
        model: recordings.rows
        ScrollBar.vertical: ThinScrollBar {}

        delegate: RecordingRow {
            body: area.body
        }

        // The panel comes or goes exactly when the table's height changes: a row pressed in the lower half
        // must not end under it. Not while the window's edges move, so resizing never scrolls.
        onHeightChanged: if (!area.body.resizing) keeping.restart()

        footer: Item {
            width: table.width
            height: older.visible ? older.height + 4 : 0

            Button {
                id: older
                objectName: "older"
                y: 4
                x: 16
                width: table.width - 32
                height: 36
                flat: true
                visible: recordings.more
                enabled: !recordings.fetching
                text: recordings.fetching ? qsTr("Fetching…") : qsTr("Show older conversations")
                onClicked: if (!recordings.fetching) recordings.loadMore()
            }
        }
    }

    Timer {
        id: keeping
        interval: 0
        // Asked again here: the table's height moves before the body hears of its own edges moving.
        onTriggered: if (!area.body.resizing) area.keepTheOpenRowVisible()
    }
}
