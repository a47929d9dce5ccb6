import QtQuick
import QtQuick.Controls
import QtTest

// The prompter's settings section, made from the address the module contributed, over a stand-in of the settings
// window: the tick, the two sizes written on release, the assistants' list and its cards, and the two ceilings.
PrompterCase {
    id: testCase

    name: "SettingsRealtime"
    when: windowShown
    width: 600
    height: 900
    visible: true

    property var page: null

    function preparePrompter() {
        page = settingsPage.createObject(testCase)
    }
    function tidy() {
        if (page)
            page.destroy()
        page = null
    }
    function makeSection() {
        const section = makeFrom(uiRegistry.componentOf("realtime"), flick.contentItem, {page: page, width: 560})
        waitForRendering(section)
        return section
    }
    function assistants(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({id: "t" + i, name: "Assistant " + i, kindLabel: "Suggestions", shapeLabel: "A sentence",
                       enabled: i !== 1, edited: i === 2})
        return rows
    }
    function rowsOf(section) {
        return allNamed(section, "assistant").sort((a, b) => a.index - b.index)
    }
    // Drags a slider's handle by `by` pixels in steps.
    function dragHandle(slider, by) {
        const handle = slider.handle
        const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        mousePress(slider, from.x, from.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(slider, from.x + by * step / 5, from.y)
        mouseRelease(slider, from.x + by, from.y)
    }

    function test_theWayInAndTheTick() {
        const section = makeSection()
        const tick = named(section, "theWayIn")
        compare(tick.text, "Allow the prompter to be used")
        verify(!tick.checked)
        mouseClick(tick)
        compare(settingsFake.argumentsOf("setPrompterOffered"), [true])
        verify(tick.checked)
    }

    function test_aSliderWritesOnceOnRelease() {
        const section = makeSection()
        const slider = named(section, "columnTextSlider")
        compare(slider.from, 13)
        compare(slider.to, 40)
        compare(slider.value, 13)
        dragHandle(slider, 200)
        compare(settingsFake.timesCalled("prompterColumnText"), 1)
        verify(settingsFake.prompterColumnText > 13)
        compare(settingsFake.prompterColumnText, Math.round(settingsFake.prompterColumnText))
        compare(named(section, "columnTextLabel").text,
                "Transcript and suggestions: " + settingsFake.prompterColumnText + " pixels")
        // A value handed in by the view model writes nothing.
        settingsFake.prompterColumnText = 20
        compare(settingsFake.timesCalled("prompterColumnText"), 2)
        compare(slider.value, 20)
        wait(50)
        compare(settingsFake.timesCalled("prompterColumnText"), 2)
    }

    function test_theRepeatSliderLeavesAndComesBack() {
        settingsFake.prompterRepeatText = 33
        const section = makeSection()
        const slider = named(section, "repeatTextSlider")
        const label = named(section, "repeatTextLabel")
        verify(slider.visible && label.visible)
        compare(label.text, "The repeated line: 33 pixels")
        mouseClick(named(section, "repeatTick"))
        compare(settingsFake.prompterRepeatsTheLast, false)
        verify(!slider.visible && !label.visible)
        mouseClick(named(section, "repeatTick"))
        verify(slider.visible && label.visible)
        compare(slider.value, 33)
        compare(settingsFake.timesCalled("prompterRepeatText"), 1)
    }

    function test_theArrowsAtTheEnds_data() {
        return [{tag: "three", count: 3}, {tag: "one", count: 1}]
    }
    function test_theArrowsAtTheEnds(data) {
        templatesFake.realtimeRows = assistants(data.count)
        const section = makeSection()
        const rows = rowsOf(section)
        compare(rows.length, data.count)
        for (const row of rows) {
            compare(named(row, "moveUp").enabled, row.index > 0, "up " + row.index)
            compare(named(row, "moveDown").enabled, row.index < data.count - 1, "down " + row.index)
        }
        if (data.count === 3) {
            mouseClick(named(rows[1], "moveUp"))
            compare(templatesFake.argumentsOf("move"), ["t1", -1])
            mouseClick(named(rows[1], "moveDown"))
            compare(templatesFake.argumentsOf("move"), ["t1", 1])
        }
    }

    function test_editingAnAssistant() {
        templatesFake.realtimeRows = assistants(3)
        const section = makeSection()
        const rows = rowsOf(section)
        compare(named(rows[1], "assistantName").opacity, 0.5)
        mouseClick(named(rows[0], "assistantRow"))
        compare(templatesFake.argumentsOf("edit"), ["t0"])
        tryVerify(() => named(rows[0], "assistantCard").item !== null, 20000)
        verify(!named(section, "addAssistant").visible)
        verify(!named(section, "restoreTemplates").visible)
        tryVerify(() => page.timesCalled("bringIntoView") === 1, 20000)
        // Another entry opens that one's card instead; the entry being edited closes its card.
        mouseClick(named(rows[2], "assistantRow"))
        compare(templatesFake.argumentsOf("edit"), ["t2"])
        tryVerify(() => named(rows[0], "assistantCard").item === null && named(rows[2], "assistantCard").item, 20000)
        mouseClick(named(rows[2], "assistantRow"))
        compare(templatesFake.timesCalled("cancel"), 1)
        tryVerify(() => named(rows[2], "assistantCard").item === null, 20000)
        // A new one opens under the list.
        mouseClick(named(section, "addAssistant"))
        compare(templatesFake.timesCalled("addRealtime"), 1)
        tryVerify(() => named(section, "newAssistantCard").item !== null, 20000)
        templatesFake.cancel()
        verify(named(section, "restoreTemplates").visible)
        mouseClick(named(section, "restoreTemplates"))
        compare(page.timesCalled("restoreEverything.open"), 1)
    }

    function test_theSecondAddUnderALongList_data() {
        return [{tag: "short", count: 2, shown: false}, {tag: "long", count: 20, shown: true}]
    }
    function test_theSecondAddUnderALongList(data) {
        templatesFake.realtimeRows = assistants(data.count)
        const section = makeSection()
        compare(named(section, "addAssistantUnder").visible, data.shown)
        if (data.shown) {
            templatesFake.edit("t4")
            verify(!named(section, "addAssistantUnder").visible)
        }
    }

    // Written when the field is left, never per keystroke; then the view model's own writing shows.
    function test_ceilings_data() {
        return [
            {tag: "12.50", typed: "12.50", shown: "12.5"},
            {tag: "10.00", typed: "10.00", shown: "10"},
            {tag: "zero", typed: "0", shown: ""},
            {tag: "empty", typed: "", shown: ""},
            {tag: "letters", typed: "ten", shown: "7.25"},
            {tag: "negative", typed: "-3", shown: "7.25"},
        ]
    }
    function test_ceilings(data) {
        for (const name of ["recogniserCeiling", "modelCeiling"]) {
            settingsFake.realtimeRecogniserCeiling = "7.25"
            settingsFake.realtimeModelCeiling = "7.25"
            const section = makeSection()
            const field = named(section, name)
            const setter = name === "recogniserCeiling" ? "setRealtimeRecogniserCeiling" : "setRealtimeModelCeiling"
            compare(field.text, "7.25")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const letter of data.typed)
                keyClick(letter)
            compare(settingsFake.timesCalled(setter), 0, name)
            compare(field.text, data.typed)
            // Leaving the field finishes the editing.
            named(section, "theWayIn").forceActiveFocus()
            compare(settingsFake.timesCalled(setter), 1, name)
            compare(settingsFake.argumentsOf(setter), [data.typed])
            compare(field.text, data.shown, name)
            section.destroy()
        }
    }

    function test_returnFinishesACeiling() {
        const section = makeSection()
        const field = named(section, "modelCeiling")
        compare(field.placeholderText, "Models, a month")
        compare(named(section, "recogniserCeiling").placeholderText, "Recognisers, a month")
        field.forceActiveFocus()
        for (const letter of "4.5")
            keyClick(letter)
        keyClick(Qt.Key_Return)
        compare(settingsFake.argumentsOf("setRealtimeModelCeiling"), ["4.5"])
        compare(field.text, "4.5")
        // The held value changing elsewhere shows.
        settingsFake.realtimeModelCeiling = "9"
        compare(field.text, "9")
    }

    function test_outsideWordsStayText() {
        const image = "<img src=\"http://127.0.0.1:" + listener.port + "/x.png\">"
        templatesFake.realtimeRows = [{id: "t", name: image, kindLabel: image, shapeLabel: "s", enabled: true,
                                       edited: false}]
        const section = makeSection()
        const name = named(section, "assistantName")
        compare(name.text, image)
        compare(name.textFormat, Text.PlainText)
        wait(200)
        compare(listener.connections, 0)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: 3000
    }
    Component { id: settingsPage; FakeSettingsPage {} }
}
