import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The colour roles and the small singletons, as tables.
KelvaneTestCase {
    name: "Singletons"
    when: windowShown
    visible: true

    readonly property var grounds: ["#fffbfe", "#1c1b1f"]

    function luminance(colour) {
        const c = Qt.color(colour)
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function hex(colour) {
        return String(Qt.color(colour)).toLowerCase()
    }

    function test_inkPerTheme_data() {
        return [
            {tag: "good", dark: "#a5d6a7", light: "#2e7d32"},
            {tag: "warn", dark: "#ffc107", light: "#b64f00"},
            {tag: "bad", dark: "#e57373", light: "#c62828"},
            {tag: "info", dark: "#64b5f6", light: "#1565c0"},
            {tag: "muted", dark: "#bdbdbd", light: "#616161"},
        ]
    }
    function test_inkPerTheme(data) {
        compare(hex(Ink[data.tag](Material.Dark)), data.dark)
        compare(hex(Ink[data.tag](Material.Light)), data.light)
        // Any other value reads as the light theme.
        compare(hex(Ink[data.tag](undefined)), data.light)
        compare(hex(Ink[data.tag](42)), data.light)
        // Letters: 4.5:1 on the ground of their theme.
        verify(contrast(Ink[data.tag](Material.Light), grounds[0]) >= 4.5, data.tag + " on the light ground")
        verify(contrast(Ink[data.tag](Material.Dark), grounds[1]) >= 4.5, data.tag + " on the dark ground")
    }

    function test_markIsOneColourOnBothGrounds_data() {
        return [
            {tag: "good", colour: "#388e3c"},
            {tag: "bad", colour: "#e53935"},
            {tag: "info", colour: "#1976d2"},
            {tag: "muted", colour: "#757575"},
        ]
    }
    function test_markIsOneColourOnBothGrounds(data) {
        compare(hex(Mark[data.tag]), data.colour)
        for (const ground of grounds)
            verify(contrast(Mark[data.tag], ground) >= 3, data.tag + " on " + ground)
        verify(contrast(Mark[data.tag], "white") >= 3, "white on " + data.tag)
    }

    function test_markWarnIsInkWarn() {
        compare(hex(Mark.warn(Material.Dark)), "#ffc107")
        compare(hex(Mark.warn(Material.Light)), "#b64f00")
        verify(contrast(Mark.warn(Material.Light), grounds[0]) >= 3)
        verify(contrast(Mark.warn(Material.Dark), grounds[1]) >= 3)
    }

    function test_duration_data() {
        return [
            {tag: "four minutes seven", ms: 247000, text: "4:07"},
            {tag: "an hour two thirty-three", ms: 3753000, text: "1:02:33"},
            {tag: "just short of a minute", ms: 59999, text: "0:59"},
            {tag: "an hour", ms: 3600000, text: "1:00:00"},
            {tag: "negative", ms: -5000, text: "0:00"},
            {tag: "not a number", ms: NaN, text: "0:00"},
            {tag: "no value", ms: undefined, text: "0:00"},
        ]
    }
    function test_duration(data) {
        compare(Duration.text(data.ms), data.text)
    }

    function test_recordingGlyph_data() {
        return [
            {tag: "null", row: null, glyph: "call-outbound"},
            {tag: "missing", row: undefined, glyph: "call-outbound"},
            {tag: "empty object", row: ({}), glyph: "call-outbound"},
            {tag: "imported and external", row: ({imported: true, external: true, incoming: true}), glyph: "arrow-import"},
            {tag: "external", row: ({external: true, incoming: true}), glyph: "apps"},
            {tag: "incoming", row: ({incoming: true}), glyph: "call-inbound"},
            {tag: "placed", row: ({incoming: false}), glyph: "call-outbound"},
        ]
    }
    function test_recordingGlyph(data) {
        compare(RecordingGlyph.forRecording(data.row), data.glyph)
    }

    Component {
        id: stripWithDialog
        Window {
            property alias dialog: dialog
            property alias inner: inner
            width: 400
            height: 54
            visible: true
            Item {
                id: inner
                x: 20
                y: 20
                Popup { id: dialog; width: 200; height: 120 }
            }
        }
    }

    function test_inAStripCentresOnTheScreenOfAShortWindow_data() {
        return [{tag: "at the window's corner", inside: false}, {tag: "declared 20 pixels in", inside: true}]
    }
    function test_inAStripCentresOnTheScreenOfAShortWindow(data) {
        const strip = createTemporaryObject(stripWithDialog, this, {x: 100, y: 0})
        if (!data.inside) {
            strip.inner.x = 0
            strip.inner.y = 0
        }
        const screen = strip.screen
        // A popup's place is read back only while it is open.
        strip.dialog.open()
        tryCompare(strip.dialog, "opened", true)
        InAStrip.centre(strip.dialog, strip.inner.Overlay.overlay)
        const atX = strip.dialog.x + strip.inner.x + strip.x
        const atY = strip.dialog.y + strip.inner.y + strip.y
        compare(atX, Math.round(screen.virtualX + (screen.width - 200) / 2))
        compare(atY, Math.round(screen.virtualY + (screen.height - 120) / 2))
    }

    function test_inAStripCentresOnTheOverlayOfATallWindow() {
        const tall = createTemporaryObject(stripWithDialog, this, {height: 400})
        tall.dialog.open()
        tryCompare(tall.dialog, "opened", true)
        InAStrip.centre(tall.dialog, tall.inner.Overlay.overlay)
        compare(tall.dialog.x + 20, 100)
        compare(tall.dialog.y + 20, 140)
        InAStrip.centre(null, tall.inner.Overlay.overlay)
        InAStrip.centre(tall.dialog, null)
    }

    Component {
        id: pages
        Item {
            property alias shown: shown
            property alias hidden: hidden
            Item {
                id: hidden
                visible: false
                Item { objectName: "theWayIn" }
            }
            Item {
                id: shown
                Item { Item { objectName: "theWayIn" } }
            }
        }
    }

    function test_itemsCalledSkipsWhatIsHidden() {
        const page = createTemporaryObject(pages, this)
        const found = ItemsCalled.under(page, "theWayIn")
        verify(found !== null)
        compare(found.parent.parent, page.shown)
        compare(ItemsCalled.under(page.hidden, "theWayIn"), null)
        compare(ItemsCalled.under(null, "theWayIn"), null)
        compare(ItemsCalled.under(page, "nobody"), null)
    }
}
