import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// One place decides each picture's weight and size and each colour of a drawing, and follows the settings.
KelvaneTestCase {
    name: "PicturesAndColours"

    function test_aGlyphFollowsTheChosenWeight() {
        fake.settings.glyphSet = "qrc:/glyphs/regular"
        const main = makeMain("windows")
        compare(main.glyph("call"), "qrc:/glyphs/regular/call.svg")
        verify(harness.resourceFiles(":/glyphs/regular").indexOf("call.svg") >= 0)
        const icon = createTemporaryQmlObject("import QtQuick; Image { property var page; source: page.glyph(\"call\") }",
                                              main.contentItem)
        icon.page = main
        compare(String(icon.source), "qrc:/glyphs/regular/call.svg")
        fake.settings.glyphSet = "qrc:/glyphs/filled"
        compare(String(icon.source), "qrc:/glyphs/filled/call.svg")
    }

    function test_theSizeSettingMovesTheCardsPictureAndButtonTogether_data() {
        return [
            {tag: "full-size", layout: "windows", normal: [30, 40], large: [38, 50], share: 0.46},
            {tag: "compact", layout: "compact", normal: [20, 28], large: [26, 34], share: 0.57},
        ]
    }
    function test_theSizeSettingMovesTheCardsPictureAndButtonTogether(data) {
        const main = makeMain(data.layout)
        compare([main.cardGlyphSize, main.cardButtonHeight], data.normal)
        compare(main.keyGlyphShare, data.share)
        verify(!main.largeGlyphs)
        fake.settings.iconScale = SettingsViewModel.Large
        verify(main.largeGlyphs)
        compare([main.cardGlyphSize, main.cardButtonHeight], data.large)
        compare(main.keyGlyphShare, data.share)
    }

    function test_theDrawingOfEachChoice_data() {
        const D = SoundViewModel
        return [
            {tag: "nothing", drawing: D.Nothing, shape: SignalDrawing.Bar},
            {tag: "levels", drawing: D.Levels, shape: SignalDrawing.Bar},
            {tag: "histogram", drawing: D.Histogram, shape: SignalDrawing.Histogram},
            {tag: "wave", drawing: D.Wave, shape: SignalDrawing.Wave},
            {tag: "spectrum", drawing: D.Spectrum, shape: SignalDrawing.Spectrum},
            {tag: "aurora", drawing: D.Aurora, shape: SignalDrawing.Aurora},
            {tag: "halo", drawing: D.Halo, shape: SignalDrawing.Halo},
            {tag: "uprights", drawing: D.Uprights, shape: SignalDrawing.Bar},
        ]
    }
    function test_theDrawingOfEachChoice(data) {
        compare(makeMain("windows").shapeOf(data.drawing), data.shape)
    }

    function test_initials_data() {
        return [
            {tag: "spaces around and between", name: " front  desk ", initials: "FD"},
            {tag: "one word", name: "reception", initials: "RE"},
            {tag: "a number", name: "109", initials: "10"},
            {tag: "empty", name: "", initials: ""},
            {tag: "all spaces", name: "   ", initials: ""},
            {tag: "three words", name: "ada byron lovelace", initials: "AB"},
            {tag: "a tab between", name: "ada\tbyron", initials: "AB"},
            {tag: "outside the basic plane", name: "\u{1D49C}lice", initials: "\u{1D49C}L"},
            {tag: "outside the basic plane, two words", name: "\u{1D49C} \u{1D49D}", initials: "\u{1D49C}\u{1D49D}"},
        ]
    }
    function test_initials(data) {
        compare(makeMain("windows").initialsOf(data.name), data.initials)
    }

    function test_theHaloSaysHowManyAreInAConference() {
        const main = makeMain("windows")
        fake.calls.remoteLabel = "front desk"
        compare(main.haloMark(), "FD")
        fake.calls.conferenceList = [{who: "a"}, {who: "b"}, {who: "c"}]
        fake.calls.inConference = true
        compare(main.haloMark(), "3")
    }

    function test_theThemeMovesEveryColourOfTheDrawingsAtOnce() {
        const main = makeMain("windows")
        // Copied as text: a colour read off a property follows it.
        const light = [main.nearColour, main.farColour, main.faintColour, main.idleNearColour, main.idleFarColour,
                       main.onDark(Material.Red)].map(String)
        verify(Qt.colorEqual(main.farColour, "#5C6BC0"))
        verify(Qt.colorEqual(main.onDark(Material.Red), Material.color(Material.Red, Material.Shade500)))
        verify(Qt.colorEqual(main.nearColour, main.Material.accentColor))
        fake.settings.darkWanted = true
        const dark = [main.nearColour, main.farColour, main.faintColour, main.idleNearColour, main.idleFarColour,
                      main.onDark(Material.Red)].map(String)
        for (let i = 0; i < light.length; ++i)
            verify(!Qt.colorEqual(light[i], dark[i]), "colour " + i + " stayed " + light[i])
        verify(Qt.colorEqual(main.farColour, "#7986CB"))
        verify(Qt.colorEqual(main.onDark(Material.Red), Material.color(Material.Red, Material.Shade700)))
        compare(main.faintColour.a.toFixed(2), "0.14")
    }

    // Muted in the colour itself: opaque, between the letters and the ground.
    function test_overGroundIsOpaqueAndBetweenTheInkAndTheGround() {
        const main = makeMain("windows")
        const ink = main.Material.foreground
        const ground = main.Material.background
        const mixed = main.overGround(ink, 0.35)
        compare(mixed.a, 1)
        for (const channel of ["r", "g", "b"]) {
            verify(mixed[channel] >= Math.min(ink[channel], ground[channel]) - 1e-6, channel)
            verify(mixed[channel] <= Math.max(ink[channel], ground[channel]) + 1e-6, channel)
        }
        verify(!Qt.colorEqual(mixed, ground))
        verify(Qt.colorEqual(main.idleNearColour, mixed))
    }
}
