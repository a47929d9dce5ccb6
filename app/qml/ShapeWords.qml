import QtQml
import Kelvane

// The one vocabulary of the layouts: what each is called and the word it is stored under, so the layout choice
// and the Appearance page never give one layout two names. Anything unknown is the layout of several windows.
QtObject {
    function labelFor(value) {
        void Qt.uiLanguage
        switch (value) {
        //: A layout: one window for everything, and the phone as a small window of its own.
        case SettingsViewModel.WorkspaceAndPhone: return qsTr("Two windows")
        //: A layout: the phone at about half the size, with the other windows beside it as usual.
        case SettingsViewModel.Compact: return qsTr("Compact")
        //: A layout: everything in a single window.
        case SettingsViewModel.Workspace: return qsTr("One window")
        //: A layout: a strip along an edge of the screen.
        case SettingsViewModel.Bar: return qsTr("Edge bar")
        //: A layout: no window at all until something happens; everything is reached from the notification area.
        case SettingsViewModel.NoWindow: return qsTr("Tray only")
        }
        //: A layout: the phone, and the other windows standing beside it.
        return qsTr("Multiple windows")
    }
    function wordFor(value) {
        switch (value) {
        case SettingsViewModel.WorkspaceAndPhone: return "workspace-and-phone"
        case SettingsViewModel.Compact: return "compact"
        case SettingsViewModel.Workspace: return "workspace"
        case SettingsViewModel.Bar: return "bar"
        case SettingsViewModel.NoWindow: return "no-window"
        }
        return "windows"
    }
}
