import QtQuick
import QtTest
import Kelvane

// The settings reached the same way in every layout, the list of sections and what reaches the browser.
LayoutsCase {
    name: "Settings"

    function test_settingsNeverOpenedAreAbsent_data() {
        return [{tag: "windows"}, {tag: "workspace"}, {tag: "bar"}]
    }
    function test_settingsNeverOpenedAreAbsent(data) {
        const main = makeMain(data.tag)
        compare(main.settingsShown, false)
        main.hideSettings()
        compare(main.settingsShown, false)
        compare(findChild(main, "settingsFrame").item, null)
    }

    function test_theSettingsAreAskedForOnceAndOnlyInTheirOwnWindowsLayout_data() {
        return [{tag: "windows", wanted: true}, {tag: "compact", wanted: false}]
    }
    function test_theSettingsAreAskedForOnceAndOnlyInTheirOwnWindowsLayout(data) {
        const main = makeMain(data.tag)
        const frame = findChild(main, "settingsFrame")
        main.showSettings("an.unknown.section")
        compare(frame.everWanted, data.wanted)
        compare(frame.active, data.wanted)
    }

    // Built on the first request, on the section asked for before it is seen, beside the phone.
    function test_theSettingsWindowOpensOnTheSectionAskedFor() {
        const main = makeMain("windows")
        main.showSettings("about")
        const frame = findChild(main, "settingsFrame").item
        verify(frame !== null, "the settings window was not built")
        compare(frame.section, "about")
        tryVerify(() => frame.visible, 20000)
        compare(frame.stuckTo, "right")
        tryVerify(() => main.settingsShown, 20000)
        verify(main.panelOrder.indexOf(frame) >= 0, "the settings are not in the row beside the phone")
        main.hideSettings()
        tryVerify(() => !main.settingsShown, 20000)
        main.showSettings()
        tryVerify(() => frame.visible, 20000)
        compare(frame.section, "about")
    }

    // The workspace window closed: the settings come to its front, and it comes back.
    function test_theSettingsTabBringsTheWorkspaceWindowBack() {
        contributions.addWindow("recordings", "test.recordings")
        const main = makeMain("workspace-and-phone")
        const window = main.workspaceWindow()
        verify(window !== null, "no workspace window")
        main.showPanelNamed("recordings")
        tryVerify(() => window.visible, 20000)
        window.close()
        tryVerify(() => !window.visible, 20000)
        main.showSettings("about")
        tryVerify(() => window.visible, 20000)
        compare(window.zones.showing, "settings")
        compare(window.zones.settingsBody.section, "about")
        verify(main.settingsShown)
    }

    function test_theSettingsAreNamedAsATab() {
        const main = makeMain("workspace")
        compare(main.settingsName, "Settings")
        compare(main.settingsSections(), uiRegistry.settingsSections)
    }

    function test_theListTakesWhatThePageLeaves_data() {
        return [{tag: "five", entries: 5, tall: 700, height: 181}, {tag: "ten", entries: 10, tall: 700, height: 316},
                {tag: "short", entries: 5, tall: 300, height: 0}]
    }
    function test_theListTakesWhatThePageLeaves(data) {
        const main = makeMain("workspace")
        main.height = data.tall
        compare(main.listHeight(data.entries), data.height)
    }

    function test_theDiagnosticsAreNeverASection() {
        const main = makeMain("workspace")
        const offered = main.offeredSections([
            {window: "recordings", tab: "", key: "recordings", label: "Recordings", glyph: "play"},
            {window: "diagnostics", tab: "", key: "diagnostics", label: "Diagnostics", glyph: ""},
            {window: "", tab: "", key: "settings", label: "Settings", glyph: "settings"}])
        compare(offered.map(entry => entry.key), ["recordings", "settings"])
        compare(main.offeredSections(undefined), [])
        // The zones offer the settings alone while no module contributes a window.
        tryVerify(() => main.sectionsOffered.length === 1, 20000)
        compare(main.sectionsOffered[0].key, "settings")
    }

    function test_onlyWebAddressesReachTheBrowser_data() {
        return [
            {tag: "local http", address: "http://127.0.0.1:8600/", opens: true},
            {tag: "https", address: "https://example.invalid/help", opens: true},
            {tag: "file", address: "file:///etc/passwd", opens: false, scheme: "file"},
            {tag: "script", address: "javascript:alert(1)", opens: false, scheme: "javascript"},
            {tag: "custom", address: "kelvane-settings://x", opens: false, scheme: "kelvane-settings"},
            {tag: "no host", address: "http:///path", opens: false, scheme: "http"},
            {tag: "empty", address: "", opens: false, scheme: "\\(none\\)"}
        ]
    }
    function test_onlyWebAddressesReachTheBrowser(data) {
        const main = makeMain("windows")
        if (!data.opens)
            ignoreWarning(new RegExp("^not opening an address with the scheme " + data.scheme + " in the browser"))
        compare(main.openWebAddress(data.address), data.opens)
        compare(opened.addresses, data.opens ? [data.address] : [])
    }
}
