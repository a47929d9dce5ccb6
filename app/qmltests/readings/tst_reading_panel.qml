import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The transcripts under a recording: the lit word, the states of a reading and its acts, the AI menu's part,
// the list following the sound, saving and deleting.
ReadingsCase {
    name: "ReadingPanel"
    when: windowShown

    function linesOf(count) {
        const lines = []
        for (let i = 0; i < count; ++i)
            lines.push({atMs: i * 4000, endMs: i * 4000 + 3000, voice: i % 2, who: i % 2 ? "Anna" : "You",
                        speaker: "", near: i % 2 === 0, text: "Line number " + i + " said aloud",
                        words: ["Line", "number", String(i), "said", "aloud"], wordAt: [0, 5, 12, 14, 19],
                        wordTo: [4, 11, 13, 18, 24]})
        return lines
    }

    function test_spokenLightsOnlyAPlacedWord_data() {
        const line = {text: "hello there", wordAt: [0, 6], wordTo: [5, 11]}
        return [
            {tag: "nothing playing", line: line, word: -1, drawn: "hello there"},
            {tag: "the second word", line: line, word: 1, drawn: "hello <font color=\"#ff0000\">there</font>"},
            {tag: "no word positions", line: {text: "hello there"}, word: 0, drawn: "hello there"},
            {tag: "a word past the list", line: line, word: 2, drawn: "hello there"},
            {tag: "a word not found in the text", line: {text: "hello there", wordAt: [-1, 6], wordTo: [-1, 11]},
             word: 0, drawn: "hello there"},
            // Words without their spaces still light a span of the line's own text.
            {tag: "words without spaces", line: {text: "one two", wordAt: [0, 4], wordTo: [3, 7]}, word: 1,
             drawn: "one <font color=\"#ff0000\">two</font>"},
            {tag: "markup in the text", line: {text: "<b>&amp; x", wordAt: [0, 9], wordTo: [8, 10]}, word: 1,
             drawn: "&lt;b&gt;&amp;amp; <font color=\"#ff0000\">x</font>"},
            {tag: "markup inside the lit word", line: {text: "a <i>", wordAt: [0, 2], wordTo: [1, 5]}, word: 1,
             drawn: "a <font color=\"#ff0000\">&lt;i&gt;</font>"},
        ]
    }
    function test_spokenLightsOnlyAPlacedWord(data) {
        const panel = readingOf(makeHost())
        compare(panel.spoken(data.line, data.word, "#ff0000"), data.drawn)
    }

    function test_theLitWordIsDrawnInTheAccentAndMovesWithThePlayhead() {
        transcriptFake.fill(linesOf(3))
        const host = makeHost()
        const panel = readingOf(host)
        verify(/^#[0-9a-f]{6}$/.test(panel.litColour))
        transcriptFake.playAt(1, 2)
        tryVerify(() => panel.lines.itemAtIndex(1) !== null)
        const words = named(panel.lines.itemAtIndex(1), "words")
        compare(words.textFormat, Text.StyledText)
        compare(words.text, "Line number <font color=\"" + panel.litColour + "\">1</font> said aloud")
        verify(panel.lines.itemAtIndex(1).highlighted)
        compare(named(panel.lines.itemAtIndex(0), "words").text, "Line number 0 said aloud")
        // The host's playhead reaches the view model as whole milliseconds.
        host.playhead = 1234.6
        compare(transcriptFake.argumentsOf("setPosition"), [1235])
    }

    function test_whatEachStateShows_data() {
        return [
            {tag: "nothing open", set: {}, sentence: "nothingYet",
             says: "This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.",
             transcribe: true, acts: []},
            {tag: "nothing open, working", set: {working: true}, sentence: "nothingYet", says: "Listening to it…",
             transcribe: true, acts: []},
            {tag: "a failure", set: {failure: "The recogniser refused the key."}, sentence: "", transcribe: true,
             acts: []},
            {tag: "open, done, nothing heard", set: {available: true, done: true, openId: "t1"},
             sentence: "cameBackEmpty",
             says: "The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.",
             transcribe: false, acts: ["makePrimary", "saveTranscript", "deleteTranscript"]},
            {tag: "open, done, lines", set: {available: true, done: true, openId: "t1", lines: linesOf(2)},
             sentence: "", transcribe: false,
             acts: ["makePrimary", "copyTranscript", "saveTranscript", "deleteTranscript"]},
            {tag: "the primary one open", set: {available: true, done: true, primary: true, openId: "t1",
                                                lines: linesOf(2)},
             sentence: "", transcribe: false, acts: ["copyTranscript", "saveTranscript", "deleteTranscript"]},
            {tag: "open, not done", set: {available: true, openId: "t1", lines: linesOf(1)}, sentence: "",
             transcribe: false, acts: ["deleteTranscript"]},
        ]
    }
    function test_whatEachStateShows(data) {
        for (const key in data.set)
            transcriptFake[key] = data.set[key]
        if (data.set.openId)
            transcriptFake.choices = [{id: "t1", label: "Whisper", primary: !!data.set.primary, failed: false}]
        const host = makeHost()
        const panel = readingOf(host)
        compare(panel.nothingYet.visible, data.sentence === "nothingYet")
        compare(panel.cameBackEmpty.visible, data.sentence === "cameBackEmpty")
        if (data.sentence !== "")
            compare(named(panel, data.sentence).text, data.says)
        compare(panel.lines.visible, !!data.set.lines && data.set.available === true)
        const transcribe = host.stand
        compare(transcribe !== null && transcribe.visible, data.transcribe)
        const acts = ["makePrimary", "copyTranscript", "saveTranscript", "deleteTranscript"]
        compare(acts.filter(act => named(host.tools, act).visible), data.acts)
        // A failure is the host's to print, as a failure; the entry of an open reading wears its picture.
        compare(host.notices.map(notice => notice.kind), data.set.failure ? ["failure"] : [])
        if (data.set.openId)
            compare(panel.entries[0].glyph, data.set.primary ? "star" : "mic")
    }

    function test_theTranscribeButtonSaysWhy_data() {
        return [
            {tag: "ready", set: {}, enabled: true, tip: "Send this conversation to the recogniser"},
            {tag: "working", set: {working: true}, enabled: false, tip: "This conversation is being transcribed now"},
            {tag: "still recording", set: {openUnfinished: true}, enabled: false,
             tip: "This conversation is still being recorded"},
            {tag: "no sound", set: {openHasAudio: false}, enabled: false,
             tip: "The sound of this conversation is no longer here"},
        ]
    }
    function test_theTranscribeButtonSaysWhy(data) {
        transcriptFake.working = data.set.working === true
        if (data.set.openUnfinished)
            recordingsFake.openUnfinished = true
        if (data.set.openHasAudio === false)
            recordingsFake.openHasAudio = false
        const host = makeHost()
        const button = host.stand.button
        compare(button.text, "Transcribe")
        compare(button.enabled, data.enabled)
        compare(host.stand.why, data.tip)
        // Said while the pointer is over it, pressable or not.
        mouseMove(host.stand, host.stand.width / 2, host.stand.height / 2)
        const hint = host.stand.hint
        tryVerify(() => hint.visible, 20000)
        compare(hint.text, data.tip)
        mouseMove(host, 1, host.height - 1)
    }

    function test_oneRecogniserTranscribesAtOnceAndTwoOpenTheMenu() {
        providersFake.usable = [{id: "p1", name: "Whisper here", isDefault: true}]
        const host = makeHost()
        const panel = readingOf(host)
        mouseClick(host.stand)
        compare(transcriptFake.timesCalled("transcribe"), 1)
        verify(!panel.whichProvider.visible)

        providersFake.usable = [{id: "p1", name: "Whisper here", isDefault: true},
                                {id: "p2", name: "Cloud <b>one</b>", isDefault: false}]
        mouseClick(host.stand)
        compare(transcriptFake.timesCalled("transcribe"), 1)
        tryVerify(() => panel.whichProvider.opened)
        compare(panel.whichProvider.count, 2)
        compare(panel.whichProvider.itemAt(0).text, "Whisper here (default)")
        compare(panel.whichProvider.itemAt(1).text, "Cloud <b>one</b>")
        verify(panel.whichProvider.width >= 180)
        panel.whichProvider.itemAt(1).triggered()
        compare(transcriptFake.argumentsOf("transcribeWith"), ["p2"])
    }

    function test_theAiMenusPartSaysWhyNothingCanBeAsked_data() {
        return [
            {tag: "still recording", set: {openUnfinished: true}, usable: 1,
             note: "This conversation is still being recorded"},
            {tag: "no sound", set: {openHasAudio: false}, usable: 1,
             note: "The sound of this conversation is no longer here"},
            {tag: "no recogniser", set: {}, usable: 0,
             note: "No recogniser is set up yet. Add one in Settings, under Transcription."},
        ]
    }
    function test_theAiMenusPartSaysWhyNothingCanBeAsked(data) {
        if (data.set.openUnfinished)
            recordingsFake.openUnfinished = true
        if (data.set.openHasAudio === false)
            recordingsFake.openHasAudio = false
        providersFake.usable = data.usable ? [{id: "p1", name: "Whisper", isDefault: true}] : []
        const host = makeHost()
        compare(readingOf(host).jobsNow(), [])
        const rows = host.aiRows()
        compare(rows.length, 2)
        compare(rows[0].kind, "heading")
        compare(rows[0].label, "Transcription")
        compare(rows[1].kind, "note")
        compare(rows[1].label, data.note)
    }

    function test_theAiMenuOffersEveryRecogniser() {
        providersFake.usable = [{id: "p1", name: "Whisper", isDefault: false},
                                {id: "p2", name: "Deepgram", isDefault: true}]
        const host = makeHost()
        const jobs = readingOf(host).jobsNow()
        compare(jobs.map(job => job.label), ["Whisper", "Deepgram (default)"])
        verify(jobs.every(job => job.offered))
        jobs[1].act()
        compare(transcriptFake.argumentsOf("transcribeWith"), ["p2"])
        transcriptFake.working = true
        verify(readingOf(host).jobsNow().every(job => !job.offered))
    }

    function test_theListFollowsUntilThePersonScrolls_data() {
        return [{tag: "the wheel"}, {tag: "the scroll bar"}]
    }
    function test_theListFollowsUntilThePersonScrolls(data) {
        transcriptFake.fill(linesOf(60))
        const host = makeHost(640, 360)
        const panel = readingOf(host)
        const list = panel.lines
        verify(panel.following)
        transcriptFake.playAt(40, 0)
        tryVerify(() => list.itemAtIndex(40) !== null && list.contentY > 0)
        const following = list.contentY

        if (data.tag === "the wheel") {
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
        } else {
            const bar = list.ScrollBar.vertical
            mousePress(bar, bar.width / 2, bar.height / 2)
            mouseRelease(bar, bar.width / 2, bar.height / 2)
        }
        verify(!panel.following)
        // A wheel turn scrolls smoothly: where the reader stopped is where the list comes to rest.
        tryVerify(() => !list.moving, 20000)
        const where = list.contentY
        transcriptFake.playAt(2, 0)
        wait(50)
        compare(list.contentY, where)

        // A press on a line seeks there and follows again.
        const line = list.itemAtIndex(list.indexAt(10, list.contentY + 10))
        mouseClick(line, 20, line.height / 2)
        verify(panel.following)
        verify(recordingsFake.timesCalled("seek") === 1)
        compare(recordingsFake.argumentsOf("seek"), [transcriptFake.startOf(line.index)])
        compare(recordingsFake.timesCalled("startPlaying"), 0)
        transcriptFake.playAt(55, 0)
        tryVerify(() => list.itemAtIndex(55) !== null && list.itemAtIndex(55).y + list.itemAtIndex(55).height
                        <= list.contentY + list.height + 1)
        verify(following !== list.contentY)
        mouseDoubleClickSequence(list.itemAtIndex(55), 20, 5)
        compare(recordingsFake.timesCalled("startPlaying"), 1)
    }

    function test_theLineMenuCopiesTheLineFirst() {
        transcriptFake.fill(linesOf(2))
        const panel = readingOf(makeHost())
        tryVerify(() => panel.lines.itemAtIndex(1) !== null)
        const menu = named(panel.lines.itemAtIndex(1), "lineMenu")
        compare(menu.extra.map(entry => entry.label), ["Copy this line", "Copy the whole transcript"])
        menu.extra[0].act()
        compare(settingsFake.argumentsOf("copyToClipboard"), ["Line number 1 said aloud"])
        menu.extra[1].act()
        compare(settingsFake.argumentsOf("copyToClipboard"), ["the whole transcript"])
    }

    function test_theFormatsMenuHasNoEmptyRoom_data() {
        return [{tag: "answer kept", rawKept: true, entries: 4}, {tag: "filed live", rawKept: false, entries: 3}]
    }
    function test_theFormatsMenuHasNoEmptyRoom(data) {
        transcriptFake.fill(linesOf(2))
        transcriptFake.rawKept = data.rawKept
        const host = makeHost()
        const panel = readingOf(host)
        mouseClick(named(host.tools, "saveTranscript"))
        const menu = panel.transcriptFormats
        tryVerify(() => menu.opened)
        const shown = []
        let room = 0
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            room += entry.height
            if (entry.visible && entry.text)
                shown.push(entry.text)
        }
        compare(shown.length, data.entries)
        compare(shown.slice(0, 3), ["As text", "As subtitles (SRT)", "As subtitles (VTT)"])
        if (data.rawKept)
            compare(shown[3], "Source (JSON)")
        // Hidden entries take no height.
        compare(menu.contentItem.contentHeight, room)
        verify(room <= data.entries * 32 + (data.rawKept ? 20 : 0))
        menu.close()
    }

    function test_theFirstSaveProposesTheDocumentsFolderAndTheName() {
        transcriptFake.fill(linesOf(2))
        const panel = readingOf(makeHost())
        const dialog = panel.savingTranscript
        panel.offerToSave(1)
        const folder = String(dialog.currentFolder)
        compare(folder, panel.documentsFolder().toString())
        verify(folder.startsWith("file:///"), folder)
        // "#" and "%" stay in the name.
        compare(String(dialog.selectedFile), folder + "/Call with %237 at 100%25.srt")
        compare(dialog.chosenFormat, 1)
        dialog.accept()
        compare(transcriptFake.timesCalled("exportTo"), 1)
        compare(String(transcriptFake.argumentsOf("exportTo")[0]), String(dialog.selectedFile))
        compare(transcriptFake.argumentsOf("exportTo")[1], 1)
    }

    function test_deletingAsksAndCancellingKeepsTheReading() {
        transcriptFake.fill(linesOf(2))
        const host = makeHost()
        const panel = readingOf(host)
        mouseClick(named(host.tools, "deleteTranscript"))
        const dialog = panel.removeReadingDialog
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Delete this transcription?")
        dialog.reject()
        tryVerify(() => !dialog.visible)
        compare(transcriptFake.timesCalled("forget"), 0)
        mouseClick(named(host.tools, "deleteTranscript"))
        tryVerify(() => dialog.opened)
        dialog.accept()
        compare(transcriptFake.timesCalled("forget"), 1)
    }

    function test_theProvenanceNamesTheLanguage() {
        transcriptFake.fill(linesOf(1))
        transcriptFake.provenance = "Whisper · large-v3"
        const host = makeHost()
        const panel = readingOf(host)
        compare(panel.provenance, "Whisper · large-v3")
        transcriptFake.language = "de"
        compare(panel.provenanceText(), "Whisper · large-v3 · de")
        compare(panel.provenance, "Whisper · large-v3 · de")
        // The host opening another readable closes nothing here, and an id opens that reading.
        panel.open("")
        compare(transcriptFake.timesCalled("choose"), 0)
        panel.open("t2")
        compare(transcriptFake.argumentsOf("choose"), ["t2"])
    }

    // The program's own view model: its lines, word positions and playhead reach the panel as the fakes do.
    function test_theRealViewModelsReadingLightsItsWords() {
        harness.publish("transcript", realTranscript)
        bench.openReading()
        const host = makeHost()
        const panel = readingOf(host)
        compare(panel.entries.length, 1)
        compare(panel.entries[0].glyph, "star")
        tryVerify(() => panel.lines.itemAtIndex(1) !== null)
        host.playhead = 3200
        compare(realTranscript.currentLine, 1)
        compare(realTranscript.currentWord, 1)
        const words = named(panel.lines.itemAtIndex(1), "words")
        compare(words.text, "The <font color=\"" + panel.litColour + "\">&lt;b&gt;parcel&lt;/b&gt;</font> is late")
        compare(named(panel.lines.itemAtIndex(1), "who").text, realTranscript.lines[1].who)
        host.playhead = 400
        compare(named(panel.lines.itemAtIndex(0), "words").text,
                "<font color=\"" + panel.litColour + "\">Good</font> morning.")
        compare(words.text, "The &lt;b&gt;parcel&lt;/b&gt; is late")
        bench.closeReading()
    }
}
