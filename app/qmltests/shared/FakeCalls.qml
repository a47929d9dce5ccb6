import QtQml
import Kelvane

// `calls`: no call until the test gives one; every act is counted.
Fake {
    property bool hasCall: false
    property bool ended: false
    property bool talking: false
    property bool held: false
    property bool canTransfer: false
    property bool canSendDtmf: false
    property int state: CallViewModel.Idle
    property int direction: CallViewModel.Outgoing
    property var callList: []
    property string dialText: ""
    property bool canDial: dialText.length > 0
    property bool doNotDisturb: false
    property string remoteLabel: ""
    property string offeredLabel: ""
    property string offeredDetail: ""
    property string accountId: ""
    property double nowMs: 0
    property double startedAtMs: 0
    property bool inConference: false
    property var conferenceList: []
    property bool redialWaiting: false
    property double redialNextAtMs: 0
    property int redialAttempts: 0
    property int transferStatus: 0
    property string transferTarget: ""
    property var transferTargets: []
    property bool recording: false
    property bool recordingPaused: false
    property bool canRecord: false
    property bool canStartRecording: false
    property bool canMerge: false
    property string mergePartner: ""

    signal callChanged()
    signal ringingStarted()
    signal ringingStopped()
    signal recordingRefused(int why)
    signal redialGotThrough()

    function tick() { note("tick", []); nowMsChanged() }
    function dial() { note("dial", []); dialText = "" }
    function dialable(typed) { note("dialable", [typed]); return typed }
    function answer() { note("answer", []) }
    function reject() { note("reject", []) }
    function hangUp() { note("hangUp", []) }
    function toggleHold() { note("toggleHold", []) }
    function toggleMute() { note("toggleMute", []) }
    function toggleDoNotDisturb() { note("toggleDoNotDisturb", []); doNotDisturb = !doNotDisturb }
    function select(callId) { note("select", [callId]) }
    function rejectCall(callId) { note("rejectCall", [callId]) }
    function toggleHoldCall(callId) { note("toggleHoldCall", [callId]) }
    function hangUpCall(callId) { note("hangUpCall", [callId]) }
    function toggleRecording() { note("toggleRecording", []) }
    function merge() { note("merge", []) }
    function split() { note("split", []) }
    function beginTransfer() { note("beginTransfer", []) }
    function cancelTransfer() { note("cancelTransfer", []) }
    function transferNow(target) { note("transferNow", [target]) }
    function askFirst(target) { note("askFirst", [target]) }
    function transferToCall(callId) { note("transferToCall", [callId]) }
}
