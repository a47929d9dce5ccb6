import QtQuick
import Kelvane
import "later.js" as Later
import "modules.js" as Modules

// What a contributed window holds, wherever it is drawn: the module's own body, or the shell's tabbed body for a
// window several modules fill. The one place that asks "body or container"; it hands the body the contract,
// relays what the body raises and answers for it (title, widths, tabs, drawing) before and after it exists.
Item {
    id: holder

    required property string windowId
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    property bool ownStrip: true

    readonly property var item: bodyLoader.item
    readonly property int wantedWidth: item ? item.implicitWidth : 560
    readonly property int leastWidth: item && typeof item.leastWidth === "number" ? item.leastWidth : 460
    readonly property string windowTitle: {
        void uiRegistry.revision
        if (item && "windowTitle" in item)
            return String(item.windowTitle)
        return uiRegistry.windowTitle(windowId)
    }
    readonly property var tabsHere: item && item.tabIds ? item.tabIds : []
    readonly property string drawing: item && typeof item.drawing === "string" ? item.drawing : ""
    readonly property string sectionNow: item && typeof item.section === "string" ? item.section : ""

    signal recordingsRequested(string callId)
    signal sectionShown()

    implicitWidth: wantedWidth

    function reveal(control) {
        spotlight.reveal(control)
    }
    function titleOfTab(id) {
        return item && typeof item.titleOfTab === "function" ? String(item.titleOfTab(id)) : ""
    }
    function glyphOfTab(id) {
        const own = item && typeof item.glyphOfTab === "function" ? String(item.glyphOfTab(id)) : ""
        return own.length > 0 ? own : drawing
    }
    function showSection(which) {
        if (item && typeof item.showSection === "function")
            item.showSection(which)
    }

    Spotlight {
        id: spotlight
        anchors.fill: parent
        z: 10
        inside: holder
        attempts: 25
    }

    Loader {
        id: bodyLoader
        objectName: "bodyLoader"
        anchors.fill: parent

        property int attempts: 0
        property int asked: 0
        // What the registry names: only the program's own resources are built; anything else counts as no
        // component, which makes the window a container of the tabs modules put in it. Asked again at every
        // attempt, since what failed may be answered differently now.
        readonly property string offered: {
            void uiRegistry.slotRevision
            void asked
            return String(uiRegistry.componentOfWindow(holder.windowId))
        }
        readonly property url wanted: offered.length > 0 && Modules.fromTheProgram(offered)
                                      ? offered : Qt.resolvedUrl("TabbedBody.qml")

        source: wanted

        property string refused: ""

        onOfferedChanged: refuseOutsiders()
        Component.onCompleted: refuseOutsiders()

        // Said once for each address, however often the registry is asked again.
        function refuseOutsiders() {
            if (offered.length === 0 || Modules.fromTheProgram(offered) || offered === refused)
                return
            refused = offered
            console.warn("the body of", holder.windowId, "is offered from outside the program's resources;",
                         "not building", offered)
        }

        function rebuild() {
            source = ""
            asked += 1
            source = Qt.binding(() => wanted)
        }

        onLoaded: {
            const body = item
            if ("windowId" in body)
                body.windowId = Qt.binding(() => holder.windowId)
            body.glyphs = Qt.binding(() => holder.glyphs)
            if ("ownStrip" in body)
                body.ownStrip = Qt.binding(() => holder.ownStrip)
            body.onScreen = Qt.binding(() => holder.onScreen)
            body.kept = Qt.binding(() => holder.kept)
            body.settling = Qt.binding(() => holder.settling)
            body.focused = Qt.binding(() => holder.focused)
            if (typeof body.recordingsRequested === "function")
                body.recordingsRequested.connect(holder.recordingsRequested)
            if (typeof body.sectionShown === "function")
                body.sectionShown.connect(holder.sectionShown)
        }

        // A build error is taken as transient (the nested asynchronous build is abandoned when anything it made
        // goes meanwhile): three more tries on later turns, then the frame stays empty and says so.
        onStatusChanged: {
            if (status !== Loader.Error)
                return
            if (attempts < 3) {
                attempts += 1
                console.warn("the body of", holder.windowId,
                             "was interrupted while it was being built; asking again, attempt", attempts)
                Later.call(rebuild)
            } else {
                console.warn("the body of", holder.windowId, "did not load:", source)
            }
        }
    }
}
