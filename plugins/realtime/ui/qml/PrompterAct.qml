import QtQuick
import Kelvane

// The way into the prompter window at the foot of the phone. The tick in the settings decides whether it is
// there at all; a conversation only decides whether Start works. A press opens the window or raises it.
ToolbarAct {
    id: act

    required property var page

    offered: prompter.offered || prompter.running
    text: qsTr("Prompter")
    icon.source: settings.glyphSet + "/sparkle.svg"
    onClicked: page.showPanelNamed("prompter")
}
