import QtQuick
import QtQuick.Controls.Material

// The main window as the question windows read it: its title, theme and accent, the layout's measures and
// glyph texts, whether it is quitting, and the screen its windows belong on, which the test gives.
Item {
    property string title: "Kelvane"
    property bool quitting: false
    readonly property bool darkWanted: settings.darkWanted
    // Anything with a place and a size: a screen of the test's own.
    property var ourScreen: ({virtualX: 100, virtualY: 50, width: 1000, height: 700})
    readonly property int fieldHeight: shape.field
    readonly property int cardButtonPad: shape.cardPad
    readonly property int cardButtonHeight: shape.cardButton
    readonly property int cardGlyphSize: shape.cardGlyph
    readonly property string expandGlyph: "\u25BE"
    readonly property string collapseGlyph: "\u25B4"
    readonly property string clearGlyph: "\u2715"

    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal

    function screenForOurWindows() {
        return ourScreen
    }
    function glyph(name) {
        return settings.glyphSet + "/" + name + ".svg"
    }
}
