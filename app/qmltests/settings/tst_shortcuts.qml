import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The shortcuts page over the real settings view model: chords recorded by pressing them, refused ones that keep
// the row waiting, the ways out of a capture, the sentences under a row, keys taken from the window's own
// shortcuts while a row records, and a capture never left switched on.
PagesCase {
    name: "Shortcuts"

    function tidyAPage() {
        settings.capturingKeys = false
        settings.resetHotkeys()
        bench.reportGrabs(SettingsViewModel.Working, false)
    }

    function shortcutsPage() {
        const body = makeBody()
        body.section = "shortcuts"
        tryVerify(() => pageOf(body, "shortcuts").item !== null, 20000)
        activate(body)
        waitForRendering(body)
        return body
    }
    // Found afresh each time: the rows are built again whenever the table changes.
    function chordOf(body, action) {
        return find(body, "chord." + action)
    }
    function press(body, action) {
        const button = chordOf(body, action)
        body.scrollTo(button)
        waitForRendering(body)
        mouseClick(button)
    }
    function sequenceOf(action) {
        return settings.hotkeys[action].sequence
    }

    function test_recordingByPressing() {
        settings.bindHotkey(SettingsViewModel.Answer, "")
        const body = shortcutsPage()
        compare(chordOf(body, 0).text, "Not set")
        press(body, 0)
        verify(chordOf(body, 0).capturing)
        verify(settings.capturingKeys)
        compare(chordOf(body, 0).text, "Press a key…")
        // Ctrl, then Alt: the start of a chord, nothing more.
        keyPress(Qt.Key_Control, Qt.ControlModifier)
        keyPress(Qt.Key_Alt, Qt.ControlModifier | Qt.AltModifier)
        verify(chordOf(body, 0).capturing)
        compare(sequenceOf(0), "")
        keyPress(Qt.Key_A, Qt.ControlModifier | Qt.AltModifier)
        keyRelease(Qt.Key_A, Qt.ControlModifier | Qt.AltModifier)
        keyRelease(Qt.Key_Alt, Qt.ControlModifier)
        keyRelease(Qt.Key_Control)
        compare(sequenceOf(0), "Ctrl+Alt+A")
        verify(!settings.capturingKeys)
        verify(!chordOf(body, 0).capturing)
        compare(chordOf(body, 0).text, settings.shownSequence("Ctrl+Alt+A"))
    }

    function test_refusedChordsKeepWaiting() {
        const body = shortcutsPage()
        press(body, 1)
        for (const modifiers of [Qt.NoModifier, Qt.ShiftModifier]) {
            keyClick(Qt.Key_B, modifiers)
            verify(chordOf(body, 1).capturing)
            verify(settings.capturingKeys)
            verify(find(body, "refused.1").visible)
            compare(find(body, "refused.1").text, body.keyProblemText(SettingsViewModel.NoModifier))
            compare(sequenceOf(1), "Ctrl+Alt+E")
        }
        // Escape clears the chord, and "Everywhere" with it.
        settings.setHotkeyGlobal(SettingsViewModel.HangUp, true)
        compare(settings.hotkeys[1].global, true)
        press(body, 1)
        keyClick(Qt.Key_Escape)
        compare(sequenceOf(1), "")
        verify(!settings.capturingKeys)
        compare(chordOf(body, 1).text, "Not set")
        verify(!find(body, "everywhere.1").enabled)
        verify(!find(body, "everywhere.1").checked)
        verify(!find(body, "refused.1").visible)
    }

    function test_waysOutOfACapture() {
        const body = shortcutsPage()
        // A second click clears.
        press(body, 2)
        verify(settings.capturingKeys)
        press(body, 2)
        compare(sequenceOf(2), "")
        verify(!settings.capturingKeys)
        compare(chordOf(body, 2).text, "Not set")
        // A click elsewhere keeps what was there.
        press(body, 3)
        verify(settings.capturingKeys)
        mouseClick(find(body, "everywhere.3"))
        verify(!settings.capturingKeys)
        compare(sequenceOf(3), "Ctrl+Alt+M")
        verify(settings.hotkeys[3].global)
    }

    function test_sentencesUnderTheRows() {
        const body = shortcutsPage()
        verify(!find(body, "clash.0").visible)
        press(body, 0)
        keyClick(Qt.Key_E, Qt.ControlModifier | Qt.AltModifier)
        compare(sequenceOf(0), "Ctrl+Alt+E")
        // Stored all the same, and said under both rows.
        verify(find(body, "clash.0").visible)
        verify(find(body, "clash.1").visible)
        compare(find(body, "clash.1").text, "Another shortcut is on this combination.")
        verify(!find(body, "clash.2").visible)
        // A desktop that hands out no keys, said under the row that asked for one.
        mouseClick(find(body, "everywhere.2"))
        bench.reportGrabs(SettingsViewModel.Unsupported, false)
        verify(find(body, "grab.2").visible)
        compare(find(body, "grab.2").text, body.grabText(SettingsViewModel.Unsupported))
        verify(!find(body, "grab.3").visible)
    }

    Component {
        id: windowShortcut
        Shortcut {
            property int fired: 0
            context: Qt.WindowShortcut
            onActivated: ++fired
        }
    }

    function test_aCaptureTakesTheKeysFromTheWindow() {
        const body = shortcutsPage()
        const content = body.Window.window.contentItem
        const escape = windowShortcut.createObject(content, {sequence: "Escape"})
        const bound = windowShortcut.createObject(content, {sequence: "Ctrl+Alt+S"})
        // Not capturing, the window's shortcuts answer.
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier)
        compare(bound.fired, 1)
        press(body, 0)
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier)
        compare(bound.fired, 1)
        compare(sequenceOf(0), "Ctrl+Alt+S")
        press(body, 1)
        keyClick(Qt.Key_Escape)
        compare(escape.fired, 0)
        compare(sequenceOf(1), "")
        escape.destroy()
        bound.destroy()
    }

    function test_aCaptureNeverOutlivesItsRow() {
        let body = shortcutsPage()
        // The table changed elsewhere: the rows are built again, idle.
        press(body, 0)
        verify(settings.capturingKeys)
        settings.setHotkeyGlobal(SettingsViewModel.Mute, true)
        verify(!settings.capturingKeys)
        verify(!chordOf(body, 0).capturing)
        // The window gone while a row records.
        press(body, 1)
        verify(settings.capturingKeys)
        body.Window.window.destroy()
        tryVerify(() => !settings.capturingKeys, 20000)
    }

    function test_restoreDefaults() {
        const body = shortcutsPage()
        const defaults = JSON.stringify(settings.hotkeys)
        settings.bindHotkey(SettingsViewModel.Answer, "Ctrl+Shift+Q")
        settings.setHotkeyGlobal(SettingsViewModel.ShowWindow, false)
        const restore = find(body, "restoreDefaults")
        body.scrollTo(restore)
        waitForRendering(body)
        mouseClick(restore)
        compare(JSON.stringify(settings.hotkeys), defaults)
        compare(chordOf(body, 0).text, settings.shownSequence("Ctrl+Alt+A"))
        verify(find(body, "everywhere.4").checked)
        // Already the defaults: nothing changes.
        changes.clear()
        mouseClick(restore)
        compare(changes.count, 0)
    }

    SignalSpy {
        id: changes
        target: settings
        signalName: "hotkeysChanged"
    }
}
