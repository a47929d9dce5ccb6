import QtQuick
import QtTest

// The prompter window's body, made from the address the module contributed: its states, its columns, the band
// that repeats the newest line, holding a line, exporting and rehearsing.
PrompterCase {
    id: testCase

    name: "PrompterWindow"
    when: windowShown
    width: 900
    height: 800
    visible: true

    function preparePrompter() {
        prompterFake.templates = [{id: "coach", label: "Sales coach", mode: "suggest"},
                                  {id: "subtitles", label: "Subtitles", mode: "words"}]
    }

    function test_contributions() {
        compare(uiRegistry.windowTitle("prompter"), "Prompter")
        compare(uiRegistry.windowGlyph("prompter"), "sparkle")
        compare(uiRegistry.titleOf("realtime"), "Prompter")
        compare(uiRegistry.groupOf("realtime"), "processing")
        verify(uiRegistry.itemsIn("toolbar").indexOf("realtime.prompter") >= 0)
        const body = makeBody()
        compare(body.objectName, "prompterBody")
        compare(body.windowTitle, "Prompter")
        compare(body.drawing, "sparkle")
        compare(body.implicitWidth, 520)
        compare(body.leastWidth, 360)
    }

    // The table of the window's states, row by row.
    function test_states_data() {
        return [
            {tag: "not configured", set: {unavailable: "Choose a recogniser first."},
             status: "Choose a recogniser first.", start: "Start", startOn: false, picker: false, endOn: false,
             rehearse: true},
            {tag: "configured, nothing to listen to", set: {configured: true, chosen: "coach"},
             status: "", start: "Start", startOn: false, picker: true, endOn: false, rehearse: true},
            {tag: "configured, no assistant", set: {configured: true, available: true},
             status: "", start: "Start", startOn: false, picker: true, endOn: false, rehearse: true},
            {tag: "available with an assistant", set: {configured: true, available: true, chosen: "coach"},
             status: "", start: "Start", startOn: true, picker: true, endOn: false, rehearse: true,
             tip: "Start listening to this call"},
            {tag: "start asked", set: {configured: true, available: true, chosen: "coach", begun: true},
             status: "", start: "Stop", startOn: true, picker: true, endOn: false, rehearse: false,
             tip: "Start listening to this call"},
            {tag: "waiting", set: {configured: true, available: true, chosen: "coach", begun: true, waiting: true,
                                   waitingLine: "Waiting for the call to be answered"},
             status: "Waiting for the call to be answered", start: "Stop", startOn: true, picker: true,
             endOn: false, rehearse: false, tip: "Do not start after all"},
            {tag: "running", set: {configured: true, available: true, chosen: "coach", begun: true, running: true,
                                   heading: "Sales coach is listening", waitingLine: "unused"},
             status: "Sales coach is listening", start: "Stop", startOn: true, picker: false, endOn: true,
             rehearse: false, tip: "Stop listening. What was said stays on the screen."},
        ]
    }
    function test_states(data) {
        Object.assign(prompterFake, data.set)
        const body = makeBody()
        const status = named(body, "prompterStatus")
        compare(status.visible, data.status.length > 0)
        compare(status.text, data.status)
        const start = named(body, "prompterStart")
        compare(start.text, data.start)
        compare(start.icon.source.toString().endsWith(data.start === "Stop" ? "/record-stop.svg" : "/resume.svg"), true)
        compare(start.enabled, data.startOn)
        if (data.tip)
            compare(start.hint, data.tip)
        const picker = named(body, "prompterPicker")
        compare(picker.enabled, data.picker)
        verify(picker.visible)
        const end = named(body, "prompterEndReply")
        compare(end.enabled, data.endOn)
        verify(end.visible)
        const rehearse = named(body, "prompterRehearse")
        verify(rehearse.visible)
        compare(rehearse.enabled, data.rehearse)

        // Rehearsing: Rehearse goes, the player and its note come; leaving brings it back.
        prompterFake.rehearsing = true
        prompterFake.rehearsalNote = "A one-room file: every line is the far side's."
        verify(!rehearse.visible)
        verify(named(body, "rehearsalBar").visible)
        verify(named(body, "rehearsalNote").visible)
        prompterFake.rehearsing = false
        verify(rehearse.visible)
        verify(!named(body, "rehearsalBar").visible)
    }

    function test_startStopAndTheOtherActs() {
        Object.assign(prompterFake, {configured: true, available: true, chosen: "coach"})
        const body = makeBody()
        mouseClick(named(body, "prompterStart"))
        compare(prompterFake.timesCalled("start"), 1)
        prompterFake.begun = true
        mouseClick(named(body, "prompterStart"))
        compare(prompterFake.timesCalled("stop"), 1)

        const clear = named(body, "prompterClear")
        const save = named(body, "prompterExport")
        verify(!clear.enabled && !save.enabled)
        prompterFake.said = [saidRow("Hello")]
        verify(clear.enabled && save.enabled)
        mouseClick(clear)
        tryVerify(() => body.clearing.opened, 20000)
        body.pinned = "held"
        body.clearing.accept()
        compare(prompterFake.timesCalled("clearEverything"), 1)
        compare(body.pinned, "")
    }

    function test_picker() {
        Object.assign(prompterFake, {configured: true})
        const body = makeBody()
        const picker = named(body, "prompterPicker")
        // Nothing chosen: nothing marked and nothing shown.
        compare(picker.currentIndex, -1)
        compare(picker.displayText, "")
        prompterFake.chosen = "subtitles"
        compare(picker.currentIndex, 1)
        compare(picker.displayText, "Subtitles")
        picker.activated(0)
        compare(prompterFake.argumentsOf("choose"), ["coach"])
        compare(picker.displayText, "Sales coach")
        prompterFake.chosen = "gone"
        compare(picker.currentIndex, -1)
        compare(picker.displayText, "")
    }

    function test_endTheReply_data() {
        return [
            {tag: "asks a model", suggesting: true, text: "Prompt me", picture: "/sparkle.svg",
             tip: "End the reply here and suggest what to say", columns: 2},
            {tag: "asks no model", suggesting: false, text: "End the reply", picture: "/split.svg",
             tip: "End the reply here, so the next one starts clean", columns: 1},
        ]
    }
    function test_endTheReply(data) {
        Object.assign(prompterFake, {configured: true, available: true, chosen: "coach", begun: true, running: true,
                                     suggesting: data.suggesting})
        prompterFake.said = [saidRow("what they said")]
        prompterFake.answers = [answerRow("what to say")]
        const body = makeBody({width: 800})
        const end = named(body, "prompterEndReply")
        compare(end.text, data.text)
        verify(end.icon.source.toString().endsWith(data.picture))
        compare(end.hint, data.tip)
        mouseClick(end)
        compare(prompterFake.timesCalled("askNow"), 1)
        compare(named(body, "prompterColumns").columns, data.columns)
        compare(named(body, "suggestionsColumn").visible, data.suggesting)
        // The band follows the column the assistant writes to.
        compare(body.repeating, data.suggesting ? "what to say" : "what they said")
        if (!data.suggesting)
            compare(named(body, "transcriptColumn").width, named(body, "prompterColumns").width)
    }

    function test_columns_data() {
        return [{tag: "639", width: 639, columns: 1}, {tag: "640", width: 640, columns: 2},
                {tag: "900", width: 900, columns: 2}]
    }
    function test_columns(data) {
        const body = makeBody({width: data.width})
        const grid = named(body, "prompterColumns")
        compare(grid.columns, data.columns)
        const transcript = named(body, "transcriptColumn")
        const suggestions = named(body, "suggestionsColumn")
        if (data.columns === 2) {
            // Equal halves whatever they hold.
            prompterFake.said = [saidRow("a short line")]
            prompterFake.answers = [answerRow("a very longLine suggestion that would ask for far more room than the other column wants")]
            waitForRendering(body)
            compare(transcript.width, suggestions.width)
            compare(transcript.y, suggestions.y)
            verify(suggestions.x > transcript.x)
        } else {
            verify(suggestions.y > transcript.y)
            compare(suggestions.width, transcript.width)
        }
    }

    // Least, most and an eighth before any drag.
    function test_bandRoom_data() {
        return [
            {tag: "an eighth of 800", height: 800, dragged: 0, repeat: 20, room: 100},
            {tag: "an eighth below the least", height: 300, dragged: 0, repeat: 20, room: 48},
            {tag: "a larger text raises the least", height: 800, dragged: 0, repeat: 50, room: 100},
            {tag: "a larger text above the eighth", height: 400, dragged: 0, repeat: 50, room: 78},
            {tag: "dragged", height: 800, dragged: 300, repeat: 20, room: 300},
            {tag: "dragged tall, window made short", height: 300, dragged: 600, repeat: 20, room: 180},
            {tag: "dragged below the least", height: 800, dragged: 10, repeat: 20, room: 48},
            {tag: "a window too short for the least", height: 50, dragged: 0, repeat: 20, room: 48},
        ]
    }
    function test_bandRoom(data) {
        settingsFake.prompterRepeatText = data.repeat
        const body = makeBody({height: data.height, bandHeight: data.dragged})
        compare(body.bandRoom, data.room)
    }

    function test_dividerDragSetsTheBand() {
        const body = makeBody({height: 800})
        const band = named(body, "prompterBand")
        const grip = named(body, "bandGrip")
        compare(band.height, 100)
        mouseDrag(grip, grip.width / 2, grip.height / 2, 0, 80)
        tryVerify(() => body.bandHeight > 150, 20000)
        tryCompare(band, "height", body.bandRoom, 20000)
    }

    // Pressing the newest row of the followed column lets go; any other row pins.
    function test_holdAndLetGo_data() {
        return [
            {tag: "suggesting, newest suggestion", suggesting: true, column: "suggestions", row: 1, pinned: ""},
            {tag: "suggesting, older suggestion", suggesting: true, column: "suggestions", row: 0, pinned: "say this"},
            {tag: "suggesting, newest transcript line", suggesting: true, column: "transcript", row: 1,
             pinned: "second"},
            {tag: "words only, newest transcript line", suggesting: false, column: "transcript", row: 1, pinned: ""},
            {tag: "words only, older transcript line", suggesting: false, column: "transcript", row: 0,
             pinned: "first"},
        ]
    }
    function test_holdAndLetGo(data) {
        prompterFake.suggesting = data.suggesting
        prompterFake.said = [saidRow("first"), saidRow("second")]
        prompterFake.answers = [answerRow("say this"), answerRow("or that")]
        const body = makeBody({width: 800})
        body.pinned = "something held"
        const column = named(body, data.column)
        tryVerify(() => allNamed(column, "tailRow").length === 2, 20000)
        const row = allNamed(column, "tailRow").find(item => item.index === data.row)
        mouseClick(row, 20, row.height / 2)
        compare(body.pinned, data.pinned)
        compare(body.repeating, data.pinned.length > 0 ? data.pinned : data.suggesting ? "or that" : "second")
        // The pin act shows while a line is held, and lets go.
        const pin = named(body, "prompterPin")
        compare(pin.visible, data.pinned.length > 0)
        if (pin.visible) {
            mouseClick(pin)
            compare(body.pinned, "")
        }
    }

    function test_aPinnedLineStaysPut() {
        settingsFake.prompterRepeatText = 50
        const longLine = "a longLine held line ".repeat(30)
        prompterFake.answers = [answerRow(longLine)]
        const body = makeBody({height: 700})
        body.hold(longLine, false)
        const area = named(body, "bandArea")
        waitForRendering(body)
        verify(area.contentHeight > area.height)
        area.contentY = 40
        prompterFake.answers = prompterFake.answers.concat([answerRow("a new suggestion")])
        waitForRendering(body)
        compare(body.repeating, longLine)
        compare(area.contentY, 40)
        // Following, a new line starts at the top.
        body.hold("", true)
        area.contentY = 0
        prompterFake.answers = prompterFake.answers.concat([answerRow(longLine + " again")])
        area.contentY = 30
        prompterFake.answers = prompterFake.answers.concat([answerRow("newest")])
        compare(area.contentY, 0)
        compare(named(body, "bandText").text, "newest")
    }

    function test_theRepeatTickOff() {
        settingsFake.prompterRepeatsTheLast = false
        prompterFake.said = [saidRow("first"), saidRow("second")]
        const body = makeBody()
        verify(!named(body, "prompterBand").visible)
        verify(!named(body, "bandGrip").visible)
        const column = named(body, "transcript")
        compare(column.pickable, false)
        tryVerify(() => allNamed(column, "tailRow").length === 2, 20000)
        mouseClick(allNamed(column, "tailRow")[0], 20, 10)
        compare(body.pinned, "")
    }

    function test_theBandsMenu() {
        prompterFake.suggesting = false
        prompterFake.said = [saidRow("Copy me, please")]
        const body = makeBody()
        const menu = named(body, "bandMenu")
        const area = named(body, "bandArea")
        mousePress(area, 30, area.height / 2, Qt.RightButton)
        mouseRelease(area, 30, area.height / 2, Qt.RightButton)
        tryVerify(() => menu.menu.opened, 20000)
        compare(menu.entries.map(entry => entry.label), ["Copy this"])
        menu.trigger(menu.entries[0])
        compare(settingsFake.argumentsOf("copyToClipboard"), ["Copy me, please"])
        menu.menu.close()
        tryVerify(() => !menu.menu.visible, 20000)
    }

    function test_theEmptyBand() {
        prompterFake.suggesting = false
        const body = makeBody()
        verify(named(body, "bandEmpty").visible)
        compare(named(body, "bandEmpty").text, "The newest line appears here")
        prompterFake.said = [saidRow("Hello", {provisional: true})]
        verify(!named(body, "bandEmpty").visible)
        compare(named(body, "bandText").text, "Hello")
    }

    function test_theFirstExport_data() {
        return [{tag: "documents", documents: true}, {tag: "no documents folder", documents: false}]
    }
    function test_theFirstExport(data) {
        const home = folders.makeHome(data.documents, false)
        prompterFake.name = "Ann #1 at 50% 2026-12-16.txt"
        prompterFake.said = [saidRow("Hello")]
        const body = makeBody()
        mouseClick(named(body, "prompterExport"))
        const dialog = body.saveDialog
        tryVerify(() => dialog.visible, 20000)
        const folder = data.documents ? home + "/Documents" : home
        compare(String(dialog.currentFolder), folder)
        // Shown decoded but for what would end the address.
        compare(String(dialog.selectedFile), folder + "/Ann %231 at 50%25 2026-12-16.txt")
        dialog.accept()
        compare(prompterFake.timesCalled("save"), 1)
        const saved = prompterFake.argumentsOf("save")[0]
        compare(decodeURIComponent(saved.substring(saved.lastIndexOf("/") + 1)), "Ann #1 at 50% 2026-12-16.txt")
    }

    function test_rehearseOnAFirstOpening() {
        const body = makeBody()
        compare(prompterFake.timesCalled("listRehearsals"), 1)
        const act = named(body, "prompterRehearse")
        mouseClick(act)
        compare(prompterFake.timesCalled("listRehearsals"), 2)
        const chooser = body.chooser
        tryVerify(() => chooser.opened, 20000)
        const empty = named(chooser.contentItem, "chooserEmpty")
        verify(empty.visible)
        compare(empty.text, "No conversations in the library yet")
        compare(named(chooser.contentItem, "fileEntry").contentItem.children[1].text, "A file on this computer…")
        prompterFake.rehearsalChoices = [{id: "r1", who: "Ann", when: "Yesterday 10:04", durationMs: 65000,
                                          incoming: true, external: false, imported: false}]
        verify(!empty.visible)
        tryVerify(() => allNamed(chooser.contentItem, "chooserRow").length === 1, 20000)
        const row = allNamed(chooser.contentItem, "chooserRow")[0]
        tryVerify(() => row.width > 0, 20000)
        compare(named(row, "chooserRowText").text, "Ann · Yesterday 10:04 · 1:05")
        mouseClick(row)
        compare(prompterFake.argumentsOf("rehearse"), ["r1"])
        tryVerify(() => !chooser.visible, 20000)
        // Shown again after being hidden, the library is asked again.
        body.onScreen = false
        body.onScreen = true
        compare(prompterFake.timesCalled("listRehearsals"), 3)
    }

    function test_aFileToRehearse() {
        const home = folders.makeHome(false, true)
        const body = makeBody()
        mouseClick(named(body, "prompterRehearse"))
        tryVerify(() => body.chooser.opened, 20000)
        mouseClick(named(body.chooser.contentItem, "fileEntry"))
        tryVerify(() => body.openDialog.visible, 20000)
        compare(String(body.openDialog.currentFolder), home + "/Music")
        body.openDialog.reject()
        compare(prompterFake.timesCalled("rehearseFile"), 0)
    }

    // Words from outside stay text: nothing is fetched for an image in them.
    function test_outsideWordsStayText() {
        const image = "<img src=\"http://127.0.0.1:" + listener.port + "/x.png\">"
        Object.assign(prompterFake, {trouble: "The recogniser refused", troubleSaid: image, heading: image,
                                     running: true, rehearsing: true, rehearsalName: image, rehearsalNote: image})
        prompterFake.said = [saidRow(image)]
        prompterFake.answers = [answerRow(image)]
        const body = makeBody({width: 800})
        waitForRendering(body)
        compare(named(body, "prompterTroubleSaid").text, image)
        compare(named(body, "prompterTroubleSaid").textFormat, Text.PlainText)
        for (const text of allNamed(body, "rowText"))
            compare(text.textFormat, Text.PlainText)
        compare(named(body, "bandText").textFormat, Text.PlainText)
        wait(200)
        compare(listener.connections, 0)
    }

    function test_theToolbarAct() {
        const page = phonePage.createObject(testCase)
        const act = makeFrom(uiRegistry.componentOfItem("realtime.prompter"), testCase, {page: page})
        compare(act.text, "Prompter")
        verify(act.icon.source.toString().endsWith("/sparkle.svg"))
        verify(!act.offered)
        prompterFake.offered = true
        verify(act.offered)
        prompterFake.offered = false
        prompterFake.running = true
        verify(act.offered)
        mouseClick(act)
        compare(page.argumentsOf("showPanelNamed"), ["prompter"])
        page.destroy()
    }

    Component { id: phonePage; FakePhonePage {} }
}
