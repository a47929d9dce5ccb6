pragma Singleton
import QtQml

// The one menu standing open on the whole desktop, across every window: a popup is modal only inside its own
// window. Typed as a plain object, so any popup with close() may stand here; the reference reads null once the
// menu is destroyed with its row.
QtObject {
    property QtObject showing: null
    // Context menus open on the right button going down: Qt 6.4 offers no platform hint for press or release.
    readonly property bool opensOnPress: true

    function opening(menu) {
        if (showing && showing !== menu)
            shut(showing)
        showing = menu
    }
    // Any popup: its close() is asked by name.
    function shut(open) {
        open.close()
    }
    function closed(menu) {
        if (showing === menu)
            showing = null
    }
}
