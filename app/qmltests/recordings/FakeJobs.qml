import QtQml
import "../shared"

// `jobs`: the recordings window reads it only for the open conversation.
Fake {
    property var rows: []
    readonly property int count: rows.length
}
