import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The workspace: what it offers, what is open and in which order, the strip, the sentences of an empty middle,
// and the bodies following the window the zones stand in.
WorkspaceCase {
    name: "Workspace"
    when: windowShown

    Component { id: pageMaker; FakePage {} }
    Component {
        id: zonesMaker
        WorkspaceZones {}
    }
    SignalSpy { id: offers; signalName: "tabsOfferedChanged" }

    // The zones in a window of their own, standing in it; `layout` as the phone's placement.
    function zonesIn(layout, properties) {
        const page = createTemporaryObject(pageMaker, this, {layout: layout || "compact"})
        const window = stage()
        const zones = makeIn(window, zonesMaker, Object.assign({page: page, holder: window}, properties || {}))
        offers.target = zones
        offers.clear()
        return zones
    }
    function keys(list) {
        return list.map(entry => entry.key)
    }
    function hereKeys(zones) {
        return keys(zones.middle.here)
    }
    function bodyOf(zones, id) {
        return zones.middle.bodies[id]
    }
    function entryOf(zones, key) {
        return zones.tabsOffered.find(entry => entry.key === key)
    }

    function test_theOfferListsEveryWindowAndTabThenTheSettings() {
        usual()
        const zones = zonesIn()
        tryCompare(zones.tabsOffered, "length", 5, 20000)
        compare(keys(zones.tabsOffered), ["recordings", "history", "contacts", "diagnostics", "settings"])
        compare(entryOf(zones, "recordings"), {window: "recordings", tab: "", key: "recordings", label: "Recordings",
                                               glyph: "library"})
        // The registry names no tab: the body's names and drawings.
        tryCompare(entryOf(zones, "history"), "label", "History", 20000)
        compare(entryOf(zones, "history").window, "people")
        compare(entryOf(zones, "history").glyph, "history")
        compare(entryOf(zones, "contacts").glyph, "")
        compare(zones.tabsOffered[4], {window: "settings", tab: "", key: "settings", label: "Settings",
                                       glyph: "settings"})
    }

    function test_anOfferIsReplacedOnlyWhenItDiffers() {
        usual()
        const zones = zonesIn()
        tryCompare(entryOf(zones, "history"), "label", "History", 20000)
        offers.clear()
        const before = zones.tabsOffered
        registry.slotRevision += 1
        registry.revision += 1
        zones.refreshTabsOffered()
        compare(offers.count, 0)
        verify(zones.tabsOffered === before)
        registry.retitle("recordings", "Aufnahmen")
        compare(offers.count, 1)
        compare(entryOf(zones, "recordings").label, "Aufnahmen")
    }

    function test_showOpensWhatItNames() {
        usual()
        const zones = zonesIn()
        // A container's id: its first tab.
        zones.show("people")
        compare(zones.showing, "history")
        compare(zones.middle.showingWindow, "people")
        compare(bodyOf(zones, "people").sectionNow, "history")
        verify(bodyOf(zones, "people").visible)
        verify(!bodyOf(zones, "recordings").visible)
        // A tab's key: that tab, in the body it belongs to.
        zones.show("contacts")
        compare(zones.showing, "contacts")
        compare(bodyOf(zones, "people").sectionNow, "contacts")
        compare(hereKeys(zones), ["history", "contacts"])
        // Nothing offers it: nothing changes.
        zones.show("nobody.offers.this")
        compare(zones.showing, "contacts")
        compare(hereKeys(zones), ["history", "contacts"])
    }

    function test_tabsStandInTheOrderTheyWereOpened() {
        for (const id of ["a", "b", "c"])
            registry.addWindow(id, id.toUpperCase(), fixture("Own"))
        const zones = zonesIn()
        zones.show("a")
        zones.show("c")
        zones.show("b")
        compare(hereKeys(zones), ["a", "c", "b"])
        compare(zones.showing, "b")
        // The strip follows what is showing, and a press on a tab shows it.
        const strip = findChild(zones, "mainTabs")
        tryCompare(strip, "currentIndex", 2, 20000)
        waitForRendering(zones)
        const tabC = findChild(zones, "mainTab.c")
        mouseClick(tabC, 12, tabC.height / 2)
        compare(zones.showing, "c")
        verify(bodyOf(zones, "c").visible)
        tryCompare(strip, "currentIndex", 1, 20000)
        zones.show("b")
        zones.closeTab("b")
        compare(hereKeys(zones), ["a", "c"])
        compare(zones.showing, "a")
        // The body closed is kept, hidden.
        verify(!bodyOf(zones, "b").visible)
        verify(bodyOf(zones, "b").item !== null)
        zones.closeTab("a")
        zones.closeTab("c")
        compare(zones.showing, "")
        compare(zones.anythingOpen, false)
    }

    function test_theStripShowsWithMoreThanOneTabOrInTheBar_data() {
        return [{tag: "compact", layout: "compact", oneStrip: false}, {tag: "bar", layout: "bar", oneStrip: true}]
    }
    function test_theStripShowsWithMoreThanOneTabOrInTheBar(data) {
        usual()
        const zones = zonesIn(data.layout)
        const ground = findChild(zones, "stripGround")
        zones.show("recordings")
        waitForRendering(zones)
        compare(ground.visible, data.oneStrip)
        compare(findChild(zones, "addTab").visible, data.layout === "bar")
        if (data.oneStrip) {
            // One tab has no cross.
            const cross = findChild(zones, "closeTab.recordings")
            mouseMove(findChild(zones, "mainTab.recordings"))
            compare(cross.opacity, 0)
            compare(cross.enabled, false)
        }
        zones.show("settings")
        waitForRendering(zones)
        compare(ground.visible, true)
        // The cross shows under the pointer and closes its tab.
        const tab = findChild(zones, "mainTab.recordings")
        mouseMove(tab, 10, tab.height / 2)
        const cross = findChild(zones, "closeTab.recordings")
        tryCompare(cross, "opacity", 1, 20000)
        mouseClick(cross)
        compare(hereKeys(zones), ["settings"])
    }

    function test_aWithdrawnWindowComesBackAtItsPlace() {
        for (const id of ["a", "b", "c"])
            registry.addWindow(id, id.toUpperCase(), fixture("Own"))
        const zones = zonesIn()
        zones.show("a")
        zones.show("b")
        zones.show("c")
        registry.withdraw("b", true)
        compare(hereKeys(zones), ["a", "c"])
        compare(bodyOf(zones, "b"), undefined)
        registry.withdraw("b", false)
        compare(hereKeys(zones), ["a", "b", "c"])
        verify(bodyOf(zones, "b") !== undefined)
    }

    function test_theAddMenuOffersEverythingButTheDiagnostics() {
        usual()
        registry.mark("history", true)
        const zones = zonesIn("bar")
        tryCompare(entryOf(zones, "history"), "label", "History", 20000)
        waitForRendering(zones)
        mouseClick(findChild(zones, "addTab"))
        const menu = findChild(zones, "addMenu")
        tryCompare(menu, "opened", true, 20000)
        compare(menu.rows.map(row => row.key), ["recordings", "history", "contacts", "settings"])
        compare(menu.rows[0].picture, "qrc:/glyphs/regular/library.svg")
        compare(menu.rows[1].marked, true)
        compare(menu.rows[2].picture, "")
        compare(menu.count, 4)
        menu.itemAt(3).triggered()
        compare(zones.showing, "settings")
        menu.close()
    }

    function test_anEmptyMiddleNamesTheWayBack_data() {
        return [
            {tag: "in the phone's window", layout: "workspace",
             text: "Nothing is open. Choose a section from the list under the phone."},
            {tag: "the bar", layout: "bar",
             text: "Nothing is open. Choose a section from the button at the end of the tabs."},
            {tag: "no window", layout: "no-window",
             text: "Nothing is open. Choose a section from the phone's menu in the notification area."},
            {tag: "beside the phone", layout: "compact",
             text: "Nothing is open. Open a window from the buttons on the phone."}
        ]
    }
    function test_anEmptyMiddleNamesTheWayBack(data) {
        usual()
        const zones = zonesIn(data.layout)
        // Where the zones are the way in, the first tab is opened at a start.
        const opensOne = data.layout === "workspace" || data.layout === "bar"
        if (opensOne)
            tryCompare(zones, "showing", "recordings", 20000)
        wait(50)
        compare(zones.anythingOpen, opensOne)
        for (const entry of zones.middle.here)
            zones.closeTab(entry.key)
        const sentence = findChild(zones, "nothingOpen")
        compare(sentence.visible, true)
        compare(sentence.text, data.text)
    }

    function test_aLateBodysPictureReachesTheOffer() {
        const zones = zonesIn()
        registry.addWindow("late", "Late", fixture("Own"))
        tryCompare(zones.tabsOffered, "length", 2, 20000)
        tryCompare(entryOf(zones, "late"), "glyph", "library", 20000)
    }

    // In the no-window layout the phone is never shown: the bodies follow the window they are drawn in.
    function test_bodiesFollowTheWindowTheyStandIn() {
        usual()
        const zones = zonesIn("no-window")
        zones.page.visible = false
        zones.show("recordings")
        const body = bodyOf(zones, "recordings")
        const window = zones.holder
        compare(body.onScreen, true)
        compare(body.kept, true)
        compare(body.item.onScreen, true)
        zones.active = true
        compare(body.focused, true)
        // Put away with the phone: not seen, still open. The window says so on a later turn.
        window.awayWithThePhone = true
        window.visible = false
        tryCompare(body, "onScreen", false, 20000)
        compare(body.kept, true)
        compare(body.item.kept, true)
        // Closed: neither.
        window.awayWithThePhone = false
        compare(body.kept, false)
        window.visible = true
        tryCompare(body, "kept", true, 20000)
        window.visibility = Window.Minimized
        tryCompare(body, "onScreen", false, 20000)
        compare(body.kept, true)
        window.visibility = Window.Windowed
        tryCompare(body, "onScreen", true, 20000)
        // A body not showing is neither.
        zones.show("settings")
        compare(body.onScreen, false)
        compare(body.kept, false)
        compare(zones.settingsBody.onScreen, true)
        compare(zones.settingsBody.kept, true)
    }

    function test_theMainWindowsZonesFollowThePhone() {
        usual()
        const page = createTemporaryObject(pageMaker, this, {layout: "workspace"})
        const window = stage()
        const zones = makeIn(window, zonesMaker, {page: page})
        tryCompare(zones, "showing", "recordings", 20000)
        const body = bodyOf(zones, "recordings")
        compare(body.onScreen, true)
        page.visibility = Window.Minimized
        compare(body.onScreen, false)
        compare(body.kept, true)
    }

    function test_theSettingsRequestsGoToThePhone() {
        usual()
        const zones = zonesIn()
        const settingsBody = zones.settingsBody
        compare(settingsBody.registrationProblem, "no answer")
        compare(settingsBody.registrationSummary, "The line gives no answer.")
        compare(settingsBody.trayShown, true)
        settingsBody.apiPageRequested("file:///etc/passwd")
        compare(zones.page.argumentsOf("openWebAddress"), ["file:///etc/passwd"])
        settingsBody.windowRequested("people", "addButton")
        compare(zones.page.argumentsOf("showPanelNamed"), ["people", "addButton"])
        settingsBody.phoneRequested()
        compare(zones.page.timesCalled("showTheWindow"), 1)
        settingsBody.diagnosticsRequested()
        compare(zones.showing, "diagnostics")
        zones.openSettingsAt("audio")
        compare(settingsBody.section, "audio")
    }

    function test_aCallsRecordingsArePlayedAndShown() {
        usual()
        const zones = zonesIn()
        zones.show("people")
        bodyOf(zones, "people").item.recordingsRequested("c3")
        compare(fake.recordings.argumentsOf("showCallsOf"), ["c3", true])
        compare(zones.showing, "recordings")
    }

    function test_revealRingsAControlInTheTabShown() {
        usual()
        const zones = zonesIn()
        zones.reveal("recordings", "ownButton")
        compare(zones.showing, "recordings")
        const ring = findChild(bodyOf(zones, "recordings"), "ring")
        tryVerify(() => ring.target !== null, 20000)
    }
}
