import QtQml
import "../shared"

// `prompter` as the window reads it: the test sets the flags, the lists and the rehearsal members, and every
// act is counted. The rehearsal's position is announced as the view model announces it.
Fake {
    id: prompter

    property bool available: false
    property bool configured: false
    property string unavailable: ""
    property bool offered: false
    property bool running: false
    property bool waiting: false
    property bool begun: false
    property var templates: []
    property string chosen: ""
    property string heading: ""
    property string waitingLine: ""
    property string trouble: ""
    property string troubleSaid: ""
    property var said: []
    property var answers: []
    property bool anything: said.length > 0 || answers.length > 0
    property bool suggesting: true
    property bool rehearsing: false
    property string rehearsalName: ""
    property string rehearsalNote: ""
    property bool rehearsalPlaying: false
    property real rehearsalAtMs: 0
    property real rehearsalLengthMs: 0
    property int rehearsalWaveRevision: 0
    property bool rehearsalLoading: false
    property bool rehearsalStereo: false
    property var rehearsalChoices: []
    // The waves by side, handed out whole.
    property var waves: ({near: [], far: []})
    property string name: "Ann Example 2026-12-16 10-04.txt"
    // "de" answers the side words in German.
    property string language: "en"

    signal rehearsalChanged()
    signal rehearsalAtChanged()

    onRehearsalAtMsChanged: rehearsalAtChanged()
    onRehearsalPlayingChanged: rehearsalAtChanged()
    // As the view model: the stamps are bound to the lines, which are announced again with a new language.
    onLanguageChanged: saidChanged()

    function rehearsalWaveNow(side) { return waves[side] || [] }
    function exportName() { note("exportName", []); return name }
    function saidAsText() { note("saidAsText", []); return "all that was said" }
    function answersAsText() { note("answersAsText", []); return "every suggestion" }
    function sideWord(side) {
        if (language === "de")
            return side === "near" ? "wir" : "sie"
        return side === "near" ? "us" : "them"
    }
    function choose(id) { note("choose", [id]); chosen = id }
    function start() { note("start", []) }
    function stop() { note("stop", []) }
    function askNow() { note("askNow", []) }
    function clearEverything() { note("clearEverything", []) }
    function save(where) { note("save", [where]) }
    function rehearse(id) { note("rehearse", [id]) }
    function rehearseFile(url) { note("rehearseFile", [url]) }
    function stopRehearsing() { note("stopRehearsing", []) }
    function playRehearsal(wanted) { note("playRehearsal", [wanted]) }
    function seekRehearsal(ms) { note("seekRehearsal", [ms]) }
    function listRehearsals() { note("listRehearsals", []) }
}
