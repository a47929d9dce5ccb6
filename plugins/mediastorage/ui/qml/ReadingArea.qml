import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import Kelvane.MediaStorage

// What has been read out of the open conversation, contributed by other modules into the slot
// "recordings.reading": the host loads every readable, offers all their entries in one picker, shows one
// readable at a time, lays their buttons in one row, prints their notices and gathers what each can be asked
// to make into one menu. It owns none of the content.
Item {
    id: transcriptPanel
    objectName: "transcriptPanel"

    // The recordings window's body: its pictures, sizes and whether it has been completely built.
    required property var body
    // The body's smoothed playhead, handed on to every readable in whole milliseconds.
    property real playhead: 0

    // The readables that have loaded, in the registry's order.
    property var readables: []
    // Raised at every gathering: every binding that walks `readables` reads it.
    property int readableRevision: 0
    property bool hadReadables: false
    readonly property bool anythingToRead: {
        void readableRevision
        for (const readable of readables) {
            if (readable.entries && readable.entries.length > 0)
                return true
        }
        return false
    }
    // The last readable with an open entry, else the first, which says for itself that it is empty.
    readonly property var chosenReadable: {
        void readableRevision
        for (let i = readables.length - 1; i >= 0; --i) {
            if (readables[i].openId !== "")
                return readables[i]
        }
        return readables.length > 0 ? readables[0] : null
    }
    readonly property bool anyJobs: {
        void readableRevision
        return readables.some(readable => offersWork(readable))
    }
    readonly property real floor: readingTools.implicitHeight + 8 + 2 * 22
    readonly property var actsInOrder: {
        void readableRevision
        return readables.slice().sort((one, other) => one.actRank - other.actRank)
    }
    readonly property var noticeLines: {
        void readableRevision
        const lines = []
        for (const readable of readables) {
            for (const notice of readable.notices || []) {
                if (notice && notice.text)
                    lines.push({text: String(notice.text), failure: notice.kind === "failure"})
            }
        }
        return lines
    }
    // The slot's ids joined, so the panels are rebuilt only when the ids themselves change.
    readonly property string readingIds: idsIn("recordings.reading", uiRegistry.slotRevision)
    readonly property alias whatPicker: whatPicker
    readonly property alias aiMenu: aiMenu
    readonly property alias everything: buildingEverything

    visible: recordings.openId !== "" && recordings.readingShown && readables.length > 0
    Layout.minimumHeight: visible ? floor : 0

    function idsIn(slot, revision) {
        return uiRegistry.itemsIn(slot).join("\n")
    }
    function offersWork(readable) {
        return readable.jobsTitle !== undefined && readable.jobsTitle !== null && String(readable.jobsTitle) !== ""
    }
    function readableName(entry) {
        Qt.uiLanguage
        if (!entry)
            return ""
        return entry.working ? entry.label + " \u2026" : entry.label
    }
    // Rebuilding loaders while the body is still being built would destroy what its builder made.
    function gatherReadables() {
        if (!body.assembled) {
            gatheringLater.start()
            return
        }
        const found = []
        for (let i = 0; i < readablePanels.count; ++i) {
            const loader = readablePanels.itemAt(i)
            if (loader && loader.item)
                found.push(loader.item)
        }
        readables = found
        readableRevision += 1
        if (found.length === 0 && recordings.readingShown)
            recordings.closeReading()
        // Only when they come back: a reading half hidden for another reason stays hidden.
        if (found.length > 0 && !hadReadables)
            recordings.showReading()
        hadReadables = found.length > 0
        handOnThePlayhead()
    }
    function handOnThePlayhead() {
        const at = Math.round(playhead)
        for (const readable of readables)
            readable.playhead = at
    }
    // The only thing that opens: everything else decides only where the picker's mark goes.
    function pick(index) {
        const row = whatPicker.values[index]
        if (!row)
            return
        for (const readable of readables) {
            if (readable !== row.panel)
                readable.open("")
        }
        row.panel.open(row.id)
    }
    function markTheOpenOne() {
        const wanted = whatPicker.wantedIndex
        if (wanted >= 0 && whatPicker.currentIndex !== wanted)
            whatPicker.currentIndex = wanted
    }
    function showTheAiMenu(under) {
        const rows = []
        const offering = readables.filter(readable => offersWork(readable))
                                  .sort((one, other) => one.jobRank - other.jobRank)
        for (const readable of offering) {
            const jobs = readable.jobsNow() || []
            const note = readable.jobsNote ? String(readable.jobsNote) : ""
            if (jobs.length === 0 && note === "")
                continue
            rows.push({kind: "heading", label: String(readable.jobsTitle), offered: false, picture: "", act: null})
            if (jobs.length === 0)
                rows.push({kind: "note", label: note, offered: false, picture: "", act: null})
            for (const job of jobs)
                rows.push({kind: "job", label: String(job.label), offered: job.offered === true, picture: "",
                           act: job.act || null})
        }
        aiMenu.rows = rows
        aiMenu.present(under)
    }

    onPlayheadChanged: handOnThePlayhead()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            id: readingTools
            objectName: "readingTools"
            Layout.fillWidth: true
            spacing: 4

            PickerBox {
                id: whatPicker
                objectName: "whatPicker"

                // One row per entry of every readable, in order; the readable travels with its row, because
                // two readables may use the same identifier.
                readonly property var values: {
                    void transcriptPanel.readableRevision
                    const rows = []
                    for (const readable of transcriptPanel.readables) {
                        for (const entry of readable.entries || [])
                            rows.push({panel: readable, id: String(entry.id), label: String(entry.label),
                                       glyph: entry.glyph ? String(entry.glyph) : "", working: entry.working === true,
                                       failed: entry.failed === true})
                    }
                    return rows
                }
                readonly property int wantedIndex: {
                    const chosen = transcriptPanel.chosenReadable
                    if (!chosen)
                        return -1
                    for (let i = 0; i < values.length; ++i) {
                        if (values[i].panel === chosen && values[i].id === chosen.openId)
                            return i
                    }
                    return -1
                }
                readonly property var currentRow: currentIndex >= 0 && currentIndex < values.length ? values[currentIndex] : null

                visible: transcriptPanel.anythingToRead
                implicitHeight: transcriptPanel.body.filterHeight
                Layout.fillWidth: true
                model: values
                displayText: transcriptPanel.readableName(currentRow)
                picture: currentRow && currentRow.glyph !== "" ? transcriptPanel.body.glyph(currentRow.glyph) : ""
                // A box resets its own mark after a model change: the mark is written after it has had its turn.
                onCountChanged: markingLater.start()
                onModelChanged: markingLater.start()
                onWantedIndexChanged: markingLater.start()
                onActivated: index => transcriptPanel.pick(index)

                delegate: ItemDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: transcriptPanel.readableName(modelData)
                    highlighted: whatPicker.highlightedIndex === index
                    topPadding: 6
                    bottomPadding: 6
                    implicitHeight: 30
                    contentItem: face
                    // Held outside the deferred content item, so its parts can be named.
                    readonly property Item face: Item {
                        implicitWidth: (rowGlyph.visible ? 16 + 8 : 0) + rowWords.implicitWidth
                        implicitHeight: rowWords.implicitHeight
                        Glyph {
                            id: rowGlyph
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: row.modelData.glyph !== "" ? transcriptPanel.body.glyph(row.modelData.glyph) : ""
                            visible: row.modelData.glyph !== ""
                            color: rowWords.color
                        }
                        Text {
                            id: rowWords
                            anchors.left: parent.left
                            anchors.leftMargin: rowGlyph.visible ? 16 + 8 : 0
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: row.font
                            color: row.modelData.failed ? Ink.bad(row.Material.theme) : row.Material.foreground
                        }
                    }
                }

                Hint {
                    owner: whatPicker
                    text: transcriptPanel.chosenReadable ? String(transcriptPanel.chosenReadable.provenance || "") : ""
                    visible: whatPicker.hovered && text !== ""
                }
            }
            Loader {
                id: whenNothingToRead
                objectName: "whenNothingToRead"
                sourceComponent: {
                    void transcriptPanel.readableRevision
                    if (transcriptPanel.anythingToRead)
                        return null
                    for (const readable of transcriptPanel.readables) {
                        if (readable.whenEmpty)
                            return readable.whenEmpty
                    }
                    return null
                }
                // An empty loader takes no room and no spacing.
                visible: sourceComponent !== null
            }
            // Keeps the buttons at the right edge while the picker is hidden.
            Item {
                Layout.fillWidth: true
                visible: !whatPicker.visible
            }
            PanelAct {
                id: aiAct
                objectName: "aiAct"
                glyphs: transcriptPanel.body.glyphs
                picture: "sparkle"
                shown: transcriptPanel.anyJobs
                //: The one button above a conversation that makes something new out of it: a transcript from a
                //: recogniser or an answer from a language model.
                text: qsTranslate("RecordingsBody", "Transcribe or ask a model…")
                onClicked: transcriptPanel.showTheAiMenu(aiAct)
            }
            // One row for every readable's buttons keeps the gaps even whoever contributed them.
            Row {
                objectName: "readingActs"
                spacing: 0
                Repeater {
                    model: transcriptPanel.actsInOrder
                    delegate: Loader {
                        required property var modelData
                        sourceComponent: modelData.acts
                    }
                }
            }
        }

        Repeater {
            model: transcriptPanel.noticeLines
            delegate: Label {
                required property var modelData
                objectName: "notice"
                Layout.fillWidth: true
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: modelData.failure ? Ink.bad(Material.theme) : Ink.warn(Material.theme)
            }
        }

        Item {
            objectName: "readablePlace"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                id: readablePanels
                objectName: "readablePanels"
                model: transcriptPanel.readingIds.length > 0 ? transcriptPanel.readingIds.split("\n") : []
                delegate: SlotLoader {
                    id: readableLoader
                    required property string modelData
                    what: modelData
                    // A readable is handed its members once it has loaded, never a page.
                    page: null
                    noun: "the readable"
                    anchors.fill: parent
                    visible: item !== null && item === transcriptPanel.chosenReadable
                    onLoaded: {
                        const made = item
                        made.glyphs = Qt.binding(() => transcriptPanel.body.glyphs)
                        made.chosen = Qt.binding(() => transcriptPanel.chosenReadable === made)
                        transcriptPanel.gatherReadables()
                    }
                }
                // A readable whose module went away is dropped at once.
                onCountChanged: transcriptPanel.gatherReadables()
            }
        }
    }

    RightMenu {
        id: aiMenu
        objectName: "aiMenu"
        property var rows: []
        host: aiAct
        // A long menu scrolls inside the window instead of being cut off.
        height: Math.min(implicitHeight, 12 * 32 + 8)
        contentItem: ListView {
            implicitHeight: contentHeight
            model: aiMenu.contentModel
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: aiMenu.currentIndex
            ScrollBar.vertical: ThinScrollBar {}
        }
    }
    MenuFill {
        menu: aiMenu
        model: aiMenu.rows
        delegate: JobEntry {}
    }

    // Deferred to the next turn of the event loop, each at most once however often it is asked for in one turn.
    Timer {
        id: gatheringLater
        interval: 0
        onTriggered: transcriptPanel.gatherReadables()
    }
    Timer {
        id: markingLater
        interval: 0
        onTriggered: transcriptPanel.markTheOpenOne()
    }

    // Building everything without a person: each readable opens its first entry once it has one; the entries
    // arrive in pieces from worker threads after the conversation opens, which is why this polls.
    Timer {
        id: buildingEverything
        objectName: "buildingEverything"
        interval: 250
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            let waiting = false
            for (let i = 0; i < readablePanels.count; ++i) {
                const loader = readablePanels.itemAt(i)
                const readable = loader ? loader.item : null
                if (!readable || !readable.entries || readable.entries.length === 0) {
                    waiting = true
                    continue
                }
                if (readable.openId === "") {
                    readable.open(readable.entries[0].id)
                    waiting = true
                }
            }
            if (!waiting)
                stop()
        }
    }
    Component.onCompleted: {
        if (body.buildEverything)
            buildingEverything.start()
    }
}
