import QtQml
import Kelvane
import "../shared"
import "../../qml/placeholders.js" as Placeholders

// `page`, the settings window, as a section reads it.
Fake {
    id: page

    property string templateExample: "http://crm.example.com/pop?number=[number]&who=[name]"
    property bool notePlain: true
    property var clearLog: QtObject {
        function open() { page.note("clearLog.open", []) }
    }
    signal diagnosticsRequested()
    signal apiPageRequested(string address)

    function verbosityLabel(level) {
        switch (level) {
        case SettingsViewModel.Error: return "Errors only"
        case SettingsViewModel.Warning: return "Errors and warnings"
        case SettingsViewModel.Info: return "The usual"
        case SettingsViewModel.Debug: return "Detailed"
        case SettingsViewModel.Trace: return "Everything, with SIP messages"
        }
        return ""
    }
    function filled(pattern, values) { return Placeholders.filled(pattern, values) }
    function logSizeText(bytes) { return bytes <= 0 ? "empty" : bytes + " bytes" }
    function secretNote() { return "It is kept in this computer's keyring, never in a settings file." }
    function secretNoteIsPlain() { return notePlain }
}
