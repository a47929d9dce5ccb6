import QtQuick
import QtTest
import Kelvane
import "../shared"

// The keys and the way into the address book in the program's own main window, beside the telephone's module:
// the window grows by the strip beside its column, and a key in it dials.
KelvaneTestCase {
    id: testCase

    name: "InThePhone"
    // The keys view model is the real one, and so is the history.
    faked: ["settings", "sound", "captureSound", "desktop", "calls", "accounts", "trayModel", "telemetry",
            "recordings", "shots", "instance", "storage", "updates", "providers", "models", "taxonomy", "templates",
            "automations", "plugins"]

    function prepare() {
        harness.setStartup(true, "")
        bench.reset()
    }

    function part(main, name) {
        const found = findChild(main, name)
        verify(found !== null, "the window has no " + name)
        return found
    }
    function keys(count) {
        const made = []
        for (let i = 1; i <= count; ++i)
            made.push({id: "k" + i, title: "Key " + i, number: "10" + i, watched: false})
        return made
    }

    function test_theStripWidensTheWindowAndAKeyDials() {
        const main = makeMain("windows")
        compare(main.keyColumns, 0)
        const side = part(main, "sideSlot")
        tryCompare(main, "width", main.columnWidth, 20000)
        compare(side.width, 0)
        bench.setKeys(keys(3))
        tryCompare(main, "width", main.columnWidth + main.keyStripWidth, 20000)
        compare(side.width, main.keyStripWidth)
        let key = null
        tryVerify(() => (key = findChild(side, "key.k2")) !== null && key.width > 0, 20000)
        mouseClick(key)
        compare(bench.keysDialled, ["102"])
        // Keys without a number take the strip away again.
        bench.setKeys([{id: "x", number: ""}])
        tryCompare(main, "width", main.columnWidth, 20000)
    }

    function test_thePeopleWindowHoldsTheContactsTab() {
        const main = makeMain("windows")
        verify(main.hasWindow("people"))
        verify(main.panelHasTab("people", "directory.contacts"))
        verify(main.panelHasTab("people", "kelvane.history"))
    }
}
