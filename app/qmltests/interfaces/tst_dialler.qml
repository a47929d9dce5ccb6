import QtQuick
import QtTest
import Kelvane
import Kelvane.Telephone

// The telephone's dialler, made from the address the telephone module contributed to the "primary" slot, over
// fakes of the phone window, the calls and the lines.
PhoneCase {
    id: testCase

    name: "Dialler"
    when: windowShown
    width: 420
    height: 700
    visible: true

    // Somewhere to read and fill the clipboard from.
    TextInput { id: elsewhere; y: 690; width: 100; height: 10 }

    // Fresh for each test and never taken away under a dialler that is still going: the last test's dialler
    // goes after this test's fakes are published, and reads them then.
    function prepareModule() {
        publishFakes()
    }

    function makeDialler(wide) {
        verify(uiRegistry.itemsIn("primary").indexOf("kelvane.dialler") >= 0)
        const dialler = makeFrom(uiRegistry.componentOfItem("kelvane.dialler"), testCase,
                                 {page: page, width: wide || 420, height: 680})
        waitForRendering(dialler)
        return dialler
    }
    function putOnClipboard(text) {
        elsewhere.text = text
        elsewhere.selectAll()
        elsewhere.copy()
    }
    function holdKey(key) {
        mousePress(key)
        wait(1200)
        mouseRelease(key)
    }

    // ── The shared pictogram ─────────────────────────────────────────────────────────────────────────────
    function test_aCallsPictogramByItsRow_data() {
        return [
            {tag: "nothing", row: null, glyph: "call-outbound"},
            {tag: "no fields", row: ({}), glyph: "call-outbound"},
            {tag: "refused whatever happened", row: {refused: true, outcome: HistoryViewModel.PickedUpElsewhere, incoming: true}, glyph: "call-dismiss"},
            {tag: "picked up elsewhere", row: {outcome: HistoryViewModel.PickedUpElsewhere, incoming: true}, glyph: "call-checkmark"},
            {tag: "missed coming in", row: {outcome: HistoryViewModel.Missed, incoming: true}, glyph: "call-missed"},
            {tag: "missed going out", row: {outcome: HistoryViewModel.Missed, incoming: false}, glyph: "call-outbound"},
            {tag: "answered coming in", row: {outcome: HistoryViewModel.Answered, incoming: true}, glyph: "call-inbound"},
            {tag: "incoming but not exactly true", row: {outcome: HistoryViewModel.Answered, incoming: 1}, glyph: "call-outbound"},
        ]
    }
    function test_aCallsPictogramByItsRow(data) {
        compare(CallGlyph.forRow(data.row), data.glyph)
    }
    function test_aCallsColourByItsMark_data() {
        return [
            {tag: "answered here", mark: HistoryViewModel.AnsweredHere, colour: Mark.good},
            {tag: "placed", mark: HistoryViewModel.Placed, colour: Mark.info},
            {tag: "got away", mark: HistoryViewModel.GotAway, colour: Mark.bad},
            {tag: "no conversation", mark: HistoryViewModel.NoConversation, colour: Mark.muted},
            {tag: "anything else", mark: 17, colour: Mark.muted},
            {tag: "nothing", mark: undefined, colour: Mark.muted},
        ]
    }
    function test_aCallsColourByItsMark(data) {
        verify(Qt.colorEqual(CallInk.forMark(data.mark), data.colour))
    }

    // ── The number field ─────────────────────────────────────────────────────────────────────────────────
    function test_aPasteIsCleanedAndLaterChangesStillReachTheField() {
        const dialler = makeDialler()
        const field = named(dialler, "numberField")
        putOnClipboard("+7 (495) 123-45-67")
        field.forceActiveFocus()
        field.paste()
        compare(field.text, "+74951234567")
        compare(field.cursorPosition, 12)
        compare(phoneCalls.dialText, "+74951234567")

        // A space typed in the middle changes nothing and leaves the caret.
        field.cursorPosition = 4
        keyClick(Qt.Key_Space)
        compare(field.text, "+74951234567")
        compare(field.cursorPosition, 4)

        // The keypad, the clear button and a placed call still reach the screen.
        mouseClick(named(dialler, "key5"))
        compare(field.text, "+749512345675")
        mouseClick(named(dialler, "fieldButton"))
        compare(phoneCalls.dialText, "")
        compare(field.text, "")
        field.paste()
        compare(field.text, "+74951234567")
        keyClick(Qt.Key_Return)
        compare(phoneCalls.timesCalled("dial"), 1)
        compare(field.text, "")
        // An address keeps its letters and loses only blanks.
        putOnClipboard("  sip:Anna Smith@example.org ")
        field.paste()
        compare(field.text, "sip:AnnaSmith@example.org")
    }

    function test_theFieldButtonFollowsTheFieldAndTheView_data() {
        return [
            {tag: "a number", text: "12", main: "dialpad", next: "history", says: "Clear the number", german: "Nummer leeren", glyph: "dismiss", clears: true},
            {tag: "next the calls", text: "", main: "dialpad", next: "history", says: "Show the last calls", german: "Letzte Anrufe zeigen", glyph: "history"},
            {tag: "hiding the calls", text: "", main: "history", next: "nothing", says: "Hide the last calls", german: "Letzte Anrufe ausblenden", glyph: "chevron-up"},
            {tag: "hiding the keys", text: "", main: "dialpad", next: "nothing", says: "Hide the dialling keys", german: "Wähltasten ausblenden", glyph: "chevron-up"},
            {tag: "next the keys", text: "", main: "nothing", next: "dialpad", says: "Show the dialling keys", german: "Wähltasten zeigen", glyph: "dialpad"},
        ]
    }
    function test_theFieldButtonFollowsTheFieldAndTheView(data) {
        page.mainView = data.main
        page.nextView = data.next
        phoneCalls.dialText = data.text
        const dialler = makeDialler()
        const button = named(dialler, "fieldButton")
        compare(button.text, data.says)
        // The words follow a change of language at once, and come back.
        const before = Qt.uiLanguage
        verify(language.useCatalogue("de"))
        Qt.uiLanguage = "de"
        compare(button.text, data.german)
        verify(language.useCatalogue("en"))
        Qt.uiLanguage = before
        compare(button.text, data.says)
        compare(button.Accessible.name, data.says)
        compare(button.glyphFile, page.glyph(data.glyph))
        mouseClick(button)
        compare(phoneCalls.dialText, "")
        compare(page.timesCalled("showNextView"), data.clears ? 0 : 1)
    }

    // ── The keypad ───────────────────────────────────────────────────────────────────────────────────────
    function test_keysTypeTheirDigitAndAHeldNoughtTypesAPlusAlone() {
        const dialler = makeDialler()
        mouseClick(named(dialler, "key1"))
        mouseClick(named(dialler, "key#"))
        compare(phoneCalls.dialText, "1#")
        phoneCalls.dialText = ""
        holdKey(named(dialler, "key0"))
        compare(phoneCalls.dialText, "+")
        holdKey(named(dialler, "key5"))
        compare(phoneCalls.dialText, "+")
        // The keypad's "+" after digits stays until the field is edited.
        phoneCalls.dialText = "12"
        holdKey(named(dialler, "key0"))
        compare(phoneCalls.dialText, "12+")
    }

    function test_compactKeysCarryNoLettersAndTheNoughtStillHolds() {
        page.keyLetters = false
        page.dialKeySize = 52
        page.dialDigitSize = 17
        const dialler = makeDialler(300)
        for (const letters of allNamed(dialler, "keyLetters"))
            verify(!letters.visible)
        compare(named(dialler, "key2").width, 52)
        holdKey(named(dialler, "key0"))
        compare(phoneCalls.dialText, "+")
        page.keyLetters = true
        verify(allNamed(dialler, "keyLetters").every(letters => letters.visible))
    }

    // ── The call keys ────────────────────────────────────────────────────────────────────────────────────
    function test_redialTakesTwoPresses() {
        const dialler = makeDialler()
        const key = named(dialler, "keypadCallKey")
        verify(!key.enabled)
        phoneCalls.lastDialled = "5551234"
        verify(key.enabled)
        mouseClick(key)
        compare(phoneCalls.timesCalled("offerLastDialled"), 1)
        compare(phoneCalls.timesCalled("dial"), 0)
        compare(named(dialler, "numberField").text, "5551234")
        mouseClick(key)
        compare(phoneCalls.timesCalled("dial"), 1)
        compare(phoneCalls.timesCalled("offerLastDialled"), 1)
    }

    function test_oneCallKeyShowsBesideTheFieldOrUnderTheKeys() {
        const dialler = makeDialler()
        verify(named(dialler, "keypadCallKey").visible)
        verify(!named(dialler, "fieldCallKey").visible)
        compare(named(dialler, "keypadCallKey").width, 72)
        page.mainView = page.viewNothing
        verify(!named(dialler, "keypad").visible)
        const beside = named(dialler, "fieldCallKey")
        verify(beside.visible)
        compare(beside.width, 56)
        compare(beside.height, 56)
    }

    function test_withoutALineOrBeforeTheStartEverythingIsGreyed() {
        phoneCalls.dialText = "123"
        const dialler = makeDialler()
        verify(named(dialler, "keypadCallKey").enabled)
        lines.connected = false
        verify(!named(dialler, "dialRow").enabled)
        verify(!named(dialler, "keyGrid").enabled)
        verify(!named(dialler, "keypadCallKey").enabled)
        verify(dialler.enabled)
        lines.connected = true
        harness.setStartup(false, "")
        verify(!dialler.enabled)
        verify(named(dialler, "keypadCallKey").visible)
        harness.setStartup(true, "")
        verify(dialler.enabled)
    }

    function test_noButtonTakesTheFocus() {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        phoneCalls.lastDialled = "42"
        page.waysInAsMenu = true
        const dialler = makeDialler()
        const field = named(dialler, "numberField")
        field.forceActiveFocus()
        for (const name of ["key7", "keypadCallKey", "fieldButton", "dndChip", "waysInChip", "lineChip"]) {
            mouseClick(named(dialler, name))
            verify(field.activeFocus, name + " took the focus")
        }
        keyClick(Qt.Key_Escape)
        compare(page.timesCalled("dropFocus"), 1)
        // A tap on the page's empty ground hands the keyboard back too.
        mouseClick(dialler, 200, 560)
        compare(page.timesCalled("dropFocus"), 2)
    }

    // ── The footer ───────────────────────────────────────────────────────────────────────────────────────
    function test_theFooterSaysWhyThePhoneCannotCall() {
        const dialler = makeDialler()
        for (const name of ["refusal", "accountProblem", "retrying", "notSetUp"])
            verify(!named(dialler, name).visible, name)
        page.dialRefusal = "No line is switched on to call from."
        const refusal = named(dialler, "refusal")
        verify(refusal.visible)
        compare(refusal.text, "No line is switched on to call from.")
        // A label from outside shows as typed.
        page.sentence = "<b>x</b><img src=y>: The server does not know this account. (and 1 other account)"
        const problem = named(dialler, "accountProblem")
        verify(problem.visible)
        compare(problem.textFormat, Text.PlainText)
        lines.spotlightRetrying = true
        verify(named(dialler, "retrying").visible)
        compare(named(dialler, "retrying").text, "Trying again shortly.")
        settingsFake.firstRun = true
        verify(!named(dialler, "notSetUp").visible)
        lines.connected = false
        verify(named(dialler, "notSetUp").visible)
        compare(named(dialler, "notSetUp").text, "This phone is not set up yet. Open Settings to add your account.")
    }

    function test_theStatusDotPulsesWhileALineRegistersAndEndsWhole() {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registering, true, true)]
        lines.spotlightState = AccountsViewModel.Registering
        lines.busy = true
        const dialler = makeDialler()
        const dot = named(dialler, "statusDot")
        verify(dot.visible)
        compare(named(dialler, "statusWord").text, "Connecting…")
        tryVerify(() => dot.opacity < 0.9, 20000)
        lines.busy = false
        lines.spotlightState = AccountsViewModel.Registered
        compare(dot.opacity, 1)
        verify(Qt.colorEqual(dot.color, Mark.good))
        compare(named(dialler, "statusWord").text, "Connected")
    }

    // ── The line strip ───────────────────────────────────────────────────────────────────────────────────
    function placesOf(dialler) {
        const area = named(dialler, "chipArea")
        tryVerify(() => area.places.length === lines.count, 20000)
        return area
    }

    function test_chipsWrapIntoRowsAndRaiseTheWindowByTheirRows_data() {
        return [
            {tag: "one row", labels: ["Work", "Home"], rows: 1, strip: 28, extra: 0},
            {tag: "two rows", labels: ["A rather long line label", "Another long line label", "Third line"], rows: 2, strip: 52, extra: 24},
            {tag: "three rows", labels: ["The first very long line label", "The second very long line label",
                                         "The third very long line label"], rows: 3, strip: 80, extra: 52},
        ]
    }
    function test_chipsWrapIntoRowsAndRaiseTheWindowByTheirRows(data) {
        lines.accounts = data.labels.map((label, i) => line("l" + i, label, AccountsViewModel.Registered, true, i === 0))
        const dialler = makeDialler()
        const area = placesOf(dialler)
        tryCompare(area, "rows", data.rows, 20000)
        compare(named(dialler, "lineStrip").height, data.strip)
        compare(dialler.extraHeight, data.extra)
        const chips = allNamed(dialler, "lineChip")
        for (const chip of chips)
            verify(chip.x >= 0 && chip.x + chip.width <= area.width + 0.5, chip.label + " stands outside")
    }

    function test_oneRowGivesEqualSharesAndASwitchedOffLineNone() {
        page.oneChipRow = true
        page.chipsCentred = false
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true),
                          line("b", "A home line with a long label", AccountsViewModel.Registered, true, false),
                          line("c", "Off", AccountsViewModel.Offline, false, false)]
        const dialler = makeDialler(300)
        const area = placesOf(dialler)
        tryCompare(area, "rows", 1, 20000)
        const share = Math.floor((area.width - 6) / 2)
        compare(area.places[0].width, share)
        compare(area.places[1].width, share)
        compare(area.places[1].x, share + 6)
        compare(area.places[2].width, 0)
        compare(dialler.extraHeight, 0)
        const chips = allNamed(dialler, "lineChip")
        verify(!chips[2].visible)
        // The long name elides within its share.
        verify(named(chips[1], "chipName").width <= share - 38)
        verify(named(chips[1], "chipName").truncated)
    }

    function test_withoutAWidthNothingIsPlaced() {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        const dialler = makeDialler()
        const area = placesOf(dialler)
        area.width = 0
        area.measure()
        compare(area.places.length, 0)
        compare(area.rows, 0)
        compare(dialler.extraHeight, 0)
    }

    function test_theCurrentChipDuringACallOnAnotherLine() {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        const dialler = makeDialler()
        placesOf(dialler)
        const chips = allNamed(dialler, "lineChip")
        verify(chips[0].current && chips[0].dialsFrom)
        verify(!chips[1].current)
        page.lineInTheCard = "b"
        verify(!chips[0].current && chips[0].dialsFrom)
        verify(chips[1].current && !chips[1].dialsFrom)
        verify(named(chips[1], "chipName").font.bold)
        page.lineInTheCard = ""
        verify(chips[0].current)
        mouseClick(chips[1])
        compare(lines.argumentsOf("chooseDialAccount"), ["b"])
        compare(chips[1].Accessible.name, "Call from Home")
    }

    function test_doNotDisturbChangesItsLookButNotWhereTheChipsStand() {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        const dialler = makeDialler()
        const area = placesOf(dialler)
        const dnd = named(dialler, "dndChip")
        const before = [dnd.width, area.width, JSON.stringify(area.places)]
        verify(!dnd.refusing)
        compare(dnd.background.color.a, 0)
        mouseClick(dnd)
        compare(phoneCalls.timesCalled("toggleDoNotDisturb"), 1)
        verify(dnd.refusing)
        verify(Qt.colorEqual(dnd.background.color, Mark.bad))
        wait(50)
        compare([dnd.width, area.width, JSON.stringify(area.places)], before)
        compare(dnd.Accessible.name, "Do not disturb")
    }

    // A label from outside is drawn as typed.
    function test_aChipsLabelIsPlainText() {
        lines.accounts = [line("a", "<b>x</b><img src=y>", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Failed, true, false)]
        const dialler = makeDialler()
        placesOf(dialler)
        const name = named(allNamed(dialler, "lineChip")[0], "chipName")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>x</b><img src=y>")
    }
}
