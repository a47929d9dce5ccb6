import QtQml
import "../shared"

// `transcript`: the readings of the open conversation as the test fills them; every act counted.
Fake {
    property var choices: []
    property string openId: ""
    property bool working: false
    property string failure: ""
    property string notice: ""
    property bool available: false
    property bool done: false
    property bool primary: false
    property var lines: []
    readonly property int count: lines.length
    property int currentLine: -1
    property int currentWord: -1
    property string provenance: ""
    property string language: ""
    property bool rawKept: false
    property string name: "Call with #7 at 100%"
    signal playheadChanged()

    // One reading of `lines`, open and finished.
    function fill(rows) {
        choices = [{id: "t1", label: "Whisper", primary: true, failed: false}]
        openId = "t1"
        available = true
        done = true
        primary = true
        lines = rows
    }
    // The line and word at the playhead, told as the view model tells it.
    function playAt(line, word) {
        currentLine = line
        currentWord = word
        playheadChanged()
    }

    function setPosition(ms) { note("setPosition", [ms]) }
    function startOf(line) { return lines[line] ? lines[line].atMs : 0 }
    function choose(id) { note("choose", [id]); openId = id }
    function makePrimary() { note("makePrimary", []) }
    function transcribe() { note("transcribe", []) }
    function transcribeWith(id) { note("transcribeWith", [id]) }
    function forget() { note("forget", []) }
    function openAsText() { return "the whole transcript" }
    function exportName(format) { return name + [".txt", ".srt", ".vtt", ".json"][format] }
    function exportTo(url, format) { note("exportTo", [url, format]) }
}
