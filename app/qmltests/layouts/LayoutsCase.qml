import QtQuick
import QtTest
import "../shared"

// The main window in each layout over the real registry; what the test contributes is forgotten after every
// test, and nothing is opened in a browser.
KelvaneTestCase {
    function prepare() {
        harness.setStartup(true, "")
        opened.forget()
    }
    function tidy() {
        contributions.clear()
    }

    // The main window; the no-window layout here has no notification area, and says so.
    function makeLayout(layout, properties) {
        if (layout === "no-window")
            ignoreWarning(new RegExp("^this desktop has no notification area"))
        return makeMain(layout, properties)
    }

    // A side panel as the row uses one: where it stands, how wide it is, and how often it was put back.
    property Component panelMaker: Component {
        QtObject {
            property bool visible: true
            property int width: 100
            property string stuckTo: "right"
            property int resticks: 0
            property int hides: 0
            property QtObject tally: null
            function restick() { resticks += 1 }
            function hide() { hides += 1; visible = false }
            Component.onDestruction: if (tally) tally.gone += 1
        }
    }
    property Component tallyMaker: Component { QtObject { property int gone: 0 } }
    function fakePanel(properties) {
        return createTemporaryObject(panelMaker, this, properties || {})
    }
}
