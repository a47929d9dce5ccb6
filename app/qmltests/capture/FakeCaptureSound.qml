import QtQml
import Kelvane
import "../shared"

// `captureSound`: whether and how the capture's sound is drawn, each member set by the test.
Fake {
    property bool showing: false
    property bool behind: false
    property bool flanking: false
    property int height: 0
    property int drawing: SoundViewModel.Nothing

    function watchWindow(onScreen) { note("watchWindow", [onScreen]) }
    // The members the view model derives from one drawing.
    function draw(chosen) {
        drawing = chosen
        behind = chosen === SoundViewModel.Aurora
        flanking = chosen === SoundViewModel.Uprights
        height = chosen === SoundViewModel.Halo ? 132
               : [SoundViewModel.Histogram, SoundViewModel.Wave, SoundViewModel.Spectrum].indexOf(chosen) >= 0 ? 64 : 0
        showing = chosen !== SoundViewModel.Nothing
    }
}
