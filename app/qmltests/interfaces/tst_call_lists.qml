import QtQuick
import QtTest
import Kelvane

// The dialler's lists: the second caller offered while busy, the list of calls, the "History" rule and the
// short history of the newest calls.
PhoneCase {
    id: testCase

    name: "CallLists"

    // Several calls up, the first current and live.
    function threeCalls() {
        talkingTo("Anna")
        phoneCalls.callList = [
            entry("c1", "Anna", CallViewModel.Active, {current: true, live: true, connectedAtMs: 1000, recording: true}),
            entry("c2", "Bob", CallViewModel.Active, {held: true, number: "+4930222", connectedAtMs: 6000, recording: true}),
            entry("c3", "Carol", CallViewModel.RingingIn)]
        phoneCalls.moreThanTheCard = true
    }
    function rows(dialler) { return allNamed(named(dialler, "callList"), "callRow") }
    function newestRow(id, name, number, fields) {
        return Object.assign({id: id, name: name, number: number, times: 1, mark: HistoryViewModel.AnsweredHere,
                              outcome: HistoryViewModel.Answered, incoming: true, refused: false,
                              startedAtMs: Date.now() - 60000}, fields || {})
    }

    // ── The second caller ────────────────────────────────────────────────────────────────────────────────
    function test_aSecondCallerIsOfferedThreeWays() {
        talkingTo("Anna")
        callIs({offeringWhileBusy: true, offeredLabel: "Bob", offeredDetail: "+4930222"})
        const dialler = makeDialler()
        verify(named(dialler, "busyOffer").visible)
        compare(named(dialler, "offeredLabel").text, "Bob")
        verify(named(dialler, "offeredDetail").visible)
        compare(named(dialler, "onACallWith").text, "On a call with Anna")
        const buttons = [["holdAndAnswer", "answer", "Hold and answer"],
                         ["endAndAnswer", "answerEndingOthers", "End and answer"],
                         ["declineOffer", "reject", "Decline"]]
        for (const [name, act, text] of buttons) {
            const button = named(dialler, name)
            compare(button.text, text)
            compare(button.focusPolicy, Qt.NoFocus)
            mouseClick(button)
            compare(phoneCalls.timesCalled(act), 1, name)
        }
        compare(phoneCalls.timesCalled("answer") + phoneCalls.timesCalled("answerEndingOthers")
                + phoneCalls.timesCalled("reject"), 3)

        // A caller with no detail: the buttons move up.
        const before = named(dialler, "holdAndAnswer").mapToItem(dialler, 0, 0).y
        phoneCalls.offeredDetail = ""
        verify(!named(dialler, "offeredDetail").visible)
        waitForRendering(dialler)
        verify(named(dialler, "holdAndAnswer").mapToItem(dialler, 0, 0).y < before)
    }

    // ── The list of calls ────────────────────────────────────────────────────────────────────────────────
    function test_theListIsThreeRowsHighAtMost_data() {
        return [{tag: "two", count: 2, height: 104, scrolls: false},
                {tag: "three", count: 3, height: 156, scrolls: false},
                {tag: "four", count: 4, height: 156, scrolls: true}]
    }
    function test_theListIsThreeRowsHighAtMost(data) {
        talkingTo("Anna")
        const list = []
        for (let i = 0; i < data.count; ++i)
            list.push(entry("c" + i, "Caller " + i, CallViewModel.Active, {current: i === 0, held: i > 0}))
        phoneCalls.callList = list
        phoneCalls.moreThanTheCard = true
        const dialler = makeDialler()
        const calls = named(dialler, "callList")
        verify(calls.visible)
        compare(calls.height, data.height)
        compare(calls.interactive, data.scrolls)
        phoneCalls.moreThanTheCard = false
        verify(!calls.visible)
    }

    function test_aPressOnARowOnlySelectsIt() {
        threeCalls()
        const dialler = makeDialler()
        const row = rows(dialler)[1]
        mouseClick(row, 60, 26)
        compare(phoneCalls.timesCalled("select"), 1)
        compare(phoneCalls.argumentsOf("select"), ["c2"])
        for (const act of ["toggleHoldCall", "hangUpCall", "rejectCall", "answer"])
            compare(phoneCalls.timesCalled(act), 0, act)
        verify(rows(dialler)[0].highlighted)
        verify(!row.highlighted)
    }

    function test_rowsShowTheirControlsUnderThePointer() {
        threeCalls()
        phoneCalls.callList = phoneCalls.callList.concat([
            entry("c4", "Dan", CallViewModel.Active, {inConference: true, connectedAtMs: 2000}),
            entry("c5", "Eve", CallViewModel.Ended, {connectedAtMs: 2000, endedAtMs: 9000})])
        const dialler = makeDialler()
        const all = rows(dialler)
        const list = named(dialler, "callList")
        const shownControls = row => ["rowHold", "rowEnd"].filter(name => named(row, name).visible
                                                                           && named(row, "rowControls").visible)
        const cases = [
            {at: 0, controls: ["rowHold", "rowEnd"], end: "Hang up", hold: "Hold"},
            {at: 1, controls: ["rowHold", "rowEnd"], end: "Hang up", hold: "Resume"},
            {at: 2, controls: ["rowEnd"], end: "Reject"},
            {at: 3, controls: ["rowEnd"], end: "Hang up"},
            {at: 4, controls: []},
        ]
        for (const one of cases) {
            list.positionViewAtIndex(one.at, ListView.Contain)
            waitForRendering(dialler)
            const row = rows(dialler).find(item => item.modelData.callId === "c" + (one.at + 1))
            mouseMove(row, 40, 26)
            tryVerify(() => row.showsControls || one.controls.length === 0, 20000)
            compare(shownControls(row), one.controls, "row " + one.at)
            if (one.end)
                compare(named(row, "rowEnd").text, one.end)
            if (one.hold)
                compare(named(row, "rowHold").text, one.hold)
            // The duration gives way to the controls while the pointer is there.
            if (one.controls.length > 0 && row.modelData.connectedAtMs > 0)
                verify(!named(row, "rowDuration").visible)
            if (one.at === 4) {
                verify(named(row, "rowDuration").visible)
                compare(named(row, "rowDuration").text, "0:07")
                compare(named(row, "audioMark").parent.parent.opacity, 0.5)
            }
            mouseMove(dialler, 5, 5)
            tryVerify(() => !row.showsControls, 20000)
            if (row.modelData.connectedAtMs > 0)
                verify(named(row, "rowDuration").visible)
        }
    }

    function test_rowButtonsActOnTheirOwnCall() {
        threeCalls()
        const dialler = makeDialler()
        const all = rows(dialler)
        const press = (row, name) => {
            mouseMove(row, 40, 26)
            tryVerify(() => row.showsControls, 20000)
            waitForRendering(dialler)
            mouseClick(named(row, name))
        }
        press(all[1], "rowHold")
        compare(phoneCalls.argumentsOf("toggleHoldCall"), ["c2"])
        press(all[1], "rowEnd")
        compare(phoneCalls.argumentsOf("hangUpCall"), ["c2"])
        press(all[2], "rowEnd")
        compare(phoneCalls.argumentsOf("rejectCall"), ["c3"])
        compare(phoneCalls.timesCalled("select"), 0)
    }

    function test_theAudioMarkAndTheRecordingDot() {
        threeCalls()
        const dialler = makeDialler()
        const all = rows(dialler)
        const marks = all.map(row => named(row, "audioMark"))
        compare(marks.map(mark => mark.visible), [true, true, false])
        verify(String(marks[0].source).endsWith("/speaker.svg"))
        verify(String(marks[1].source).endsWith("/hold.svg"))
        compare(marks[1].opacity, 0.7)
        // The names line up whether a mark is drawn or not.
        compare(named(all[2], "rowName").mapToItem(all[2], 0, 0).x, 8 + 16 + 8)
        const dots = all.map(row => named(row, "recordingDot"))
        compare(dots.map(dot => dot.visible), [true, true, false])
        verify(sameColour(dots[0].color, Mark.bad))
        compare(dots[0].border.width, 0)
        compare(dots[1].border.width, 2)
        compare(dots[1].color.a, 0)
        compare(named(all[1], "rowName").text, "Bob (+4930222)")
        compare(named(all[1], "rowState").text, "On hold")
    }

    function test_theHistoryRuleOnlyBetweenBothLists() {
        newest.rows = [newestRow("h1", "Anna", "+4930111")]
        talkingTo("Anna")
        const dialler = makeDialler()
        const rule = named(dialler, "historyRule")
        verify(!rule.visible)
        page.mainView = page.viewCalls
        verify(named(dialler, "recentCalls").visible)
        verify(!rule.visible)
        threeCalls()
        verify(rule.visible)
        page.mainView = page.viewNothing
        verify(!rule.visible)
    }

    // ── The short history ────────────────────────────────────────────────────────────────────────────────
    function test_theShortHistoryFoldsAndDatesItsRows() {
        const yesterday = new Date()
        yesterday.setDate(yesterday.getDate() - 2)
        newest.rows = [newestRow("h1", "Anna", "+4930111", {times: 3}),
                       newestRow("h2", "", "+4930222", {startedAtMs: yesterday.getTime(), mark: HistoryViewModel.GotAway,
                                                        outcome: HistoryViewModel.Missed}),
                       newestRow("h3", "+4930333", "+4930333")]
        page.mainView = page.viewCalls
        const dialler = makeDialler()
        const list = named(dialler, "recentCalls")
        compare(list.count, 3)
        compare(list.height, 3 * 44)
        compare(list.interactive, false)
        const all = allNamed(list, "recentRow")
        compare(textsOf(all.map(row => named(row, "recentName"))), ["Anna (3)", "+4930222", "+4930333"])
        compare(all.map(row => named(row, "recentNumber").visible), [true, false, false])
        compare(named(all[0], "recentTime").text, page.callStamp(newest.rows[0].startedAtMs))
        compare(named(all[1], "recentTime").text, yesterday.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        verify(named(all[0], "recentTime").text !== named(all[1], "recentTime").text)
        verify(String(named(all[1], "recentGlyph").source).endsWith("/call-missed.svg"))
        verify(sameColour(named(all[1], "recentGlyph").color, Mark.bad))

        // A new list reaches the rows it already has without rebuilding them.
        newest.rows = [newestRow("h9", "Zoe", "+4930999")].concat(newest.rows.slice(1))
        compare(named(all[0], "recentName").text, "Zoe")
        verify(allNamed(list, "recentRow")[0] === all[0])
    }

    function test_aDoublePressRingsBackASingleOneDoesNothing() {
        newest.rows = [newestRow("h1", "Anna", "+4930111")]
        page.mainView = page.viewCalls
        const dialler = makeDialler()
        const row = named(dialler, "recentRow")
        mouseClick(row)
        wait(600)
        compare(newest.timesCalled("redial"), 0)
        mouseDoubleClickSequence(row)
        compare(newest.timesCalled("redial"), 1)
        compare(newest.argumentsOf("redial"), ["h1"])
    }

    function test_theRowMenuCallsAndCopies() {
        newest.rows = [newestRow("h1", "Anna", "+4930111"), newestRow("h2", "Withheld", "")]
        page.mainView = page.viewCalls
        const dialler = makeDialler()
        const menus = allNamed(dialler, "recentMenu")
        menus[0].show()
        compare(menus[0].entries.map(row => row.label), ["Call", "Copy the number"])
        menus[0].trigger(menus[0].entries[0])
        compare(newest.argumentsOf("redial"), ["h1"])
        menus[0].trigger(menus[0].entries[1])
        compare(settingsFake.argumentsOf("copyToClipboard"), ["+4930111"])
        menus[0].menu.close()
        menus[1].show()
        compare(menus[1].entries.map(row => row.label), ["Call"])
        menus[1].menu.close()
    }

    function test_whetherTheNewestCallsAreInView() {
        newest.rows = [newestRow("h1", "Anna", "+4930111"), newestRow("h2", "Bob", "+4930222")]
        page.mainView = page.viewCalls
        const dialler = makeDialler({height: 400})
        const list = named(dialler, "recentCalls")
        verify(list.newestInView)
        compare(newest.argumentsOf("watching"), [list, true])

        // Pushed below the fold by the keys' view and the call card.
        page.mainView = page.viewKeys
        tryCompare(list, "newestInView", false, 20000)
        compare(newest.argumentsOf("watching")[1], false)
        page.mainView = page.viewCalls
        tryCompare(list, "newestInView", true, 20000)
        talkingTo("Anna")
        callIs({canSendDtmf: true, askingToRecord: true})
        page.keypadShown = true
        waitForRendering(dialler)
        tryCompare(list, "newestInView", false, 20000)
        const scroller = named(dialler, "diallerScroller")
        scroller.contentItem.contentY = scroller.contentItem.contentHeight - scroller.contentItem.height
        tryCompare(list, "newestInView", true, 20000)
        compare(newest.argumentsOf("watching"), [list, true])

        // A minimised window.
        page.onScreen = false
        tryCompare(list, "newestInView", false, 20000)
        page.onScreen = true
        tryCompare(list, "newestInView", true, 20000)
    }

    // ── The far end's words ──────────────────────────────────────────────────────────────────────────────
    function test_theFarEndsWordsArePlainText() {
        talkingTo("Anna")
        callIs({offeringWhileBusy: true, offeredLabel: markup, offeredDetail: markup})
        phoneCalls.callList = [entry("c1", markup, CallViewModel.Active, {number: markup, current: true, live: true}),
                               entry("c2", markup, CallViewModel.RingingIn)]
        phoneCalls.moreThanTheCard = true
        newest.rows = [newestRow("h1", markup, markup + "1")]
        page.mainView = page.viewCalls
        const dialler = makeDialler()
        const shown = [named(dialler, "offeredLabel"), named(dialler, "offeredDetail"),
                       named(rows(dialler)[0], "rowName"), named(rows(dialler)[0], "rowState"),
                       named(dialler, "recentName"), named(dialler, "recentNumber")]
        for (const text of shown) {
            compare(text.textFormat, Text.PlainText, text.objectName)
            verify(text.visible, text.objectName)
        }
        compare(named(dialler, "offeredLabel").text, markup)
        compare(named(dialler, "recentName").text, markup)
        wait(200)
        compare(listener.connections, 0)
    }
}
