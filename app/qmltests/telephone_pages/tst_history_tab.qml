import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The history tab over the real history view model, fed by the bench; an English interface on a machine that
// speaks German (the area's environment).
PagesCase {
    id: testCase

    name: "HistoryTab"
    when: windowShown
    width: 500
    height: 640
    visible: true

    readonly property var day: 24 * 60

    function calls(count, first) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push({id: String((first || 0) + i), number: "+4930" + ((first || 0) + i), name: "Caller " + ((first || 0) + i),
                       answered: true, minutesAgo: 10 + (first || 0) + i})
        return made
    }
    function rowOf(tab, id) {
        let found = null
        tryVerify(() => (found = anyCalled(tab.list, "callRow." + id)) !== null, 20000, "no row " + id)
        return found
    }

    function test_theEmptySentenceByPriority() {
        const tab = makeTab()
        const empty = named(tab, "emptyText")
        compare(empty.text, "No calls yet. Every call you make or take will be listed here.")
        verify(named(tab, "toolbar").visible)
        history.filter = HistoryViewModel.Missed
        compare(empty.text, "No calls of that kind yet.")
        history.search = "zz"
        compare(empty.text, "No calls match what you typed.")
        bench.setCalls(calls(1))
        compare(empty.text, "")
        verify(!empty.visible)
        bench.setAvailable(false)
        compare(empty.text, "The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.")
        verify(!named(tab, "toolbar").visible)
        verify(!tab.list.visible)
    }

    function test_theWordsOfARow_data() {
        return [
            {tag: "missed incoming", row: {outcome: HistoryViewModel.Missed, incoming: true}, text: "Missed"},
            {tag: "missed outgoing", row: {outcome: HistoryViewModel.Missed, incoming: false}, text: "No answer"},
            {tag: "answered incoming", row: {outcome: HistoryViewModel.Answered, incoming: true}, text: "Incoming"},
            {tag: "answered outgoing", row: {outcome: HistoryViewModel.Answered, incoming: false}, text: "Outgoing"},
            {tag: "declined incoming", row: {outcome: HistoryViewModel.Declined, incoming: true}, text: "Declined"},
            {tag: "declined outgoing", row: {outcome: HistoryViewModel.Declined, incoming: false}, text: "Busy or declined"},
            {tag: "elsewhere", row: {outcome: HistoryViewModel.PickedUpElsewhere, incoming: true}, text: "Answered elsewhere"},
            {tag: "failed", row: {outcome: HistoryViewModel.Failed, incoming: false}, text: "Did not go through"},
        ]
    }
    function test_theWordsOfARow(data) {
        const tab = makeTab()
        compare(tab.outcomeText(data.row), data.text)
    }

    function test_answersDurationsAndFilters() {
        const tab = makeTab()
        compare(tab.answeredText({answeredBy: HistoryViewModel.Person}), "")
        compare(tab.answeredText({answeredBy: HistoryViewModel.Invitation}), "Answered by the switch")
        compare(tab.answeredText({answeredBy: HistoryViewModel.SwitchRequest}), "Answered by the switch")
        compare(tab.answeredText({answeredBy: HistoryViewModel.AccountSetting}), "Answered automatically")
        compare(tab.durationText(0), "")
        compare(tab.durationText(59), "59 s")
        compare(tab.durationText(61), "1 min 1 s")
        compare(tab.filterLabel(HistoryViewModel.All), "All calls")
        compare(tab.filterLabel(HistoryViewModel.Declined), "Declined")
        compare(tab.capitalised("mittwoch"), "Mittwoch")
        compare(tab.capitalised(""), "")
    }

    // 18 March 2026 is a Wednesday; the machine is German, the interface English.
    function test_whenACallWasInGermanOrderWithEnglishNames() {
        const tab = makeTab()
        const at = (d, h, m) => new Date(2026, 2, d, h, m).getTime()
        // With no language set, the machine's words.
        compare(tab.whenText({startedAtMs: at(16, 21, 40), stamp: HistoryViewModel.Weekday}), "Montag, 21:40")
        const before = Qt.uiLanguage
        Qt.uiLanguage = "en"
        try {
            whenInEnglish(tab, at)
        } finally {
            Qt.uiLanguage = before
        }
    }
    function whenInEnglish(tab, at) {
        compare(tab.whenText({startedAtMs: at(18, 9, 5), stamp: HistoryViewModel.Time}), "09:05")
        compare(tab.whenText({startedAtMs: at(17, 9, 5), stamp: HistoryViewModel.Yesterday}), "Yesterday, 09:05")
        compare(tab.whenText({startedAtMs: at(16, 21, 40), stamp: HistoryViewModel.Weekday}), "Monday, 21:40")
        compare(tab.whenText({startedAtMs: at(2, 8, 0), stamp: HistoryViewModel.DayMonth}), "2 March, 08:00")
        compare(tab.whenText({startedAtMs: new Date(2025, 11, 24, 8, 0).getTime(), stamp: HistoryViewModel.DayMonthYear}),
                "24.12.25, 08:00")
    }

    function test_theDetailOfARow() {
        const tab = makeTab()
        const base = {startedAtMs: new Date(2026, 2, 18, 9, 5).getTime(), stamp: HistoryViewModel.Time,
                      outcome: HistoryViewModel.Answered, incoming: true, durationSeconds: 61,
                      answeredBy: HistoryViewModel.Person, attempts: 1, lineLabel: "", lineMissing: false}
        compare(tab.rowDetail(Object.assign({}, base, {name: "+4930", number: "+4930"})), "09:05 · Incoming · 1 min 1 s")
        compare(tab.rowDetail(Object.assign({}, base, {name: "Ada", number: "+4930", attempts: 3, lineLabel: "Desk"})),
                "09:05 · Incoming · 1 min 1 s · +4930 · 3 attempts · Desk")
        const gone = Object.assign({}, base, {name: "", number: "+4930", lineLabel: "Old desk", lineMissing: true})
        compare(tab.rowDetail(gone), "09:05 · Incoming · 1 min 1 s")
        compare(tab.rowLine(gone), "Old desk — this line is gone; the call goes out on the current one")
        compare(tab.rowLine(base), "")
    }

    function test_aPressChoosesASecondLetsGoADoublePressDials() {
        let asked = 0
        const tab = makeTab({dial: (act) => { ++asked; act() }})
        bench.setCalls(calls(3))
        const row = rowOf(tab, "1")
        mouseClick(row, 100, row.height / 2)
        compare(tab.chosenCall, "1")
        verify(row.highlighted)
        verify(named(row, "rowActs").visible)
        compare(bench.dialled, [])
        mouseClick(row, 100, row.height / 2)
        compare(tab.chosenCall, "")
        wait(600)
        mouseDoubleClickSequence(row, 100, row.height / 2)
        compare(asked, 1)
        compare(bench.dialled, ["+49301"])
    }

    function test_theRowsOfTheChosenConversationAreTinted() {
        const tab = makeTab()
        bench.setCalls([{id: "a", number: "100", seanceId: "s1", answered: true},
                        {id: "b", number: "200", seanceId: "s1", answered: true, minutesAgo: 6},
                        {id: "c", number: "300", seanceId: "s2", answered: true, minutesAgo: 7}])
        mouseClick(rowOf(tab, "a"), 100, 20)
        compare(tab.chosenSeance, "s1")
        verify(!named(rowOf(tab, "a"), "seanceTint").visible)
        verify(named(rowOf(tab, "b"), "seanceTint").visible)
        verify(!named(rowOf(tab, "c"), "seanceTint").visible)
    }

    function test_theRowButtonsByConditionAndTheMenu() {
        let added = null
        const tab = makeTab({addContact: (number, name) => { added = [number, name] }})
        bench.setKnown(["200"])
        bench.setCalls([{id: "a", number: "100", name: "", answered: true, recordings: 2, callId: "call-a"},
                        {id: "b", number: "200", answered: true, minutesAgo: 6}])
        const unknown = rowOf(tab, "a")
        mouseClick(unknown, 100, 20)
        verify(named(unknown, "addToContacts").visible)
        verify(named(unknown, "listen").visible)
        const offered = named(unknown, "rowActs").offered().map(button => button.text)
        compare(offered, ["Add to contacts", "Listen to the recording", "Delete this call", "Call"])
        const menu = named(unknown, "rowMenu")
        menu.show()
        compare(menu.entries.map(entry => entry.label), offered.concat(["Copy the number"]))
        menu.menu.close()
        mouseClick(named(unknown, "addToContacts"))
        compare(added, ["100", ""])
        const spy = createTemporaryObject(spyMaker, testCase, {target: tab, signalName: "recordingsRequested"})
        mouseClick(named(unknown, "listen"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "call-a")
        mouseClick(named(unknown, "callBack"))
        compare(bench.dialled, ["100"])

        const known = rowOf(tab, "b")
        mouseClick(known, 100, 20)
        verify(!named(known, "addToContacts").visible)
        verify(!named(known, "listen").visible)

        // Out of the way of the pointer: the tab without an address book lies under it.
        tab.visible = false
        const bare = makeTab()
        const row = rowOf(bare, "a")
        // Past the double-press interval: the press on the known row was a moment ago.
        wait(600)
        mouseClick(row, 100, 20)
        compare(bare.chosenCall, "a")
        verify(!named(row, "addToContacts").visible)
    }
    Component { id: spyMaker; SignalSpy {} }

    // The buttons are built only while a row shows them; a menu opened at the pointer outlives the pointer
    // leaving the row for the menu.
    function test_theMenuAtThePointerActsAfterThePointerLeavesTheRow() {
        const tab = makeTab()
        bench.setCalls([{id: "a", number: "100", name: "Ada", answered: true}, {id: "b", number: "200", minutesAgo: 6}])
        const row = rowOf(tab, "a")
        compare(anyCalled(row, "rowActs"), null)
        compare(named(row, "rowMenu").menu, null)
        mouseMove(row, 100, 20)
        verify(anyCalled(row, "rowActs") !== null)
        mousePress(row, 100, 20, Qt.RightButton)
        mouseRelease(row, 100, 20, Qt.RightButton)
        const menu = named(row, "rowMenu")
        tryVerify(() => menu.open && menu.menu.opened, 20000)
        const at = menu.entries.findIndex(entry => entry.label === "Call")
        verify(at >= 0)
        const entry = menu.menu.itemAt(at)
        mouseMove(entry, entry.width / 2, entry.height / 2)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(bench.dialled, ["100"])
        tryVerify(() => !menu.open, 20000)
        mouseMove(rowOf(tab, "b"), 100, 20)
        tryVerify(() => anyCalled(row, "rowActs") === null, 20000)
    }

    function test_theDeleteQuestionNamesTheCall() {
        const tab = makeTab()
        bench.setCalls([{id: "a", number: "100", name: "Ada", answered: true}])
        const row = rowOf(tab, "a")
        mouseClick(row, 100, 20)
        mouseClick(named(row, "forget"))
        const dialog = dialogOf(tab)
        tryVerify(() => dialog.opened, 20000)
        compare(dialog.title, "Delete this call?")
        compare(named(dialog.contentItem, "forgetText").text,
                "The call to Ada leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.")
        mouseClick(dialog.cancelButton())
        tryVerify(() => !dialog.visible, 20000)
        compare(bench.dropped, [])
        mouseClick(named(row, "forget"))
        tryVerify(() => dialog.opened, 20000)
        mouseClick(dialog.affirmative)
        compare(bench.dropped, ["a"])
    }
    function dialogOf(tab) {
        for (let i = 0; i < tab.resources.length; ++i)
            if (tab.resources[i].objectName === "forgetDialog")
                return tab.resources[i]
        fail("no question")
    }

    function test_theFooterOnlyWhileMoreAndTheListStaysWhenAPageArrives() {
        const tab = makeTab()
        bench.setCalls(calls(20))
        verify(tab.list.footerItem.height === 0)
        bench.setCalls(calls(51))
        tryVerify(() => tab.list.footerItem.height === 40)
        tab.list.positionViewAtEnd()
        const more = named(tab.list.footerItem, "showMore")
        tryVerify(() => more.visible)
        waitForRendering(tab)
        mouseClick(more)
        compare(bench.pagesAsked, 1)
        const before = tab.list.contentY
        verify(before > 0)
        bench.appendPage(calls(10, 50))
        compare(tab.list.count, 60)
        compare(tab.list.contentY, before)
        verify(tab.list.footerItem.height === 0)
    }

    function test_newestInViewIsReported() {
        const tab = makeTab()
        bench.setCalls(calls(40))
        verify(tab.newestInView)
        tab.list.contentY = 400
        verify(!tab.newestInView)
        bench.noteMissed()
        verify(history.unseenMissed)
        tab.list.contentY = 0
        tryVerify(() => tab.newestInView)
        verify(!history.unseenMissed)
        // A tab not shown counts as not looking.
        tab.visible = false
        bench.noteMissed()
        verify(history.unseenMissed)
        tab.visible = true
        verify(!history.unseenMissed)
    }

    function test_aMinimisedWindowIsNotLooking() {
        const window = createTemporaryObject(windowMaker, null)
        window.show()
        tryVerify(() => window.visible, 20000)
        const tab = makeTab({}, window.contentItem)
        bench.setCalls(calls(2))
        verify(tab.newestInView)
        window.showMinimized()
        tryVerify(() => !tab.newestInView, 20000)
        bench.noteMissed()
        verify(history.unseenMissed)
    }
    Component { id: windowMaker; Window { width: 480; height: 600 } }

    function test_aTabNoLongerChosenForgetsItsRow() {
        const tab = makeTab()
        bench.setCalls([{id: "a", number: "100", seanceId: "s", answered: true}])
        mouseClick(rowOf(tab, "a"), 100, 20)
        compare(tab.chosenSeance, "s")
        tab.chosen = false
        compare(tab.chosenCall, "")
        compare(tab.chosenSeance, "")
    }

    function test_theFilterPickerShowsTheViewModelsFilter() {
        history.filter = HistoryViewModel.Outgoing
        const tab = makeTab()
        const picker = named(tab, "filterPicker")
        compare(picker.displayText, "Outgoing")
        compare(picker.currentIndex, 4)
        history.filter = HistoryViewModel.Missed
        compare(picker.currentIndex, 1)
        mouseClick(picker)
        tryVerify(() => picker.popup.opened, 20000)
        mouseClick(picker.listRows.itemAtIndex(2))
        compare(history.filter, HistoryViewModel.Declined)
        compare(picker.displayText, "Declined")
    }

    function test_theSearchWritesAndClears() {
        const tab = makeTab()
        const field = named(tab, "searchField")
        mouseClick(field)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(history.search, "ab")
        const clear = named(tab, "clearSearch")
        verify(clear.visible)
        mouseClick(clear)
        compare(history.search, "")
        compare(field.text, "")
        verify(!clear.visible)
    }

    function test_refusalsAreRelayed() {
        const tab = makeTab()
        bench.setLines(0)
        bench.setCalls([{id: "a", number: "100", answered: true, account: ""}])
        const spy = createTemporaryObject(spyMaker, testCase, {target: tab, signalName: "dialRefused"})
        mouseClick(rowOf(tab, "a"), 100, 20)
        mouseClick(named(rowOf(tab, "a"), "callBack"))
        compare(spy.count, 1)
        compare(bench.dialled, [])
    }

    function test_aCallersNameStaysPlain() {
        const evil = "<b>x</b><img src=\"http://127.0.0.1:" + listener.port + "/y\">"
        const tab = makeTab()
        bench.setLines(2)
        bench.setCalls([{id: "a", number: "100", name: evil, answered: true, account: "", address: evil}])
        const row = rowOf(tab, "a")
        compare(named(row, "callName").text, evil)
        compare(named(row, "callName").textFormat, Text.PlainText)
        compare(named(row, "callDetail").textFormat, Text.PlainText)
        // The line the call came in on is gone: its address stands in the second line.
        verify(named(row, "callLine").text.indexOf(evil) === 0)
        compare(named(row, "callLine").textFormat, Text.PlainText)
        mouseClick(row, 100, 20)
        mouseClick(named(row, "forget"))
        const dialog = dialogOf(tab)
        tryVerify(() => dialog.opened, 20000)
        const text = named(dialog.contentItem, "forgetText")
        verify(text.text.indexOf(evil) > 0)
        compare(text.textFormat, Text.PlainText)
        waitForRendering(tab)
        mouseClick(dialog.cancelButton())
        wait(300)
        compare(listener.connections, 0)
    }
}
