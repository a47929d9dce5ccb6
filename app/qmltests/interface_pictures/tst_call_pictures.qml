import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../interfaces"

// The dialler's calls and the strip page photographed on a real X server into the folder named by
// KELVANE_PICTURES, in the light and the dark theme: a ringing call, a call on hold, a failed transfer, a
// conference of three, three calls listed above the short history, and the strip with three calls.
PhoneCase {
    id: testCase

    name: "CallPictures"
    width: 1300
    height: 900

    Component {
        id: groundOf

        // A ground of the theme's own, as the window gives its page.
        Rectangle {
            property bool dark: false

            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            color: dark ? "#1c1b1f" : "#fffbfe"
        }
    }

    function themes() { return [{tag: "light", dark: false}, {tag: "dark", dark: true}] }

    function photograph(dark, file, bar) {
        const ground = createTemporaryObject(groundOf, testCase, {dark: dark, width: bar ? 1200 : 420,
                                                                 height: bar ? 54 : 860})
        const address = uiRegistry.componentOfItem(bar ? "kelvane.bar" : "kelvane.dialler")
        const made = makeFrom(address, ground, {page: page, width: ground.width, height: ground.height})
        wait(300)
        waitForRendering(made)
        const picture = grabImage(ground)
        verify(countColours(picture) > 4, file + " holds hardly any colours")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + (dark ? "-dark" : "-light") + ".png")
    }
    function twoLines() {
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
    }

    function test_aRingingCall_data() { return themes() }
    function test_aRingingCall(data) {
        callIs({state: CallViewModel.RingingIn, incoming: true, direction: CallViewModel.Incoming,
                remoteLabel: "Anna Schmidt", remoteDetail: "+49 30 1234567", referredBy: "Reception",
                startedAtMs: 1000, nowMs: 9000})
        photograph(data.dark, "call-ringing")
    }

    function test_aCallOnHold_data() { return themes() }
    function test_aCallOnHold(data) {
        twoLines()
        talkingTo("Anna Schmidt")
        callIs({held: true, remoteDetail: "+49 30 1234567", accountId: "b", canRecord: true, canTransfer: true,
                recording: true, recordingShown: true, recordingPaused: true, connectedAtMs: 1000, nowMs: 3725000})
        page.keypadShown = true
        callSound.drawing = SoundViewModel.Levels
        callSound.showing = true
        photograph(data.dark, "call-held")
    }

    function test_aFailedTransfer_data() { return themes() }
    function test_aFailedTransfer(data) {
        talkingTo("Anna Schmidt")
        callIs({transfer: CallViewModel.TransferFailed, transferStatus: 0, transferUnanswered: true,
                transferTarget: "Bob", canTransfer: true, canSendDtmf: true, muted: true, recordingShown: true,
                recordingKeeping: true, recording: true, canRecord: true, canStartRecording: true})
        page.keypadShown = true
        callSound.drawing = SoundViewModel.Halo
        callSound.showing = true
        prompterFake.running = true
        photograph(data.dark, "call-transfer-failed")
    }

    function test_aConferenceOfThree_data() { return themes() }
    function test_aConferenceOfThree(data) {
        talkingTo("Anna Schmidt")
        callIs({inConference: true, recordingShown: true, recordingKeeping: true, canRecord: true,
                canStartRecording: true, recording: true,
                conferenceList: [{callId: "c1", who: "Anna Schmidt", number: "+49 30 1234567", connectedAtMs: 1000, heldByThem: false},
                                 {callId: "c2", who: "Bob Marsh", number: "", connectedAtMs: 21000, heldByThem: true},
                                 {callId: "c3", who: "+44 20 7946 0000", number: "", connectedAtMs: 41000, heldByThem: false}]})
        callSound.drawing = SoundViewModel.Uprights
        callSound.showing = true
        photograph(data.dark, "call-conference")
    }

    function test_threeCallsListedWithTheShortHistory_data() { return themes() }
    function test_threeCallsListedWithTheShortHistory(data) {
        twoLines()
        talkingTo("Anna Schmidt")
        callIs({remoteDetail: "+49 30 1234567", canTransfer: true, canMerge: true, mergePartner: "Bob Marsh",
                canSendDtmf: true})
        phoneCalls.callList = [
            entry("c1", "Anna Schmidt", CallViewModel.Active, {number: "+49 30 1234567", current: true, live: true,
                                                                connectedAtMs: 1000, recording: true}),
            entry("c2", "Bob Marsh", CallViewModel.Active, {held: true, connectedAtMs: 6000, accountId: "b"}),
            entry("c3", "Carol Diaz", CallViewModel.Active, {heldByThem: true, connectedAtMs: 30000})]
        phoneCalls.moreThanTheCard = true
        const older = new Date()
        older.setDate(older.getDate() - 3)
        newest.rows = [
            {id: "h1", name: "Anna Schmidt", number: "+49 30 1234567", times: 3, mark: HistoryViewModel.AnsweredHere,
             outcome: HistoryViewModel.Answered, incoming: true, startedAtMs: Date.now() - 600000},
            {id: "h2", name: "", number: "+44 20 7946 0000", times: 1, mark: HistoryViewModel.GotAway,
             outcome: HistoryViewModel.Missed, incoming: true, startedAtMs: older.getTime()},
            {id: "h3", name: "Bob Marsh", number: "+1 212 555 0100", times: 1, mark: HistoryViewModel.Placed,
             outcome: HistoryViewModel.Answered, incoming: false, startedAtMs: older.getTime()}]
        page.mainView = page.viewCalls
        photograph(data.dark, "calls-listed")
    }

    function test_theStripWithThreeCalls_data() { return themes() }
    function test_theStripWithThreeCalls(data) {
        twoLines()
        talkingTo("Anna Schmidt")
        callIs({canRecord: true, canStartRecording: true, canTransfer: true, canMerge: true, mergePartner: "Bob Marsh",
                doNotDisturb: false})
        phoneCalls.callList = [
            entry("c1", "Anna Schmidt", CallViewModel.Active, {current: true, live: true}),
            entry("c2", "Bob Marsh", CallViewModel.Active, {held: true, accountId: "b"}),
            entry("c3", "Carol Diaz", CallViewModel.RingingIn)]
        phoneCalls.dialText = "+4930555"
        photograph(data.dark, "bar-three-calls", true)
    }
}
