import QtQuick
import QtQuick.Window
import QtTest
import Qt.labs.platform as Platform
import Kelvane

// The notification area's sentence and menu, read through the menu's own items. Offscreen there is no icon to
// draw them on; the menu and its entries exist all the same.
LayoutsCase {
    name: "Tray"

    function line(id, label) {
        return {id: id, label: label, enabled: true, state: AccountsViewModel.Registered}
    }
    function call(callId, who, state, extra) {
        return Object.assign({callId: callId, accountId: "office", who: who, number: "201", state: state, ending: 0,
                              held: false, heldByThem: false, current: false,
                              live: state === CallViewModel.Active, inConference: false, recording: false,
                              connectedAtMs: 0, endedAtMs: 0}, extra || {})
    }
    // What a person sees: visible entries in order, a separator as "—" and a folder as "[title]".
    function seen(menu) {
        const shown = []
        for (let at = 0; at < menu.items.length; ++at) {
            const item = menu.items[at]
            if (!item.visible)
                continue
            shown.push(item.separator ? "—" : item.subMenu ? "[" + item.subMenu.title + "]" : item.text)
        }
        return shown
    }
    function folder(menu, title) {
        for (let at = 0; at < menu.items.length; ++at) {
            const item = menu.items[at]
            if (item.subMenu && item.subMenu.title === title)
                return item.subMenu
        }
        return null
    }
    // By its text, or by its name where the text depends on the window.
    function entry(menu, text) {
        for (let at = 0; at < menu.items.length; ++at) {
            if (menu.items[at].text === text || menu.items[at].objectName === text)
                return menu.items[at]
        }
        return null
    }
    function trayMenuOf(main) {
        const menu = findChild(main, "trayMenu")
        verify(menu !== null)
        return menu
    }
    function withTheDialler() {
        contributions.add("primary", "kelvane.dialler", 0, "test.dialler", "Plain")
    }

    function test_theSentence_data() {
        return [
            {tag: "1 recording and ringing", tray: {recording: true, ringing: true, recordings: 2},
             text: "Recording. Ann is calling"},
            {tag: "2 recording two", tray: {recording: true, recordings: 2, inCall: true},
             text: "Recording 2 conversations"},
            {tag: "3 recording one", tray: {recording: true, recordings: 1, inCall: true}, text: "Recording: Ann"},
            {tag: "4 capturing", tray: {ringing: true}, capture: true, text: "Capturing: A meeting"},
            {tag: "5 ringing", tray: {ringing: true, inCall: true, held: true}, text: "Ann is calling"},
            {tag: "6 on hold", tray: {inCall: true, held: true}, text: "On hold: Ann"},
            {tag: "7 on a call", tray: {inCall: true}, text: "On a call with Ann"},
            {tag: "8 no dialler", tray: {lines: 2}, dialler: false, text: "The telephone is turned off"},
            {tag: "9 no account", tray: {lines: 0, connected: 0}, text: "No account is set up"},
            {tag: "10 nothing connected, one failing", tray: {lines: 2, failed: 1}, text: "Not connected: Home"},
            {tag: "11 connecting", tray: {lines: 2}, text: "Connecting…"},
            {tag: "12 some failing", tray: {lines: 3, connected: 2, failed: 1}, text: "2 lines connected; Home is not"},
            {tag: "13 one line", tray: {lines: 1, connected: 1}, text: "1 line connected"},
            {tag: "13 two lines", tray: {lines: 2, connected: 2}, text: "2 lines connected"}
        ]
    }
    function test_theSentence(data) {
        if (data.dialler !== false)
            withTheDialler()
        fake.trayModel.callLabel = "Ann"
        fake.trayModel.lineLabel = "Home"
        for (const key in data.tray)
            fake.trayModel[key] = data.tray[key]
        fake.settings.captureRunning = data.capture === true
        fake.settings.captureWhat = "A meeting"
        const main = makeMain("windows")
        compare(main.trayTooltip(), data.text)
        compare(trayMenuOf(main).items[0].text, data.text)
        verify(!trayMenuOf(main).items[0].enabled)
    }

    function test_theMenuWithNoCallAndOneLine() {
        withTheDialler()
        fake.accounts.accounts = [line("office", "Office")]
        Object.assign(fake.trayModel, {lines: 1, connected: 1})
        const main = makeMain("windows")
        tryCompare(main, "onScreen", true)
        compare(seen(trayMenuOf(main)), ["1 line connected", "—", "Dial…", "—", "Hide the phone", "Settings…", "—",
                                         "Quit"])
        main.showMinimized()
        tryCompare(main, "onScreen", false)
        compare(entry(trayMenuOf(main), "Show the phone").visible, true)
    }

    function test_theMenusTabsAndCapture() {
        fake.settings.captureAvailable = true
        fake.settings.captureEnabled = true
        contributions.add("people.tabs", "kelvane.history", 0, "test.people", "Plain")
        const main = makeMain("windows")
        tryCompare(main, "onScreen", true)
        const menu = trayMenuOf(main)
        compare(seen(menu).slice(2), ["Start capture", "—", "Dial…", "—", "Hide the phone", "Call history…",
                                      "Settings…", "—", "Quit"])
        entry(menu, "Start capture").triggered()
        compare(fake.settings.argumentsOf("startRecordingHere"), ["Another application"])
        fake.settings.captureRunning = true
        fake.settings.captureWhat = "Tom & Jerry"
        const stop = entry(menu, "Stop capturing Tom && Jerry")
        verify(stop !== null, "the outside words keep their \"&\"")
        stop.triggered()
        compare(fake.settings.timesCalled("stopRecordingHere"), 1)
    }

    function test_twoLinesMakeAFolder() {
        fake.accounts.accounts = [line("office", "Office"), line("home", "Home & Garden")]
        const main = makeMain("windows")
        const menu = trayMenuOf(main)
        compare(seen(menu).indexOf("Dial…"), -1)
        verify(seen(menu).indexOf("[Dial…]") > 0)
        const lines = folder(menu, "Dial…")
        compare(seen(lines), ["Office", "Home && Garden"])
        lines.items[1].triggered()
        compare(fake.accounts.argumentsOf("chooseDialAccount"), ["home"])
        verify(findChild(main, "dialAsking").active, "the dial window is asked for")

        // No registered line at all: the plain entry is still offered.
        fake.accounts.accounts = []
        verify(seen(menu).indexOf("Dial…") > 0)
    }

    function test_aRingingCallsFolderAnswersOrDeclines() {
        fake.calls.callList = [call("r1", "Ann & Bob", CallViewModel.RingingIn, {live: false})]
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        const menu = trayMenuOf(main)
        const title = "Ann && Bob — Incoming call"
        compare(seen(menu).slice(0, 4), [main.trayTooltip(), "—", "[" + title + "]", "—"])
        const ringing = folder(menu, title)
        compare(seen(ringing), ["Answer", "Decline"])
        entry(ringing, "Decline").triggered()
        compare(fake.calls.argumentsOf("rejectCall"), ["r1"])
        entry(ringing, "Answer").triggered()
        compare(fake.calls.argumentsOf("select"), ["r1"])
        compare(fake.calls.timesCalled("answer"), 1)
        tryCompare(main, "visibility", Window.Windowed)
    }

    function test_theSelectedCallsActsStandInItsFolderOnly() {
        Object.assign(fake.calls, {talking: true, canRecord: true, canStartRecording: true, canTransfer: true,
                                   canMerge: true, mergePartner: "Cy & Di"})
        fake.calls.callList = [call("a", "Ann", CallViewModel.Active, {held: true, live: false}),
                               call("b", "Bob", CallViewModel.Active, {current: true})]
        const main = makeMain("windows")
        const menu = trayMenuOf(main)
        const first = folder(menu, main.trayCallTitle(fake.calls.callList[0]))
        const second = folder(menu, main.trayCallTitle(fake.calls.callList[1]))
        verify(first !== null && second !== null)
        compare(seen(first), ["Resume", "—", "Hang up"])
        compare(seen(second), ["Hold", "Mute", "Record", "—", "Transfer…", "Merge with Cy && Di", "—", "Hang up"])
        // Folders stand in the model's order after the sentence.
        compare(menu.items[2].subMenu, first)
        compare(menu.items[3].subMenu, second)

        entry(first, "Resume").triggered()
        compare(fake.calls.argumentsOf("toggleHoldCall"), ["a"])
        entry(second, "Hang up").triggered()
        compare(fake.calls.argumentsOf("hangUpCall"), ["b"])
        entry(second, "Merge with Cy && Di").triggered()
        compare(fake.calls.timesCalled("merge"), 1)
        fake.calls.recording = true
        fake.calls.recordingPaused = true
        verify(entry(second, "Resume recording") !== null)

        // A call that ends takes its folder; one that comes goes in model order.
        fake.calls.callList = [call("b", "Bob", CallViewModel.Active, {current: true})]
        compare(seen(menu).filter(text => text.startsWith("[")), ["[" + main.trayCallTitle(fake.calls.callList[0]) + "]"])
        fake.calls.callList = [call("z", "Zoe", CallViewModel.Active, {held: true, live: false}),
                               call("b", "Bob", CallViewModel.Active, {current: true})]
        compare(seen(menu).slice(2, 4), ["[Zoe — On hold]", "[Bob — Connected]"].map(
                    (text, at) => "[" + main.trayCallTitle(fake.calls.callList[at]) + "]"))
    }

    function test_aWindowRegisteredLaterGoesAboveTheSettings() {
        contributions.addWindow("recordings", "test.recordings")
        const main = makeMain("windows")
        tryCompare(main, "onScreen", true)
        const menu = trayMenuOf(main)
        let shown = seen(menu)
        compare(shown.slice(shown.indexOf("Hide the phone")), ["Hide the phone", "recordings…", "Settings…", "—", "Quit"])
        contributions.addWindow("people", "test.people")
        contributions.addWindow("diagnostics", "test.diagnostics")
        contributions.addWindow("prompter", "test.prompter")
        shown = seen(menu)
        compare(shown.slice(shown.indexOf("Hide the phone")),
                ["Hide the phone", "recordings…", "prompter…", "Settings…", "—", "Quit"])
        const opened = createTemporaryObject(panelStandIn, this)
        main.pluginWindows["prompter"] = opened
        entry(menu, "prompter…").triggered()
        verify(opened.visible)
    }
    property Component panelStandIn: Component {
        QtObject {
            property bool visible: false
            function openBeside(phone) { visible = true }
            function raise() {}
            function requestActivate() {}
            function hide() { visible = false }
            function reveal(control) {}
        }
    }

    function test_activation_data() {
        return [
            {tag: "a click", reason: Platform.SystemTrayIcon.Trigger, layout: "windows", away: true},
            {tag: "a double click", reason: Platform.SystemTrayIcon.DoubleClick, layout: "windows", away: true},
            {tag: "the context click", reason: Platform.SystemTrayIcon.Context, layout: "windows", away: false},
            {tag: "the middle click", reason: Platform.SystemTrayIcon.MiddleClick, layout: "windows", away: false},
            {tag: "an unknown reason", reason: Platform.SystemTrayIcon.Unknown, layout: "windows", away: false},
            {tag: "a click on the bar", reason: Platform.SystemTrayIcon.Trigger, layout: "bar", away: false}
        ]
    }
    function test_activation(data) {
        const main = makeMain(data.layout)
        tryCompare(main, "onScreen", true)
        main.trayActivated(data.reason)
        compare(main.visibility === Window.Minimized, data.away)
        if (data.layout === "bar")
            verify(fake.desktop.timesCalled("bringToFront") > 0, "the bar is only brought forward")
        if (!data.away)
            return
        // Put away where there is no icon: the same click brings it back.
        tryCompare(main, "onScreen", false)
        main.trayActivated(data.reason)
        tryCompare(main, "onScreen", true)
    }

    function test_theBarAndTheNoWindowLayoutHaveNoShowOrHide() {
        for (const layout of ["bar", "no-window"]) {
            const main = makeLayout(layout)
            compare(entry(trayMenuOf(main), "trayToggle").visible, false, layout)
            main.destroy()
        }
    }
}
