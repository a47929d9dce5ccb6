import QtQml
import "../shared"

// `recordings` as the readables read it: the open conversation's sound, and where it was asked to play.
Fake {
    property bool openHasAudio: true
    property bool openUnfinished: false

    function seek(ms) { note("seek", [ms]) }
    function startPlaying() { note("startPlaying", []) }
}
