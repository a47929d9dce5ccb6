import QtQml
import "../shared"

// `providers`, `models`, `templates`, `automations` or `taxonomy`: rows the test fills and the draft being
// edited, one at a time; every act counted.
Fake {
    property var rows: []
    readonly property int count: rows.length
    property var usable: []
    property bool editing: false
    property string editingId: ""
    property string editingKind: ""
    // The dictionaries' four lists.
    property var categories: []
    property var tags: []
    property var redFlags: []
    property var instructions: []
    property bool showRetired: false
    // Titles by "<kind>:<code>"; a code without one reads as itself.
    property var titles: ({})

    function add(kind) { note("add", [kind]); editing = true; editingId = ""; editingKind = kind || "" }
    function edit(id) { note("edit", [id]); editing = true; editingId = id }
    function cancel() { note("cancel", []); editing = false; editingId = ""; editingKind = "" }
    function makeDefault(id, live, wanted) { note("makeDefault", [id, live, wanted]) }
    function move(id, delta) { note("move", [id, delta]) }
    function moveBy(id, by) { note("moveBy", [id, by]) }
    function toggle(id, on) { note("toggle", [id, on]) }
    function setShowRetired(wanted) { note("setShowRetired", [wanted]); showRetired = wanted }
    function titleOf(kind, code) {
        const title = titles[kind + ":" + code]
        return title !== undefined ? title : code
    }
}
