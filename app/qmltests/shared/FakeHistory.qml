import QtQml

// `history` as the phone's column reads it: whether the log can be read and whether it holds any call.
Fake {
    property bool available: true
    property bool anyNewest: false
}
