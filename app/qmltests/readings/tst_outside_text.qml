import QtQuick
import QtTest
import Kelvane

// Text from outside (a recogniser, a model, a dictionary) is shown as written: markup in it fetches nothing.
ReadingsCase {
    name: "OutsideText"
    when: windowShown

    readonly property string picture: "<img src=\"http://127.0.0.1:" + listener.port + "/x.png\">"

    function test_aTranscriptWordIsShownLiterally() {
        const text = "look " + picture + " here"
        transcriptFake.fill([{atMs: 0, who: picture, speaker: "", near: true, text: text,
                              wordAt: [0, 5], wordTo: [4, 5 + picture.length]}])
        transcriptFake.provenance = picture
        const host = makeHost()
        const panel = readingOf(host)
        transcriptFake.playAt(0, 1)
        tryVerify(() => panel.lines.itemAtIndex(0) !== null)
        const words = named(panel.lines.itemAtIndex(0), "words")
        verify(words.text.indexOf("&lt;img") >= 0)
        verify(words.text.indexOf("<img") < 0)
        compare(named(panel.lines.itemAtIndex(0), "who").textFormat, Text.PlainText)
        waitForRendering(host)
        wait(300)
        compare(listener.connections, 0)
    }

    function test_anAnswerACriterionAndATitleAreShownLiterally_data() {
        return [
            {tag: "plain", shape: "plain", answer: undefined, plain: true, field: "plainAnswer"},
            {tag: "qa", shape: "qa", answer: {answer: "@"}, field: "qaAnswer"},
            {tag: "criterion", shape: "rubric", answer: {criteria: [{name: "@", verdict: "pass", note: "@"}]},
             field: "criterionName"},
            {tag: "list", shape: "list", answer: {items: [{text: "@", owner: "@"}]}, field: "itemText"},
            {tag: "flag title", shape: "flags", answer: {flags: [{code: "x", evidence: "@"}]}, field: "flagTitle"},
        ]
    }
    function test_anAnswerACriterionAndATitleAreShownLiterally(data) {
        taxonomyFake.titles = {"red_flag:x": picture}
        const answer = data.answer === undefined ? undefined : JSON.parse(JSON.stringify(data.answer).replace(/@/g, picture.replace(/"/g, "\\\"")))
        artifactsFake.show(data.shape, answer, data.plain ? picture : "")
        artifactsFake.provenance = picture
        const host = makeHost()
        const shown = named(answersOf(host), data.field)
        compare(shown.text, picture)
        compare(shown.textFormat, Text.PlainText)
        waitForRendering(host)
        wait(300)
        compare(listener.connections, 0)
    }

    function test_aDictionaryTitleIsShownLiterally() {
        taxonomyFake.categories = [{id: "c1", title: picture, code: "sales", description: picture, severity: "",
                                    retired: false}]
        const host = makeSection("dictionaries")
        const title = named(named(host.shown, "entry.c1"), "title")
        compare(title.text, picture)
        compare(title.textFormat, Text.PlainText)
        waitForRendering(host)
        wait(300)
        compare(listener.connections, 0)
    }
}
