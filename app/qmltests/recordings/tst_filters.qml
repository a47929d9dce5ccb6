import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The row that narrows the library and the calendar under its days picker.
RecordingsCase {
    id: testCase

    name: "RecordingsFilters"

    function test_oneCallFromTheLogIsShownButCannotBeChosen() {
        library.callFilter = "call-7"
        const body = makeBody()
        const kinds = body.filterRow.kindPicker
        compare(kinds.values[0], -1)
        compare(kinds.currentIndex, 0)
        compare(kinds.displayText, "One call")
        kinds.popup.open()
        tryVerify(() => kinds.popup.opened)
        const first = kinds.listRows.itemAtIndex(0)
        compare(first.text, "One call")
        verify(!first.enabled)
        verify(kinds.listRows.itemAtIndex(1).enabled)
        kinds.popup.close()
        kinds.activated(0)
        compare(library.timesCalled("showEverything"), 0)
        // Another kind drops the call and applies the kind.
        kinds.activated(kinds.values.indexOf(RecordingsViewModel.Incoming))
        compare(library.timesCalled("showEverything"), 1)
        compare(library.callFilter, "")
        compare(library.filter, RecordingsViewModel.Incoming)
        compare(kinds.displayText, "Incoming")
        compare(kinds.currentIndex, kinds.values.indexOf(RecordingsViewModel.Incoming))
        // A change from outside shows, after the picker wrote its own index.
        library.filter = RecordingsViewModel.Pinned
        compare(kinds.displayText, "Kept")
        compare(kinds.currentIndex, kinds.values.indexOf(RecordingsViewModel.Pinned))
    }

    function test_wordsForTheValues_data() {
        return [
            {tag: "all", word: "filterLabel", value: RecordingsViewModel.All, text: "All calls"},
            {tag: "all closed", word: "filterClosed", value: RecordingsViewModel.All, text: "Type"},
            {tag: "pinned", word: "filterLabel", value: RecordingsViewModel.Pinned, text: "Kept"},
            {tag: "pinned closed", word: "filterClosed", value: RecordingsViewModel.Pinned, text: "Kept"},
            {tag: "conference", word: "filterLabel", value: RecordingsViewModel.Conference, text: "Conferences"},
            {tag: "no such kind", word: "filterLabel", value: 42, text: ""},
            {tag: "any time", word: "periodEntry", value: RecordingsViewModel.Any, text: "Any time"},
            {tag: "any time closed", word: "periodLabel", value: RecordingsViewModel.Any, text: "Period"},
            {tag: "week", word: "periodLabel", value: RecordingsViewModel.Week, text: "Last 7 days"},
            {tag: "choose", word: "periodEntry", value: RecordingsViewModel.Range, text: "Choose dates…"},
            {tag: "no such period", word: "periodEntry", value: 9, text: ""}
        ]
    }
    function test_wordsForTheValues(data) {
        const body = makeBody()
        compare(body[data.word](data.value), data.text)
    }

    function test_aRangeIsWrittenInTheMachinesShortDates() {
        const body = makeBody()
        const first = new Date(2026, 11, 20).getTime()
        const last = new Date(2026, 11, 21).getTime()
        compare(body.rangeText(first, first), "20.12.2026")
        compare(body.rangeText(first, last), "20.12.2026 – 21.12.2026")
        library.period = RecordingsViewModel.Range
        library.fromMs = first
        library.toMs = last
        compare(body.periodLabel(RecordingsViewModel.Range), "20.12.2026 – 21.12.2026")
        compare(body.filterRow.datePicker.displayText, "20.12.2026 – 21.12.2026")
    }

    function test_facetPickersOnlyWhileTheLibraryOffersFacets() {
        const body = makeBody()
        verify(!body.filterRow.categoryPicker.visible)
        verify(!body.filterRow.labelPicker.visible)
        library.categories = ["sales"]
        verify(body.filterRow.categoryPicker.visible)
        verify(!body.filterRow.labelPicker.visible)
        library.redFlags = ["churn"]
        verify(body.filterRow.labelPicker.visible)
    }

    function test_tagsAndRedFlagsShareOnePickerAndFlagsAreRed() {
        library.tags = ["renewal"]
        library.redFlags = ["churn"]
        taxonomyFake.titles = {"tag:renewal": "Renewal", "red_flag:churn": "Wants to leave"}
        const body = makeBody()
        const marks = body.filterRow.labelPicker
        compare(marks.displayText, "Mark")
        marks.popup.open()
        tryVerify(() => marks.popup.opened)
        const tag = marks.listRows.itemAtIndex(1)
        const flag = marks.listRows.itemAtIndex(2)
        compare(marks.listRows.itemAtIndex(0).text, "Any tag or flag")
        compare(tag.text, "Renewal")
        compare(flag.text, "Wants to leave")
        verify(Qt.colorEqual(flag.contentItem.color, Ink.bad(marks.Material.theme)))
        verify(!Qt.colorEqual(tag.contentItem.color, Ink.bad(marks.Material.theme)))
        marks.popup.close()
        marks.activated(2)
        compare(library.argumentsOf("showTag"), [""])
        compare(library.argumentsOf("showRedFlag"), ["churn"])
        compare(marks.displayText, "Wants to leave")
        marks.activated(1)
        compare(library.argumentsOf("showTag"), ["renewal"])
        compare(library.argumentsOf("showRedFlag"), [""])
        compare(marks.currentIndex, 1)
    }

    function test_theCategoryPicker() {
        library.categories = ["sales", "support"]
        taxonomyFake.titles = {"category:sales": "Sales"}
        const body = makeBody()
        const categories = body.filterRow.categoryPicker
        compare(categories.displayText, "Category")
        compare(body.categoryLabel(""), "Any category")
        // A code without a title in the dictionaries is its own title.
        compare(body.categoryLabel("support"), "support")
        categories.activated(1)
        compare(library.argumentsOf("showCategory"), ["sales"])
        compare(categories.displayText, "Sales")
        // A category the library no longer offers falls back to the first entry.
        library.categories = ["support"]
        library.category = ""
        compare(categories.currentIndex, 0)
    }

    function test_typingSendsOneSearchAfterAPause() {
        const body = makeBody()
        const field = body.filterRow.searchField
        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_D)
        keyClick(Qt.Key_A)
        compare(library.timesCalled("search"), 0)
        verify(body.filterRow.searchTimer.running)
        tryCompare(library, "search", "ada", 20000)
        wait(300)
        compare(library.timesCalled("search"), 1)
        // Enter sends at once.
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        compare(library.search, "adax")
        verify(!body.filterRow.searchTimer.running)
        compare(library.timesCalled("search"), 2)
    }

    function test_theCrossClearsAndKeepsTheFocus() {
        library.search = "invoice"
        const body = makeBody()
        const field = body.filterRow.searchField
        const cross = body.filterRow.clearCross
        compare(field.text, "invoice")
        verify(cross.visible)
        verify(field.rightPadding > field.leftPadding)
        compare(cross.Accessible.name, "Clear the search")
        mouseClick(cross)
        compare(field.text, "")
        compare(library.search, "")
        verify(field.activeFocus)
        verify(!cross.visible)
        compare(field.rightPadding, field.leftPadding)
    }

    function test_anOutsideChangeDoesNotOverwriteARunningSearch() {
        const body = makeBody()
        const field = body.filterRow.searchField
        field.forceActiveFocus()
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_O)
        library.filter = RecordingsViewModel.Incoming
        library.filterChanged()
        compare(field.text, "bo")
        tryCompare(library, "search", "bo", 20000)
        // Idle, the box follows the library.
        library.search = "from elsewhere"
        compare(field.text, "from elsewhere")
    }

    function dayCell(body, day) {
        return named(body.calendar.grid, "day" + day)
    }

    function test_twoPressesSendARangeInEitherOrder() {
        const body = makeBody()
        body.filterRow.datePicker.activated(4)
        compare(body.filterRow.datePicker.currentIndex, 0)
        tryVerify(() => body.calendar.opened)
        compare(body.calendar.shownMonth, 11)
        compare(body.calendar.shownYear, 2026)
        mouseClick(dayCell(body, 21))
        compare(library.timesCalled("showDates"), 0)
        mouseClick(dayCell(body, 20))
        compare(library.argumentsOf("showDates"),
                [new Date(2026, 11, 21).getTime(), new Date(2026, 11, 20).getTime()])
        compare(library.fromMs, new Date(2026, 11, 20).getTime())
        tryVerify(() => !body.calendar.visible)
        compare(body.filterRow.datePicker.displayText, "20.12.2026 – 21.12.2026")
        compare(body.filterRow.datePicker.currentIndex, 4)
    }

    function test_oneDayTwiceIsThatDayAlone() {
        const body = makeBody()
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        mouseClick(dayCell(body, 3))
        mouseClick(dayCell(body, 3))
        const day = new Date(2026, 11, 3).getTime()
        compare(library.argumentsOf("showDates"), [day, day])
        compare(body.filterRow.datePicker.displayText, "03.12.2026")
    }

    function test_theCalendarReopensOnTheRangesMonth() {
        library.period = RecordingsViewModel.Range
        library.fromMs = new Date(2026, 8, 28).getTime()
        library.toMs = new Date(2026, 9, 2).getTime()
        const body = makeBody()
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        compare(body.calendar.shownMonth, 8)
        compare(body.calendar.firstMs, library.fromMs)
        compare(body.calendar.lastMs, library.toMs)
        compare(named(body.calendar.contentItem, "monthName").text, "September 2026")
        body.calendar.step(-9)
        compare(body.calendar.shownMonth, 11)
        compare(body.calendar.shownYear, 2025)
        body.calendar.close()
        // Without a range: this month, nothing marked.
        library.showPeriod(RecordingsViewModel.Today)
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        compare(body.calendar.shownMonth, 11)
        compare(body.calendar.shownYear, 2026)
        compare(body.calendar.firstMs, 0)
        body.calendar.close()
    }

    function test_theMonthIsNamedInTheNominative() {
        const body = makeBody()
        Qt.uiLanguage = "ru"
        try {
            // "май", never the "мая" of a date.
            compare(body.monthName(2026, 4), "май 2026")
        } finally {
            Qt.uiLanguage = "en"
        }
        compare(body.monthName(2026, 4), "May 2026")
    }

    function test_aDoublePressOnADayOpensNothingUnderIt() {
        library.show(sampleRows())
        const body = makeBody()
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        const cell = dayCell(body, 9)
        mouseClick(cell)
        mouseDoubleClickSequence(cell)
        tryVerify(() => !body.calendar.visible)
        verify(!body.pressIsForTheTable())
        // A press on a row at once after: still the calendar's.
        const row = rowsOf(body)[1]
        mouseClick(row)
        mouseDoubleClickSequence(row)
        compare(library.timesCalled("open"), 0)
        compare(library.timesCalled("play"), 0)
        // 400 ms later the table is the table's again.
        now += 401
        mouseClick(row)
        compare(library.timesCalled("open"), 1)
    }
}
