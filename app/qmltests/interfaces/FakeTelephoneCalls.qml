import QtQml
import Kelvane
import "../shared"

// `calls` with what the dialler reads besides: the last number dialled, the current call's members, the second
// caller, the list of calls, transfer, conference, redial and recording, and the dialling rule of the call
// model (what survives of a typed or pasted text). Every act is counted.
FakeCalls {
    property string lastDialled: ""
    property bool recordingShown: false
    property bool recordingKeeping: false
    property bool recording: false
    property bool recordingPaused: false
    property bool askingToRecord: false
    property bool canRecord: false
    property bool canStartRecording: false

    property int ending: CallViewModel.None
    property bool heldByThem: false
    property bool muted: false
    property bool incoming: false
    property bool canSendDtmf: false
    property string remoteDetail: ""
    property double connectedAtMs: 0
    property double endedAtMs: 0
    property bool offeringWhileBusy: false
    property bool moreThanTheCard: false

    property int transfer: CallViewModel.NoTransfer
    property bool transferUnanswered: false
    property string referredBy: ""
    property bool canMerge: false
    property string mergePartner: ""
    property bool canRedial: false
    property bool redialling: false

    function answerEndingOthers() { note("answerEndingOthers", []) }
    function toggleHoldCall(callId) { note("toggleHoldCall", [callId]) }
    function rejectCall(callId) { note("rejectCall", [callId]) }
    function hangUpCall(callId) { note("hangUpCall", [callId]) }
    function merge() { note("merge", []) }
    function split() { note("split", []) }
    function hangUpConference() { note("hangUpConference", []) }
    function sendDtmf(digit) { note("sendDtmf", [digit]) }
    function startRedial() { note("startRedial", []) }
    function cancelRedial() { note("cancelRedial", []) }
    function toggleRecording() { note("toggleRecording", []) }
    function answerRecording(yes) { note("answerRecording", [yes]) }

    function offerLastDialled() {
        note("offerLastDialled", [])
        if (dialText.length === 0)
            dialText = lastDialled
    }
    function dialable(typed) {
        let text = typed
        const open = text.indexOf("<")
        const close = open >= 0 ? text.indexOf(">", open + 1) : -1
        if (close > open)
            text = text.substring(open + 1, close)
        text = text.replace(/^[ \t]+|[ \t]+$/g, "").replace(/^(tel:|callto:)/i, "")
        if (/[@A-Za-z]/.test(text))
            return Array.from(text).filter(c => c > " ").join("")
        let kept = ""
        for (const c of text) {
            if (/[0-9*#]/.test(c) || (c === "+" && kept.length === 0))
                kept += c
        }
        return kept
    }
}
