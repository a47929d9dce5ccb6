import QtQml
import Kelvane

// `settings` as the window reads it; the test sets the properties and fires the signals.
Fake {
    property bool darkWanted: false
    property int theme: SettingsViewModel.Default
    property int layout: SettingsViewModel.Windows
    property int runningLayout: SettingsViewModel.Windows
    property int callNotice: SettingsViewModel.Banner
    property int glyphs: SettingsViewModel.Solid
    property string glyphSet: "qrc:/glyphs/filled"
    property int iconScale: SettingsViewModel.Normal
    property bool closeToTray: true
    property bool capturingKeys: false
    property bool callLinkDialsAtOnce: false
    property bool menuEntryUnanswered: false
    property string barScreen: ""
    property var hotkeys: []
    property bool captureAvailable: false
    property bool captureEnabled: false
    property bool captureRunning: false
    property string captureWhat: ""
    property bool captureRemind: true

    signal appearanceChanged()
    signal startupChanged()
    signal layoutRestartWanted()
    signal hotkeyActivated(int action)
    signal captureFound(string what, string process)
    signal captureLost()
    signal captureStateChanged()

    function chooseLayout(chosen) { note("chooseLayout", [chosen]); layout = chosen }
    function applyTheLayout() { note("applyTheLayout", []) }
    function refreshDevices() { note("refreshDevices", []) }
    function copyToClipboard(text) { note("copyToClipboard", [text]) }
    // Read inside bindings: counting it there would loop.
    function readablePath(path) { return path }
    function startRecordingHere(what) { note("startRecordingHere", [what]); return true }
    function stopRecordingHere() { note("stopRecordingHere", []) }
    // The capture answers in the order they came.
    property var captureSteps: []
    function startCaptureOf(what, process) {
        note("startCaptureOf", [what, process])
        captureSteps = captureSteps.concat(["start " + what + " " + process])
        return true
    }
    function setCapturePolicyFor(process, answer) {
        note("setCapturePolicyFor", [process, answer])
        captureSteps = captureSteps.concat(["policy " + process + " " + answer])
    }
    function setMenuEntry(wanted) { note("setMenuEntry", [wanted]); menuEntryUnanswered = false }
}
