import QtQml
import Kelvane
import "../shared"

// `accounts` with the editing members the accounts page reads and calls; the card opens and closes as the view
// model's draft would.
FakeAccounts {
    property bool editing: false
    property bool addingNew: false

    function addAccount() { note("addAccount", []); selectedId = ""; addingNew = true; editing = true }
    function select(accountId) { note("select", [accountId]); addingNew = false; selectedId = accountId; editing = true }
    function cancelEdit() { note("cancelEdit", []); editing = false; addingNew = false; selectedId = "" }
    function setAccountEnabled(accountId, enabled) { note("setAccountEnabled", [accountId, enabled]) }
    function moveAccount(accountId, by) { note("moveAccount", [accountId, by]) }

    // A row as the view model lists it.
    function line(id, label, state, enabled) {
        return {id: id, label: label, uri: "sip:" + id + "@pbx.example.org", state: state, enabled: enabled,
                leaving: false}
    }
}
