import QtQml
import Kelvane

// `accounts`: no line until the test gives some.
Fake {
    property var accounts: []
    property int count: accounts.length
    property int connected: 0
    property int failedCount: 0
    property bool severalLines: count > 1
    property string selectedId: ""
    property int spotlightState: AccountsViewModel.Offline
    property int spotlightProblem: AccountsViewModel.None
    property string spotlightLabel: ""

    function select(accountId) { note("select", [accountId]); selectedId = accountId }
    // Read inside bindings: counting these there would loop.
    function labelOf(accountId) {
        const line = accounts.find(entry => entry.id === accountId)
        return line ? line.label : ""
    }
    function accountAt(index) { return index >= 0 && index < accounts.length ? accounts[index] : ({}) }
    function chooseDialAccount(accountId) { note("chooseDialAccount", [accountId]) }
    function connectAccount(accountId) { note("connectAccount", [accountId]) }
    function disconnectAccount(accountId) { note("disconnectAccount", [accountId]) }
}
