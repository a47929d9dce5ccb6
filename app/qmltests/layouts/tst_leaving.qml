import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// Showing, putting away, closing and leaving; offscreen there is no notification area, so putting away
// minimises (the rows with an icon run on a private X server with a tray).
LayoutsCase {
    name: "Leaving"

    // A side panel as the phone puts it away and brings it back: every step written down in one list.
    property Component awayPanel: Component {
        QtObject {
            property string name: ""
            property bool visible: true
            property bool awayWithThePhone: false
            property QtObject log: null
            property int width: 100
            property string stuckTo: "right"
            function restick() {}
            function hide() { log.write(name + " hide away=" + awayWithThePhone); visible = false }
            function showInPlace() { log.write(name + " shown away=" + awayWithThePhone); visible = true }
        }
    }
    property Component logMaker: Component {
        QtObject {
            property var steps: []
            function write(step) { steps = steps.concat([step]) }
        }
    }
    // The panels open beside the phone, and where their steps are written.
    function panels(main, names) {
        const log = createTemporaryObject(logMaker, this)
        const made = names.map(name => createTemporaryObject(awayPanel, this, {name: name, log: log}))
        for (const panel of made)
            main.panelOpened(panel)
        return {made: made, log: log}
    }
    function closeTheWindow(main) {
        main.close()
    }

    function test_closingIntoNoIconMinimisesAndRemembersThePanelsOnce() {
        const main = makeMain("windows")
        tryCompare(main, "visibility", Window.Windowed)
        const open = panels(main, ["first", "second"])
        // Panels leave the row as they hide, as real ones do.
        for (const panel of open.made)
            panel.visibleChanged.connect(() => { if (!panel.visible) main.panelClosed(panel) })
        closeTheWindow(main)
        verify(!main.quitting)
        tryCompare(main, "visibility", Window.Minimized)
        compare(open.log.steps, ["first hide away=true", "second hide away=true"])
        // Qt Quick tells the window of its new visibility a turn late.
        wait(50)
        compare(main.panelsHiddenWithWindow, open.made, "the minimise that follows forgets nothing")
        compare(harness.remembered("notices/close-to-tray"), undefined, "no icon, no notice")

        main.showTheWindow()
        tryCompare(main, "visibility", Window.Windowed)
        tryCompare(open.log, "steps", ["first hide away=true", "second hide away=true", "first shown away=true",
                                       "second shown away=true"])
        verify(open.made.every(panel => panel.visible && !panel.awayWithThePhone))
        compare(main.panelsHiddenWithWindow, [])
    }

    function test_closingWithNothingToLoseLeaves() {
        fake.settings.closeToTray = false
        const main = makeMain("windows")
        const open = panels(main, ["only"])
        closeTheWindow(main)
        verify(main.quitting)
        compare(open.log.steps, ["only hide away=true"])
        verify(!findChild(main, "quitDialog").opened)
    }

    function test_quittingWouldCutSomethingOffAsks_data() {
        return [
            {tag: "ringing", ringing: true, inCall: false, capture: false,
             text: "Ann & Bob is calling. Quitting will refuse the call."},
            {tag: "a call", ringing: false, inCall: true, capture: false,
             text: "You are on a call with Ann & Bob. Quitting will hang it up."},
            {tag: "ringing during a call", ringing: true, inCall: true, capture: false,
             text: "Ann & Bob is calling. Quitting will refuse the call."},
            {tag: "a capture", ringing: false, inCall: false, capture: true,
             text: "<b>Meeting</b> is being captured. Quitting will stop the recording."}
        ]
    }
    function test_quittingWouldCutSomethingOffAsks(data) {
        fake.settings.closeToTray = false
        fake.trayModel.callLabel = "Ann & Bob"
        fake.trayModel.ringing = data.ringing
        fake.trayModel.inCall = data.inCall
        fake.settings.captureRunning = data.capture
        fake.settings.captureWhat = "<b>Meeting</b>"
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        closeTheWindow(main)
        verify(!main.quitting)
        const dialog = findChild(main, "quitDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Quit the phone?")
        const question = findChild(main, "quitQuestion")
        compare(question.text, data.text)
        compare(question.textFormat, Text.PlainText)
        tryCompare(main, "visibility", Window.Windowed, 20000, "the call about to be cut off is shown first")
        verify(fake.desktop.timesCalled("bringToFront") > 0)

        dialog.reject()
        tryCompare(dialog, "visible", false)
        verify(!main.quitting, "Cancel leaves everything as it was")
        compare(main.visibility, Window.Windowed)

        main.quitApplication()
        tryCompare(dialog, "opened", true)
        dialog.accept()
        verify(main.quitting)
    }

    // A close before leaving is refused; the close on the way out is accepted.
    function test_theCloseIsAcceptedOnlyOnceLeaving() {
        fake.settings.closeToTray = false
        fake.trayModel.inCall = true
        const main = makeMain("windows")
        tryCompare(main, "visible", true)
        closeTheWindow(main)
        verify(main.visible, "refused while a call would be cut off")
        main.quitting = true
        main.close()
        tryCompare(main, "visible", false)
    }

    function test_everyRouteOutLeaves_data() {
        return [
            {tag: "another copy asks", fire: () => fake.instance.quitRequested(), panelsAway: true},
            {tag: "an update is in place", fire: () => fake.updates.restartWanted("/tmp/new"), panelsAway: false},
            {tag: "a layout was chosen", fire: () => fake.settings.layoutRestartWanted(), panelsAway: false}
        ]
    }
    function test_everyRouteOutLeaves(data) {
        // A call in progress: none of these asks.
        fake.trayModel.inCall = true
        const main = makeMain("windows")
        const open = panels(main, ["only"])
        data.fire()
        verify(main.quitting)
        compare(open.log.steps.length > 0, data.panelsAway)
        compare(findChild(main, "quitDialog").opened, false)
    }

    function test_aMinimisedPhoneComesBackUnmaximisedOnlyWhenMinimised() {
        const main = makeMain("workspace")
        tryCompare(main, "visible", true)
        main.showMaximized()
        tryCompare(main, "visibility", Window.Maximized)
        main.showTheWindow()
        compare(main.visibility, Window.Maximized, "a maximised window keeps its size")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        fake.instance.showRequested()
        tryCompare(main, "visibility", Window.Windowed)
        compare(fake.desktop.argumentsOf("bringToFront"), [main])
    }

    function test_aTelephoneLink_data() {
        return [
            {tag: "waits in the field", atOnce: false, lines: true, dialled: 0},
            {tag: "dialled at once", atOnce: true, lines: true, dialled: 1},
            {tag: "no line can dial", atOnce: true, lines: false, dialled: 0}
        ]
    }
    function test_aTelephoneLink(data) {
        fake.settings.callLinkDialsAtOnce = data.atOnce
        fake.calls.canDial = data.lines
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        fake.instance.dialRequested("+4930123")
        tryCompare(main, "visibility", Window.Windowed)
        compare(fake.calls.timesCalled("dial"), data.dialled)
        if (data.dialled === 0)
            compare(fake.calls.dialText, "+4930123")
    }

    function test_aRedialThatGotThroughShowsThePhone() {
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        fake.calls.redialGotThrough()
        tryCompare(main, "visibility", Window.Windowed)
    }

    function test_theNoWindowLayoutShowsNothingButStillAsksForANumber() {
        const main = makeLayout("no-window", {})
        // Stranded offscreen: the window shows, as the layout's own rule says.
        tryCompare(main, "visibility", Window.Windowed)
        verify(main.strandedWithoutATray)
    }

    function test_askingForANumberBuildsTheDialWindowOnce() {
        const main = makeMain("windows")
        const host = findChild(main, "dialAsking")
        verify(!host.active)
        main.askForANumber()
        verify(host.active)
        main.askForANumber()
        verify(host.active)
    }

    property Component sectionPanel: Component {
        QtObject {
            property bool visible: false
            property var steps: []
            function showSection(which) { steps = steps.concat(["section " + which]) }
            function openBeside(phone) { steps = steps.concat(["open"]); visible = true }
            function raise() { steps = steps.concat(["raise"]) }
            function requestActivate() { steps = steps.concat(["activate"]) }
            function hide() { steps = steps.concat(["hide"]); visible = false }
        }
    }
    function test_aPanelSectionOpensAndNeverCloses() {
        const main = makeMain("windows")
        const panel = createTemporaryObject(sectionPanel, this)
        main.pluginWindows["people"] = panel
        main.showPanelSection("people", "kelvane.history")
        main.showPanelSection("people", "directory.contacts")
        compare(panel.steps, ["section kelvane.history", "open", "section directory.contacts", "raise", "activate"])
        verify(panel.visible)
        // Nothing contributes this window: nothing happens.
        main.showPanelSection("nobody", "tab")
    }
}
