import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The side slot, the primary page and its answers, the empty slot, do-not-disturb, the veil and the focus.
ColumnCase {
    name: "Column"

    function test_nothingBesideTheColumnTakesNoRoom_data() {
        return [{tag: "windows", strip: true}, {tag: "compact", strip: false}]
    }
    function test_nothingBesideTheColumnTakesNoRoom(data) {
        const main = makeMain(data.tag)
        const side = part(main, "sideSlot")
        compare(main.sideWidth, 0)
        compare(main.width, main.columnWidth)
        if (data.strip)
            compare(side.width, 0)
        else
            compare(side.height, 0)
    }

    function test_whatStandsBesideIsAStripOrABand_data() {
        return [{tag: "windows", strip: true, column: 420}, {tag: "compact", strip: false, column: 300}]
    }
    function test_whatStandsBesideIsAStripOrABand(data) {
        contributions.add("side", "test.keys", 10, "test.keys", "Side")
        const main = makeMain(data.tag)
        const side = part(main, "sideSlot")
        const keys = loaderOf(side.children[0], "test.keys")
        if (data.strip) {
            tryCompare(main, "width", data.column + 148, 20000)
            compare(side.x, data.column)
            compare(keys.width, 148)
            compare(keys.height, main.height)
        } else {
            wait(0)
            compare(main.width, data.column)
            compare(side.x, 0)
            compare(side.height, 96)
            compare(keys.width, data.column)
            compare(side.y + side.height, main.height)
        }
    }

    function test_onlyTheLowerOrderPageIsBuiltAndAnswersForTheWindow() {
        contributions.add("primary", "test.capture", 20, "test.capture", "Capture")
        contributions.add("primary", "test.dialler", 10, "test.telephone", "Dialler")
        const main = makeMain("windows")
        const built = loadersIn(part(main, "primarySlot"))
        compare(built.length, 1)
        compare(built[0].what, "test.dialler")
        compare(main.primaryLeast, 500)
        compare(main.primaryExtra, 20)
        compare(main.pageHoldsTheMenu, true)
        compare(main.minimumHeight, 520)
        built[0].item.extraHeight = 44
        compare(main.primaryExtra, 44)
    }

    function test_aPageThatDeclaresNothingKeepsTheShapesAnswers() {
        contributions.add("primary", "test.plain", 10, "test.telephone", "Plain")
        const main = makeMain("compact")
        tryVerify(() => main.primaryPage !== null)
        compare(main.primaryLeast, 530)
        compare(main.primaryExtra, 0)
        compare(main.pageHoldsTheMenu, false)
        verify(part(main, "waysInButton").visible)
    }

    function test_aPageThatGoesTakesItsAnswersWithIt() {
        contributions.add("primary", "test.dialler", 10, "test.telephone", "Dialler")
        contributions.add("primary", "test.capture", 20, "test.capture", "Capture")
        const main = makeMain("compact")
        const empty = part(main, "emptySlot")
        compare(main.primaryLeast, 500)

        contributions.forget("test.telephone")
        compare(loadersIn(part(main, "primarySlot"))[0].what, "test.capture")
        tryCompare(main, "primaryLeast", 300, 20000)
        compare(main.primaryExtra, 0)
        compare(main.pageHoldsTheMenu, false)
        verify(!empty.visible)

        contributions.forget("test.capture")
        // At once: ticking the module back on must take the sentence away as fast.
        verify(empty.visible)
        compare(empty.children[0].text,
                "There is no dialler in this window. The module that draws one is turned off.")
        tryCompare(main, "primaryLeast", 530, 20000)
        compare(main.primaryExtra, 0)
        compare(main.pageHoldsTheMenu, false)
        verify(part(main, "waysInButton").visible)
        compare(main.minimumHeight, 530)
    }

    function test_doNotDisturbInAWindowTakesABandOffTheTop() {
        contributions.add("primary", "test.plain", 10, "test.telephone", "Plain")
        const main = shownMain("windows")
        const band = part(main, "dndBand")
        const page = part(main, "primarySlot")
        const before = page.height
        compare(page.y, 0)
        verify(!band.visible)
        verify(!part(main, "dndWash").visible)

        fake.calls.doNotDisturb = true
        compare(band.height, 30)
        verify(band.visible)
        compare(page.y, 30)
        compare(page.height, before - 30)
        const words = findChild(band, "dndOff")
        compare(words.text, "Turn off")
        compare(band.children[0].children[0].text, "Do not disturb — incoming calls are refused")
        const wash = part(main, "dndWash")
        verify(wash.visible)
        compareMixed(wash.color, main.Material.background, Mark.bad, 0.08)

        mouseClick(words)
        compare(fake.calls.timesCalled("toggleDoNotDisturb"), 1)
        verify(!band.visible)
        compare(page.y, 0)
    }

    function test_doNotDisturbInTheBarIsAStrongerWashAndNoBand() {
        fake.calls.doNotDisturb = true
        const main = makeMain("bar")
        const band = part(main, "dndBand")
        compare(band.height, 0)
        verify(!band.visible)
        const wash = part(main, "dndWash")
        verify(wash.visible)
        compareMixed(wash.color, main.Material.background, Mark.bad, 0.18)
        fake.settings.darkWanted = true
        compareMixed(wash.color, main.Material.background, Mark.bad, 0.18)
    }

    function test_theVeilBlocksPressesUntilTheStackStartsAndSaysWhyItDidNot() {
        harness.setStartup(false, "")
        contributions.add("primary", "test.plain", 10, "test.telephone", "Plain")
        const main = shownMain("windows")
        const veil = part(main, "veil")
        const busy = part(main, "veilBusy")
        const words = part(main, "veilWords")
        verify(veil.visible)
        verify(busy.visible && busy.running)
        compare(words.text, "Starting…")
        compare(words.textFormat, Text.PlainText)

        const key = findChild(main.primaryPage, "toneKey")
        const pressed = signalSpy.createObject(this, {target: key, signalName: "clicked"})
        mouseClick(key)
        compare(pressed.count, 0)
        verify(!part(main, "settingsAct").enabled)

        harness.setStartup(false, "no sound card <b>here</b>")
        verify(!busy.visible)
        verify(!busy.running)
        compare(words.text, "The sound and SIP stack would not start, so this phone cannot place calls: "
                            + "no sound card <b>here</b>")
        verify(Qt.colorEqual(words.color, Ink.bad(main.Material.theme)))

        harness.setStartup(true, "")
        verify(!veil.visible)
        mouseClick(key)
        compare(pressed.count, 1)
        verify(part(main, "settingsAct").enabled)
    }

    function test_aTapOnTheMarginTakesTheKeyboardAndAToneKeyDoesNot() {
        contributions.add("primary", "test.plain", 10, "test.telephone", "Plain")
        const main = shownMain("windows")
        main.requestActivate()
        const field = findChild(main.primaryPage, "field")
        const key = findChild(main.primaryPage, "toneKey")
        mouseClick(field)
        tryVerify(() => field.activeFocus, 20000)
        mouseClick(key)
        verify(field.activeFocus)
        mouseClick(main.contentItem, 300, 300)
        verify(!field.activeFocus)
        field.forceActiveFocus()
        main.dropFocus()
        verify(!field.activeFocus)
    }

    Component { id: signalSpy; SignalSpy {} }
}
