import QtQuick
import QtQuick.Controls
import QtTest

// The player of the open conversation: the smoothed playhead, the transport, the sentences in its place, the
// acts, the menus of speed and voice, the proposed copy and the Space key.
ConversationCase {
    id: testCase

    name: "ConversationPlayer"

    function panelOf(body) {
        return body.conversationPanel
    }

    function test_thePlayheadHoldsForALateReportAndMovesForAnEarlyOne() {
        const body = makeBody()
        openConversation(60000)
        player.report(true, 10000)
        // The body answers for its playhead: the report taken as the anchor, and where a jump begins.
        compare(body.anchorMs, 10000)
        compare(body.anchorAt, now)
        compare(body.aJumpRatherThanJitter, 400)
        body.movePlayhead()
        compare(body.playhead, 10000)
        now += 100
        body.movePlayhead()
        compare(body.playhead, 10100)
        // 30 ms behind the drawn line: it holds until the clock passes it.
        player.report(true, 10070)
        body.movePlayhead()
        compare(body.playhead, 10100)
        now += 20
        body.movePlayhead()
        compare(body.playhead, 10100)
        now += 20
        body.movePlayhead()
        compare(body.playhead, 10110)
        // 30 ms ahead: it goes there.
        player.report(true, 10140)
        body.movePlayhead()
        compare(body.playhead, 10140)
    }

    function test_aSeekAJumpAndTheSpeedMoveIt() {
        const body = makeBody()
        openConversation(60000)
        player.report(true, 20000)
        body.movePlayhead()
        compare(body.playhead, 20000)
        // Ten seconds back, at once, without a frame.
        player.seek(10000)
        compare(body.playhead, 10000)
        // The window away for five seconds: the first frame jumps.
        now += 5000
        body.movePlayhead()
        compare(body.playhead, 15000)
        // At 2× two milliseconds per millisecond, and never past the end.
        player.speed = 2
        player.report(true, 57000)
        body.movePlayhead()
        compare(body.playhead, 57000)
        now += 100
        body.movePlayhead()
        compare(body.playhead, 57200)
        now += 2000
        body.movePlayhead()
        compare(body.playhead, 60000)
    }

    function test_pausingAndTheEndTakeTheReportedPosition() {
        const body = makeBody()
        openConversation(60000)
        player.report(true, 10000)
        body.movePlayhead()
        now += 100
        body.movePlayhead()
        compare(body.playhead, 10100)
        // Slightly behind the drawn line, and still where it is.
        player.report(false, 10050)
        compare(body.playhead, 10050)
        compare(named(body, "position").text, "0:10")
        player.report(true, 59900)
        body.movePlayhead()
        compare(body.playhead, 59900)
        player.report(false, 0)
        compare(body.playhead, 0)
    }

    function test_thePlayButtonFollowsTheWish() {
        const body = makeBody()
        openConversation(60000)
        const button = named(body, "playButton")
        verify(button.visible)
        compare(button.text, "Play")
        player.starting = true
        compare(button.text, "Pause")
        player.starting = false
        player.playing = true
        compare(button.text, "Pause")
        compare(button.icon.source, Qt.resolvedUrl("qrc:/glyphs/filled/hold.svg"))
        mouseClick(button)
        compare(player.timesCalled("togglePlay"), 1)
        compare(named(body, "length").text, "1:00")
    }

    function test_aSentenceStandsInForThePicture_data() {
        return [
            {tag: "audio deleted", fields: {openHasAudio: false}, sentence: "audioGone"},
            {tag: "unreadable", fields: {openUnreadable: true}, sentence: "unreadable"},
            {tag: "still recorded", fields: {openUnfinished: true}, sentence: "unfinished"}
        ]
    }
    function test_aSentenceStandsInForThePicture(data) {
        const body = makeBody()
        openConversation(60000, data.fields)
        const panel = panelOf(body)
        verify(panel.visible)
        verify(!panel.player.drawing)
        verify(!named(body, "transport").visible)
        verify(!named(body, "waveStrip").visible)
        verify(named(body, data.sentence).visible)
        for (const other of ["audioGone", "unreadable", "unfinished"])
            if (other !== data.sentence)
                verify(!named(body, other).visible, other)
        verify(!named(body, "saveAct").visible)
        verify(!named(body, "speedChoice").visible)
        verify(!named(body, "sidesChoice").visible)
        const close = named(body, "closeAct")
        verify(close.visible)
        mouseClick(close)
        compare(player.timesCalled("stop"), 1)
        verify(!panel.visible)
    }

    function test_theChoicesOfSpeedAndVoice() {
        const body = makeBody()
        openConversation(60000)
        const sides = named(body, "sidesChoice")
        verify(sides.visible)
        compare(sides.text, "Both")
        mouseClick(sides)
        const menu = panelOf(body).player.sidesMenu
        tryCompare(menu, "opened", true)
        compare(menu.count, 3)
        verify(menu.itemAt(0).checked)
        mouseClick(menu.itemAt(1))
        compare(player.argumentsOf("listenTo"), [true, false])
        compare(sides.text, "Me")
        tryCompare(menu, "visible", false)
        mouseClick(sides)
        tryCompare(menu, "opened", true)
        verify(menu.itemAt(1).checked)
        mouseClick(menu.itemAt(2))
        compare(player.argumentsOf("listenTo"), [false, true])
        compare(sides.text, "Them")
        tryCompare(menu, "visible", false)

        const speed = named(body, "speedChoice")
        compare(speed.text, "1×")
        compare(speed.width, sides.width)
        const speeds = panelOf(body).player.speedMenu
        mouseClick(speed)
        tryCompare(speeds, "opened", true)
        compare(speeds.count, 6)
        verify(speeds.itemAt(2).checked)
        mouseClick(speeds.itemAt(5))
        compare(player.speed, 2)
        compare(speed.text, "2×")
        tryCompare(speeds, "visible", false)

        // Two channels of one room offer no choice of voice.
        player.openMixed = true
        verify(!sides.visible)
        verify(speed.visible)
    }

    function test_theWordsOfTheChoices_data() {
        return [
            {tag: "half", speed: 0.5, words: "0.5×"},
            {tag: "three quarters", speed: 0.75, words: "0.75×"},
            {tag: "one", speed: 1.0, words: "1×"},
            {tag: "two", speed: 2.0, words: "2×"},
            {tag: "me", sides: 1, words: "Me"},
            {tag: "them", sides: 2, words: "Them"},
            {tag: "both", sides: 0, words: "Both"},
            {tag: "anything else", sides: 7, words: "Both"}
        ]
    }
    function test_theWordsOfTheChoices(data) {
        const body = makeBody()
        compare(data.speed !== undefined ? body.speedLabel(data.speed) : body.sidesLabel(data.sides), data.words)
    }

    function test_theCopyIsProposedInsideTheFolder() {
        const body = makeBody()
        openConversation(60000, {exportName: "Ada/Lovelace #2 2026-12-15.mp3"})
        const save = named(body, "saveAct")
        compare(save.hint, "Save a copy of this recording · 5.3 MB")
        mouseClick(save)
        tryCompare(body.saving, "visible", true)
        // The name is one encoded name inside the folder: its "/" and "#" stay in it.
        const proposed = String(body.saving.selectedFile)
        verify(proposed.startsWith(musicFolder + "/Ada%2FLovelace"), proposed)
        verify(proposed.endsWith("%232 2026-12-15.mp3") || proposed.endsWith("%232%202026-12-15.mp3"), proposed)
        body.saving.reject()
        tryCompare(body.saving, "visible", false)
    }

    Component {
        id: typing
        TextField {
            width: 200
            height: 40
        }
    }

    function test_spaceTogglesOnlyWhenNobodyElseHasIt() {
        const body = makeBody()
        openConversation(60000)
        keyClick(Qt.Key_Space)
        compare(player.timesCalled("togglePlay"), 1)

        // A field being typed in keeps its space.
        const field = createTemporaryObject(typing, body)
        field.forceActiveFocus()
        verify(panelOf(body).spaceIsSomebodyElses)
        keyClick(Qt.Key_Space)
        compare(player.timesCalled("togglePlay"), 1)
        compare(field.text, " ")
        field.focus = false
        body.forceActiveFocus()
        verify(!panelOf(body).spaceIsSomebodyElses)

        // An open menu holds the keyboard.
        const speeds = panelOf(body).player.speedMenu
        mouseClick(named(body, "speedChoice"))
        tryCompare(speeds, "opened", true)
        verify(panelOf(body).spaceIsSomebodyElses)
        keyClick(Qt.Key_Space)
        compare(player.timesCalled("togglePlay"), 1)
        speeds.close()
        tryCompare(speeds, "visible", false)

        // With only the readings shown there is nothing to play.
        body.forceActiveFocus()
        player.playerShown = false
        keyClick(Qt.Key_Space)
        compare(player.timesCalled("togglePlay"), 1)
        player.playerShown = true
        keyClick(Qt.Key_Space)
        compare(player.timesCalled("togglePlay"), 2)
    }
}
