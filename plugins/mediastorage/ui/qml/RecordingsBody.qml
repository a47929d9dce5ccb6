import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.MediaStorage

// The recordings window: the library of kept conversations (filters and table) above, the open conversation
// below, a grip between them. The frame binds the five properties after loading and reads `implicitWidth`,
// `leastWidth` and `drawing`. Every fact shown comes from `recordings`, `settings`, `taxonomy` and
// `uiRegistry`; this file holds the window's shape, its shared helpers and the words made from values.
Item {
    id: recordingsBody

    objectName: "recordingsBody"
    implicitWidth: 760
    // Below this the table's columns collide.
    property int leastWidth: 560
    readonly property string drawing: "library"
    // Nothing rebuilds loaders or repeaters under the body before the body has been completely built.
    property bool assembled: false

    // What the frame binds after loading (a loader given a source cannot set required properties).
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false

    // Every part of the window built without a person, for the screenshot and start-up checks.
    readonly property bool buildEverything: Array.from(Qt.application.arguments).indexOf("--build-every-page") >= 0
    readonly property int filterWidth: 200
    // While the window's own edges move, and for 150 ms after.
    property bool resizing: false
    // The one fact promised to the acts contributed into "recordings.acts".
    readonly property string openRecordingId: recordings.openId
    readonly property int filterHeight: 44
    readonly property int controlTarget: 40
    readonly property int controlCircle: 32
    readonly property int rowGlyph: 18
    // The library's height as somebody dragged it; 0 until somebody does. Kept while the window lives.
    property real tableHeight: 0
    readonly property bool split: tableHeight > 0
    // Three rows.
    readonly property real libraryFloor: 3 * 56
    readonly property real roomForThePair: roomInTheColumn()
    readonly property real forTheLibrary: libraryHeight(roomForThePair, conversationPanel.visible,
                                                         conversationPanel.floor, conversationPanel.spread)
    readonly property color faintColour: Qt.rgba(Material.foreground.r, Material.foreground.g,
                                                 Material.foreground.b, 0.14)
    // Words in the interface's language; dates and clock times in the machine's conventions.
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property var formatLocale: Qt.locale()
    // Every "now" of the window: tests put their own clock here.
    property var clock: () => Date.now()
    // Until this moment (milliseconds since the epoch) a press on the table is taken as meant for the calendar.
    property real coveredUntil: 0

    // The window's dialogs and parts, for the parts in other files and for the tests.
    readonly property alias filterRow: filterRow
    readonly property alias calendar: filterRow.calendar
    readonly property alias libraryArea: libraryArea
    readonly property alias table: libraryArea.table
    readonly property alias importNote: importNote
    readonly property alias conversationPanel: conversationPanel
    readonly property alias queueStrip: queueStrip
    // The open conversation's playhead and words, kept by its panel (ConversationPanel.qml and its parts).
    readonly property alias playhead: conversationPanel.playhead
    property alias anchorMs: conversationPanel.anchorMs
    property alias anchorAt: conversationPanel.anchorAt
    readonly property alias aJumpRatherThanJitter: conversationPanel.aJumpRatherThanJitter
    readonly property alias spaceIsSomebodyElses: conversationPanel.spaceIsSomebodyElses
    readonly property alias grip: grip
    readonly property alias dialogs: dialogs
    readonly property alias saving: dialogs.saving
    readonly property alias libraryMenu: libraryMenu
    readonly property alias contributedActs: contributedActs
    // The entries of the library menu's last opening, in reading order.
    property var libraryEntries: []

    // ---- The frame's helpers.

    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }
    // `top` drawn over `bottom` as a painter would, opaque.
    function laidOver(top, bottom) {
        const a = top.a
        return Qt.rgba(top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
                       top.b * a + bottom.b * (1 - a), 1)
    }
    function stamp(ms) {
        Qt.uiLanguage
        return new Date(ms).toLocaleString(formatLocale, Locale.ShortFormat)
    }
    // Megabytes with one decimal and a dot whatever the locale: a recording is never kilobytes.
    function size(bytes) {
        Qt.uiLanguage
        return qsTr("%1 MB").arg((Number(bytes) / (1024 * 1024)).toFixed(1))
    }
    // The text with every %1 … %9 replaced in one pass, so a value that itself holds "%2" stays as it is.
    function fill(text, values) {
        return text.replace(/%(\d)/g, (marker, digit) => {
            const at = Number(digit) - 1
            return at < values.length ? String(values[at]) : marker
        })
    }

    // ---- The split between library and conversation.

    // The column's height less every other visible child and the gaps between the visible ones. Nothing here
    // reads either half's height, so a shorter window answers before it is drawn.
    function roomInTheColumn() {
        let left = windowColumn.height
        let count = 0
        const children = windowColumn.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            count += 1
            if (child !== libraryArea && child !== conversationPanel)
                left -= child.height
        }
        return Math.max(0, left - Math.max(0, count - 1) * windowColumn.spacing)
    }
    // What the library is given of `room`, with or without a conversation under it.
    function libraryHeight(room, panelShown, panelFloor, panelSpread) {
        const chosen = panelShown && panelSpread ? (split ? tableHeight : -1) : room
        return SplitPanes.forTheFirst(room, libraryFloor, panelShown ? panelFloor : 0, chosen)
    }
    function squeezeTheConversation() {
        tableHeight = 100000
    }
    function stretchTheConversation() {
        tableHeight = 1
    }
    function shareTheWindow() {
        tableHeight = 0
    }

    // ---- The open conversation and the queue of background work, kept by their own documents.

    function movePlayhead() {
        conversationPanel.movePlayhead()
    }
    function seekTo(x, width) {
        conversationPanel.player.seekTo(x, width)
    }
    function speedLabel(value) {
        return conversationPanel.player.speedLabel(value)
    }
    function sidesLabel(value) {
        return conversationPanel.player.sidesLabel(value)
    }
    function readableName(entry) {
        return conversationPanel.transcriptPanel.readableName(entry)
    }
    function showTheAiMenu(under) {
        conversationPanel.transcriptPanel.showTheAiMenu(under)
    }
    function jobStateLabel(row) {
        return queueStrip.jobStateLabel(row)
    }

    // ---- Resizing: the player stops drawing while the window's edges move.

    function moving() {
        if (!onScreen || settling)
            return
        resizing = true
        steadying.restart()
    }
    onWidthChanged: moving()
    onHeightChanged: moving()

    Timer {
        id: steadying
        interval: 150
        onTriggered: recordingsBody.resizing = false
    }

    // A recording made while the window was shut is one somebody is about to look for.
    onOnScreenChanged: if (onScreen) recordings.refresh()

    Component.onCompleted: assembled = true

    // ---- Words made from values; each reads the interface language first.

    function filterLabel(value) {
        Qt.uiLanguage
        switch (value) {
        case -1: return qsTr("One call")
        case RecordingsViewModel.All: return qsTr("All calls")
        case RecordingsViewModel.Incoming: return qsTr("Incoming")
        case RecordingsViewModel.Outgoing: return qsTr("Outgoing")
        case RecordingsViewModel.Captured: return qsTr("Captured")
        case RecordingsViewModel.Imported: return qsTr("Imported")
        case RecordingsViewModel.Pinned: return qsTr("Kept")
        case RecordingsViewModel.Conference: return qsTr("Conferences")
        }
        return ""
    }
    function filterClosed(value) {
        Qt.uiLanguage
        return value === RecordingsViewModel.All ? qsTr("Type") : filterLabel(value)
    }
    function periodEntry(value) {
        Qt.uiLanguage
        switch (value) {
        case RecordingsViewModel.Any: return qsTr("Any time")
        case RecordingsViewModel.Today: return qsTr("Today")
        case RecordingsViewModel.Yesterday: return qsTr("Yesterday")
        case RecordingsViewModel.Week: return qsTr("Last 7 days")
        case RecordingsViewModel.Range: return qsTr("Choose dates…")
        }
        return ""
    }
    function periodLabel(value) {
        Qt.uiLanguage
        if (value === RecordingsViewModel.Any)
            return qsTr("Period")
        if (value === RecordingsViewModel.Range)
            return rangeText(recordings.fromMs, recordings.toMs)
        return periodEntry(value)
    }
    function shortDate(ms) {
        return new Date(ms).toLocaleDateString(formatLocale, Locale.ShortFormat)
    }
    function rangeText(fromMs, toMs) {
        Qt.uiLanguage
        const first = shortDate(fromMs)
        if (fromMs === toMs)
            return first
        return fill(qsTr("%1 – %2"), [first, shortDate(toMs)])
    }
    // The month's standalone name (the nominative, not the form inside a date) and the year.
    function monthName(year, month) {
        Qt.uiLanguage
        return fill(qsTr("%1 %2"), [textLocale.standaloneMonthName(month, Locale.LongFormat), year])
    }
    function categoryLabel(value) {
        Qt.uiLanguage
        taxonomy.count
        return value === "" ? qsTr("Any category") : taxonomy.titleOf("category", value)
    }
    function categoryClosed(value) {
        Qt.uiLanguage
        return value === "" ? qsTr("Category") : categoryLabel(value)
    }
    function labelText(entry) {
        Qt.uiLanguage
        taxonomy.count
        return entry.kind === "" ? qsTr("Any tag or flag") : taxonomy.titleOf(entry.kind, entry.code)
    }
    function labelClosed(entry) {
        Qt.uiLanguage
        return entry.kind === "" ? qsTr("Mark") : labelText(entry)
    }
    // The window's "now", from its one clock.
    function timeNow() {
        const tell = recordingsBody.clock
        return tell()
    }
    function pressIsForTheTable() {
        return !calendar.visible && timeNow() > coveredUntil
    }

    // What a row was filed under, as styled text: the category in bold, the score, the red flags in
    // `flagColour`, then the tags. The end is what a narrow window cuts, so the flags stand before the tags.
    // Every word from a dictionary is escaped before it joins the markup.
    function filedAs(entry, flagColour) {
        Qt.uiLanguage
        taxonomy.count
        const escaped = text => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        const parts = []
        if (entry.category)
            parts.push("<b>" + escaped(taxonomy.titleOf("category", entry.category)) + "</b>")
        if (entry.score > 0)
            parts.push(String(entry.score))
        for (const flag of entry.redFlags || [])
            parts.push("<font color=\"" + String(flagColour) + "\">" + escaped(taxonomy.titleOf("red_flag", flag))
                       + "</font>")
        for (const tag of entry.tags || [])
            parts.push(escaped(taxonomy.titleOf("tag", tag)))
        return parts.join(" · ")
    }

    // ---- The library menu: the window's own entries, then the acts other modules contribute.

    function showTheLibraryMenu() {
        Qt.uiLanguage
        const entries = [
            {label: qsTr("Import from file(s)"), offered: true, button: null, act: dialogs.offerToImport,
             picture: settings.glyphSet + "/arrow-import.svg"},
            {label: qsTr("Export to CSV"), offered: recordings.count > 0, button: null,
             act: dialogs.offerToSaveTheList, picture: settings.glyphSet + "/save.svg"}
        ]
        for (const act of contributedActs.offered())
            entries.push({label: act.text, offered: act.enabled, button: act, act: null,
                          picture: String(act.icon.source)})
        libraryEntries = entries
        // A drop-down whose right edge stands under the corner button's, so it stays inside the window.
        libraryMenu.fitToEntries()
        const button = filterRow.menuButton
        const corner = button.mapToItem(recordingsBody, button.width, button.height)
        menuCorner.x = Math.max(0, corner.x - libraryMenu.implicitWidth)
        menuCorner.y = corner.y
        libraryMenu.present(menuCorner)
    }
    function chooseFromTheLibraryMenu(entry) {
        if (entry.button)
            entry.button.clicked()
        else if (entry.act)
            entry.act()
    }
    function offerToImport() {
        dialogs.offerToImport()
    }
    // Scrolls the table the least it can to show the open row; a row already in view stays where it is.
    function keepTheOpenRowVisible() {
        libraryArea.keepTheOpenRowVisible()
    }
    function offerToSaveTheList() {
        dialogs.offerToSaveTheList()
    }

    // The contributed acts, never drawn here: the menu reads their words, pictures and conditions off them.
    Item {
        id: contributedActs
        objectName: "contributedActs"
        visible: false

        // Joined, so an unchanged slot gives the repeater an equal value and nothing is built again; nothing
        // is built before the body is.
        readonly property string ids: recordingsBody.assembled ? idsIn(uiRegistry.slotRevision) : ""

        function idsIn(revision) {
            return uiRegistry.itemsIn("recordings.acts").join("\n")
        }
        function offered() {
            const found = []
            for (let i = 0; i < acts.count; ++i) {
                const loader = acts.itemAt(i)
                const act = loader ? loader.item : null
                if (act && act.offered !== false)
                    found.push(act)
            }
            return found
        }

        Repeater {
            id: acts
            model: contributedActs.ids.length > 0 ? contributedActs.ids.split("\n") : []
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: recordingsBody
                noun: "the act"
            }
        }
    }

    // Where the library menu hangs from.
    Item {
        id: menuCorner
        width: 0
        height: 0
    }

    RightMenu {
        id: libraryMenu
        objectName: "libraryMenu"
        host: filterRow.menuButton
    }
    Instantiator {
        model: recordingsBody.libraryEntries
        delegate: TextMenuItem {
            required property var modelData
            text: modelData.label
            enabled: modelData.offered
            picture: modelData.picture
            onTriggered: recordingsBody.chooseFromTheLibraryMenu(modelData)
        }
        onObjectAdded: (index, object) => libraryMenu.insertItem(index, object)
        // Taken out, not destroyed: the instantiator destroys what it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < libraryMenu.count; ++i) {
                if (libraryMenu.itemAt(i) === object) {
                    libraryMenu.takeItem(i)
                    return
                }
            }
        }
    }

    // ---- The window's column.

    ColumnLayout {
        id: windowColumn
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        FilterRow {
            id: filterRow
            body: recordingsBody
            Layout.fillWidth: true
            // However long its words, the row never widens the table under it.
            Layout.minimumWidth: 0
            Layout.leftMargin: 16
            Layout.rightMargin: 16
        }

        ImportNote {
            id: importNote
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
        }

        LibraryArea {
            id: libraryArea
            body: recordingsBody
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            Layout.preferredHeight: recordingsBody.forTheLibrary
            Layout.maximumHeight: recordingsBody.forTheLibrary
        }

        SplitGrip {
            id: grip
            objectName: "grip"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: conversationPanel.visible && conversationPanel.spread
            sizeNow: libraryArea.height
            hairline: recordingsBody.faintColour
            onMoved: size => recordingsBody.tableHeight = size
        }

        ConversationPanel {
            id: conversationPanel
            objectName: "conversationPanel"
            body: recordingsBody
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.minimumHeight: 0
            Layout.preferredHeight: 0
            clip: true
        }

        // At the foot, so its coming and going moves nothing above it.
        JobQueueStrip {
            id: queueStrip
            body: recordingsBody
        }
    }

    LibraryDialogs {
        id: dialogs
        body: recordingsBody
        importNote: importNote
    }
}
