import QtQml

// Any of the editors the body closes and asks about (`accounts`, `buttons`, `providers`, `models`,
// `taxonomy`, `templates`, `automations`) and `plugins`: every member the body reaches, each call counted.
Fake {
    property bool editing: false
    property string selectedId: ""
    property var accounts: []
    property int keyring: 0
    // Answers of rowFor, by id.
    property var rows: ({})
    property var actions: []
    property var fields: []
    property var operators: []
    property var prompts: []
    property var kinds: []
    property var shapes: []
    property var policies: []

    function cancel() { note("cancel", []); editing = false }
    function cancelEdit() { note("cancelEdit", []); editing = false }
    function rowFor(id) { note("rowFor", [id]); return rows[id] }
    function remove(id) { note("remove", [id]) }
    function removeAccount(id) { note("removeAccount", [id]) }
    function removeButton(id) { note("removeButton", [id]) }
    function setRetired(retired) { note("setRetired", [retired]) }
    function save() { note("save", []) }
    function restoreEverything() { note("restoreEverything", []) }
    function setEnabled(id, on) { note("setEnabled", [id, on]) }
}
