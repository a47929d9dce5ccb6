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

    signal appearanceChanged()
    signal startupChanged()
    signal layoutRestartWanted()
    signal hotkeyActivated(int action)

    function chooseLayout(chosen) { note("chooseLayout", [chosen]); layout = chosen }
    function applyTheLayout() { note("applyTheLayout", []) }
    function refreshDevices() { note("refreshDevices", []) }
    function copyToClipboard(text) { note("copyToClipboard", [text]) }
    // Read inside bindings: counting it there would loop.
    function readablePath(path) { return path }
    function setMenuEntry(wanted) { note("setMenuEntry", [wanted]); menuEntryUnanswered = false }
}
