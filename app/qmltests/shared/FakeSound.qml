import QtQml

// `sound` (and `captureSound`): whether a window that could show the drawing is on the screen.
Fake {
    property bool showing: false
    property bool watching: true

    function watchWindow(onScreen) {
        note("watchWindow", [onScreen])
        watching = onScreen
    }
}
