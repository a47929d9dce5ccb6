import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// Pictures of the windows beside the phone, light and dark: a contributed window in its panel against the phone,
// and the workspace's window with two tabs open, one of them a container's.
PanelsCase {
    name: "PanelPictures"

    function test_aWindowBesideThePhone_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_aWindowBesideThePhone(data) {
        fake.settings.darkWanted = data.dark
        contributions.addWindow("notes", "test.notes", "Notes")
        const main = phoneOnTheScreen("windows")
        main.showPanelNamed("notes")
        const panel = main.pluginWindows["notes"]
        verify(panel, "no panel was built for the window")
        tryVerify(() => panel.visible && !panel.placing, 20000)
        tryVerify(() => flushAndLevel(panel, main), 20000, "the panel does not stand against the phone")
        compare(panel.title, "Notes")
        waitForRendering(panel.contentItem, 20000)
        photograph("panel-beside-the-phone-" + data.tag, [main, panel])
    }

    function test_theWorkspaceWindowWithTwoTabs_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theWorkspaceWindowWithTwoTabs(data) {
        fake.settings.darkWanted = data.dark
        contributions.addWindow("notes", "test.notes", "Notes")
        contributions.addWindow("people", "test.telephone", "")
        contributions.add("people.tabs", "people.calls", 10, "test.telephone", "Tab")
        contributions.add("people.tabs", "people.contacts", 20, "test.book", "Contacts")
        const main = phoneOnTheScreen("compact")
        // A centred phone leaves room on neither side for 900 pixels more.
        x11.run("xdotool", ["windowmove", x11.idOf(main), "120", "200"])
        tryVerify(() => placeOf(main).x < 400 && main.wanted.x < 400, 20000, "the phone did not move")
        main.showPanelNamed("notes")
        main.showPanelNamed("people.calls")
        const window = main.workspaceWindow()
        verify(window, "the compact layout has no workspace window")
        tryVerify(() => window.visible && !window.placing, 20000)
        tryCompare(window.zones, "showing", "people.calls", 20000)
        compare(window.zones.middle.here.map(entry => entry.key), ["notes", "people.calls"])
        tryVerify(() => flushAndLevel(window, main), 20000, "the workspace does not stand against the phone")
        compare(window.height, main.height)
        waitForRendering(window.contentItem, 20000)
        photograph("workspace-window-" + data.tag, [main, window])
    }
}
