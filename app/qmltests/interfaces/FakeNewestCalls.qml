import QtQml
import "../shared"

// `history` as the short history reads it: the newest calls by index, a new list announced as a whole, the
// watchers' last answers, and every redial counted.
Fake {
    // A new list on every change, as the view model's: setting it announces `newestChanged`.
    property var rows: []
    readonly property int newestCount: rows.length
    property var answers: []
    signal newestChanged()

    onRowsChanged: newestChanged()

    function newestAt(index) { return index >= 0 && index < rows.length ? rows[index] : ({}) }
    function redial(id) { note("redial", [id]) }
    function watching(who, onScreen) {
        note("watching", [who, onScreen])
        answers = answers.concat([onScreen])
    }
}
