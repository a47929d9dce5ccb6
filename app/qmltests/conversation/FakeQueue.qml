import QtQml
import "../shared"

// `jobs`: the background queue as the test hands it over (`show`); cancelling and dismissing are counted.
Fake {
    property var rows: []
    property int count: 0
    property int working: 0
    property int failed: 0
    property string summary: ""
    property real workingSinceMs: 0

    // The rows last, as the view model announces them: the strip reads every member on `rowsChanged`.
    function show(list, words, since) {
        count = list.length
        working = list.filter(row => !row.failed).length
        failed = list.filter(row => row.failed).length
        summary = words || ""
        workingSinceMs = since || 0
        rows = list
    }
    function cancel(id) { note("cancel", [id]) }
    function dismiss(id) { note("dismiss", [id]) }
    function dismissAll() { note("dismissAll", []) }
}
