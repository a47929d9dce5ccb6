import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The library's table: what a row says, its acts and menu, presses, paging, the open row kept in view, and a
// long library kept a virtual list.
RecordingsCase {
    id: testCase

    name: "RecordingsTable"

    function test_oneSentenceOrTheTable_data() {
        return [
            {tag: "no database, whatever the count", available: false, rows: 2, filtered: false,
             shown: "unavailableSentence"},
            {tag: "nothing recorded", available: true, rows: 0, filtered: false, shown: "emptySentence",
             text: "Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings."},
            {tag: "nothing matches", available: true, rows: 0, filtered: true, shown: "emptySentence",
             text: "Nothing matches what you are looking for."},
            {tag: "rows", available: true, rows: 2, filtered: true, shown: "table"}
        ]
    }
    function test_oneSentenceOrTheTable(data) {
        library.available = data.available
        library.show(data.rows > 0 ? [recording({id: "a"}), recording({id: "b"})] : [])
        if (data.filtered)
            library.search = "x"
        const body = makeBody()
        for (const part of ["unavailableSentence", "emptySentence", "table"])
            compare(named(body.libraryArea, part).visible, part === data.shown, part)
        if (data.text)
            compare(named(body.libraryArea, data.shown).text, data.text)
    }

    // The library changes under a window on the screen in the same turn as the window takes its size, as when
    // the window opens and reads the library: the part that shows then takes the whole area, whatever showed
    // before it.
    function test_thePartShownTakesTheWholeArea_data() {
        return [
            {tag: "rows after nothing recorded", from: {available: true, rows: 0}, to: {available: true, rows: 2},
             shown: "table"},
            {tag: "rows after no database", from: {available: false, rows: 2}, to: {available: true, rows: 2},
             shown: "table"},
            {tag: "nothing recorded after rows", from: {available: true, rows: 2}, to: {available: true, rows: 0},
             shown: "emptySentence"},
            {tag: "no database after nothing recorded", from: {available: true, rows: 0},
             to: {available: false, rows: 0}, shown: "unavailableSentence"}
        ]
    }
    function test_thePartShownTakesTheWholeArea(data) {
        const rowsFor = state => state.rows > 0 ? [recording({id: "a"}), recording({id: "b"})] : []
        library.available = data.from.available
        library.show(rowsFor(data.from))
        const body = makeBody({onScreen: true})
        const area = body.libraryArea
        tryVerify(() => area.height > 0)
        // In the same turn as the window takes its size, as a window opening on the screen does.
        library.available = data.to.available
        library.show(rowsFor(data.to))
        body.height += 40
        const part = named(area, data.shown)
        tryVerify(() => part.visible && part.height === area.height, 5000, "the part shown does not fill the area")
        if (data.shown === "table")
            tryVerify(() => rowsOf(body).length === 2)
    }

    function test_whatARowSays() {
        library.show([
            recording({id: "a", name: "Ada Lovelace", title: "Quarterly figures",
                       summary: "Agreed to move the review."}),
            recording({id: "b", name: "", number: "+15550100", parties: 1}),
            recording({id: "c", name: "Grace, Alan, Ada", number: "", parties: 3}),
            recording({id: "d", hasAudio: false}),
            recording({id: "e", unfinished: true, durationMs: 0}),
            recording({id: "f", durationMs: 3753000})
        ])
        const body = makeBody()
        const rows = rowsOf(body)
        compare(rows.length, 6)
        compare(named(rows[0], "name").text, "Ada Lovelace · Quarterly figures")
        compare(named(rows[0], "time").text, "15.12.2026 14:05  ·  Agreed to move the review.")
        verify(!named(rows[0], "people").visible)
        compare(named(rows[1], "name").text, "+15550100")
        compare(named(rows[1], "time").text, "15.12.2026 14:05")
        verify(!named(rows[1], "people").visible)
        verify(named(rows[2], "people").visible)
        compare(named(rows[2], "people").text, "4 people")
        verify(!named(rows[0], "audioDeleted").visible)
        verify(named(rows[3], "audioDeleted").visible)
        compare(named(rows[3], "audioDeleted").text, "audio deleted")
        verify(named(rows[4], "recordingNow").visible)
        verify(!named(rows[4], "length").visible)
        verify(!named(rows[0], "recordingNow").visible)
        compare(named(rows[0], "length").text, "4:07")
        compare(named(rows[5], "length").text, "1:02:33")
        // The picture carries the kind, and the pin.
        compare(String(named(rows[0], "kindPicture").source), "qrc:/glyphs/filled/call-inbound.svg")
    }

    // Over the real view model, whose reloads the bench answers with what the store holds, as the program reloads
    // the library when a recording starts or ends: a recording begun while the window shows comes in at the top
    // as being recorded, and when it ends that row gives its length.
    function test_aRecordingThatEndsSaysSo() {
        const at = (hour, minute) => new Date(2026, 11, 16, hour, minute).getTime()
        const earlier = {id: "old", startedAtMs: at(8, 0), durationMs: 65000, number: "+15550100", name: "Ada"}
        const begun = {id: "new", startedAtMs: at(9, 20), durationMs: 0, number: "+15550199", name: "Grace",
                       unfinished: true}
        libraryBench.holds([earlier])
        harness.publish("recordings", realLibrary)
        const body = makeBody({onScreen: true})
        tryCompare(body.table, "count", 1)
        libraryBench.holds([begun, earlier])
        realLibrary.refresh()
        tryCompare(body.table, "count", 2)
        const first = () => rowsOf(body)[0]
        tryVerify(() => first().entry.id === "new")
        verify(named(first(), "recordingNow").visible)
        verify(!named(first(), "length").visible)
        verify(!first().canDelete)
        libraryBench.holds([Object.assign({}, begun, {unfinished: false, durationMs: 8000}), earlier])
        realLibrary.refresh()
        tryVerify(() => named(first(), "length").visible)
        compare(named(first(), "length").text, "0:08")
        verify(!named(first(), "recordingNow").visible)
        verify(first().canDelete)
        compare(named(rowsOf(body)[1], "length").text, "1:05")
    }

    function test_whatARowWasFiledUnder() {
        taxonomyFake.titles = {"category:sales": "Sales", "red_flag:churn": "Wants to leave",
                               "tag:renewal": "Renewal", "tag:pricing": "<Pricing> & more"}
        const entry = recording({category: "sales", score: 4, redFlags: ["churn"], tags: ["renewal", "pricing"]})
        library.show([entry, recording({id: "plain"})])
        const body = makeBody()
        compare(body.filedAs(entry, "#ff0000"),
                "<b>Sales</b> · 4 · <font color=\"#ff0000\">Wants to leave</font> · Renewal · &lt;Pricing&gt; &amp; more")
        const rows = rowsOf(body)
        const label = named(rows[0], "filedAs")
        verify(label.visible)
        compare(label.textFormat, Text.StyledText)
        compare(label.maximumLineCount, 2)
        verify(!named(rows[1], "filedAs").visible)
        // A dictionary word changed: the label follows.
        taxonomyFake.titles = {"category:sales": "Ventes"}
        taxonomyFake.count = 1
        verify(label.text.startsWith("<b>Ventes</b>"))
    }

    function hover(row) {
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => row.actsLoader.item !== null, 20000)
        return row.actsLoader.item
    }
    function shownActs(acts) {
        return acts.offered().map(button => button.objectName)
    }

    function test_aRowsActsAndTheirWidth() {
        settingsFake.captureEnabled = true
        library.show([
            recording({id: "cap", external: true, number: "zoom", name: "Zoom"}),
            recording({id: "call", unfinished: true, durationMs: 0}),
            recording({id: "nameless", external: true, number: ""}),
            recording({id: "done"})
        ])
        const body = makeBody()
        const rows = rowsOf(body)
        compare(rows[0].actsWidth, 188)
        compare(rows[1].actsWidth, 108)
        verify(rows[0].actsLoader.item === null, "no acts away from the pointer")
        const capture = hover(rows[0])
        compare(capture.width, 188)
        compare(shownActs(capture), ["pinAct", "renameAct", "excuseAct", "deleteAct"])
        compare(shownActs(hover(rows[1])), ["pinAct", "renameAct"])
        compare(shownActs(hover(rows[2])), ["pinAct", "renameAct", "deleteAct"])
        compare(shownActs(hover(rows[3])), ["pinAct", "renameAct", "deleteAct"])
        // The capture module off: nobody to tell.
        settingsFake.captureEnabled = false
        compare(shownActs(hover(rows[0])), ["pinAct", "renameAct", "deleteAct"])
        compare(rows[0].actsWidth, 148)
    }

    function test_theActsCallTheLibraryAndTheQuestions() {
        settingsFake.captureEnabled = true
        library.show([recording({id: "cap", external: true, number: "zoom", name: "Zoom", pinned: true})])
        const body = makeBody()
        const row = rowsOf(body)[0]
        const acts = hover(row)
        const pin = named(acts, "pinAct")
        compare(pin.text, "Stop keeping it")
        pin.clicked()
        compare(library.argumentsOf("togglePin"), ["cap"])
        named(acts, "deleteAct").clicked()
        const dialogs = body.dialogs
        tryVerify(() => dialogs.deleting.opened)
        compare(dialogs.deleting.recordingId, "cap")
        dialogs.deleting.accept()
        compare(library.argumentsOf("remove"), ["cap"])
        tryVerify(() => !dialogs.deleting.visible)
    }

    function test_theRowMenuIsTheActsAndTheNumber() {
        library.show([recording({id: "a", number: "+15550100"}), recording({id: "b", number: ""})])
        const body = makeBody()
        const rows = rowsOf(body)
        hover(rows[0])
        rows[0].menuNow().show()
        compare(rows[0].menuNow().entries.map(entry => entry.label),
                ["Keep this one", "Rename", "Delete this recording", "Copy the number"])
        compare(rows[0].menuNow().entries[0].picture, "qrc:/glyphs/filled/pin.svg")
        rows[0].menuNow().trigger(rows[0].menuNow().entries[3])
        compare(settingsFake.argumentsOf("copyToClipboard"), ["+15550100"])
        rows[0].menuNow().trigger(rows[0].menuNow().entries[0])
        compare(library.argumentsOf("togglePin"), ["a"])
        rows[0].menuNow().menu.close()
        hover(rows[1])
        rows[1].menuNow().show()
        compare(rows[1].menuNow().entries.map(entry => entry.label), ["Keep this one", "Rename", "Delete this recording"])
        rows[1].menuNow().menu.close()
    }

    function test_theMenuAtThePointerActsAfterThePointerLeavesTheRow() {
        library.show([recording({id: "a", number: "+15550100"})])
        const row = rowsOf(makeBody())[0]
        mouseMove(row, 60, row.height / 2)
        mousePress(row, 60, row.height / 2, Qt.RightButton)
        mouseRelease(row, 60, row.height / 2, Qt.RightButton)
        tryVerify(() => row.menuNow().open && row.menuNow().menu.opened, 20000)
        const menu = row.menuNow()
        const entry = menu.menu.itemAt(menu.entries.findIndex(entry => entry.label === "Keep this one"))
        mouseMove(entry, entry.width / 2, entry.height / 2)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(library.argumentsOf("togglePin"), ["a"])
    }

    function test_onePressOpensAndTwoPlay() {
        library.show([recording({id: "a"}), recording({id: "b", seanceId: "s1"})])
        const body = makeBody()
        const rows = rowsOf(body)
        mouseClick(rows[0])
        compare(library.argumentsOf("open"), ["a"])
        verify(rows[0].highlighted)
        // The other recording of the same conversation is marked quietly.
        library.openSeance = "s1"
        verify(rows[1].inTheOpenConversation)
        verify(!rows[0].inTheOpenConversation)
        mouseDoubleClickSequence(rows[1])
        compare(library.argumentsOf("play"), ["b"])
        compare(library.timesCalled("play"), 1)
        // Nothing while the calendar covers the table.
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        verify(!body.pressIsForTheTable())
        rows[0].clicked()
        rows[0].doubleClicked()
        compare(library.timesCalled("open"), 2)
        compare(library.timesCalled("play"), 1)
        body.calendar.close()
    }

    function test_olderConversationsAreFetchedOnce() {
        const page = []
        for (let i = 0; i < 50; ++i)
            page.push(recording({id: "r" + i}))
        library.show(page)
        library.more = true
        const body = makeBody()
        body.table.positionViewAtEnd()
        const older = named(body.table.footerItem, "older")
        tryVerify(() => older.visible)
        compare(older.text, "Show older conversations")
        mouseClick(older)
        mouseClick(older)
        compare(library.timesCalled("loadMore"), 1)
        compare(older.text, "Fetching…")
        verify(!older.enabled)
        // The last page was short.
        library.fetching = false
        library.more = false
        verify(!older.visible)
        compare(body.table.footerItem.height, 0)
    }

    function test_theOpenRowIsScrolledIntoViewOnce() {
        const many = []
        for (let i = 0; i < 40; ++i)
            many.push(recording({id: "r" + i}))
        library.show(many)
        const body = makeBody()
        compare(body.table.contentY, 0)
        library.openId = "r30"
        // The panel came: the table is shorter.
        body.height = 560
        tryVerify(() => body.table.contentY > 0, 20000)
        const row = body.table.itemAtIndex(30)
        verify(row !== null)
        const top = row.y - body.table.contentY
        verify(top >= 0 && top + row.height <= body.table.height + 0.5, "row at " + top)
        // A row already in view stays where it is.
        const where = body.table.contentY
        body.height = 580
        wait(50)
        compare(body.table.contentY, where)
        // Resizing never scrolls.
        body.table.contentY = 0
        body.onScreen = true
        body.height = 540
        verify(body.resizing)
        wait(50)
        compare(body.table.contentY, 0)
    }

    function test_aLongLibraryKeepsFewRowsAlive() {
        const many = []
        for (let i = 0; i < 10000; ++i)
            many.push(recording({id: "r" + i, seanceId: "s" + i, name: "Name " + i, summary: i % 3 ? "" : "A summary",
                                 category: i % 3 === 0 ? "sales" : "", tags: i % 3 === 0 ? ["renewal"] : [],
                                 pinned: i % 7 === 0, external: i % 11 === 0, unfinished: i === 5}))
        library.show(many)
        const body = makeBody()
        const screen = Math.ceil(body.table.height / 56) + 1
        for (let step = 0; step < 40; ++step) {
            body.table.contentY = Math.min(body.table.contentHeight - body.table.height,
                                           body.table.contentY + body.table.contentHeight / 40)
            waitForRendering(body.table)
            verify(rowsOf(body).length < 3 * screen, rowsOf(body).length + " rows alive")
        }
        body.table.positionViewAtEnd()
        waitForRendering(body.table)
        verify(rowsOf(body).length < 3 * screen)
        verify(body.table.itemAtIndex(9999) !== null)
    }

    function test_outsideWordsStayWords() {
        const outside = "<b>x</b><img src=\"http://127.0.0.1:" + listener.port + "/y\">"
        library.show([recording({id: "a", name: outside, summary: outside, title: outside})])
        taxonomyFake.titles = {"category:c": outside}
        library.show([recording({id: "a", name: outside, summary: outside, category: "c"})])
        const body = makeBody()
        const row = rowsOf(body)[0]
        compare(named(row, "name").text, outside)
        compare(named(row, "name").textFormat, Text.PlainText)
        compare(named(row, "time").textFormat, Text.PlainText)
        verify(named(row, "time").text.endsWith(outside))
        verify(named(row, "filedAs").text.indexOf("<img") < 0)
        wait(500)
        compare(listener.connections, 0)
    }
}
