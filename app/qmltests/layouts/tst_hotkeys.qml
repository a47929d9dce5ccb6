import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// Key bindings become the acts of the window's buttons, in the window and grabbed from the desktop alike.
LayoutsCase {
    name: "Hotkeys"

    function row(action, sequence, global, grab) {
        return {action: action, sequence: sequence, global: global === true,
                grab: grab === undefined ? SettingsViewModel.Working : grab, clashing: false}
    }
    function inFront(main) {
        main.requestActivate()
        tryCompare(main, "active", true)
        return main
    }
    function shortcuts(main) {
        const made = findChild(main, "hotkeys")
        const found = []
        for (let at = 0; at < made.count; ++at)
            found.push(made.objectAt(at))
        return found
    }

    function test_theGuards_data() {
        return [
            {tag: "answer with nothing ringing", action: SettingsViewModel.Answer, tray: {}, acted: []},
            {tag: "answer a ringing call", action: SettingsViewModel.Answer, tray: {canAnswer: true},
             acted: ["answer"], shown: true},
            {tag: "hang up while ringing rejects", action: SettingsViewModel.HangUp,
             tray: {canReject: true, canHangUp: true}, acted: ["reject"]},
            {tag: "hang up a call", action: SettingsViewModel.HangUp, tray: {canHangUp: true}, acted: ["hangUp"]},
            {tag: "hang up nothing", action: SettingsViewModel.HangUp, tray: {}, acted: []},
            {tag: "hold with no call", action: SettingsViewModel.HoldResume, tray: {}, acted: []},
            {tag: "hold a call", action: SettingsViewModel.HoldResume, tray: {}, call: true, acted: ["toggleHold"]},
            {tag: "mute with nothing to mute", action: SettingsViewModel.Mute, tray: {}, acted: []},
            {tag: "mute", action: SettingsViewModel.Mute, tray: {canMute: true}, acted: ["toggleMute"]},
            {tag: "an unknown act", action: 17, tray: {canAnswer: true, canMute: true}, acted: []}
        ]
    }
    function test_theGuards(data) {
        Object.assign(fake.trayModel, data.tray)
        fake.calls.hasCall = data.call === true
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        main.runHotkey(data.action)
        const acts = ["answer", "reject", "hangUp", "toggleHold", "toggleMute"]
        compare(acts.filter(act => fake.calls.timesCalled(act) > 0), data.acted)
        if (data.shown)
            tryCompare(main, "visibility", Window.Windowed)
        else
            compare(main.visibility, Window.Minimized, "the window is not shown")
    }

    function test_showWindowPutsThePhoneAwayAndBack() {
        const main = makeMain("windows")
        tryCompare(main, "onScreen", true)
        main.runHotkey(SettingsViewModel.ShowWindow)
        tryCompare(main, "onScreen", false)
        main.runHotkey(SettingsViewModel.ShowWindow)
        tryCompare(main, "onScreen", true)
    }

    function test_whichRowsGetAShortcut() {
        fake.settings.hotkeys = [row(SettingsViewModel.Answer, "Ctrl+Alt+A"),
                                 row(SettingsViewModel.HangUp, ""),
                                 row(SettingsViewModel.HoldResume, "Ctrl+Alt+H", true, SettingsViewModel.Working),
                                 row(SettingsViewModel.Mute, "Ctrl+Alt+M", true, SettingsViewModel.Unsupported),
                                 row(SettingsViewModel.ShowWindow, "Ctrl+Alt+P", true, SettingsViewModel.Taken)]
        const main = makeMain("windows")
        compare(shortcuts(main).map(shortcut => shortcut.enabled), [true, false, false, true, true])
        fake.settings.capturingKeys = true
        compare(shortcuts(main).map(shortcut => shortcut.enabled), [false, false, false, false, false])
        compare(findChild(main, "settingsShortcut").enabled, false)
    }

    function test_aChordPressedInTheWindowActsOnce_data() {
        return [
            {tag: "in the window", global: false, grab: SettingsViewModel.Working, capturing: false, times: 1},
            {tag: "everywhere, refused by the desktop", global: true, grab: SettingsViewModel.Taken,
             capturing: false, times: 1},
            {tag: "everywhere, grabbed", global: true, grab: SettingsViewModel.Working, capturing: false, times: 0},
            {tag: "while a chord is being recorded", global: false, grab: SettingsViewModel.Working, capturing: true,
             times: 0}
        ]
    }
    function test_aChordPressedInTheWindowActsOnce(data) {
        fake.trayModel.canMute = true
        fake.settings.capturingKeys = data.capturing
        fake.settings.hotkeys = [row(SettingsViewModel.Mute, "Ctrl+Alt+M", data.global, data.grab)]
        const main = inFront(makeMain("windows"))
        keyClick(Qt.Key_M, Qt.ControlModifier | Qt.AltModifier)
        compare(fake.calls.timesCalled("toggleMute"), data.times)
        // The desktop's grab reaches the window as the settings' signal.
        fake.settings.hotkeyActivated(SettingsViewModel.Mute)
        compare(fake.calls.timesCalled("toggleMute"), data.times + 1)
    }

    function test_ctrlCommaOpensTheSettings() {
        const main = inFront(makeMain("windows"))
        // The settings window of this layout is built on the first request.
        keyClick(Qt.Key_Comma, Qt.ControlModifier)
        verify(findChild(main, "settingsFrame").everWanted)
    }
}
