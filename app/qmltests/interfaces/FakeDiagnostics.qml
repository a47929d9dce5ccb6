import QtQml
import "../shared"

// `diagnostics` as the diagnostics window reads it: the test fills the rows, calls and counters.
Fake {
    property bool watching: false
    property var rows: []
    property int shown: rows.length
    property int dropped: 0
    property int total: rows.length
    property string filter: ""
    property var calls: []
    property int droppedCalls: 0
    property var counters: []
    // The whole text of each message by its sequence number.
    property var texts: ({})

    function watch(wanted) { note("watch", [wanted]); watching = wanted }
    function clear() { note("clear", []); rows = []; dropped = 0 }
    function clearCalls() { note("clearCalls", []); calls = calls.filter(call => call.endedAtMs <= 0) }
    // Unnoted: bindings read it.
    function textOf(sequence) { return texts[sequence] || "" }
}
