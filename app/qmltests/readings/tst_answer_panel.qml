import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// What a model wrote under a recording: the shapes, read defensively; the verdict column; the lines that seek;
// the prompts in the AI menu and the question; copy, save and delete.
ReadingsCase {
    name: "AnswerPanel"
    when: windowShown

    function test_whatCountsAsSayingNothing_data() {
        return [
            {tag: "flags, none", shape: "flags", answer: {flags: []}, nothing: true,
             says: "The model raised no red flags in this conversation."},
            {tag: "flags, one", shape: "flags", answer: {flags: [{code: "threat"}]}, nothing: false},
            {tag: "list, none", shape: "list", answer: {items: []}, nothing: true,
             says: "The model wrote nothing about this conversation."},
            {tag: "list, one", shape: "list", answer: {items: [{text: "Call back"}]}, nothing: false},
            {tag: "labels, none", shape: "labels", answer: {}, nothing: true},
            {tag: "labels, one", shape: "labels", answer: {labels: [{code: "sales"}]}, nothing: false},
            {tag: "rubric, nothing", shape: "rubric", answer: {criteria: []}, nothing: true},
            {tag: "rubric, only overall", shape: "rubric", answer: {overall: 3}, nothing: false},
            {tag: "score, none", shape: "score", answer: {rationale: "why"}, nothing: true},
            {tag: "score of 0", shape: "score", answer: {score: 0}, nothing: false, number: "0"},
            {tag: "qa, blank", shape: "qa", answer: {answer: "  "}, nothing: true},
            {tag: "qa, only citations", shape: "qa", answer: {answer: "", citations: [{quote: "yes", at_ms: 10}]},
             nothing: false},
            {tag: "qa, only evidence", shape: "qa", answer: {evidence: [{quote: "yes"}]}, nothing: false},
            {tag: "moments, none", shape: "moments", answer: {moments: []}, nothing: true},
            {tag: "moments, one", shape: "moments", answer: {moments: [{at_ms: 0, text: "Ask about the date"}]},
             nothing: false},
            {tag: "plain, blank", shape: "plain", answer: undefined, plain: " \n", nothing: true},
            {tag: "plain", shape: "plain", answer: undefined, plain: "A summary.", nothing: false},
            {tag: "json", shape: "json", answer: {a: 1}, plain: "{\"a\": 1}", nothing: false},
            {tag: "no shape, blank", shape: "", answer: {items: [1]}, plain: "", nothing: true},
        ]
    }
    function test_whatCountsAsSayingNothing(data) {
        artifactsFake.show(data.shape, data.answer, data.plain)
        const panel = answersOf(makeHost())
        compare(panel.saidNothing, data.nothing)
        const line = named(panel, "nothingSaid")
        compare(line.visible, data.nothing)
        if (data.says)
            compare(line.text, data.says)
        if (data.number)
            compare(named(panel, "number").text, data.number)
    }

    function test_nothingIsSaidWhileWorkingOrFailed() {
        artifactsFake.show("flags", {flags: []})
        const host = makeHost()
        const panel = answersOf(host)
        verify(panel.saidNothing)
        artifactsFake.working = true
        verify(!panel.saidNothing)
        compare(named(panel, "answerStatus").text, "Working on it…")
        verify(!panel.view.visible)
        artifactsFake.working = false
        artifactsFake.failure = "The model's service refused the key."
        verify(!panel.saidNothing)
        compare(named(panel, "answerStatus").text, "The model's service refused the key.")
        // Over a failure only the exchange is offered, and only while it is kept.
        compare(panel.wholeActs(), [])
        artifactsFake.exchangeKept = true
        compare(panel.wholeActs().map(act => act.label), ["Copy the exchange with the model"])
        panel.wholeActs()[0].act()
        compare(settingsFake.argumentsOf("copyToClipboard"), [artifactsFake.exchange])
    }

    function test_unreadableAnswersAreReadAsMissing_data() {
        return [
            {tag: "not JSON", shape: "list", structured: "{items: [", nothing: true},
            {tag: "an array", shape: "list", structured: "[1, 2]", nothing: true},
            {tag: "a text for the items", shape: "list", structured: "{\"items\": \"abc\"}", nothing: true},
            {tag: "a text for the criteria", shape: "rubric", structured: "{\"criteria\": \"pass\"}", nothing: true},
            {tag: "a text for the score", shape: "score", structured: "{\"score\": \"7\"}", nothing: true},
            {tag: "a text for overall", shape: "rubric", structured: "{\"overall\": \"7\", \"criteria\": 3}",
             nothing: true},
            {tag: "a text for the flags", shape: "flags", structured: "{\"flags\": \"threat\"}", nothing: true},
            {tag: "null for the moments", shape: "moments", structured: "{\"moments\": null}", nothing: true},
            {tag: "an object for the answer", shape: "qa", structured: "{\"answer\": {\"a\": 1}}", nothing: false},
            {tag: "not JSON, plain", shape: "plain", structured: "{", nothing: false},
        ]
    }
    function test_unreadableAnswersAreReadAsMissing(data) {
        artifactsFake.show(data.shape, data.structured, "the plain rendering")
        const panel = answersOf(makeHost())
        compare(panel.saidNothing, data.nothing)
        compare(shownNamed(panel, "listItem").length, 0)
        compare(shownNamed(panel, "criterion").length, 0)
        compare(shownNamed(panel, "flag").length, 0)
        if (data.shape === "plain")
            compare(named(panel, "plainAnswer").text, "the plain rendering")
    }

    function test_theVerdictColumnFitsTheWidestVerdict() {
        artifactsFake.show("rubric", {overall: 4, rationale: "Mostly fine.",
                                      criteria: [{name: "Greeting", verdict: "pass", note: "Warm."},
                                                 {name: "Offer", verdict: "fail", note: "None made."},
                                                 {name: "Close", verdict: "weak", note: ""}]})
        const panel = answersOf(makeHost())
        compare(panel.verdictRoom, 48)
        const notes = shownNamed(panel, "criterionNote")
        compare(notes.length, 2)
        compare(notes[0].mapToItem(panel, 0, 0).x, notes[1].mapToItem(panel, 0, 0).x)

        // A language whose words for a verdict are long: the column is measured again.
        artifactsFake.verdictWords = {pass: "Bestanden", weak: "Schwach", fail: "Nicht bestanden ganz und gar"}
        const before = Qt.uiLanguage
        Qt.uiLanguage = "de"
        const metrics = Qt.createQmlObject("import QtQuick; TextMetrics { font.pixelSize: 12; font.bold: true; text: \"Nicht bestanden ganz und gar\" }", panel)
        compare(panel.verdictRoom, Math.max(48, Math.ceil(metrics.advanceWidth) + 2))
        verify(panel.verdictRoom > 48)
        tryCompare(shownNamed(panel, "verdict")[1], "width", panel.verdictRoom)
        const moved = shownNamed(panel, "criterionNote")
        compare(moved[0].mapToItem(panel, 0, 0).x, moved[1].mapToItem(panel, 0, 0).x)
        verify(moved[0].mapToItem(panel, 0, 0).x >= panel.verdictRoom + 8)
        Qt.uiLanguage = before
        metrics.destroy()
    }

    function test_redFlagsSeekWhereTheyHaveAMoment() {
        taxonomyFake.titles = {"red_flag:threat": "A threat", "red_flag:rude": "Rudeness"}
        artifactsFake.show("flags", {flags: [{code: "threat", severity: "high", evidence: "or else", at_ms: 65000},
                                             {code: "rude", evidence: ""},
                                             {code: "late", severity: "low", at_ms: -5}]})
        const panel = answersOf(makeHost())
        const flags = shownNamed(panel, "flag")
        compare(flags.length, 3)
        compare(named(flags[0], "flagTitle").text, "A threat")
        compare(named(flags[0], "flagTitle").color, Ink.bad(flags[0].Material.theme))
        compare(named(flags[0], "severity").text, "high")
        verify(named(flags[0], "flagMoment").visible)
        compare(named(flags[0], "flagMoment").text, "1:05")
        compare(named(flags[0], "flagEvidence").text, "“or else”")
        verify(!named(flags[1], "severity").visible)
        verify(!named(flags[1], "flagMoment").visible)
        verify(!named(flags[1], "flagEvidence").visible)
        // A negative moment is no moment.
        verify(!flags[2].enabled)
        compare(named(flags[2], "severity").opacity, 0.6)

        mouseClick(flags[1])
        compare(recordingsFake.timesCalled("seek"), 0)
        mouseClick(flags[0])
        compare(recordingsFake.argumentsOf("seek"), [65000])
        compare(recordingsFake.timesCalled("startPlaying"), 0)
        mouseDoubleClickSequence(flags[0])
        compare(recordingsFake.timesCalled("startPlaying"), 1)
        compare(recordingsFake.argumentsOf("seek"), [65000])
    }

    function test_theLineMenuCopiesTheLineFirst() {
        artifactsFake.show("list", {items: [{text: "Send the offer", owner: "Anna", due: "Friday"}, {text: "Call"}]})
        artifactsFake.exchangeKept = true
        const panel = answersOf(makeHost())
        const items = shownNamed(panel, "listItem")
        compare(named(items[0], "itemAside").text, "Anna · Friday")
        verify(!named(items[1], "itemAside").visible)
        const acts = named(items[1], "lineMenu").extra
        compare(acts.map(act => act.label),
                ["Copy this line", "Copy this answer", "Copy the exchange with the model"])
        acts[0].act()
        compare(settingsFake.argumentsOf("copyToClipboard"), ["line 1"])
        acts[1].act()
        compare(settingsFake.argumentsOf("copyToClipboard"), ["the whole answer"])
        // The space under a short answer answers a right press too.
        compare(named(panel, "underMenu").extra.length, 2)
    }

    function test_theAiMenuFollowsTheTranscript_data() {
        return [
            {tag: "no transcript", set: {}, rows: []},
            {tag: "being transcribed", set: {available: true},
             rows: [["heading", "Processing", false], ["job", "Summary", false], ["job", "Ask…", false]]},
            {tag: "transcribed", set: {available: true, done: true},
             rows: [["heading", "Processing", false], ["job", "Summary", true], ["job", "Ask…", true]]},
            {tag: "no model", set: {available: true, done: true}, refusal: "No language model is set up yet.",
             rows: [["heading", "Processing", false], ["note", "No language model is set up yet.", false]]},
        ]
    }
    function test_theAiMenuFollowsTheTranscript(data) {
        transcriptFake.available = data.set.available === true
        transcriptFake.done = data.set.done === true
        artifactsFake.choices = [{id: "sum", label: "Summary", kind: "summary", asks: false},
                                 {id: "ask", label: "Ask", kind: "qa", asks: true}]
        artifactsFake.refusal = data.refusal || ""
        const host = makeHost()
        const panel = answersOf(host)
        if (data.set.available && !data.set.done)
            compare(panel.jobsNote, data.refusal ? data.refusal : "This conversation is being transcribed now.")
        const all = host.aiRows()
        const at = all.findIndex(row => row.kind === "heading" && row.label === "Processing")
        const rows = at < 0 ? [] : all.slice(at)
        compare(rows.map(row => [row.kind, row.label, row.offered]), data.rows)
    }

    function test_aPromptThatAsksOpensTheQuestion() {
        transcriptFake.available = true
        transcriptFake.done = true
        artifactsFake.choices = [{id: "sum", label: "Summary", asks: false}, {id: "ask", label: "Ask", asks: true}]
        const panel = answersOf(makeHost())
        const jobs = panel.jobsNow()
        jobs[0].act()
        compare(artifactsFake.argumentsOf("run"), ["sum", ""])
        jobs[1].act()
        const dialog = panel.questionDialog
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Ask")
        verify(dialog.field.activeFocus)
        // Blank: the action is dark and Return asks nothing.
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        verify(!dialog.actionEnabled)
        keyClick(Qt.Key_Return)
        verify(dialog.opened)
        compare(artifactsFake.timesCalled("run"), 1)
        dialog.field.text = "  When is the delivery? "
        verify(dialog.actionEnabled)
        dialog.field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        compare(artifactsFake.argumentsOf("run"), ["ask", "When is the delivery?"])
    }

    function test_aRefusedRunIsSaid() {
        const host = makeHost()
        compare(host.notices, [])
        artifactsFake.runNotice = "Nothing was asked: the job queue could not be written."
        compare(host.notices.map(notice => [notice.text, notice.kind]),
                [["Nothing was asked: the job queue could not be written.", "notice"]])
        compare(shownNamed(host, "notice").length, 1)
    }

    function test_copyAndSaveGoOverAFailureOrWorkAndDeleteStays_data() {
        return [
            {tag: "finished", set: {}, acts: ["copyAnswer", "saveAnswer", "deleteAnswer"]},
            {tag: "working", set: {working: true}, acts: ["deleteAnswer"]},
            {tag: "failed", set: {failure: "The model did not answer."}, acts: ["deleteAnswer"]},
        ]
    }
    function test_copyAndSaveGoOverAFailureOrWorkAndDeleteStays(data) {
        artifactsFake.show("plain", undefined, "A summary.")
        for (const key in data.set)
            artifactsFake[key] = data.set[key]
        const host = makeHost()
        compare(["copyAnswer", "saveAnswer", "deleteAnswer"].filter(act => named(host.tools, act).visible), data.acts)
        mouseClick(named(host.tools, "deleteAnswer"))
        const dialog = answersOf(host).removeAnswerDialog
        tryVerify(() => dialog.opened)
        compare(dialog.label, artifactsFake.name)
        dialog.reject()
        tryVerify(() => !dialog.visible)
        compare(artifactsFake.timesCalled("forget"), 0)
    }

    function test_savingProposesTheDocumentsFolderAndTheName() {
        artifactsFake.show("plain", undefined, "A summary.")
        const host = makeHost()
        const panel = answersOf(host)
        mouseClick(named(host.tools, "saveAnswer"))
        const dialog = panel.savingAnswer
        compare(String(dialog.currentFolder), panel.documentsFolder().toString())
        compare(String(dialog.selectedFile), String(dialog.currentFolder) + "/Summary of %237 at 100%25.txt")
        dialog.accept()
        compare(String(artifactsFake.argumentsOf("saveTo")[0]), String(dialog.selectedFile))
        mouseClick(named(host.tools, "copyAnswer"))
        compare(settingsFake.argumentsOf("copyToClipboard"), ["the whole answer"])
    }

    function test_aJsonAnswerIsMonospace() {
        artifactsFake.show("json", {a: 1}, "{\"a\": 1}")
        const panel = answersOf(makeHost())
        const plain = named(panel, "plainAnswer")
        compare(plain.font.family, "monospace")
        compare(plain.textFormat, Text.PlainText)
        artifactsFake.show("plain", undefined, "<b>A summary</b>")
        verify(plain.font.family !== "monospace")
        compare(plain.text, "<b>A summary</b>")
    }

    function test_aPanelMadeOverAnOpenAnswerDrawsItAtOnce() {
        artifactsFake.show("score", {overall: 8, score: 3, rationale: "Clear and kind.",
                                     citations: [{quote: "Thank you", at_ms: 1000}]})
        const host = makeHost()
        const panel = answersOf(host)
        compare(named(panel, "number").text, "8")
        compare(named(panel, "rationale").text, "Clear and kind.")
        compare(shownNamed(panel, "quote").length, 1)
        compare(host.chosenReadable, panel)
        compare(panel.entries, [{id: "a1", label: "Summary", working: false, failed: false, glyph: "sparkle"}])
    }

    function test_labelsAreDrawnByTheirTitles() {
        taxonomyFake.titles = {"tag:vip": "Important client"}
        artifactsFake.show("labels", {labels: [{code: "vip"}, {code: "new"}]})
        artifactsFake.openKind = "tags"
        const panel = answersOf(makeHost())
        compare(shownNamed(panel, "chip").map(chip => chip.text), ["Important client", "new"])
        taxonomyFake.titles = {"tag:vip": "VIP"}
        taxonomyFake.rows = [{}]
        compare(shownNamed(panel, "chip")[0].text, "VIP")
    }
}
