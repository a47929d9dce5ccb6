import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The dialler's call card and its controls, over fakes of the window, the calls, the sound and the prompter,
// with the real drawing of the sound.
PhoneCase {
    id: testCase

    name: "CallCard"

    function card(dialler) { return named(dialler, "callCard") }
    function stateText(dialler) { return named(dialler, "callState").text }
    function shownButtons(dialler, rowName) {
        const row = named(dialler, rowName)
        return row.visible ? itemsOf(row.children).filter(item => item.visible).map(item => item.objectName) : []
    }

    // ── What the card says ───────────────────────────────────────────────────────────────────────────────
    function test_theStateLineSaysWhatTheCallIsDoing_data() {
        const C = CallViewModel
        const rows = [
            {tag: "dialling", state: C.Dialing, text: "Calling…"},
            {tag: "ringing out", state: C.RingingOut, text: "Ringing…"},
            {tag: "ringing in", state: C.RingingIn, text: "Incoming call"},
            {tag: "talking", state: C.Active, text: "On a call"},
            {tag: "held here", state: C.Active, held: true, text: "On hold"},
            {tag: "held by them", state: C.Active, heldByThem: true, text: "Held by them", warn: true},
            {tag: "held both ways", state: C.Active, held: true, heldByThem: true, text: "On hold", warn: true},
        ]
        const endings = [
            ["None", "Call ended"], ["LocalHangup", "Call ended"], ["RemoteHangup", "Call ended"],
            ["Transferred", "Transferred"], ["Busy", "Busy"], ["Declined", "Declined"],
            ["PickedUpElsewhere", "Answered elsewhere"], ["NoAnswer", "No answer"], ["Cancelled", "Missed call"],
            ["Unavailable", "Not available"], ["NumberNotFound", "No such number here"],
            ["NotAllowed", "Not allowed"], ["MediaMismatch", "No audio format in common"],
            ["ServerError", "The server could not connect it"], ["Unreachable", "Could not be reached"],
            ["NoAudioDevice", "No microphone or speakers"], ["Failed", "Did not go through"]]
        for (const [ending, text] of endings)
            rows.push({tag: "ended " + ending, state: C.Ended, ending: C[ending], ended: true, text: text})
        return rows
    }
    function test_theStateLineSaysWhatTheCallIsDoing(data) {
        callIs({state: data.state, held: !!data.held, heldByThem: !!data.heldByThem, ended: !!data.ended,
                ending: data.ending === undefined ? CallViewModel.None : data.ending, remoteLabel: "Anna"})
        const dialler = makeDialler()
        compare(stateText(dialler), data.text)
        compare(stateText(dialler), page.callStateText(data.state, !!data.held, !!data.heldByThem,
                                                       phoneCalls.ending))
        const state = named(dialler, "callState")
        verify(sameColour(state.color, data.warn ? Ink.warn(state.Material.theme) : state.Material.foreground))
        compare(named(dialler, "cardName").text, "Anna")
    }

    function test_theClock_data() {
        const C = CallViewModel
        return [
            {tag: "a minute and five", fields: {state: C.Active, connectedAtMs: 5000, nowMs: 70000}, clock: "1:05"},
            {tag: "an hour and five", fields: {state: C.Active, connectedAtMs: 5000, nowMs: 3610000}, clock: "1:00:05"},
            {tag: "ringing out from the placing",
             fields: {state: C.RingingOut, direction: C.Outgoing, startedAtMs: 1000, nowMs: 31000}, clock: "0:30"},
            {tag: "dialling from the placing",
             fields: {state: C.Dialing, direction: C.Outgoing, startedAtMs: 1000, nowMs: 4000}, clock: "0:03"},
            {tag: "ringing in has none",
             fields: {state: C.RingingIn, direction: C.Incoming, startedAtMs: 1000, nowMs: 31000}, clock: null},
            {tag: "stopped where it ended",
             fields: {state: C.Ended, ended: true, connectedAtMs: 1000, endedAtMs: 66000, nowMs: 99000}, clock: "1:05"},
            {tag: "busy and unanswered has none",
             fields: {state: C.Ended, ended: true, ending: C.Busy, direction: C.Outgoing, startedAtMs: 1000,
                      nowMs: 9000}, clock: null},
        ]
    }
    function test_theClock(data) {
        callIs(data.fields)
        const dialler = makeDialler()
        const clock = named(dialler, "cardClock")
        compare(clock.visible, data.clock !== null)
        if (data.clock !== null)
            compare(clock.text, data.clock)
        // It follows the call model's clock and nothing else.
        if (data.clock !== null && !phoneCalls.ended) {
            const before = clock.text
            phoneCalls.nowMs += 1000
            verify(clock.text !== before)
        }
    }

    function test_aSecondCallerTakesTheCardsPlaceUntilTheOfferGoes() {
        talkingTo("Anna")
        const dialler = makeDialler()
        verify(card(dialler).visible)
        verify(!named(dialler, "busyOffer").visible)
        phoneCalls.offeringWhileBusy = true
        verify(!card(dialler).visible)
        verify(named(dialler, "busyOffer").visible)
        phoneCalls.offeringWhileBusy = false
        verify(card(dialler).visible)
        phoneCalls.hasCall = false
        verify(!card(dialler).visible)
    }

    function test_theLineNoteOnlyAmongSeveralLines() {
        talkingTo("Anna")
        phoneCalls.accountId = "b"
        const dialler = makeDialler()
        const note = named(dialler, "lineNote")
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, false, false)]
        verify(!note.visible)
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        verify(note.visible)
        compare(note.text, "Line Home")
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "", AccountsViewModel.Registered, true, false)]
        verify(!note.visible)
    }

    function test_howATransferGoes() {
        talkingTo("Anna")
        phoneCalls.transferTarget = "Bob"
        const dialler = makeDialler()
        const progress = named(dialler, "transferProgress")
        verify(!progress.visible)
        phoneCalls.transfer = CallViewModel.TransferRequested
        verify(progress.visible)
        compare(progress.text, "Transferring to Bob…")
        phoneCalls.transfer = CallViewModel.TransferRinging
        compare(progress.text, "Ringing Bob…")
        phoneCalls.ended = true
        verify(!progress.visible)
    }

    function test_whyATransferFailed_data() {
        return [
            {tag: "busy", status: 486, text: "Bob is busy. You are back on the call."},
            {tag: "nobody", status: 404, text: "There is no Bob. You are back on the call."},
            {tag: "no answer", status: 480, text: "Bob did not answer. You are back on the call."},
            {tag: "the server never said", status: 0, red: true,
             text: "Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through."},
            {tag: "another status", status: 503, text: "The transfer did not go through. You are back on the call."},
        ]
    }
    function test_whyATransferFailed(data) {
        talkingTo("Anna")
        callIs({transferTarget: "Bob", transferStatus: data.status, transferUnanswered: !!data.red,
                transfer: CallViewModel.TransferFailed})
        const dialler = makeDialler()
        const failure = named(dialler, "transferFailure")
        verify(failure.visible)
        compare(failure.text, data.text)
        const theme = failure.Material.theme
        verify(sameColour(failure.color, data.red ? Ink.bad(theme) : Ink.warn(theme)))
    }

    function test_aTransferFailureGoesAfterEightSecondsAndANewOneComesBack() {
        talkingTo("Anna")
        callIs({transferTarget: "Bob", transferStatus: 486, transfer: CallViewModel.TransferFailed})
        const dialler = makeDialler()
        const failure = named(dialler, "transferFailure")
        verify(failure.visible)
        tryCompare(failure, "visible", false, 20000)
        compare(phoneCalls.transfer, CallViewModel.TransferFailed)
        phoneCalls.transferStatus = 404
        verify(failure.visible)
        compare(failure.text, "There is no Bob. You are back on the call.")
    }

    function test_theRecordingQuestionAndItsRefusal() {
        talkingTo("Anna")
        phoneCalls.askingToRecord = true
        const dialler = makeDialler()
        verify(named(dialler, "recordingQuestion").visible)
        mouseClick(named(dialler, "recordYes"))
        compare(phoneCalls.argumentsOf("answerRecording"), [true])
        mouseClick(named(dialler, "recordNo"))
        compare(phoneCalls.argumentsOf("answerRecording"), [false])
        phoneCalls.askingToRecord = false
        verify(!named(dialler, "recordingQuestion").visible)

        const refusal = named(dialler, "recordingRefusal")
        page.recordingRefusal = "The recording would not start."
        verify(refusal.visible)
        compare(refusal.text, "The recording would not start.")
        phoneCalls.ended = true
        verify(!refusal.visible)
    }

    function test_transferredHereBySomebody() {
        talkingTo("Anna")
        const dialler = makeDialler()
        const referred = named(dialler, "referredBy")
        verify(!referred.visible)
        phoneCalls.referredBy = "Carol"
        verify(referred.visible)
        compare(referred.text, "Transferred by Carol")
    }

    function test_aConferenceListsItsMembers() {
        talkingTo("Anna")
        callIs({inConference: true, recordingShown: true, recordingPaused: true,
                conferenceList: [{callId: "c1", who: "Anna", number: "+4930111", connectedAtMs: 1000, heldByThem: false},
                                 {callId: "c2", who: "Bob", number: "", connectedAtMs: 6000, heldByThem: true},
                                 {callId: "c3", who: "Carol", number: "", connectedAtMs: 0, heldByThem: false}]})
        const dialler = makeDialler()
        verify(!named(dialler, "stateLine").visible)
        verify(!named(dialler, "cardName").visible)
        verify(!named(dialler, "cardDetail").visible)
        verify(named(dialler, "conferenceHeading").visible)
        verify(named(dialler, "conferenceRecordingMark").visible)
        compare(shownNamed(named(dialler, "conferenceHeading"), "pausedWord").length, 1)

        const members = allNamed(dialler, "participant")
        compare(members.length, 3)
        compare(textsOf(members.map(row => named(row, "participantName"))), ["Anna (+4930111)", "Bob", "Carol"])
        compare(members.map(row => named(row, "participantHolds").visible), [false, true, false])
        compare(members.map(row => named(row, "participantClock").visible), [true, true, false])
        compare(named(members[1], "participantClock").text, "1:00")
        mouseClick(named(members[1], "participantHangUp"))
        compare(phoneCalls.timesCalled("hangUpCall"), 1)
        compare(phoneCalls.argumentsOf("hangUpCall"), ["c2"])
    }

    // ── The sound's pictures ─────────────────────────────────────────────────────────────────────────────
    function test_theSoundsPictures_data() {
        const D = SoundViewModel
        return [
            {tag: "nothing", drawing: D.Nothing, shown: []},
            {tag: "aurora behind the card", drawing: D.Aurora, shown: ["aurora"]},
            {tag: "uprights on both sides", drawing: D.Uprights, shown: ["uprightRemote", "uprightLocal"]},
            {tag: "levels", drawing: D.Levels, shown: ["levels"]},
            {tag: "a wave", drawing: D.Wave, shown: ["soundPicture"], height: 64, shape: SignalDrawing.Wave},
            {tag: "a halo", drawing: D.Halo, shown: ["soundPicture"], height: 132, shape: SignalDrawing.Halo},
        ]
    }
    function test_theSoundsPictures(data) {
        talkingTo("Anna Smith")
        callSound.drawing = data.drawing
        callSound.showing = true
        const dialler = makeDialler()
        const names = ["aurora", "uprightRemote", "uprightLocal", "levels", "soundPicture"]
        compare(names.filter(name => named(card(dialler), name).visible), data.shown)
        if (data.height) {
            compare(named(dialler, "soundPicture").height, data.height)
            compare(named(dialler, "soundDrawing").shape, data.shape)
        }
        // Nothing is drawn while the sound is not shown.
        callSound.showing = false
        compare(names.filter(name => named(card(dialler), name).visible), [])
    }

    function test_theDrawingsAreFedOnlyByTheRealSoundModel() {
        talkingTo("Anna")
        let dialler = makeDialler()
        compare(named(dialler, "aurora").feed, null)
        harness.publish("sound", realSound)
        dialler = makeDialler()
        verify(named(dialler, "aurora").feed === realSound)
        verify(named(dialler, "soundDrawing").feed === realSound)
    }

    function test_levelsCrossTheMicrophoneWhileMuted() {
        talkingTo("Anna")
        callSound.drawing = SoundViewModel.Levels
        callSound.showing = true
        const dialler = makeDialler()
        const pictures = () => allNamed(dialler, "levelGlyph").map(glyph => String(glyph.source).split("/").pop())
        compare(pictures(), ["speaker.svg", "mic.svg"])
        phoneCalls.muted = true
        compare(pictures(), ["speaker.svg", "mic-off.svg"])
    }

    function test_theHaloCarriesInitialsOrTheCount() {
        talkingTo("anna smith")
        callSound.drawing = SoundViewModel.Halo
        callSound.showing = true
        const dialler = makeDialler()
        const halo = named(dialler, "soundDrawing")
        compare(halo.initials, "AS")
        callIs({inConference: true, conferenceList: [{callId: "1", who: "A"}, {callId: "2", who: "B"},
                                                     {callId: "3", who: "C"}]})
        compare(halo.initials, "3")
    }

    function test_theRecordingMarkPulsesWhileKeptAndIsHollowWhilePaused() {
        talkingTo("Anna")
        callIs({recordingShown: true, recordingKeeping: true})
        const dialler = makeDialler()
        const mark = named(dialler, "stateRecordingMark")
        verify(mark.visible)
        verify(Qt.colorEqual(mark.color, Mark.bad))
        compare(mark.border.width, 0)
        tryVerify(() => mark.opacity < 0.9, 20000, "the mark does not pulse")
        callIs({recordingKeeping: false, recordingPaused: true})
        compare(mark.opacity, 1)
        verify(Qt.colorEqual(mark.color, "transparent"))
        compare(mark.border.width, 2)
        compare(shownNamed(named(dialler, "stateLine"), "pausedWord").length, 1)
    }

    function test_theCardMenuCopiesTheNumberUnderTheName() {
        talkingTo("Anna")
        const dialler = makeDialler()
        const menu = named(dialler, "cardMenu")
        compare(menu.number, "Anna")
        phoneCalls.remoteDetail = "+4930111"
        compare(menu.number, "+4930111")
        menu.show()
        compare(menu.entries.map(row => row.label), ["Copy the number"])
        menu.trigger(menu.entries[0])
        compare(settingsFake.argumentsOf("copyToClipboard"), ["+4930111"])
        menu.menu.close()
    }

    // ── The controls ─────────────────────────────────────────────────────────────────────────────────────
    function test_theControlsByTheSituation_data() {
        const C = CallViewModel
        const talking = {state: C.Active, talking: true, canRecord: true, canStartRecording: true,
                         canTransfer: true, canSendDtmf: true}
        return [
            {tag: "dialling", fields: {state: C.Dialing}, first: ["hangUpButton"], second: []},
            {tag: "ringing out", fields: {state: C.RingingOut}, first: ["hangUpButton"], second: []},
            {tag: "ringing in", fields: {state: C.RingingIn, incoming: true},
             first: ["answerButton", "rejectButton"], second: []},
            {tag: "talking", fields: talking,
             first: ["recordButton", "muteButton", "holdButton", "hangUpButton"],
             second: ["transferButton", "keypadButton"]},
            {tag: "talking, no recording, no transfer", fields: {state: C.Active, talking: true},
             first: ["muteButton", "holdButton", "hangUpButton"], second: ["keypadButton"]},
            {tag: "talking beside a held call", fields: Object.assign({canMerge: true, mergePartner: "Bob"}, talking),
             first: ["recordButton", "muteButton", "holdButton", "hangUpButton"],
             second: ["transferButton", "mergeButton", "keypadButton"]},
            {tag: "held here", fields: Object.assign({}, talking, {held: true, canStartRecording: false}),
             first: ["recordButton", "muteButton", "holdButton", "hangUpButton"],
             second: ["transferButton", "keypadButton"]},
            {tag: "a conference", fields: {state: C.Active, talking: true, inConference: true, canRecord: true},
             first: ["recordButton", "muteButton", "hangUpButton"], second: ["splitButton"]},
            {tag: "a conference another call can join",
             fields: {state: C.Active, talking: true, inConference: true, canMerge: true},
             first: ["muteButton", "hangUpButton"], second: ["mergeButton", "splitButton"]},
            {tag: "ended, worth redialling", fields: {state: C.Ended, ended: true, canRedial: true},
             first: [], second: [], redial: true},
            {tag: "ended otherwise", fields: {state: C.Ended, ended: true}, first: [], second: [], hidden: true},
        ]
    }
    function test_theControlsByTheSituation(data) {
        callIs(Object.assign({remoteLabel: "Anna"}, data.fields))
        const dialler = makeDialler()
        compare(shownButtons(dialler, "firstRow"), data.first)
        compare(shownButtons(dialler, "secondRow"), data.second)
        compare(named(dialler, "redialBlock").visible, !!data.redial)
        compare(named(dialler, "callControls").visible, !data.hidden)
        verify(!named(dialler, "toneKeys").visible)
    }

    function test_whatEachControlCalls() {
        talkingTo("Anna")
        callIs({canRecord: true, canStartRecording: true, canTransfer: true, canMerge: true})
        const dialler = makeDialler()
        const presses = [["recordButton", phoneCalls, "toggleRecording"], ["muteButton", phoneCalls, "toggleMute"],
                         ["holdButton", phoneCalls, "toggleHold"], ["hangUpButton", phoneCalls, "hangUp"],
                         ["transferButton", page, "askWhereToTransfer"], ["mergeButton", phoneCalls, "merge"]]
        for (const [button, fake, act] of presses) {
            mouseClick(named(dialler, button))
            compare(fake.timesCalled(act), 1, button)
        }
        compare(named(dialler, "mergeButton").text, "Merge all")
        phoneCalls.mergePartner = markup
        compare(named(dialler, "mergeButton").text, "Merge with " + markup)
        callIs({inConference: true})
        compare(named(dialler, "hangUpButton").text, "Hang up all")
        mouseClick(named(dialler, "hangUpButton"))
        compare(phoneCalls.timesCalled("hangUpConference"), 1)
        compare(phoneCalls.timesCalled("hangUp"), 1)
        mouseClick(named(dialler, "splitButton"))
        compare(phoneCalls.timesCalled("split"), 1)

        callIs({inConference: false, talking: false, state: CallViewModel.RingingIn, incoming: true})
        waitForRendering(dialler)
        mouseClick(named(dialler, "answerButton"))
        mouseClick(named(dialler, "rejectButton"))
        compare(phoneCalls.timesCalled("answer"), 1)
        compare(phoneCalls.timesCalled("reject"), 1)
    }

    function test_theRecordButtonSaysWhatAPressDoes() {
        talkingTo("Anna")
        callIs({canRecord: true, canStartRecording: true})
        const dialler = makeDialler()
        const button = named(dialler, "recordButton")
        compare(button.text, "Record")
        compare(button.glyph, "record")
        callIs({recording: true})
        compare(button.text, "Pause recording")
        compare(button.glyph, "record-pause")
        callIs({recordingPaused: true})
        compare(button.text, "Resume recording")
        compare(button.glyph, "record")
    }

    function test_aHoldKeepsMuteInPlaceAndGreysTheKeypad() {
        talkingTo("Anna")
        callIs({canSendDtmf: true})
        page.keypadShown = true
        const dialler = makeDialler()
        const mute = named(dialler, "muteButton")
        const keypad = named(dialler, "keypadButton")
        const muteAt = mute.mapToItem(dialler, 0, 0)
        verify(named(dialler, "toneKeys").visible)
        verify(keypad.highlighted)
        compare(keypad.text, "Hide keypad")

        callIs({held: true, canSendDtmf: false})
        verify(mute.visible)
        verify(!mute.enabled)
        compare(mute.mapToItem(dialler, 0, 0), muteAt)
        verify(keypad.visible)
        verify(!keypad.enabled)
        verify(!keypad.highlighted)
        compare(keypad.hintText, "Not while the call is on hold.")
        verify(!named(dialler, "toneKeys").visible)
        verify(!named(dialler, "heldKeysNote").visible)

        callIs({held: false, canSendDtmf: true})
        verify(keypad.enabled)
        verify(keypad.highlighted)
        compare(keypad.hintText, "Hide keypad")
        verify(named(dialler, "toneKeys").visible)
        mouseClick(keypad)
        verify(!page.keypadShown)
        verify(!named(dialler, "toneKeys").visible)
        compare(keypad.text, "Keypad")
    }

    function test_toneKeysSendTheirDigitUnlessTheyHoldYou() {
        talkingTo("Anna")
        callIs({canSendDtmf: true})
        page.keypadShown = true
        const dialler = makeDialler()
        const keys = itemsOf(named(dialler, "toneKeys").children).filter(item => item.objectName.startsWith("tone"))
        compare(keys.map(key => key.text), ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"])
        compare(keys[0].height, page.cardButtonHeight)
        mouseClick(named(dialler, "tone#"))
        compare(phoneCalls.argumentsOf("sendDtmf"), ["#"])
        verify(!named(dialler, "heldKeysNote").visible)

        callIs({heldByThem: true, canSendDtmf: false})
        verify(named(dialler, "toneKeys").visible)
        verify(keys.every(key => !key.enabled))
        verify(named(dialler, "heldKeysNote").visible)
        compare(named(dialler, "heldKeysNote").text, "Keys go nowhere while they hold you.")
    }

    function test_keepTryingAndStopTrying() {
        callIs({state: CallViewModel.Ended, ended: true, ending: CallViewModel.Busy, canRedial: true,
                remoteLabel: "Anna", nowMs: 10000})
        const dialler = makeDialler()
        verify(named(dialler, "keepTrying").visible)
        verify(!named(dialler, "stopTrying").visible)
        verify(!named(dialler, "redialProgress").visible)
        mouseClick(named(dialler, "keepTrying"))
        compare(phoneCalls.timesCalled("startRedial"), 1)

        callIs({redialling: true, redialAttempts: 2, redialNextAtMs: 14500})
        verify(!named(dialler, "keepTrying").visible)
        verify(named(dialler, "stopTrying").visible)
        compare(named(dialler, "redialProgress").text, "Attempt 2 · next try in 5 seconds")
        mouseClick(named(dialler, "stopTrying"))
        compare(phoneCalls.timesCalled("cancelRedial"), 1)
        callIs({redialling: false})
        verify(named(dialler, "keepTrying").visible)
    }

    function test_noControlTakesTheFocus() {
        talkingTo("Anna")
        callIs({canRecord: true, canStartRecording: true, canTransfer: true, canMerge: true, canSendDtmf: true,
                askingToRecord: true, inConference: false})
        page.keypadShown = true
        const dialler = makeDialler()
        const field = named(dialler, "numberField")
        field.forceActiveFocus()
        for (const name of ["recordButton", "muteButton", "holdButton", "transferButton", "mergeButton",
                            "keypadButton", "tone5", "recordYes", "recordNo"]) {
            const control = named(dialler, name)
            compare(control.focusPolicy, Qt.NoFocus, name)
        }
        mouseClick(named(dialler, "tone5"))
        verify(field.activeFocus)
    }

    function test_theMicrophoneNotice() {
        talkingTo("Anna")
        const dialler = makeDialler()
        verify(!named(dialler, "micNotice").visible)
        phoneCalls.muted = true
        verify(named(dialler, "micNotice").visible)
        compare(named(dialler, "micNotice").text, "Your microphone is off.")
    }

    // ── The far end's words ──────────────────────────────────────────────────────────────────────────────
    function test_theFarEndsWordsArePlainText() {
        talkingTo(markup)
        callIs({remoteDetail: markup, referredBy: markup, transferTarget: markup,
                transfer: CallViewModel.TransferRinging, inConference: false})
        const dialler = makeDialler()
        for (const name of ["cardName", "cardDetail", "referredBy", "transferProgress"]) {
            const shown = named(dialler, name)
            compare(shown.textFormat, Text.PlainText, name)
            verify(shown.text.indexOf(markup) >= 0, name)
        }
        callIs({inConference: true, conferenceList: [{callId: "c1", who: markup, number: markup, connectedAtMs: 0}]})
        compare(named(dialler, "participantName").textFormat, Text.PlainText)
        waitForRendering(dialler)
        wait(200)
        compare(listener.connections, 0)
    }
}
