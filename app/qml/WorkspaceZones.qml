import QtQuick
import QtQml
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "later.js" as Later
import "modules.js" as Modules
import "rows.js" as Rows

// The workspace: one strip of tabs over whatever is open. Every contributed window drawn in the middle is a tab
// here (a container as one tab per tab of its own), and so are the settings. What can be opened is the offer,
// worked out from the registry; what is open is what somebody pressed, in the order pressed. The bodies follow
// the window the zones stand in (`holder`), so a body drawn in the workspace window counts as seen while that
// window is, whatever the phone's own window does.
Item {
    id: zones

    required property var page
    // The window these zones stand in; the page's own window when nobody says otherwise.
    property var holder: null
    property bool active: false
    property var tabsOffered: []
    readonly property int offerMoved: uiRegistry.slotRevision + uiRegistry.revision + mainZone.bodiesRevision
    readonly property string showing: mainZone.showing
    readonly property bool anythingOpen: mainZone.here.length > 0
    readonly property bool ownWayIn: !page.zonesInside && page.isTheBar

    readonly property var holderWindow: holder ? holder : page
    readonly property bool holderOnScreen: !!holderWindow && holderWindow.visible
                                           && holderWindow.visibility !== Window.Minimized
    // Hidden because the phone was put away is still open: what a body gathers is kept.
    readonly property bool holderKept: !!holderWindow && (holderWindow.visible
                                                          || holderWindow.awayWithThePhone === true)

    // The parts the tests and the pictures reach by name.
    readonly property alias middle: mainZone
    readonly property alias settingsBody: settingsBody

    function show(key) {
        let entry = null
        for (const each of tabsOffered) {
            if (each.key === key) {
                entry = each
                break
            }
        }
        if (!entry) {
            for (const each of tabsOffered) {
                if (each.window === key) {
                    entry = each
                    break
                }
            }
        }
        if (!entry)
            return
        mainZone.open(entry.key)
        mainZone.showTheEntry(entry)
    }
    function reveal(key, control) {
        show(key)
        if (control === undefined || control === null || control === "")
            return
        const body = mainZone.bodies[mainZone.showingWindow]
        if (body)
            body.reveal(control)
    }
    function closeTab(key) {
        mainZone.close(key)
    }
    function openSettingsAt(section) {
        settingsBody.section = section
    }
    function refreshTabsOffered() {
        const offer = theOffer()
        if (sameOffer(offer, tabsOffered))
            return
        tabsOffered = offer
        mainZone.offerRevision += 1
    }
    function theOffer() {
        const offer = []
        for (const id of uiRegistry.windows) {
            if (page.zoneFor(id) !== "main")
                continue
            const body = mainZone.bodies[id] || null
            const own = String(uiRegistry.componentOfWindow(id))
            let tabs = Modules.fromTheProgram(own) ? [] : uiRegistry.itemsIn(id + ".tabs")
            if (tabs.length === 0 && body)
                tabs = body.tabsHere
            if (tabs.length === 0) {
                offer.push({window: id, tab: "", key: id, label: uiRegistry.windowTitle(id),
                            glyph: uiRegistry.windowGlyph(id) || (body ? body.drawing : "") || ""})
                continue
            }
            for (const tab of tabs) {
                offer.push({window: id, tab: tab, key: tab,
                            label: uiRegistry.itemTitle(tab) || (body ? body.titleOfTab(tab) : "")
                                   || uiRegistry.windowTitle(id),
                            glyph: uiRegistry.itemGlyph(tab) || (body ? body.glyphOfTab(tab) : "") || ""})
            }
        }
        offer.push({window: "settings", tab: "", key: "settings", label: page.settingsName, glyph: "settings"})
        return offer
    }
    function sameOffer(one, other) {
        if (!one || !other || one.length !== other.length)
            return false
        for (let i = 0; i < one.length; ++i) {
            for (const field of ["window", "tab", "key", "label", "glyph"]) {
                if (one[i][field] !== other[i][field])
                    return false
            }
        }
        return true
    }
    // The sentence for a middle with nothing open: it names the way back, which differs with the placement.
    function emptySentence() {
        const language = Qt.uiLanguage
        if (page.zonesInside)
            return qsTr("Nothing is open. Choose a section from the list under the phone.")
        if (ownWayIn)
            return qsTr("Nothing is open. Choose a section from the button at the end of the tabs.")
        if (page.hasNoWindow)
            return qsTr("Nothing is open. Choose a section from the phone's menu in the notification area.")
        return qsTr("Nothing is open. Open a window from the buttons on the phone.")
    }
    // The windows drawn here, as the registry lists them.
    function readBodies() {
        const ids = uiRegistry.windows.filter(id => page.zoneFor(id) === "main")
        Rows.follow(bodyRows, "windowId", ids)
    }

    onOfferMovedChanged: refreshTabsOffered()
    onTabsOfferedChanged: Later.call(mainZone.openTheFirstOne)
    Connections {
        target: uiRegistry
        function onWindowsChanged() {
            zones.readBodies()
            zones.refreshTabsOffered()
        }
        function onSlotRevisionChanged() { zones.readBodies() }
    }
    Component.onCompleted: {
        readBodies()
        refreshTabsOffered()
    }

    ListModel { id: bodyRows }

    Item {
        id: mainZone
        objectName: "mainZone"
        anchors.fill: parent

        property var opened: []
        property int openedRevision: 0
        property int offerRevision: 0
        readonly property var here: {
            void openedRevision
            void offerRevision
            const out = []
            for (const key of opened) {
                const entry = zones.tabsOffered.find(each => each.key === key)
                if (entry)
                    out.push(entry)
            }
            return out
        }
        // No inherited keys: window ids come from modules.
        property var bodies: Object.create(null)
        property int bodiesRevision: 0
        property string showing: ""
        property string showingWindow: ""

        function open(key) {
            if (opened.indexOf(key) >= 0)
                return
            opened = opened.concat([key])
            openedRevision += 1
        }
        function close(key) {
            if (opened.indexOf(key) < 0)
                return
            opened = opened.filter(each => each !== key)
            openedRevision += 1
        }
        function showTheEntry(entry) {
            showing = entry.key
            showingWindow = entry.window
        }
        function chooseOneThatExists() {
            const current = here.find(each => each.key === showing)
            if (current) {
                showingWindow = current.window
            } else if (here.length > 0) {
                showTheEntry(here[0])
            } else {
                showing = ""
                showingWindow = ""
            }
        }
        function openTheFirstOne() {
            if (!(zones.page.zonesInside || zones.ownWayIn) || here.length > 0 || zones.tabsOffered.length === 0)
                return
            zones.show(zones.tabsOffered[0].key)
        }
        function markTheOpenOne() {
            if (here.length === 0)
                return
            const at = here.findIndex(each => each.key === showing)
            mainTabs.currentIndex = Math.max(0, at)
        }
        function enter(id, body) {
            const next = Object.assign(Object.create(null), bodies)
            next[id] = body
            bodies = next
            bodiesRevision += 1
        }
        function leave(id, body) {
            if (bodies[id] !== body)
                return
            const next = Object.assign(Object.create(null), bodies)
            delete next[id]
            bodies = next
        }

        onHereChanged: {
            chooseOneThatExists()
            Later.call(markTheOpenOne)
        }
        onShowingChanged: Later.call(markTheOpenOne)
        Component.onCompleted: {
            chooseOneThatExists()
            Later.call(openTheFirstOne)
        }

        // The one divider between the phone's column and the tabs, where both stand in one window.
        Rectangle {
            visible: zones.page.zonesInside
            width: 1
            height: parent.height
            color: Qt.rgba(zones.Material.foreground.r, zones.Material.foreground.g, zones.Material.foreground.b, 0.1)
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: zones.page.zonesInside ? 1 : 0
            spacing: 0

            Rectangle {
                id: stripGround
                objectName: "stripGround"
                Layout.fillWidth: true
                Layout.preferredHeight: mainTabs.implicitHeight
                visible: mainZone.here.length > 1 || zones.ownWayIn
                color: Qt.rgba(zones.Material.foreground.r, zones.Material.foreground.g, zones.Material.foreground.b,
                               0.045)

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(zones.Material.foreground.r, zones.Material.foreground.g,
                                   zones.Material.foreground.b, 0.1)
                }

                TabBar {
                    id: mainTabs
                    objectName: "mainTabs"
                    anchors.fill: parent
                    // Room for the button that opens a section, where there is one.
                    anchors.rightMargin: zones.ownWayIn ? 38 : 0
                    background: null
                    onCountChanged: Later.call(mainZone.markTheOpenOne)
                    Component.onCompleted: Later.call(mainZone.markTheOpenOne)

                    Repeater {
                        model: mainZone.here
                        TabButton {
                            id: tab
                            required property var modelData
                            objectName: "mainTab." + modelData.key
                            text: modelData.label
                            width: implicitWidth
                            rightPadding: 30
                            hoverEnabled: true
                            contentItem: Label {
                                text: tab.text
                                textFormat: Text.PlainText
                                font: tab.font
                                color: tab.checked ? tab.Material.accentColor : tab.Material.foreground
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            onClicked: mainZone.showTheEntry(modelData)

                            ToolButton {
                                id: cross
                                objectName: "closeTab." + tab.modelData.key
                                anchors.right: parent.right
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: 22
                                hoverEnabled: true
                                implicitHeight: 22
                                padding: 0
                                topInset: 0
                                bottomInset: 0
                                leftInset: 0
                                rightInset: 0
                                icon.source: settings.glyphSet + "/dismiss.svg"
                                icon.width: 14
                                icon.height: 14
                                //: The cross on a tab of the workspace, which takes that tab off the strip.
                                Accessible.name: qsTr("Close", "one tab")
                                // Drawn only under the pointer, the room kept, so no name moves under it.
                                opacity: (tab.hovered || hovered) && mainZone.here.length > 1 ? 1 : 0
                                enabled: mainZone.here.length > 1
                                background: Rectangle {
                                    radius: height / 2
                                    color: cross.hovered ? Qt.rgba(cross.Material.foreground.r,
                                                                   cross.Material.foreground.g,
                                                                   cross.Material.foreground.b, 0.14)
                                                         : "transparent"
                                }
                                onClicked: zones.closeTab(tab.modelData.key)
                            }
                        }
                    }
                }

                ToolButton {
                    id: addButton
                    objectName: "addTab"
                    visible: zones.ownWayIn
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 26
                    hoverEnabled: true
                    implicitHeight: 26
                    padding: 0
                    topInset: 0
                    bottomInset: 0
                    leftInset: 0
                    rightInset: 0
                    icon.source: settings.glyphSet + "/more-vertical.svg"
                    icon.width: 16
                    icon.height: 16
                    //: The button at the end of the workspace's tabs that opens another section.
                    Accessible.name: qsTr("Open a section")
                    background: Rectangle {
                        radius: height / 2
                        color: addButton.hovered ? Qt.rgba(addButton.Material.foreground.r,
                                                           addButton.Material.foreground.g,
                                                           addButton.Material.foreground.b, 0.10)
                                                 : "transparent"
                    }
                    WaitingDot {
                        shown: !!zones.page.waysInMarked
                    }
                    onClicked: addMenu.offer()
                }

                RightMenu {
                    id: addMenu
                    objectName: "addMenu"
                    host: addButton
                    property var rows: []

                    // A page of counters is opened from the settings and the tray, not offered here.
                    function offer() {
                        rows = zones.tabsOffered.filter(entry => entry.window !== "diagnostics").map(entry => ({
                            key: entry.key,
                            label: entry.label,
                            picture: entry.glyph ? zones.page.glyph(entry.glyph) : "",
                            marked: uiRegistry.marked(entry.key)
                        }))
                        present(addButton)
                    }
                }
                Instantiator {
                    model: addMenu.rows
                    delegate: TextMenuItem {
                        required property var modelData
                        text: modelData.label
                        picture: modelData.picture
                        marked: modelData.marked
                        onTriggered: zones.show(modelData.key)
                    }
                    onObjectAdded: (index, object) => addMenu.insertItem(index, object)
                    // Taken out, not destroyed: the instantiator destroys what it made.
                    onObjectRemoved: (index, object) => {
                        for (let i = 0; i < addMenu.count; ++i) {
                            if (addMenu.itemAt(i) === object) {
                                addMenu.takeItem(i)
                                return
                            }
                        }
                    }
                }
            }

            Item {
                id: bodyArea
                objectName: "bodyArea"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Repeater {
                    model: bodyRows
                    WindowBody {
                        id: one
                        anchors.fill: parent
                        visible: mainZone.showingWindow === windowId
                        ownStrip: false
                        glyphs: zones.page.glyphs
                        settling: false
                        focused: zones.active && visible
                        kept: zones.holderKept && visible

                        // The strip is one row over several bodies: a body is told which of its tabs is named.
                        function followTheStrip() {
                            // Asked a turn later, when the body may have gone with its window.
                            if (!zones)
                                return
                            const entry = zones.tabsOffered.find(each => each.key === mainZone.showing)
                            if (entry && entry.window === windowId && entry.tab.length > 0)
                                showSection(entry.tab)
                        }

                        onRecordingsRequested: callId => {
                            recordings.showCallsOf(callId, true)
                            zones.show("recordings")
                        }
                        onItemChanged: mainZone.bodiesRevision += 1
                        onTabsHereChanged: {
                            mainZone.bodiesRevision += 1
                            Later.call(mainZone.chooseOneThatExists)
                            Later.call(followTheStrip)
                        }
                        Connections {
                            target: mainZone
                            function onShowingChanged() { one.followTheStrip() }
                        }
                        Component.onCompleted: {
                            // Bound here: written in the declaration, the name would read as a signal handler.
                            one.onScreen = Qt.binding(() => zones.holderOnScreen && one.visible)
                            mainZone.enter(windowId, one)
                        }
                        Component.onDestruction: mainZone.leave(windowId, one)
                    }
                }

                // The one settings body of these zones, drawn where every other body is.
                SettingsBody {
                    id: settingsBody
                    objectName: "zonesSettings"
                    anchors.fill: parent
                    visible: mainZone.showingWindow === "settings"
                    glyphs: zones.page.glyphs
                    kept: zones.holderKept && visible
                    settling: false
                    focused: zones.active && visible
                    registrationProblem: zones.page.settingsProblem
                    registrationSummary: zones.page.settingsSummary
                    trayAvailable: zones.page.trayAvailable
                    trayShown: zones.page.trayShown
                    onDiagnosticsRequested: zones.show("diagnostics")
                    // Relayed unchanged: the phone's check of the address is the only way to the browser.
                    onApiPageRequested: address => zones.page.openWebAddress(address)
                    onWindowRequested: (id, control) => zones.page.showPanelNamed(id, control)
                    // Bound here: written in the declaration, the name would read as a signal handler.
                    Component.onCompleted: settingsBody.onScreen = Qt.binding(() => zones.holderOnScreen
                                                                                   && settingsBody.visible)
                    onPhoneRequested: {
                        if (typeof zones.page.showTheWindow === "function")
                            zones.page.showTheWindow()
                    }
                }

                Label {
                    objectName: "nothingOpen"
                    anchors.centerIn: parent
                    width: Math.min(360, parent.width - 48)
                    visible: !zones.anythingOpen
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    opacity: 0.6
                    text: zones.emptySentence()
                }
            }
        }
    }
}
