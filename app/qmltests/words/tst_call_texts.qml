import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// What a line and a call are told as: one word, one sentence and one colour per fact, whichever page asks.
KelvaneTestCase {
    name: "CallTexts"

    function markOf(main, role) {
        return role === "warn" ? Mark.warn(main.Material.theme) : role === "accent" ? main.Material.accentColor
                                                                                    : Mark[role]
    }

    function test_aLineStateIsOneWordAndOneColour_data() {
        return [
            {tag: "registered", state: AccountsViewModel.Registered, text: "Connected", mark: "good"},
            {tag: "registering", state: AccountsViewModel.Registering, text: "Connecting…", mark: "warn"},
            {tag: "unregistering", state: AccountsViewModel.Unregistering, text: "Disconnecting…", mark: "warn"},
            {tag: "failed", state: AccountsViewModel.Failed, text: "Not connected", mark: "bad"},
            {tag: "offline", state: AccountsViewModel.Offline, text: "Offline", mark: "muted"},
            {tag: "outside the enumeration", state: 42, text: "Offline", mark: "muted"},
        ]
    }
    function test_aLineStateIsOneWordAndOneColour(data) {
        const main = makeMain("windows")
        compare(main.statusText(data.state), data.text)
        verify(Qt.colorEqual(main.statusColor(data.state), markOf(main, data.mark)))
    }

    function test_theColoursOfLinesAndCalls_data() {
        return [
            {tag: "a missing line", line: true, entry: undefined, mark: "muted"},
            {tag: "a switched-off registered line", line: true,
             entry: {enabled: false, state: AccountsViewModel.Registered}, mark: "muted"},
            {tag: "a registered line", line: true, entry: {enabled: true, state: AccountsViewModel.Registered},
             mark: "good"},
            {tag: "a failed line", line: true, entry: {enabled: true, state: AccountsViewModel.Failed}, mark: "bad"},
            {tag: "a missing call", entry: undefined, mark: "muted"},
            {tag: "an ended call that was held", entry: {state: CallViewModel.Ended, held: true}, mark: "muted"},
            {tag: "ringing in and flagged held", entry: {state: CallViewModel.RingingIn, held: true}, mark: "info"},
            {tag: "held by them", entry: {state: CallViewModel.Active, heldByThem: true}, mark: "warn"},
            {tag: "talking", entry: {state: CallViewModel.Active}, mark: "good"},
            {tag: "still dialling", entry: {state: CallViewModel.Dialing}, mark: "accent"},
            {tag: "ringing out", entry: {state: CallViewModel.RingingOut}, mark: "accent"},
        ]
    }
    function test_theColoursOfLinesAndCalls(data) {
        const main = makeMain("windows")
        const colour = data.line ? main.lineColor(data.entry) : main.callColor(data.entry)
        verify(Qt.colorEqual(colour, markOf(main, data.mark)), String(colour))
    }

    function test_whatToDoAboutALine_data() {
        const P = AccountsViewModel
        return [
            {tag: "none", problem: P.None, text: ""},
            {tag: "configuration", problem: P.InvalidConfiguration, text: "Something in these settings is not valid."},
            {tag: "password", problem: P.PasswordUnavailable,
             text: "The password for this account could not be read from the keychain. Unlock it and connect again."},
            {tag: "rejected", problem: P.AuthenticationRejected,
             text: "The server rejected this username or password."},
            {tag: "forbidden", problem: P.Forbidden,
             text: "The server refused this account. Check the password, and whether the account is allowed to register from here."},
            {tag: "not found", problem: P.AccountNotFound, text: "The server does not know this account."},
            {tag: "unreachable", problem: P.RegistrarUnreachable,
             text: "Could not reach the server. Check the address, the port, and your network."},
            {tag: "not resolved", problem: P.DomainNotResolved,
             text: "Could not find that server address. Check it for typing mistakes."},
            {tag: "unavailable", problem: P.ServerUnavailable, text: "The server is temporarily unavailable."},
            {tag: "certificate", problem: P.CertificateNotTrusted,
             text: "The server's certificate could not be verified. If the server's administrator made it themselves, untick Verify the certificate in Server settings."},
            {tag: "unknown", problem: P.Unknown, text: "The server refused the connection for an unknown reason."},
        ]
    }
    function test_whatToDoAboutALine(data) {
        compare(makeMain("windows").problemText(data.problem), data.text)
    }

    function test_whatACallIsDoing_data() {
        const S = CallViewModel
        return [
            {tag: "dialling", args: [S.Dialing, false, false, 0, false], text: "Calling…"},
            {tag: "ringing out", args: [S.RingingOut, false, false, 0, false], text: "Ringing…"},
            {tag: "ringing in", args: [S.RingingIn, false, false, 0, false], text: "Incoming call"},
            {tag: "held at both ends", args: [S.Active, true, true, 0, false], text: "On hold"},
            {tag: "held conference member", args: [S.Active, true, false, 0, true], text: "On hold"},
            {tag: "held by them", args: [S.Active, false, true, 0, true], text: "Held by them"},
            {tag: "in conference", args: [S.Active, false, false, 0, true], text: "In conference"},
            {tag: "talking", args: [S.Active, false, false, 0], text: "On a call"},
            {tag: "ended busy", args: [S.Ended, false, false, S.Busy, false], text: "Busy"},
            {tag: "idle", args: [S.Idle, false, false, 0, false], text: ""},
            {tag: "outside the enumeration", args: [42, false, false, 0, false], text: ""},
        ]
    }
    function test_whatACallIsDoing(data) {
        const main = makeMain("windows")
        compare(main.callStateText.apply(main, data.args), data.text)
    }

    function test_howACallEnded_data() {
        const E = CallViewModel
        return [
            {tag: "none", ending: E.None, text: "Call ended"},
            {tag: "hung up here", ending: E.LocalHangup, text: "Call ended"},
            {tag: "hung up there", ending: E.RemoteHangup, text: "Call ended"},
            {tag: "transferred", ending: E.Transferred, text: "Transferred"},
            {tag: "busy", ending: E.Busy, text: "Busy"},
            {tag: "declined", ending: E.Declined, text: "Declined"},
            {tag: "no answer", ending: E.NoAnswer, text: "No answer"},
            {tag: "cancelled", ending: E.Cancelled, text: "Missed call"},
            {tag: "unavailable", ending: E.Unavailable, text: "Not available"},
            {tag: "no such number", ending: E.NumberNotFound, text: "No such number here"},
            {tag: "not allowed", ending: E.NotAllowed, text: "Not allowed"},
            {tag: "media", ending: E.MediaMismatch, text: "No audio format in common"},
            {tag: "server", ending: E.ServerError, text: "The server could not connect it"},
            {tag: "unreachable", ending: E.Unreachable, text: "Could not be reached"},
            {tag: "no audio device", ending: E.NoAudioDevice, text: "No microphone or speakers"},
            {tag: "failed", ending: E.Failed, text: "Did not go through"},
            {tag: "picked up elsewhere", ending: E.PickedUpElsewhere, text: "Answered elsewhere"},
        ]
    }
    function test_howACallEnded(data) {
        compare(makeMain("windows").endingText(data.ending), data.text)
    }

    function test_whyATransferFailed_data() {
        const general = "The transfer did not go through. You are back on the call."
        return [
            {tag: "486", status: 486, text: "Bob %2 is busy. You are back on the call."},
            {tag: "600", status: 600, text: "Bob %2 is busy. You are back on the call."},
            {tag: "404", status: 404, text: "There is no Bob %2. You are back on the call."},
            {tag: "604", status: 604, text: "There is no Bob %2. You are back on the call."},
            {tag: "480", status: 480, text: "Bob %2 did not answer. You are back on the call."},
            {tag: "408", status: 408, text: "Bob %2 did not answer. You are back on the call."},
            {tag: "0", status: 0, text: "Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through."},
            {tag: "603", status: 603, text: general},
        ]
    }
    function test_whyATransferFailed(data) {
        compare(makeMain("windows").transferFailureText(data.status, "Bob %2"), data.text)
    }

    function test_clocks_data() {
        return [
            {tag: "0", ms: 0, text: "0:00"},
            {tag: "59 999", ms: 59999, text: "0:59"},
            {tag: "65 000", ms: 65000, text: "1:05"},
            {tag: "an hour", ms: 3600000, text: "1:00:00"},
            {tag: "3 725 000", ms: 3725000, text: "1:02:05"},
            {tag: "-1", ms: -1, text: ""},
        ]
    }
    function test_clocks(data) {
        compare(makeMain("windows").elapsed(data.ms), data.text)
    }

    function test_anEndedCallsCounterStopsWhereTheCallStopped() {
        const main = makeMain("windows")
        fake.calls.nowMs = 70000
        compare(main.duration(1000, 61000), "1:00")
        compare(main.duration(1000, 0), "1:09")
        fake.calls.nowMs = 500000
        compare(main.duration(1000, 61000), "1:00")
        compare(main.duration(1000, 0), "8:19")
    }

    function test_theLampsAndTheKeysTips() {
        const main = makeMain("windows")
        const B = ButtonsViewModel
        compare(main.keyHint({number: "201", lineLabel: "", watched: false, state: B.Idle, trouble: B.None}), "201")
        compare(main.keyHint({number: "201", lineLabel: "Office", watched: true, state: B.Idle, trouble: B.None}),
                "201 · Office · free")
        compare(main.lampText(B.Unknown, B.Silent), "no answer from the switch")
        compare(main.lampText(B.Unknown, B.None), "no answer from the switch")
        compare(main.lampText(B.Unknown, B.NoSuchLine), "the switch has no such number")
        compare(main.lampText(B.Busy, B.Refused), "on a call")
        const faint = main.lampColour(B.Unknown)
        verify(Qt.colorEqual(faint, Qt.rgba(main.Material.foreground.r, main.Material.foreground.g,
                                            main.Material.foreground.b, 0.22)), String(faint))
        verify(!Qt.colorEqual(faint, Mark.good))
        verify(Qt.colorEqual(main.lampColour(B.Idle), Mark.good))
        verify(Qt.colorEqual(main.lampColour(B.Ringing), Mark.warn(main.Material.theme)))
        verify(Qt.colorEqual(main.lampColour(B.Busy), Mark.bad))
    }

    function test_theCounterOfACallRingingOutWaitsForTheSwitch() {
        const main = makeMain("windows")
        fake.calls.hasCall = true
        fake.calls.direction = CallViewModel.Outgoing
        fake.calls.state = CallViewModel.RingingOut
        verify(!main.ringingOut)
        fake.calls.startedAtMs = 5
        verify(main.ringingOut)
        fake.calls.state = CallViewModel.Active
        verify(!main.ringingOut)
        compare(main.lineInTheCard, "")
        fake.calls.accountId = "office"
        compare(main.lineInTheCard, "office")
        fake.calls.hasCall = false
        compare(main.lineInTheCard, "")
    }
}
