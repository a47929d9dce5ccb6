import QtQml
import Kelvane
import "../shared"

// `sound` as the call card reads it: whether to draw and which drawing, with the measures the view model
// derives from it.
Fake {
    property bool showing: false
    property int drawing: SoundViewModel.Nothing
    readonly property int height: drawing === SoundViewModel.Halo ? 132
                                : drawing === SoundViewModel.Histogram || drawing === SoundViewModel.Wave
                                  || drawing === SoundViewModel.Spectrum ? 64 : 0
    readonly property bool flanking: drawing === SoundViewModel.Uprights
    readonly property bool behind: drawing === SoundViewModel.Aurora

    function watchWindow(onScreen) { note("watchWindow", [onScreen]) }
}
