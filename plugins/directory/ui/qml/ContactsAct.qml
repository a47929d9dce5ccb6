import QtQuick
import Kelvane

// The way into the address book at the foot of the phone, offered while the people window holds the contacts
// tab. A press opens the window on that tab, whichever tab showed before.
ToolbarAct {
    id: contactsAct

    required property var page

    // A window that cannot say which tabs its panels hold offers no way into one.
    offered: page.hasWindow("people") && typeof page.panelHasTab === "function"
             && page.panelHasTab("people", "directory.contacts")
    text: qsTr("Contacts")
    icon.source: settings.glyphSet + "/book-contacts.svg"

    onClicked: page.showPanelSection("people", "directory.contacts")
}
