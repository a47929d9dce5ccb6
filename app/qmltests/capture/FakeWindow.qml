import QtQuick
import QtQuick.Controls.Material
import Kelvane
import "../shared"
import "../../qml/placeholders.js" as Placeholders

// `page`, the main window, as the capture's items read it: its measures, its side colours and idle greys, and
// its functions for times, drawings and pictures.
Fake {
    property int pageEdge: 16
    property bool dark: false
    property string glyphs: "qrc:/glyphs/regular"
    readonly property color nearColour: Material.color(Material.Teal)
    readonly property color farColour: dark ? "#7986CB" : "#5C6BC0"
    readonly property color faintColour: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
    readonly property color idleNearColour: dark ? "#5a5a5a" : "#a6a6a6"
    readonly property color idleFarColour: dark ? "#474747" : "#bdbdbd"

    function elapsed(milliseconds) {
        if (!(milliseconds >= 0))
            return ""
        const total = Math.floor(milliseconds / 1000)
        const two = value => (value < 10 ? "0" : "") + value
        const hours = Math.floor(total / 3600)
        const minutes = Math.floor(total / 60) % 60
        return hours > 0 ? hours + ":" + two(minutes) + ":" + two(total % 60) : minutes + ":" + two(total % 60)
    }
    function glyph(name) { return glyphs + "/" + name + ".svg" }
    function shapeOf(drawing) {
        switch (drawing) {
        case SoundViewModel.Histogram: return SignalDrawing.Histogram
        case SoundViewModel.Wave: return SignalDrawing.Wave
        case SoundViewModel.Spectrum: return SignalDrawing.Spectrum
        case SoundViewModel.Aurora: return SignalDrawing.Aurora
        case SoundViewModel.Halo: return SignalDrawing.Halo
        }
        return SignalDrawing.Bar
    }
    function haloMark() { return "ZM" }
    function filled(pattern, values) { return Placeholders.filled(pattern, values) }
}
