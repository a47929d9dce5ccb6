import QtQuick
import QtQml
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "modules.js" as Modules
import "rows.js" as Rows

// The body of a window several modules fill: a strip of the tabs put in the slot "<window>.tabs", one loader per
// tab, and at the foot the line that says why a call asked for from any tab did not happen. Which tab shows is a
// tab id, not an index, so it survives a module arriving or leaving.
Item {
    id: body

    property string windowId: ""
    implicitWidth: 460
    readonly property int leastWidth: 380
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    property bool ownStrip: true
    readonly property string windowTitle: titleNow

    property string section: ""
    // Kept as it was unless the slot's list really changed, so the loaders stay with what they hold.
    property var tabIds: []
    property var tabPanels: ({})
    property int tabPanelsRevision: 0
    readonly property string titleNow: {
        void uiRegistry.revision
        void tabPanelsRevision
        const name = uiRegistry.windowTitle(windowId)
        const tab = titleOfTab(section)
        if (tab.length === 0 || tabIds.length < 2)
            return tab.length > 0 ? tab : name
        //: A container window's title: the window's name, then the name of the tab showing.
        return qsTr("%1 · %2").arg(name).arg(tab)
    }
    property string bookSection: ""
    property var refuse: function(reason) {}

    signal sectionShown()
    signal recordingsRequested(string callId)

    function titleOfTab(id) {
        void tabPanelsRevision
        const panel = tabPanels[id]
        return panel && panel.title ? String(panel.title) : ""
    }
    function glyphOfTab(id) {
        void tabPanelsRevision
        const panel = tabPanels[id]
        return panel && typeof panel.drawing === "string" ? panel.drawing : ""
    }
    function showSection(which) {
        section = which
        sectionShown()
    }
    function chooseATabThatExists() {
        if (tabIds.indexOf(section) < 0)
            section = tabIds.length > 0 ? tabIds[0] : ""
    }
    // Every way of dialling from every tab comes here, so a row pressed before any line is registered says so.
    function dialOrSayWhyNot(dial) {
        if (!accounts.connected) {
            refuse(Dialling.NotConnected)
            return
        }
        dial()
    }
    function readTabs() {
        const now = uiRegistry.itemsIn(windowId + ".tabs")
        if (Rows.same(now, tabIds))
            return
        Rows.follow(tabRows, "tabId", now)
        tabIds = now
    }

    onWindowIdChanged: readTabs()
    onTabIdsChanged: chooseATabThatExists()
    onSectionChanged: refusal.reason = -1
    Component.onCompleted: {
        readTabs()
        chooseATabThatExists()
    }
    Connections {
        target: uiRegistry
        function onSlotRevisionChanged() { body.readTabs() }
    }

    // Escape that nothing inside took stops here, on the body.
    Keys.onEscapePressed: event => {
        body.forceActiveFocus()
        event.accepted = true
    }

    ListModel { id: tabRows }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        TabBar {
            id: strip
            objectName: "tabStrip"
            Layout.fillWidth: true
            visible: body.ownStrip && body.tabIds.length >= 2
            currentIndex: Math.max(0, body.tabIds.indexOf(body.section))
            background: Rectangle {
                color: Qt.rgba(strip.Material.foreground.r, strip.Material.foreground.g,
                               strip.Material.foreground.b, 0.04)
            }
            // Settles at once: what is already there is not written again.
            onCurrentIndexChanged: {
                const id = body.tabIds[currentIndex]
                if (id !== undefined && id !== body.section)
                    body.section = id
            }
            Repeater {
                model: tabRows
                TabButton {
                    id: tabButton
                    required property string tabId
                    objectName: "tabButton." + tabId
                    text: body.titleOfTab(tabId)
                    contentItem: Label {
                        text: tabButton.text
                        textFormat: Text.PlainText
                        font: tabButton.font
                        color: tabButton.checked ? tabButton.Material.accentColor : tabButton.Material.foreground
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Item {
            id: content
            objectName: "tabContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: strip.visible ? 0 : 12

            Repeater {
                model: tabRows
                Loader {
                    id: tab
                    required property string tabId
                    objectName: "tab." + tabId
                    anchors.fill: parent
                    visible: item !== null && body.section === tabId
                    // Only the program's own resources are built; a tab offered from anywhere else stays empty.
                    readonly property string offered: {
                        void uiRegistry.slotRevision
                        return String(uiRegistry.componentOfItem(tabId))
                    }
                    source: Modules.fromTheProgram(offered) ? offered : ""

                    property string refused: ""

                    onOfferedChanged: refuseOutsiders()
                    Component.onCompleted: refuseOutsiders()
                    // Said once for each address, however often the registry is asked again.
                    function refuseOutsiders() {
                        if (offered.length === 0 || Modules.fromTheProgram(offered) || offered === refused)
                            return
                        refused = offered
                        console.warn("the tab", tabId, "did not load:", offered)
                    }

                    onLoaded: {
                        const made = item
                        made.glyphs = Qt.binding(() => body.glyphs)
                        made.chosen = Qt.binding(() => body.section === tab.tabId)
                        made.dial = body.dialOrSayWhyNot
                        const book = typeof contacts !== "undefined" && !!contacts && contacts.available === true
                        if (book && "addContact" in made) {
                            made.addContact = (number, name) => {
                                if (body.bookSection.length > 0)
                                    body.section = body.bookSection
                                contacts.addContact(number, name)
                            }
                        }
                        if ("isTheBook" in made)
                            body.bookSection = tabId
                        if (typeof made.recordingsRequested === "function")
                            made.recordingsRequested.connect(body.recordingsRequested)
                        if (typeof made.dialRefused === "function")
                            made.dialRefused.connect(reason => body.refuse(reason))
                        const panels = Object.assign({}, body.tabPanels)
                        panels[tabId] = made
                        body.tabPanels = panels
                        body.tabPanelsRevision += 1
                    }
                    onStatusChanged: {
                        if (status === Loader.Error)
                            console.warn("the tab", tabId, "did not load:", source)
                    }
                }
            }
        }

        Label {
            id: refusal
            objectName: "refusalLine"
            property int reason: -1
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: reason >= 0
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Ink.warn(Material.theme)
            text: sentence(reason)

            function sentence(why) {
                const language = Qt.uiLanguage
                switch (why) {
                case Dialling.NotConnected: return qsTr("No line is registered yet.")
                case Dialling.NoLine: return qsTr("No account is switched on, so there is no line to call from.")
                case Dialling.NothingToDial: return qsTr("This row has no number to call back.")
                case Dialling.TooManyCalls: return qsTr("As many calls are up as this phone will carry.")
                case Dialling.Vanished: return qsTr("The account this would have called from is no longer there.")
                }
                return ""
            }
            function say(why) {
                reason = why
                clearing.restart()
            }
            Timer {
                id: clearing
                interval: 8000
                onTriggered: refusal.reason = -1
            }
            Component.onCompleted: body.refuse = say
        }

        // The window's own bottom margin, whatever stands last.
        Item {
            Layout.preferredHeight: 16
            Layout.fillWidth: true
        }
    }
}
