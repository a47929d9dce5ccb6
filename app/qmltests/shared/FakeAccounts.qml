import QtQml

// `accounts`: no line until the test gives some.
Fake {
    property var accounts: []
    property int count: accounts.length
    property int connected: 0
    property int failedCount: 0
    property bool severalLines: count > 1
    property string selectedId: ""

    function select(accountId) { note("select", [accountId]); selectedId = accountId }
    function labelOf(accountId) { note("labelOf", [accountId]); return accountId }
    function connectAccount(accountId) { note("connectAccount", [accountId]) }
    function disconnectAccount(accountId) { note("disconnectAccount", [accountId]) }
}
