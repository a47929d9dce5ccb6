import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The sections of recognisers, of models, prompts, rules and ceilings, and of the dictionaries, each made from
// the address its module contributed, in a host standing for the settings body.
ReadingsCase {
    name: "SettingsSections"
    when: windowShown

    TextInput { id: elsewhere; y: 680; width: 100; height: 20 }

    function recognisers() {
        return [{id: "p1", name: "Whisper here", model: "large-v3", endpoint: "http://127.0.0.1:9000", isDefault: true,
                 isRealtimeDefault: false, transcribes: true, listens: true, enabled: true},
                {id: "p2", name: "Listener", model: "", endpoint: "wss://live.example.com", isDefault: false,
                 isRealtimeDefault: true, transcribes: false, listens: true, enabled: false}]
    }
    function manyRows(count, extra) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push(Object.assign({id: "r" + i, name: "Row " + i, title: "Row " + i, code: "row-" + i,
                                     enabled: true, sentence: "When something happens", kindLabel: "Summary",
                                     shapeLabel: "Plain text", model: "", endpoint: "http://127.0.0.1:1"},
                                    extra || {}))
        return rows
    }

    function test_theMarksShowWhatARecogniserCanDoAndSwitchItsDefault() {
        providersFake.rows = recognisers()
        const host = makeSection("transcription")
        const section = host.shown
        const first = named(section, "recogniser.p1")
        const second = named(section, "recogniser.p2")
        compare(named(first, "where").text, "large-v3 · http://127.0.0.1:9000")
        compare(named(second, "where").text, "wss://live.example.com")
        verify(named(first, "recordedMark").visible)
        verify(named(first, "liveMark").visible)
        verify(!named(second, "recordedMark").visible)
        verify(named(second, "liveMark").visible)
        verify(!named(first, "off").visible)
        verify(named(second, "off").visible)
        compare(named(first, "recordedMark").opacity, 1.0)
        compare(named(first, "liveMark").opacity, 0.7)
        compare(named(first, "recordedMark").tip,
                "Transcribes recorded conversations · " + section.byDefault + " · Press to change")
        compare(named(first, "liveMark").tip, "Listens while a conversation is happening · Press to change")

        // The amber clock stops the default; the plain flash makes one; the row's card stays shut.
        mouseClick(named(first, "recordedMark"))
        compare(providersFake.argumentsOf("makeDefault"), ["p1", false, false])
        mouseClick(named(first, "liveMark"))
        compare(providersFake.argumentsOf("makeDefault"), ["p1", true, true])
        compare(providersFake.timesCalled("makeDefault"), 2)
        compare(providersFake.timesCalled("edit"), 0)
    }

    function test_noRecogniserSaysWhereToStart() {
        const host = makeSection("transcription")
        verify(named(host.shown, "noRecognisers").visible)
        compare(shownNamed(host.shown, "theWayIn").length, 1)
        verify(!named(host.shown, "addAtTheFoot").visible)
    }

    function test_oneCardPerListAndASecondPressClosesIt_data() {
        return [
            {tag: "recognisers", section: "transcription", list: "providers", row: "recogniserRow",
             adds: ["theWayIn"], restore: ""},
            {tag: "models", section: "processing", list: "models", row: "modelRow", adds: ["theWayIn"],
             restore: ""},
            {tag: "prompts", section: "processing", list: "templates", row: "promptRow", adds: ["addPrompt"],
             restore: "restoreDefaults"},
            {tag: "rules", section: "processing", list: "automations", row: "ruleRow", adds: ["addRule"],
             restore: "restoreDefaults"},
            {tag: "dictionaries", section: "dictionaries", list: "taxonomy", row: "entryRow",
             adds: ["add"], restore: "restoreDefaults", addCount: 4},
        ]
    }
    function test_oneCardPerListAndASecondPressClosesIt(data) {
        const fake = listFake(data.list)
        fake.rows = data.list === "providers" ? recognisers() : manyRows(2)
        if (data.list === "taxonomy")
            fake.categories = manyRows(2)
        const host = makeSection(data.section)
        const rows = shownNamed(host.shown, data.row)
        compare(rows.length, 2)
        const adds = () => data.adds.map(name => allNamed(host.shown, name).filter(add => add.visible).length)
                                    .reduce((a, b) => a + b, 0)
        const addCount = data.addCount || data.adds.length
        compare(adds(), addCount)

        mouseClick(rows[0])
        compare(fake.editingId, data.list === "providers" ? "p1" : "r0")
        tryVerify(() => shownNamed(host.shown, "standInCard").length === 1)
        compare(adds(), 0)
        if (data.restore !== "")
            verify(!named(host.shown, data.restore).visible)
        verify(rows[0].highlighted)
        mouseClick(rows[1])
        compare(fake.editingId, data.list === "providers" ? "p2" : "r1")
        tryVerify(() => shownNamed(host.shown, "standInCard").length === 1)
        mouseClick(rows[1])
        compare(fake.timesCalled("cancel"), 1)
        tryVerify(() => shownNamed(host.shown, "standInCard").length === 0)
        compare(adds(), addCount)
        if (data.restore !== "")
            verify(named(host.shown, data.restore).visible)
    }

    function test_aSecondAddOnlyUnderALongList_data() {
        return [
            {tag: "recognisers", section: "transcription", list: "providers", foot: "addAtTheFoot"},
            {tag: "models", section: "processing", list: "models", foot: "addModelAtTheFoot"},
            {tag: "prompts", section: "processing", list: "templates", foot: "addPromptAtTheFoot"},
            {tag: "rules", section: "processing", list: "automations", foot: "addRuleAtTheFoot"},
            {tag: "tags", section: "dictionaries", list: "taxonomy", foot: "addAtTheFoot"},
        ]
    }
    function test_aSecondAddOnlyUnderALongList(data) {
        const fake = listFake(data.list)
        const fill = rows => {
            if (data.list === "taxonomy")
                fake.tags = rows
            else
                fake.rows = rows
        }
        fill(manyRows(2))
        const host = makeSection(data.section, 560, 700)
        const foot = () => data.list === "taxonomy" ? named(named(host.shown, "tags"), data.foot)
                                                    : named(host.shown, data.foot)
        verify(!foot().visible)
        fill(manyRows(30))
        tryVerify(() => foot().visible)
        // Under the long list, below the window.
        foot().clicked()
        compare(fake.timesCalled("add"), 1)
        if (data.list === "taxonomy")
            compare(fake.argumentsOf("add"), ["tag"])
        verify(!foot().visible)
    }

    function test_theArrowsAreDarkAtTheEnds_data() {
        return [{tag: "prompts", list: "templates", entry: "prompt.", step: "move"},
                {tag: "rules", list: "automations", entry: "rule.", step: "moveBy"}]
    }
    function test_theArrowsAreDarkAtTheEnds(data) {
        const fake = listFake(data.list)
        fake.rows = manyRows(3)
        const host = makeSection("processing")
        const first = named(host.shown, data.entry + "r0")
        const middle = named(host.shown, data.entry + "r1")
        const last = named(host.shown, data.entry + "r2")
        verify(!named(first, "moveUp").enabled)
        verify(named(first, "moveDown").enabled)
        verify(named(middle, "moveUp").enabled && named(middle, "moveDown").enabled)
        verify(named(last, "moveUp").enabled)
        verify(!named(last, "moveDown").enabled)
        compare(named(last, "moveUp").text, "▲")
        mouseClick(named(middle, "moveDown"))
        compare(fake.argumentsOf(data.step), ["r1", 1])
        mouseClick(named(last, "moveUp"))
        compare(fake.argumentsOf(data.step), ["r2", -1])
        compare(fake.timesCalled("edit"), 0)
    }

    function test_aRuleIsSwitchedFromItsRow() {
        automationsFake.rows = manyRows(1, {enabled: false})
        const host = makeSection("processing")
        const rule = named(host.shown, "rule.r0")
        const tick = named(rule, "ruleOn")
        verify(!tick.checked)
        compare(named(rule, "name").opacity, 0.5)
        mouseClick(tick)
        compare(automationsFake.argumentsOf("toggle"), ["r0", true])
        compare(automationsFake.timesCalled("edit"), 0)
    }

    function test_theCeilingsAreWrittenWhenTheFieldIsLeft_data() {
        return [
            {tag: "12.50", field: "moneyCeiling", typed: "12.50", shown: "12.5", finish: "return"},
            {tag: "10.00", field: "moneyCeiling", typed: "10.00", shown: "10", finish: "leave"},
            {tag: "0", field: "moneyCeiling", typed: "0", shown: "", finish: "leave"},
            {tag: "empty", field: "moneyCeiling", typed: "", shown: "", finish: "return"},
            {tag: "letters", field: "moneyCeiling", typed: "ten", shown: "5", finish: "leave"},
            {tag: "negative", field: "moneyCeiling", typed: "-3", shown: "5", finish: "return"},
            {tag: "tokens", field: "tokenCeiling", typed: "250000", shown: "250000", finish: "leave"},
            {tag: "tokens in exponent", field: "tokenCeiling", typed: "1e6", shown: "1000", finish: "leave"},
        ]
    }
    function test_theCeilingsAreWrittenWhenTheFieldIsLeft(data) {
        harness.publish("settings", realSettings)
        realSettings.setMonthlyCeiling("5")
        realSettings.setMonthlyTokenCeiling("1000")
        const host = makeSection("processing")
        const field = named(host.shown, data.field)
        const member = data.field === "moneyCeiling" ? "monthlyCeiling" : "monthlyTokenCeiling"
        const held = realSettings[member]
        compare(field.text, held)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const letter of data.typed)
            keyClick(letter)
        // Nothing is written while the field is being typed in.
        compare(realSettings[member], held)
        compare(field.text, data.typed)
        if (data.finish === "return")
            keyClick(Qt.Key_Return)
        else
            elsewhere.forceActiveFocus()
        compare(realSettings[member], data.shown)
        compare(field.text, data.shown)
        realSettings.setMonthlyCeiling("")
        realSettings.setMonthlyTokenCeiling("")
    }

    function test_zeroPointOnTheWayRemovesNothing() {
        harness.publish("settings", realSettings)
        realSettings.setMonthlyCeiling("5")
        const host = makeSection("processing")
        const field = named(host.shown, "moneyCeiling")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(realSettings.monthlyCeiling, "5")
        keyClick("0")
        keyClick(".")
        compare(realSettings.monthlyCeiling, "5")
        keyClick("5")
        keyClick(Qt.Key_Return)
        compare(realSettings.monthlyCeiling, "0.5")
        realSettings.setMonthlyCeiling("")
    }

    function test_theMonthIsInTheBadColourWhilePaused() {
        const host = makeSection("processing")
        const month = named(host.shown, "monthSoFar")
        verify(!month.visible)
        settingsFake.monthSoFar = "12 requests this month, 3.20 spent."
        verify(month.visible)
        compare(month.opacity, 0.6)
        settingsFake.processingPaused = true
        compare(month.color, Ink.bad(month.Material.theme))
        compare(month.opacity, 1)
        compare(month.textFormat, Text.PlainText)
        // The switch at the top writes through the view model.
        mouseClick(named(host.shown, "processAutomatically"))
        compare(settingsFake.argumentsOf("setProcessAutomatically"), [true])
        // At the foot of the page, below the window.
        named(host.shown, "restoreDefaults").clicked()
        compare(host.restoreEverything.timesCalled("open"), 1)
    }

    function test_theDictionariesMarksAndTheirNewCard() {
        taxonomyFake.redFlags = [{id: "f1", title: "A threat", code: "threat", description: "", severity: "high",
                                  retired: false},
                                 {id: "f2", title: "Rudeness", code: "rude", description: "Swearing", severity: "medium",
                                  retired: true}]
        taxonomyFake.instructions = [{id: "i1", title: "Shape", code: "shape-plain",
                                      description: "Line one\nLine two\nLine three\nLine four\nLine five",
                                      severity: "", retired: false}]
        const host = makeSection("dictionaries")
        const section = host.shown
        const threat = named(section, "entry.f1")
        const rude = named(section, "entry.f2")
        verify(named(threat, "high").visible)
        compare(named(threat, "high").color, Ink.bad(threat.Material.theme))
        verify(!named(rude, "high").visible)
        compare(named(threat, "codeLine").text, "threat")
        compare(named(rude, "codeLine").text, "rude · Swearing")
        verify(named(rude, "deleted").visible)
        compare(named(rude, "title").opacity, 0.5)
        const instruction = named(named(section, "entry.i1"), "codeLine")
        compare(instruction.maximumLineCount, 3)
        verify(instruction.truncated)
        compare(instruction.lineCount, 3)

        const tick = named(section, "theWayIn")
        compare(tick.text, "Show deleted")
        mouseClick(tick)
        compare(taxonomyFake.argumentsOf("setShowRetired"), [true])

        // A new tag's card stands at the end of the tags alone, and every Add and the restore go meanwhile.
        mouseClick(named(named(section, "tags"), "add"))
        compare(taxonomyFake.argumentsOf("add"), ["tag"])
        tryVerify(() => named(named(section, "tags"), "newCard").item !== null)
        for (const list of ["categories", "redFlags", "instructions"])
            compare(named(named(section, list), "newCard").item, null)
        compare(allNamed(section, "add").filter(add => add.visible).length, 0)
        verify(!named(section, "restoreDefaults").visible)
        taxonomyFake.cancel()
        named(section, "restoreDefaults").clicked()
        compare(host.restoreDictionaries.timesCalled("open"), 1)
    }

    function test_theWayInIsTheFirstControl_data() {
        return [{tag: "transcription", text: "Add"}, {tag: "processing", text: "Add"},
                {tag: "dictionaries", text: "Show deleted"}]
    }
    function test_theWayInIsTheFirstControl(data) {
        const host = makeSection(data.tag)
        const ways = allNamed(host.shown, "theWayIn")
        compare(ways.length, 1)
        compare(ways[0].text, data.text)
        verify(ways[0].visible)
    }
}
