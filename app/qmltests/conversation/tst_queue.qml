import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The strip of background work at the foot of the window: shown at once, held between the steps of a chain,
// gone two seconds after the last job; its times stepping together, its words, and its rows' acts.
ConversationCase {
    id: testCase

    name: "ConversationQueue"

    function stripOf(body) {
        return named(body, "queueStrip")
    }
    function job(fields) {
        return Object.assign({id: "j1", recordingId: "r7", party: "Ada Lovelace",
                              startedAtMs: new Date(2026, 11, 15, 14, 5).getTime(), kindLabel: "Transcription",
                              running: true, failed: false, attempts: 1, error: "", sinceMs: now - 65000}, fields || {})
    }
    function rowsOf(strip) {
        const list = strip.queueList
        const rows = []
        for (let i = 0; i < list.contentItem.children.length; ++i)
            if (list.contentItem.children[i].objectName === "jobRow")
                rows.push(list.contentItem.children[i])
        rows.sort((a, b) => a.y - b.y)
        return rows
    }

    function test_shownAtOnceHeldBetweenStepsAndGoneAfterTheLast() {
        const body = makeBody()
        const strip = stripOf(body)
        verify(!strip.visible)
        queue.show([job()], "1 under way", now - 372000)
        verify(strip.visible)
        compare(named(strip, "queueSummary").text, "1 under way · 6:12")
        verify(named(strip, "queueBusy").visible)
        // The next step 500 ms after the last one finished: the strip never goes.
        queue.show([], "", 0)
        verify(strip.linger.running)
        wait(500)
        verify(strip.visible)
        queue.show([job({id: "j2"})], "1 under way", now - 1000)
        verify(!strip.linger.running)
        verify(strip.visible)
        // The last job done: the line stays two seconds with its words, then the strip goes.
        queue.show([], "", 0)
        verify(strip.visible)
        compare(named(strip, "queueSummary").text, "1 under way · 0:01")
        tryCompare(strip, "visible", false, 20000)
        compare(strip.shownSummary, "")
    }

    function test_theTimesStepTogether() {
        const body = makeBody()
        const strip = stripOf(body)
        queue.show([job({sinceMs: now - 5000})], "1 under way", now - 65000)
        strip.opened = true
        tryVerify(() => rowsOf(strip).length === 1)
        const elapsed = named(rowsOf(strip)[0], "jobElapsed")
        compare(elapsed.text, "0:05")
        now += 1000
        strip.ticking.triggered()
        compare(named(strip, "queueSummary").text, "1 under way · 1:06")
        compare(elapsed.text, "0:06")
        // No known start: the summary alone.
        queue.show([job()], "1 under way", 0)
        compare(named(strip, "queueSummary").text, "1 under way")
    }

    function test_theStateOfAJob_data() {
        return [
            {tag: "gave up after three", row: {failed: true, attempts: 3}, words: "gave up after 3 attempts",
             russian: "отказ, 3 попытки"},
            {tag: "gave up at once", row: {failed: true, attempts: 1}, words: "gave up", russian: "отказ"},
            {tag: "running", row: {running: true}, words: "listening"},
            {tag: "queued", row: {running: false}, words: "waiting"}
        ]
    }
    function test_theStateOfAJob(data) {
        const body = makeBody()
        const strip = stripOf(body)
        compare(strip.jobStateLabel(job(data.row)), data.words)
        if (!data.russian)
            return
        verify(language.useCatalogue("ru"))
        Qt.uiLanguage = "ru"
        compare(strip.jobStateLabel(job(data.row)), data.russian)
        language.useCatalogue("en")
        Qt.uiLanguage = ""
    }

    function test_onlyFailuresLeft() {
        const body = makeBody()
        const strip = stripOf(body)
        queue.show([job({failed: true, running: false, attempts: 3, error: "<b>quota</b> exceeded"})],
                   "1 failed", 0)
        const line = named(strip, "queueSummary")
        verify(Qt.colorEqual(line.color, Ink.bad(strip.Material.theme)))
        verify(!named(strip, "queueBusy").visible)
        verify(!strip.ticking.running)
        const clear = named(strip, "clearFailures")
        verify(clear.visible)
        mouseClick(clear)
        compare(queue.timesCalled("dismissAll"), 1)

        strip.opened = true
        tryVerify(() => rowsOf(strip).length === 1)
        settle()
        const row = rowsOf(strip)[0]
        const error = named(row, "jobError")
        verify(error.visible)
        compare(error.text, "<b>quota</b> exceeded")
        compare(error.textFormat, Text.PlainText)
        verify(!named(row, "jobElapsed").visible)
        compare(named(row, "jobState").text, "gave up after 3 attempts")
        const act = named(row, "jobAct")
        compare(act.text, "Dismiss")
        mouseClick(act)
        compare(queue.argumentsOf("dismiss"), ["j1"])
    }

    function test_theRowsActs() {
        const body = makeBody()
        const strip = stripOf(body)
        queue.show([job(), job({id: "j2", failed: true, running: false, error: "refused"})], "1 under way", now)
        strip.opened = true
        tryVerify(() => rowsOf(strip).length === 2)
        settle()
        const rows = rowsOf(strip)
        compare(named(rows[0], "jobConversation").text, "Ada Lovelace · " + body.stamp(job().startedAtMs))
        compare(named(rows[0], "jobAct").text, "Stop")
        mouseClick(named(rows[0], "jobAct"))
        compare(queue.argumentsOf("cancel"), ["j1"])
        // A press on the row opens its conversation.
        mouseClick(rows[0], 20, rows[0].height / 2)
        compare(player.argumentsOf("open"), ["r7"])
        // The right button: no menu without an error, one entry that copies it with one.
        const quiet = Array.from(rows[0].children).find(child => child.entries !== undefined)
        mouseClick(rows[0], 20, rows[0].height / 2, Qt.RightButton)
        compare(quiet.menu, null)
        const loud = Array.from(rows[1].children).find(child => child.entries !== undefined)
        mouseClick(rows[1], 20, rows[1].height / 2, Qt.RightButton)
        tryCompare(loud.menu, "opened", true)
        compare(loud.entries.length, 1)
        compare(loud.entries[0].label, "Copy the error")
        mouseClick(loud.menu.itemAt(0))
        compare(settingsFake.argumentsOf("copyToClipboard"), ["refused"])
        tryCompare(loud.menu, "visible", false)
        // A row without a party names only the time.
        queue.show([job({party: ""})], "1 under way", now)
        tryVerify(() => rowsOf(strip).length === 1)
        compare(named(rowsOf(strip)[0], "jobConversation").text, body.stamp(job().startedAtMs))
    }
}
