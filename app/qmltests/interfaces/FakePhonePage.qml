import QtQuick
import QtQuick.Controls.Material
import Kelvane
import "../shared"

// The phone window as the dialler and the bar page read it (`page`): the full-size shape's measures, its views,
// its sentences in the window's words, the flags of its layout and the keypad of a call, every act counted.
Fake {
    property int pageAir: 8
    property int pageEdge: 16
    property int pageRowGap: 16
    property int fieldHeight: 56
    property int dialKeySize: 72
    property int dialDigitSize: 22
    property bool keyLetters: true
    property real keyGlyphShare: 0.46
    property int cardButtonPad: 10
    property int cardButtonHeight: 40
    property int cardGlyphSize: 30
    property int cardNameSize: 24
    property string glyphs: "qrc:/glyphs/regular"
    readonly property var dialKeys: [
        {digit: "1", letters: ""}, {digit: "2", letters: "ABC"}, {digit: "3", letters: "DEF"},
        {digit: "4", letters: "GHI"}, {digit: "5", letters: "JKL"}, {digit: "6", letters: "MNO"},
        {digit: "7", letters: "PQRS"}, {digit: "8", letters: "TUV"}, {digit: "9", letters: "WXYZ"},
        {digit: "*", letters: ""}, {digit: "0", letters: "", whenHeld: "+"}, {digit: "#", letters: ""}
    ]
    readonly property string viewKeys: "dialpad"
    readonly property string viewCalls: "history"
    readonly property string viewNothing: "nothing"
    property string mainView: viewKeys
    property string nextView: viewCalls
    readonly property bool dialpadShown: mainView === viewKeys
    property string dialRefusal: ""
    property string sentence: ""
    property string lineInTheCard: ""
    property bool oneChipRow: false
    property bool chipsCentred: true
    property bool waysInAsMenu: false
    property bool waysInMarked: false
    property bool onScreen: true
    property string recordingRefusal: ""
    property bool keypadShown: false
    readonly property bool keysOffered: calls.talking && !calls.inConference
    readonly property bool keysReachable: keysOffered && !calls.held
    readonly property bool ringingOut: calls.hasCall && !calls.ended && calls.direction === CallViewModel.Outgoing
                                       && (calls.state === CallViewModel.RingingOut
                                           || calls.state === CallViewModel.Dialing)
                                       && calls.startedAtMs > 0
    readonly property string separatorGlyph: "\u00B7"
    readonly property color nearColour: Material.color(Material.Teal)
    readonly property color farColour: "#5C6BC0"
    readonly property color faintColour: Qt.rgba(0.5, 0.5, 0.5, 0.14)

    function glyph(name) { return glyphs + "/" + name + ".svg" }
    function viewGlyph(view) {
        return glyph(view === viewCalls ? "history" : view === viewNothing ? "chevron-up" : "dialpad")
    }
    function showNextView() { note("showNextView", []) }
    function dropFocus() { note("dropFocus", []) }
    function showTheWaysIn(under) { note("showTheWaysIn", [under]) }
    function askWhereToTransfer() { note("askWhereToTransfer", []) }
    function spotlightSentence() { return sentence }
    // One scan, as the window's: a name holding "%2" stays as it is.
    function filled(pattern, values) {
        return pattern.replace(/%(\d)/g, (whole, n) => n - 1 < values.length ? String(values[n - 1]) : whole)
    }
    function statusText(state) {
        return state === AccountsViewModel.Registered ? "Connected"
             : state === AccountsViewModel.Registering ? "Connecting…" : "Offline"
    }
    function statusColor(state) {
        return state === AccountsViewModel.Registered ? Mark.good
             : state === AccountsViewModel.Registering ? Mark.warn(Material.Light)
             : state === AccountsViewModel.Failed ? Mark.bad : Mark.muted
    }
    function lineColor(entry) { return !entry || !entry.enabled ? Mark.muted : statusColor(entry.state) }

    function callColor(entry) {
        if (!entry || entry.state === CallViewModel.Ended)
            return Mark.muted
        if (entry.state === CallViewModel.RingingIn)
            return Mark.info
        if (entry.held || entry.heldByThem)
            return Mark.warn(Material.Light)
        return entry.state === CallViewModel.Active ? Mark.good : Material.color(Material.Teal)
    }

    // The window's sentences about calls, in its English words.
    function callStateText(state, held, heldByThem, ending, inConference) {
        switch (state) {
        case CallViewModel.Dialing: return "Calling…"
        case CallViewModel.RingingOut: return "Ringing…"
        case CallViewModel.RingingIn: return "Incoming call"
        case CallViewModel.Active:
            return held ? "On hold" : heldByThem ? "Held by them" : inConference ? "In conference" : "On a call"
        case CallViewModel.Ended: return endingText(ending)
        }
        return ""
    }
    function endingText(ending) {
        const E = CallViewModel
        const words = {}
        words[E.Transferred] = "Transferred"
        words[E.Busy] = "Busy"
        words[E.Declined] = "Declined"
        words[E.PickedUpElsewhere] = "Answered elsewhere"
        words[E.NoAnswer] = "No answer"
        words[E.Cancelled] = "Missed call"
        words[E.Unavailable] = "Not available"
        words[E.NumberNotFound] = "No such number here"
        words[E.NotAllowed] = "Not allowed"
        words[E.MediaMismatch] = "No audio format in common"
        words[E.ServerError] = "The server could not connect it"
        words[E.Unreachable] = "Could not be reached"
        words[E.NoAudioDevice] = "No microphone or speakers"
        words[E.Failed] = "Did not go through"
        return words[ending] || "Call ended"
    }
    function transferFailureText(status, who) {
        switch (status) {
        case 486: case 600: return filled("%1 is busy. You are back on the call.", [who])
        case 404: case 604: return filled("There is no %1. You are back on the call.", [who])
        case 480: case 408: return filled("%1 did not answer. You are back on the call.", [who])
        case 0: return "Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through."
        }
        return "The transfer did not go through. You are back on the call."
    }
    function lineNote(accountId) {
        const label = accounts.labelOf(accountId)
        return label ? filled("Line %1", [label]) : ""
    }
    function rowStateText(entry) {
        const state = callStateText(entry.state, entry.held, entry.heldByThem, entry.ending, entry.inConference)
        const label = accounts.severalLines ? accounts.labelOf(entry.accountId) : ""
        return label ? filled("%1 · %2", [state, label]) : state
    }
    function duration(startMs, endMs) {
        const span = (endMs > 0 ? endMs : calls.nowMs) - startMs
        if (!(span >= 0))
            return ""
        const total = Math.floor(span / 1000)
        const two = value => (value < 10 ? "0" : "") + value
        const hours = Math.floor(total / 3600)
        const minutes = Math.floor(total / 60) % 60
        return hours > 0 ? hours + ":" + two(minutes) + ":" + two(total % 60) : minutes + ":" + two(total % 60)
    }
    function redialProgress() {
        const seconds = Math.max(0, Math.ceil((calls.redialNextAtMs - calls.nowMs) / 1000))
        const next = calls.redialWaiting ? "waiting for the line"
                                         : "next try in " + seconds + (seconds === 1 ? " second" : " seconds")
        return filled("Attempt %1 · %2", [calls.redialAttempts, next])
    }
    function callStamp(ms) {
        const when = new Date(ms)
        const now = new Date()
        const today = when.toDateString() === now.toDateString()
        return today ? when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                     : when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }
    function onDark(colour) { return Material.color(colour, Material.Shade500) }
    function shapeOf(drawing) {
        switch (drawing) {
        case SoundViewModel.Histogram: return SignalDrawing.Histogram
        case SoundViewModel.Wave: return SignalDrawing.Wave
        case SoundViewModel.Spectrum: return SignalDrawing.Spectrum
        case SoundViewModel.Aurora: return SignalDrawing.Aurora
        case SoundViewModel.Halo: return SignalDrawing.Halo
        }
        return SignalDrawing.Bar
    }
    function haloMark() {
        if (calls.inConference)
            return String(calls.conferenceList.length)
        const words = String(calls.remoteLabel).trim().split(/\s+/).filter(word => word.length > 0)
        if (words.length === 0)
            return ""
        return (words.length === 1 ? words[0].substring(0, 2) : words[0][0] + words[1][0]).toUpperCase()
    }
}
