import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The two glyph sets as the program's resources, and Glyph drawing them.
KelvaneTestCase {
    name: "Glyphs"
    when: windowShown
    visible: true
    width: 400
    height: 200

    readonly property var names: ["apps", "arrow-import", "book-contacts", "call", "call-checkmark", "call-dismiss",
        "call-end", "call-inbound", "call-missed", "call-outbound", "call-pause", "call-prohibited", "call-swap",
        "chevron-left", "chevron-right", "chevron-up", "clock", "copy", "cut", "delete", "dialpad", "dismiss", "edit",
        "flash", "folder-open", "globe", "history", "hold", "library", "merge", "mic", "mic-off", "more-vertical",
        "paste", "person-add", "pin", "pulse", "record", "record-pause", "record-stop", "redial", "redo", "resume",
        "save", "select-all", "settings", "sparkle", "speaker", "split", "star", "transfer", "undo"]

    function test_everyDrawingIsThereInBothSetsAndSafe_data() {
        return [{tag: "filled"}, {tag: "regular"}]
    }
    function test_everyDrawingIsThereInBothSetsAndSafe(data) {
        const folder = ":/glyphs/" + data.tag
        compare(harness.resourceFiles(folder), names.map(name => name + ".svg").sort())
        for (const name of names) {
            const svg = harness.resourceText(folder + "/" + name + ".svg")
            verify(svg.indexOf('viewBox="0 0 24 24"') > 0, name)
            const fills = svg.match(/fill="[^"]*"/g) || []
            verify(fills.length > 0, name + " has no fill")
            compare(fills.filter(fill => fill !== 'fill="#212121"'), [], name)
            // Paths only: nothing that runs, embeds or reaches outside.
            compare((svg.match(/<[a-zA-Z]+/g) || []).filter(tag => tag !== "<svg" && tag !== "<path"), [], name)
            verify(!/script|foreignObject|href|url\(|@import/i.test(svg), name)
        }
        verify(harness.resourceText(":/glyphs/LICENSE").indexOf("MIT License") >= 0)
    }

    Component {
        id: glyph
        Glyph {}
    }

    function test_everyDrawingRendersSomething() {
        for (const set of ["filled", "regular"]) {
            for (const name of names) {
                const drawn = createTemporaryObject(glyph, this, {width: 24, height: 24,
                    source: "qrc:/glyphs/" + set + "/" + name + ".svg", color: "black"})
                tryCompare(drawn, "status", Image.Ready)
                waitForRendering(drawn)
                const picture = grabImage(drawn)
                let inked = 0
                for (let y = 0; y < 24; y += 2)
                    for (let x = 0; x < 24; x += 2)
                        if (picture.pixel(x, y).a > 0.3)
                            ++inked
                verify(inked > 3, set + "/" + name + " drew nothing")
                drawn.destroy()
            }
        }
    }

    function test_aGlyphIsDrawnAtItsOwnSizeInTheThemeForeground_data() {
        return [{tag: "16", size: 16}, {tag: "24", size: 24}]
    }
    function test_aGlyphIsDrawnAtItsOwnSizeInTheThemeForeground(data) {
        const drawn = createTemporaryObject(glyph, this, {width: data.size, height: data.size,
                                                          source: "qrc:/glyphs/filled/call.svg"})
        tryCompare(drawn, "status", Image.Ready)
        // Rendered from the drawing at this size, not scaled from another.
        compare(drawn.sourceSize.width, data.size)
        compare(drawn.sourceSize.height, data.size)
        compare(drawn.paintedWidth, data.size)
        verify(Qt.colorEqual(drawn.color, drawn.Material.foreground))
    }
}
