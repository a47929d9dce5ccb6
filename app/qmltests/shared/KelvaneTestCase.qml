import QtQuick
import QtTest
import Kelvane

// The base of the module's test cases. Any warning fails the running test, but the tray icon's report that
// the desktop has no notification area. Before each test the fakes named in `faked` are made afresh and
// published under those names (`fake.settings`, …); the previous test's go only then, so nothing a document
// still reads is gone. A test case puts its own set-up in `prepare()` and `tidy()`, never in init() and
// cleanup(), which this one holds.
TestCase {
    id: kelvaneCase

    // An area that publishes a real object under one of these names leaves the name out. The settings' editors
    // are here because the workspace holds a settings body wherever the main window draws one.
    property var faked: ["settings", "sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel",
                         "telemetry", "history", "recordings", "shots", "instance", "storage", "updates", "providers",
                         "models", "taxonomy", "templates", "automations", "plugins"]
    property var fake: ({})
    // A window made by makeMain starts as every start after the first: the layout question is answered.
    property bool asAFirstStart: false

    function prepare() {}
    function tidy() {}

    function init() {
        failOnWarning(new RegExp(harness.unexpectedWarnings))
        const before = fake
        const made = {}
        for (const name of faked) {
            made[name] = fakeOf(name).createObject(kelvaneCase)
            harness.publish(name, made[name])
        }
        fake = made
        for (const name in before)
            before[name].destroy()
        harness.freshProfile()
        harness.publish("startsHidden", false)
        asAFirstStart = false
        prepare()
    }
    function cleanup() {
        tidy()
    }

    // Qt's wait is for the next frame, and a window with nothing to change draws none: the wait then sits out
    // its whole timeout (five seconds a call) before the test goes on. A frame asked for first comes either way,
    // after the polish and layout the callers wait for.
    function waitForRendering(item, timeout) {
        const window = item && item.Window ? item.Window.window : null
        if (window)
            window.update()
        return qtest_results.waitForRendering(item, timeout === undefined ? 5000 : timeout)
    }

    // The main window in the layout named, made as a temporary object of the test.
    function makeMain(layout, properties) {
        verify(harness.useLayout(layout), "there is no layout " + layout)
        if (!asAFirstStart)
            windows.rememberNotice("layout-1")
        const main = createTemporaryObject(mainWindow, kelvaneCase, properties || {})
        verify(main !== null, "the main window was not made")
        return main
    }

    function fakeOf(name) {
        switch (name) {
        case "settings": return settingsFake
        case "sound": case "captureSound": return soundFake
        case "desktop": return desktopFake
        case "calls": return callsFake
        case "accounts": return accountsFake
        case "buttons": return buttonsFake
        case "trayModel": return trayFake
        case "telemetry": return telemetryFake
        case "history": return historyFake
        case "recordings": return recordingsFake
        case "shots": return shotsFake
        case "storage": return storageFake
        case "providers": case "models": case "taxonomy": case "templates": case "automations": case "plugins":
            return editorFake
        case "instance": return instanceFake
        case "updates": return updatesFake
        }
        fail("there is no fake for " + name)
    }

    Component { id: mainWindow; Main {} }
    Component { id: settingsFake; FakeSettings {} }
    Component { id: soundFake; FakeSound {} }
    Component { id: desktopFake; FakeDesktop {} }
    Component { id: callsFake; FakeCalls {} }
    Component { id: accountsFake; FakeAccounts {} }
    Component { id: buttonsFake; FakeButtons {} }
    Component { id: trayFake; FakeTray {} }
    Component { id: telemetryFake; FakeTelemetry {} }
    Component { id: historyFake; FakeHistory {} }
    Component { id: recordingsFake; FakeRecordings {} }
    Component { id: shotsFake; FakeShots {} }
    Component { id: storageFake; FakeStorage {} }
    Component { id: editorFake; FakeEditor {} }
    Component { id: instanceFake; FakeInstance {} }
    Component { id: updatesFake; FakeUpdates {} }
}
