import QtQml

// `recordings` as the window reads it: the calls whose recordings were asked to be shown.
Fake {
    function showCallsOf(callId, playFirst) { note("showCallsOf", [callId, playFirst]) }
}
