import QtQml
import "../shared"

// `templates` as the prompter's settings section reads it: the live prompts' rows and the one draft.
Fake {
    property var realtimeRows: []
    property bool editing: false
    property string editingId: ""
    property bool realtime: true

    function addRealtime() { note("addRealtime", []); editing = true; editingId = ""; realtime = true }
    function edit(id) { note("edit", [id]); editing = true; editingId = id }
    function cancel() { note("cancel", []); editing = false; editingId = "" }
    function move(id, delta) { note("move", [id, delta]) }
    function restoreEverything() { note("restoreEverything", []) }
}
