import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// A small host of the readables, as the recordings window's reading area holds them: every item of
// "recordings.reading" made from the address its module contributed, one shown at a time (the last with
// something open, else the first), the entries of all of them, their notices, their acts in one row by
// `actRank`, the stand-in for an empty picker, and the rows of the AI menu by `jobRank`.
Item {
    id: host

    property string glyphs: "qrc:/glyphs/filled"
    property real playhead: 0
    property var readables: []
    property int readableRevision: 0
    readonly property var chosenReadable: {
        void readableRevision
        for (let i = readables.length - 1; i >= 0; --i)
            if (readables[i].openId !== "")
                return readables[i]
        return readables.length > 0 ? readables[0] : null
    }
    readonly property bool anythingToRead: {
        void readableRevision
        return readables.some(readable => readable.entries.length > 0)
    }
    readonly property var values: {
        void readableRevision
        const rows = []
        for (const readable of readables)
            for (const entry of readable.entries)
                rows.push(Object.assign({panel: readable}, entry))
        return rows
    }
    readonly property var notices: {
        void readableRevision
        const lines = []
        for (const readable of readables)
            for (const notice of readable.notices)
                if (notice.text !== "")
                    lines.push(notice)
        return lines
    }
    readonly property var byActRank: {
        void readableRevision
        return readables.slice().sort((a, b) => a.actRank - b.actRank)
    }
    readonly property Item stand: standIn.item
    readonly property alias tools: tools

    onPlayheadChanged: {
        for (const readable of readables)
            readable.playhead = Math.round(playhead)
    }

    function gatherReadables() {
        const found = []
        for (let i = 0; i < panels.count; ++i) {
            const loader = panels.itemAt(i)
            if (loader && loader.item)
                found.push(loader.item)
        }
        readables = found
        ++readableRevision
    }
    // The one that owns a row opens it; every other is told to open nothing.
    function pick(row) {
        for (const readable of readables)
            if (readable !== row.panel)
                readable.open("")
        row.panel.open(row.id)
    }
    // The AI menu's rows, built at the press.
    function aiRows() {
        const rows = []
        const working = readables.filter(readable => readable.jobsTitle !== undefined && readable.jobsTitle !== "")
                                 .sort((a, b) => a.jobRank - b.jobRank)
        for (const readable of working) {
            const jobs = readable.jobsNow()
            const note = readable.jobsNote
            if (jobs.length === 0 && note === "")
                continue
            rows.push({kind: "heading", label: readable.jobsTitle, offered: false, act: null})
            if (jobs.length === 0)
                rows.push({kind: "note", label: note, offered: false, act: null})
            for (const job of jobs)
                rows.push({kind: "job", label: job.label, offered: job.offered, act: job.act})
        }
        return rows
    }
    // A readable by the id its module contributed it under.
    function readableOf(id) {
        for (let i = 0; i < panels.count; ++i) {
            const loader = panels.itemAt(i)
            if (loader && loader.itemId === id)
                return loader.item
        }
        return null
    }

    // A ground of the theme's own, as a window gives its content.
    Rectangle {
        anchors.fill: parent
        color: host.Material.background
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        RowLayout {
            id: tools
            objectName: "readingTools"
            Layout.fillWidth: true
            spacing: 4

            Label {
                objectName: "picked"
                Layout.fillWidth: true
                visible: host.anythingToRead
                readonly property var row: host.values.find(row => row.panel === host.chosenReadable
                                                                   && row.id === row.panel.openId)
                text: row ? row.label : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
            }
            Loader {
                id: standIn
                objectName: "whenNothingToRead"
                sourceComponent: {
                    if (host.anythingToRead)
                        return null
                    const giving = host.readables.find(readable => readable.whenEmpty !== null)
                    return giving ? giving.whenEmpty : null
                }
                visible: sourceComponent !== null
            }
            Item {
                Layout.fillWidth: true
                visible: !host.anythingToRead
            }
            Row {
                objectName: "acts"
                spacing: 0

                Repeater {
                    model: host.byActRank
                    delegate: Loader {
                        required property var modelData
                        sourceComponent: modelData.acts
                    }
                }
            }
        }
        Repeater {
            model: host.notices
            delegate: Label {
                required property var modelData
                objectName: "notice"
                Layout.fillWidth: true
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: modelData.kind === "failure" ? "#c62828" : "#9a6b00"
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                id: panels
                model: (uiRegistry.slotRevision, uiRegistry.itemsIn("recordings.reading"))
                onCountChanged: host.gatherReadables()

                delegate: Loader {
                    required property var modelData
                    readonly property string itemId: modelData
                    anchors.fill: parent
                    source: (uiRegistry.slotRevision, uiRegistry.componentOfItem(modelData))
                    visible: item !== null && item === host.chosenReadable
                    onLoaded: {
                        item.glyphs = Qt.binding(() => host.glyphs)
                        item.chosen = Qt.binding(() => item === host.chosenReadable)
                        host.gatherReadables()
                    }
                }
            }
        }
    }
}
