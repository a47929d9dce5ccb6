import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import QtTest

// The readings under the player: the readables contributed into "recordings.reading" through the real registry,
// one picker for all their entries, the one shown, the menu of things to make, and the readables coming and
// going with their modules.
ConversationCase {
    id: testCase

    name: "ConversationReading"

    function prepareConversation() {
        contributions.add("recordings.reading", "fixture.transcripts", 10, "fixtures", "Transcripts")
        contributions.add("recordings.reading", "fixture.answers", 20, "fixtures", "Answers")
    }

    function areaOf(body) {
        return body.conversationPanel.transcriptPanel
    }
    // The body with a conversation open and both readables in.
    function makeWithReadables() {
        const body = makeBody()
        openConversation(60000)
        const area = areaOf(body)
        tryCompare(area.readables, "length", 2)
        return body
    }
    function readable(body, name) {
        return areaOf(body).readables.find(one => one.objectName === name)
    }

    Component {
        id: transcribeButton
        Button {
            objectName: "transcribeNow"
            text: "Transcribe"
        }
    }

    function test_pickingARowOpensItAndClosesTheOthers() {
        const body = makeWithReadables()
        const area = areaOf(body)
        verify(area.visible)
        verify(body.conversationPanel.spread)
        const transcripts = readable(body, "transcripts")
        const answers = readable(body, "answers")
        transcripts.entries = [{id: "t1", label: "By the local recogniser", glyph: "mic"}]
        answers.entries = [{id: "a1", label: "Summary"}, {id: "a2", label: "Action items"}]
        transcripts.open("t1")
        compare(area.chosenReadable, transcripts)
        const picker = area.whatPicker
        verify(picker.visible)
        compare(picker.count, 3)
        tryCompare(picker, "currentIndex", 0)
        compare(picker.displayText, "By the local recogniser")
        compare(String(picker.picture), "qrc:/glyphs/filled/mic.svg")
        verify(transcripts.chosen)

        picker.activated(2)
        compare(transcripts.opened, ["t1", ""])
        compare(answers.opened, ["a2"])
        compare(area.chosenReadable, answers)
        verify(answers.chosen)
        verify(!transcripts.chosen)
        verify(answers.parent.visible)
        verify(!transcripts.parent.visible)
        tryCompare(picker, "currentIndex", 2)
        compare(picker.displayText, "Action items")

        // Both open: the later one is shown; none: the first.
        transcripts.openId = "t1"
        compare(area.chosenReadable, answers)
        transcripts.openId = ""
        answers.openId = ""
        compare(area.chosenReadable, transcripts)
        // The readables' buttons in one row, by their own rank.
        answers.actRank = 1
        transcripts.actRank = 2
        answers.entries = answers.entries.slice()
        tryVerify(() => named(body, "actOfanswers") !== null)
    }

    function test_theMarkLandsOnARowThatArrivesWithTheOpenEntry() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const transcripts = readable(body, "transcripts")
        const answers = readable(body, "answers")
        transcripts.entries = [{id: "t1", label: "Transcript"}]
        answers.entries = [{id: "a1", label: "Summary"}]
        answers.open("a1")
        tryCompare(area.whatPicker, "currentIndex", 1)
        answers.entries = [{id: "a1", label: "Summary"}, {id: "a9", label: "A new answer", working: true}]
        answers.openId = "a9"
        tryCompare(area.whatPicker, "currentIndex", 2)
        compare(area.whatPicker.displayText, "A new answer \u2026")
        compare(area.readableName({label: "Done", working: false}), "Done")
        compare(area.readableName(null), "")
    }

    function test_whenNothingIsToReadTheFirstReadableSaysSo() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const transcripts = readable(body, "transcripts")
        transcripts.whenEmpty = transcribeButton
        verify(!area.whatPicker.visible)
        const stand = named(body, "whenNothingToRead")
        verify(stand.visible)
        tryVerify(() => named(body, "transcribeNow") !== null)
        transcripts.entries = [{id: "t1", label: "Transcript"}]
        verify(area.whatPicker.visible)
        verify(!stand.visible)
    }

    function test_theMenuOfThingsToMake() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const transcripts = readable(body, "transcripts")
        const answers = readable(body, "answers")
        const aiAct = named(body, "aiAct")
        verify(!aiAct.visible)
        let asked = []
        transcripts.jobsTitle = "Transcribe with"
        transcripts.jobRank = 20
        transcripts.jobs = [
            {label: "Local recogniser", offered: true, act: () => asked.push("local"), picture: ""},
            {label: "Remote recogniser", offered: false, act: () => asked.push("remote"), picture: ""},
            {label: "Another", offered: true, act: () => asked.push("another"), picture: ""}
        ]
        answers.jobsTitle = "<b>Ask a model</b>"
        answers.jobRank = 10
        answers.jobsNote = "No language model is set up."
        transcripts.entries = transcripts.entries.slice()
        verify(area.anyJobs)
        verify(aiAct.visible)
        mouseClick(aiAct)
        const menu = area.aiMenu
        tryCompare(menu, "opened", true)
        compare(menu.rows.map(row => row.kind), ["heading", "note", "heading", "job", "job", "job"])
        compare(menu.rows.map(row => row.label), ["<b>Ask a model</b>", "No language model is set up.",
                                                 "Transcribe with", "Local recogniser", "Remote recogniser",
                                                 "Another"])
        compare(menu.count, 6)
        const heading = menu.itemAt(0)
        verify(!heading.enabled)
        compare(named(heading.contentItem, "line").textFormat, Text.PlainText)
        compare(named(heading.contentItem, "line").text, "<b>Ask a model</b>")
        compare(heading.height, 26)
        verify(!menu.itemAt(4).enabled)
        verify(menu.itemAt(3).enabled)
        mouseClick(menu.itemAt(4))
        compare(asked, [])
        mouseClick(menu.itemAt(3))
        compare(asked, ["local"])
        tryCompare(menu, "visible", false)

        // Twenty jobs: the menu stops at twelve entries' height and scrolls.
        const many = []
        for (let i = 0; i < 20; ++i)
            many.push({label: "Prompt " + i, offered: true, act: () => {}, picture: ""})
        transcripts.jobs = many
        mouseClick(aiAct)
        tryCompare(menu, "opened", true)
        compare(menu.height, 392)
        verify(menu.contentItem.interactive)
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function test_noticesAreTheReadablesWordsInTheWindowsColours() {
        const body = makeWithReadables()
        const transcripts = readable(body, "transcripts")
        const answers = readable(body, "answers")
        transcripts.notices = [{text: "<img src=\"http://127.0.0.1:9/x\">", kind: "failure"}, {text: "", kind: ""}]
        answers.notices = [{text: "The model is slow today.", kind: "warning"}]
        transcripts.entries = []
        tryVerify(() => areaOf(body).noticeLines.length === 2)
        const lines = []
        const column = named(body, "readingTools").parent
        for (let i = 0; i < column.children.length; ++i)
            if (column.children[i].objectName === "notice")
                lines.push(column.children[i])
        compare(lines.length, 2)
        lines.sort((one, other) => one.y - other.y)
        compare(lines[0].text, "<img src=\"http://127.0.0.1:9/x\">")
        compare(lines[0].textFormat, Text.PlainText)
        verify(Qt.colorEqual(lines[0].color, Ink.bad(testCase.Material.theme)), String(lines[0].color))
        compare(String(lines[1].color), String(Ink.warn(testCase.Material.theme)))
    }

    function test_readablesComeAndGoWithTheirModules() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const shown = player.timesCalled("showReading")
        contributions.forget("fixtures")
        tryCompare(area.readables, "length", 0)
        compare(player.timesCalled("closeReading"), 1)
        verify(!area.visible)
        verify(!body.conversationPanel.spread)
        verify(body.conversationPanel.visible)
        contributions.add("recordings.reading", "fixture.answers", 20, "fixtures", "Answers")
        tryCompare(area.readables, "length", 1)
        compare(player.timesCalled("showReading"), shown + 1)
        verify(area.visible)
    }

    function test_thePlayheadIsHandedOnInWholeMilliseconds() {
        const body = makeWithReadables()
        const transcripts = readable(body, "transcripts")
        player.speed = 1.5
        player.report(true, 1000)
        body.movePlayhead()
        now += 3
        body.movePlayhead()
        compare(body.playhead, 1004.5)
        compare(transcripts.playhead, 1005)
        compare(readable(body, "answers").playhead, 1005)
    }

    function test_nothingIsGatheredBeforeTheBodyIsBuilt() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const before = area.readableRevision
        body.assembled = false
        area.gatherReadables()
        compare(area.readableRevision, before)
        wait(50)
        compare(area.readableRevision, before)
        body.assembled = true
        tryCompare(area, "readableRevision", before + 1)
    }

    function test_buildingEverythingOpensEachFirstEntry() {
        const body = makeWithReadables()
        const area = areaOf(body)
        const transcripts = readable(body, "transcripts")
        const answers = readable(body, "answers")
        const timer = area.everything
        timer.start()
        // Nothing to open yet: it keeps asking.
        wait(300)
        verify(timer.running)
        transcripts.entries = [{id: "t1", label: "Transcript"}]
        answers.entries = [{id: "a1", label: "Summary"}, {id: "a2", label: "Action items"}]
        tryCompare(timer, "running", false)
        compare(transcripts.opened, ["t1"])
        compare(answers.opened, ["a1"])
    }

    function test_aReadableThatWillNotBuildIsLeftOut() {
        for (let attempt = 1; attempt <= 3; ++attempt)
            ignoreWarning(new RegExp("the readable fixture\\.broken was interrupted"))
        ignoreWarning(new RegExp("the readable fixture\\.broken did not load"))
        ignoreWarning(new RegExp("Broken\\.qml"))
        ignoreWarning(new RegExp("Broken\\.qml"))
        ignoreWarning(new RegExp("Broken\\.qml"))
        ignoreWarning(new RegExp("Broken\\.qml"))
        contributions.add("recordings.reading", "fixture.broken", 15, "fixtures", "Broken")
        const body = makeWithReadables()
        wait(200)
        compare(areaOf(body).readables.length, 2)
    }
}
