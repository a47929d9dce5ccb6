import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The strip of a row's buttons: its coat in both themes, the fade into the row, what it offers the row's
// menu, and the tip each button makes only while the pointer is over it.
BodyCase {
    name: "RowActs"

    Component {
        id: rowWindow
        Window {
            property bool dark: false
            property alias strip: strip
            property alias edit: edit
            property alias remove: remove
            property alias call: call
            property alias wordless: wordless
            width: 400
            height: 100
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            Material.background: dark ? "#1c1b1f" : "#fffbfe"
            color: Material.background

            Label {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "A name long enough to run under the strip of buttons at the end of the row"
            }
            RowActs {
                id: strip
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                RowButton { id: edit; glyph: "edit"; glyphs: "qrc:/glyphs/regular"; text: "Edit" }
                RowButton { id: remove; glyph: "delete"; glyphs: "qrc:/glyphs/regular"; text: "Delete"; visible: false }
                RowButton { id: wordless; glyph: "more-vertical"; glyphs: "qrc:/glyphs/regular" }
                RowButton { id: call; glyph: "call"; glyphs: "qrc:/glyphs/regular"; text: "Call <b>Eve</b>" }
            }
        }
    }

    function makeRow(dark) {
        const window = createTemporaryObject(rowWindow, null, {dark: !!dark})
        verify(window !== null)
        tryVerify(() => window.visible && window.width > 0)
        return window
    }
    function close(a, b) {
        return Math.abs(a.r - b.r) < 0.004 && Math.abs(a.g - b.g) < 0.004 && Math.abs(a.b - b.b) < 0.004
               && Math.abs(a.a - b.a) < 0.004
    }

    function test_laidOverPaintsOneColourOverAnother() {
        const strip = makeRow().strip
        const table = [
            [Qt.rgba(1, 0, 0, 1), Qt.rgba(0, 0, 1, 1), Qt.rgba(1, 0, 0, 1)],
            [Qt.rgba(1, 0, 0, 0), Qt.rgba(0, 0, 1, 1), Qt.rgba(0, 0, 1, 1)],
            [Qt.rgba(1, 1, 1, 0.5), Qt.rgba(0, 0, 0, 1), Qt.rgba(0.5, 0.5, 0.5, 1)],
            [Qt.rgba(0, 0, 0, 0.25), Qt.rgba(1, 1, 1, 0.3), Qt.rgba(0.75, 0.75, 0.75, 1)],
        ]
        for (const [top, bottom, expected] of table)
            verify(close(strip.laidOver(top, bottom), expected), top + " over " + bottom)
    }

    function test_theCoatInBothThemes_data() {
        const rows = []
        for (const dark of [false, true])
            for (const [over, picked] of [[false, false], [true, false], [false, true], [true, true]])
                rows.push({tag: (dark ? "dark" : "light") + (over ? ", hovered" : "") + (picked ? ", picked" : ""),
                           dark: dark, over: over, picked: picked})
        return rows
    }
    function test_theCoatInBothThemes(data) {
        const window = makeRow(data.dark)
        const strip = window.strip
        strip.over = data.over
        strip.picked = data.picked
        const style = strip.Material
        let expected = style.background
        if (data.picked)
            expected = strip.laidOver(style.listHighlightColor, expected)
        if (data.over)
            expected = strip.laidOver(style.rippleColor, expected)
        verify(close(strip.coat, expected), strip.coat + " against " + expected)
        compare(strip.coat.a, 1)
        if (!data.over && !data.picked)
            verify(Qt.colorEqual(strip.coat, data.dark ? "#1c1b1f" : "#fffbfe"))
        else
            verify(!Qt.colorEqual(strip.coat, style.background))

        // The fade runs from the coat's own colour, transparent, to the coat.
        const fade = findChild(strip, "fade")
        compare(fade.width, strip.fade)
        const stops = fade.gradient.stops
        verify(close(stops[0].color, Qt.rgba(strip.coat.r, strip.coat.g, strip.coat.b, 0)))
        verify(close(stops[1].color, strip.coat))
    }

    function test_theStripStandsOverTheWordsAndSizesToItsButtons() {
        const window = makeRow()
        const strip = window.strip
        compare(strip.z, 1)
        // The hidden button takes no room.
        compare(strip.implicitWidth, strip.fade + 3 * 40)
        compare(strip.implicitHeight, 40)
        compare(window.edit.x, 0)
        compare(window.wordless.x, 40)
        compare(window.call.x, 80)
    }

    function test_offeredLeavesOutHiddenAndWordlessButtons() {
        const window = makeRow()
        compare(window.strip.offered(), [window.edit, window.call])
        window.remove.visible = true
        compare(window.strip.offered(), [window.edit, window.remove, window.call])
        for (const button of [window.edit, window.remove, window.call, window.wordless])
            button.visible = false
        compare(window.strip.offered(), [])
    }

    function test_aButtonsPictureAndCircle() {
        const window = makeRow()
        const call = window.call
        compare(call.icon.source, "qrc:/glyphs/regular/call.svg")
        compare(call.icon.width, 18)
        compare(call.opacity, 0.7)
        compare(call.implicitWidth, 40)
        compare(call.implicitHeight, 40)
        compare(call.Accessible.name, "Call <b>Eve</b>")
        verify(Qt.colorEqual(call.icon.color, call.Material.foreground))
        const circle = findChild(call.background, "circle")
        compare(circle.width, 32)
        verify(Qt.colorEqual(circle.color, "transparent"))

        // No folder of pictures: no picture.
        call.glyphs = ""
        compare(String(call.icon.source), "")
    }

    function test_pressedAndHoveredCircles() {
        const window = makeRow()
        const edit = window.edit
        const circle = findChild(edit.background, "circle")
        const ink = edit.Material.foreground
        mouseMove(edit, edit.width / 2, edit.height / 2)
        tryVerify(() => edit.hovered)
        verify(Qt.colorEqual(circle.color, Qt.rgba(ink.r, ink.g, ink.b, 0.10)))
        mousePress(edit, edit.width / 2, edit.height / 2)
        verify(Qt.colorEqual(circle.color, Qt.rgba(ink.r, ink.g, ink.b, 0.16)))
        mouseRelease(edit, edit.width / 2, edit.height / 2)
        verify(Qt.colorEqual(circle.color, Qt.rgba(ink.r, ink.g, ink.b, 0.10)))
    }

    function test_tipsAreMadeOnlyWhileThePointerIsOverAButtonWithWords() {
        const window = makeRow()
        for (const button of [window.edit, window.call, window.wordless])
            compare(button.tip, null)
        mouseMove(window.call, 10, 10)
        tryVerify(() => window.call.hovered)
        verify(window.call.tip !== null)
        compare(window.call.tip.text, "Call <b>Eve</b>")
        compare(window.edit.tip, null)
        mouseMove(window.wordless, 10, 10)
        tryVerify(() => window.wordless.hovered)
        compare(window.wordless.tip, null)
        compare(window.call.tip, null)
        mouseMove(window.contentItem, 5, 5)
        tryVerify(() => !window.wordless.hovered)
        compare(window.wordless.tip, null)
    }
}
