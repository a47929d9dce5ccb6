import QtQuick
import Kelvane

// The way into the call history at the foot of the phone, offered while the people window exists and holds the
// history tab. Its dot is the missed-call mark, mirrored into the registry so every other way into the history
// shows the same; a press opens the tab and puts out nothing by itself.
ToolbarAct {
    id: historyAct

    required property var page

    // A window that cannot say which tabs its panels hold offers no way into one.
    offered: page.hasWindow("people") && typeof page.panelHasTab === "function"
             && page.panelHasTab("people", "kelvane.history")
    marked: history.unseenMissed
    text: qsTr("History")
    icon.source: settings.glyphSet + "/history.svg"

    onMarkedChanged: uiRegistry.mark("kelvane.history", marked)
    Component.onCompleted: uiRegistry.mark("kelvane.history", marked)
    // A withdrawn telephone leaves no mark behind that nothing could put out.
    Component.onDestruction: uiRegistry.mark("kelvane.history", false)
    onClicked: page.showPanelSection("people", "kelvane.history")
}
