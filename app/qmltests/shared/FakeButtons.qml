import QtQml

// `buttons`: the line keys.
Fake {
    property var buttons: []

    signal dialRefused(int why)

    function dial(buttonId) { note("dial", [buttonId]) }
}
