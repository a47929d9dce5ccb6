import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../shared"

// The phone's real window and the windows beside it on a private X server under openbox, placed by the
// program's own desktop; what the window manager made of them is read back with the X tools. The address book
// is a fake, published afresh before each test.
KelvaneTestCase {
    id: panelsCase
    when: windowShown
    faked: ["settings", "sound", "captureSound", "calls", "accounts", "buttons", "trayModel", "telemetry",
            "history", "recordings", "shots", "instance", "storage", "updates", "providers", "models", "taxonomy",
            "templates",
            "automations", "plugins"]

    function prepare() {
        harness.setStartup(true, "")
        harness.publish("contacts", bookMaker.createObject(panelsCase))
        verify(x11.start(), "openbox did not start")
    }
    function tidy() {
        contributions.clear()
    }

    // Where the window manager shows a window's contents.
    function placeOf(window) {
        const text = x11.run("xwininfo", ["-id", x11.idOf(window)])
        const x = /Absolute upper-left X:\s+(-?\d+)/.exec(text)
        const y = /Absolute upper-left Y:\s+(-?\d+)/.exec(text)
        return x && y ? Qt.point(Number(x[1]), Number(y[1])) : Qt.point(-99999, -99999)
    }
    function flushAndLevel(panel, phone) {
        const there = placeOf(panel)
        const beside = placeOf(phone)
        return there.x === beside.x + phone.width && there.y === beside.y
    }
    function skipsTheTaskBar(window) {
        return x11.run("xprop", ["-id", x11.idOf(window), "_NET_WM_STATE"]).indexOf("_NET_WM_STATE_SKIP_TASKBAR") >= 0
    }
    function phoneOnTheScreen(layout) {
        const main = makeMain(layout || "windows")
        tryVerify(() => main.visible && main.visibility === Window.Windowed, 20000)
        waitForRendering(main.contentItem, 20000)
        return main
    }
    // How far the window manager's frame reaches past a window's contents: left, right, top, bottom.
    function frameOf(window) {
        const text = x11.run("xprop", ["-id", x11.idOf(window), "_NET_FRAME_EXTENTS"])
        const found = /=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)/.exec(text)
        return found ? found.slice(1).map(Number) : [0, 0, 0, 0]
    }
    // The phone and the window beside it as a person sees them, frames and all, into KELVANE_PICTURES.
    function photograph(name, windows) {
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        let left = 1e9, top = 1e9, right = -1e9, bottom = -1e9
        for (const window of windows) {
            const at = placeOf(window)
            const frame = frameOf(window)
            left = Math.min(left, at.x - frame[0])
            right = Math.max(right, at.x + window.width + frame[1])
            top = Math.min(top, at.y - frame[2])
            bottom = Math.max(bottom, at.y + window.height + frame[3])
        }
        verify(x11.photograph(folder + "/" + name + ".png", left, top, right - left, bottom - top),
               name + " was not photographed, or came out one flat colour")
    }

    Component {
        id: bookMaker
        Fake {
            property bool available: true
            function addContact(number, name) { note("addContact", [number, name]) }
        }
    }
}
