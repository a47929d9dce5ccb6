import QtQml
import Kelvane
import "../shared"

// `accounts` as the line strip reads it: entries by index, the lines' joint state and the placing of chips in
// rows (each row filled, then centred, a row 24 high and 4 apart).
Fake {
    // A new list on every change, as the view model's: setting it announces `accountsChanged`.
    property var accounts: []
    readonly property int count: accounts.length
    property bool connected: true
    property bool busy: false
    property bool spotlightRetrying: false
    property int spotlightState: AccountsViewModel.Registered
    readonly property bool severalLines: accounts.filter(line => line.enabled).length > 1

    function labelOf(accountId) {
        const found = accounts.find(line => line.id === accountId)
        return found && found.label !== undefined ? found.label : found ? found.shortLabel : ""
    }

    function accountAt(index) { return index >= 0 && index < accounts.length ? accounts[index] : ({}) }
    function chooseDialAccount(accountId) { note("chooseDialAccount", [accountId]) }
    function chipPlaces(widths, available, spacing, rowHeight, rowSpacing) {
        const rows = []
        let row = []
        let used = 0
        widths.forEach((wide, i) => {
            if (wide <= 0)
                return
            if (row.length > 0 && used + spacing + wide > available) {
                rows.push(row)
                row = []
                used = 0
            }
            used += (row.length > 0 ? spacing : 0) + wide
            row.push(i)
        })
        if (row.length > 0)
            rows.push(row)
        const places = widths.map(() => ({x: 0, y: 0}))
        rows.forEach((members, n) => {
            const total = members.reduce((sum, i) => sum + widths[i], 0) + spacing * (members.length - 1)
            let x = Math.max(0, (available - total) / 2)
            for (const i of members) {
                places[i] = {x: x, y: n * (rowHeight + rowSpacing)}
                x += widths[i] + spacing
            }
        })
        return {places: places, rows: rows.length}
    }
}
