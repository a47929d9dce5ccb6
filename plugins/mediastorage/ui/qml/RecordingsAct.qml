import QtQuick
import Kelvane

// The way into the recordings window from the row of acts at the foot of the phone. It shows every call, not
// whichever one was last asked about, then opens the window beside the phone or raises it.
ToolbarAct {
    id: act

    // The main window, handed over by the slot that loads the act.
    required property var page

    text: qsTr("Recordings")
    icon.source: settings.glyphSet + "/library.svg"
    Accessible.name: text

    onClicked: {
        recordings.showCallsOf("")
        act.page.showPanelNamed("recordings")
    }
}
