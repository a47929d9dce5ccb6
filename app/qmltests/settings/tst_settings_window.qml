import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The settings as a window beside the phone: its size and name from the body, the phone's values written
// through to it, its four requests handed on unchanged, and the body told what the window is doing.
BodyCase {
    name: "SettingsWindow"
    when: windowShown
    faked: ["desktop"]

    function prepareMore() {
        registerFixtures([["dashboard", "overview", 10], ["calls", "telephone", 30]])
    }

    property Component windowMaker: Component { SettingsWindow {} }
    property Component spyMaker: Component { SignalSpy {} }

    function makeWindow() {
        const made = createTemporaryObject(windowMaker, null)
        verify(made !== null, "the settings window was not made")
        return made
    }
    function bodyIn(window) {
        const body = find(window.contentItem, "settingsBody")
        verify(body !== null, "no body in the settings window")
        return body
    }

    function test_itIsSizedAndNamedByItsBody() {
        const window = makeWindow()
        compare(window.memoryKey, "settings")
        compare(window.width, 620)
        compare(window.minimumWidth, 520)
        compare(window.title, "Settings")
        compare(window.sectionKeys, ["dashboard", "calls"])
    }

    function test_thePhonesValuesAreWrittenThrough() {
        const window = makeWindow()
        const body = bodyIn(window)
        window.registrationProblem = "the password was refused"
        window.registrationSummary = "One account could not sign in."
        window.trayAvailable = true
        window.trayShown = true
        compare(body.registrationProblem, "the password was refused")
        compare(body.registrationSummary, "One account could not sign in.")
        compare(body.trayAvailable, true)
        compare(body.trayShown, true)
        compare(window.section, "dashboard")
        window.section = "calls"
        compare(body.section, "calls")
        body.section = "dashboard"
        compare(window.section, "dashboard")
    }

    function test_theBodysRequestsAreHandedOnUnchanged() {
        const window = makeWindow()
        const body = bodyIn(window)
        const spies = {}
        for (const name of ["diagnosticsRequested", "apiPageRequested", "windowRequested", "phoneRequested"])
            spies[name] = createTemporaryObject(spyMaker, this, {target: window, signalName: name})
        body.diagnosticsRequested()
        body.apiPageRequested("javascript:alert(1)")
        body.windowRequested("recordings", "playButton")
        body.phoneRequested()
        compare(spies.diagnosticsRequested.count, 1)
        compare(spies.apiPageRequested.count, 1)
        compare(spies.apiPageRequested.signalArguments[0][0], "javascript:alert(1)")
        compare(spies.windowRequested.count, 1)
        compare(spies.windowRequested.signalArguments[0][0], "recordings")
        compare(spies.windowRequested.signalArguments[0][1], "playButton")
        compare(spies.phoneRequested.count, 1)
    }

    function test_theBodyIsToldWhatTheWindowDoes() {
        const window = makeWindow()
        const body = bodyIn(window)
        window.glyphs = "qrc:/glyphs/filled"
        compare(body.glyphs, "qrc:/glyphs/filled")
        compare(body.onScreen, false)
        compare(body.kept, false)

        window.openBeside(null)
        tryCompare(body, "onScreen", true, 20000)
        compare(body.kept, true)
        compare(body.settling, window.placing)
        tryCompare(body, "settling", false, 20000)
        window.placing = true
        compare(body.settling, true)
        window.requestActivate()
        tryCompare(body, "focused", true, 20000)

        // Away with the phone: off the screen, still open.
        window.awayWithThePhone = true
        window.hide()
        tryCompare(body, "onScreen", false, 20000)
        compare(body.kept, true)
        window.awayWithThePhone = false
        compare(body.kept, false)
    }
}
