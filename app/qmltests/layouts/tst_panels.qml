import QtQuick
import QtTest
import Kelvane

// The row of panels beside the phone, and the contributed windows as the registry lists them.
LayoutsCase {
    name: "Panels"

    function test_eachPanelStandsOutsideThoseOpenedBeforeIt() {
        const main = makeMain("windows")
        const first = fakePanel({width: 560})
        const second = fakePanel({width: 700})
        const third = fakePanel({width: 300, visible: false})
        main.panelOpened(first)
        main.panelOpened(second)
        compare(main.roomTaken(first, "right"), 0)
        compare(main.roomTaken(second, "right"), 560)
        compare(main.roomTaken(third, "right"), 1260)
        compare(main.roomTaken(third, "left"), 0)

        const before = second.resticks
        first.visible = false
        main.panelClosed(first)
        compare(main.panelOrder, [second])
        compare(main.roomTaken(second, "right"), 0)
        verify(second.resticks > before, "the second panel moves in against the phone")
    }

    function test_theHeldPanelIsNotPutBack() {
        const main = makeMain("windows")
        const first = fakePanel({width: 560})
        const dragged = fakePanel({width: 700})
        main.panelOpened(first)
        main.panelOpened(dragged)
        const seen = [first.resticks, dragged.resticks]
        main.panelsMoved(dragged)
        compare(first.resticks, seen[0] + 1)
        compare(dragged.resticks, seen[1])
        main.panelsMoved()
        compare(dragged.resticks, seen[1] + 1)
    }

    // A list changed in place would tell nobody: every change is a new list.
    function test_theOrderIsReplacedOnEveryChange() {
        const main = makeMain("windows")
        const panel = fakePanel()
        const spy = createTemporaryObject(spyMaker, this, {target: main})
        main.panelOpened(panel)
        main.panelOpened(panel)
        compare(main.panelOrder.length, 1, "a panel is listed once")
        main.panelClosed(panel)
        main.panelClosed(panel)
        compare(main.panelOrder.length, 0)
        compare(spy.count, 2)
    }
    property Component spyMaker: Component { SignalSpy { signalName: "panelOrderChanged" } }

    function test_aWindowWhoseModuleLeavesIsShutThenDropped() {
        contributions.addWindow("test.people", "test.people")
        const main = makeMain("windows")
        verify(main.hasWindow("test.people"))
        const tally = createTemporaryObject(tallyMaker, this)
        // As a panel stands once somebody opened it.
        const panel = panelMaker.createObject(null, {tally: tally})
        main.pluginWindows["test.people"] = panel
        main.panelOpened(panel)

        contributions.forget("test.people")
        compare(main.hasWindow("test.people"), false)
        compare(main.panelOrder, [])
        compare(tally.gone, 0)
        tryCompare(tally, "gone", 1, 20000)
        verify(!("test.people" in main.pluginWindows))
    }

    function test_windowIdsAreDataNotTheMapsOwnMembers_data() {
        return [{tag: "constructor"}, {tag: "__proto__"}, {tag: "toString"}, {tag: "hasOwnProperty"}]
    }
    function test_windowIdsAreDataNotTheMapsOwnMembers(data) {
        const main = makeMain("windows")
        compare(main.panelNamed(data.tag), null)
        compare(main.buildPanel(data.tag), null)
        main.showPanelNamed(data.tag)
        compare(main.panelOrder, [])
    }

    // Built the first time somebody opens it, beside this phone, and kept.
    function test_aPanelIsBuiltOnceForItsWindow() {
        contributions.addWindow("test.people", "test.people")
        const main = makeMain("windows")
        const panel = main.panelNamed("test.people")
        verify(panel !== null, "no panel was built")
        compare(panel.windowId, "test.people")
        verify(panel.transientParent === main)
        verify(main.panelNamed("test.people") === panel, "a second panel was built")
        main.showPanelNamed("test.people")
        tryVerify(() => panel.visible, 20000)
        tryVerify(() => main.panelOrder.length === 1 && main.panelOrder[0] === panel, 20000)
        panel.close()
        tryCompare(main, "panelOrder", [], 20000)
        verify(main.panelNamed("test.people") === panel, "a closed panel is kept")
    }

    function test_aWindowNobodyOffersOpensNothingBesideThePhone() {
        const main = makeMain("windows")
        compare(main.panelNamed("recordings"), null)
        main.showPanelNamed("recordings", "someControl")
        compare(main.panelOrder, [])
    }

    // In a workspace layout the window is a tab: no panel is built, and with no zones nothing is asked.
    function test_inAWorkspaceNoPanelIsBuilt() {
        contributions.addWindow("test.people", "test.people")
        const main = makeMain("workspace-and-phone")
        compare(main.panelNamed("test.people"), null)
        compare(main.raiseInAZone("test.people"), true)
        main.showPanelNamed("test.people")
        compare(Object.keys(main.pluginWindows), [])
    }

    // Opened beside the phone by the first press; a second brings it forward and never closes it.
    function test_aWindowOpensBesideThePhoneAndAnotherPressKeepsItOpen() {
        contributions.addWindow("recordings", "test.recordings")
        const main = makeMain("windows")
        main.showPanelNamed("recordings")
        const panel = main.pluginWindows["recordings"]
        verify(panel, "no panel was built")
        tryVerify(() => panel.visible, 20000)
        compare(panel.stuckTo, "right")
        main.showPanelNamed("recordings")
        wait(50)
        verify(panel.visible, "a second press closed the window")
        verify(main.pluginWindows["recordings"] === panel)
    }

    // In a layout with a workspace the window is a tab, and the workspace window comes back to show it.
    function test_aWindowIsATabOfTheWorkspaceWindowWhichComesBack() {
        contributions.addWindow("people", "test.people")
        const main = makeMain("workspace-and-phone")
        const window = main.workspaceWindow()
        compare(window.visible, false)
        main.showPanelNamed("people")
        tryVerify(() => window.visible, 20000)
        compare(window.zones.showing, "people")
        window.close()
        tryVerify(() => !window.visible, 20000)
        main.showPanelNamed("people")
        tryVerify(() => window.visible, 20000)
        compare(main.panelNamed("people"), null)
    }

    // A panel's request for a call's recordings plays them and opens their window.
    function test_aPanelAsksForACallsRecordings() {
        contributions.addWindow("history", "test.history")
        contributions.addWindow("recordings", "test.recordings")
        const main = makeMain("windows")
        const panel = main.panelNamed("history")
        panel.recordingsRequested("c1")
        compare(fake.recordings.argumentsOf("showCallsOf"), ["c1", true])
        const recordings = main.pluginWindows["recordings"]
        verify(recordings, "the recordings were not opened")
        tryVerify(() => recordings.visible, 20000)
    }

    // A call's recordings are played at once, then their window is shown wherever the layout draws it.
    function test_aCallsRecordingsArePlayedThenShown() {
        contributions.addWindow("recordings", "test.recordings")
        const main = makeMain("compact")
        main.playTheCall("c1")
        compare(fake.recordings.timesCalled("showCallsOf"), 1)
        compare(fake.recordings.argumentsOf("showCallsOf"), ["c1", true])
    }
}
