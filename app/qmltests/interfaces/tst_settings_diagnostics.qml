import QtQuick
import QtTest
import Kelvane

// The diagnostics settings section, made from the address the diagnostics module contributed.
ModuleTestCase {
    id: testCase

    name: "SettingsDiagnostics"
    when: windowShown
    width: 600
    height: 900
    visible: true

    Component { id: pageFake; FakeSettingsPage {} }

    property var page

    function prepareModule() {
        page = createTemporaryObject(pageFake, testCase)
    }
    function makeSection() {
        const section = makeFrom(uiRegistry.componentOf("diagnostics"), testCase, {page: page, width: 560})
        waitForRendering(section)
        return section
    }

    function test_theWayInAsksTheWindowForTheDiagnostics() {
        const section = makeSection()
        const spy = createTemporaryObject(spyOf, testCase, {target: page, signalName: "diagnosticsRequested"})
        mouseClick(named(section, "theWayIn"))
        compare(spy.count, 1)
    }

    function test_theLevelPickerSendsTheLevelAndFollowsTheSettingsAgain() {
        const section = makeSection()
        const picker = named(section, "logLevel")
        compare(picker.currentIndex, 2)
        compare(picker.displayText, "The usual")

        // Choosing the last entry, as a person does: the picker's own binding goes.
        picker.currentIndex = 4
        picker.activated(4)
        compare(settingsFake.argumentsOf("chooseLogLevel"), [SettingsViewModel.Trace])
        compare(picker.displayText, "Everything, with SIP messages")

        // A level changed elsewhere and reported back moves the picker, even after it was used.
        settingsFake.logLevel = SettingsViewModel.Warning
        settingsFake.diagnosticsChanged()
        compare(picker.currentIndex, 1)
        settingsFake.logLevel = SettingsViewModel.Error
        compare(picker.currentIndex, 0)
        // A level not in the list shows the first entry.
        settingsFake.logLevel = 17
        compare(picker.currentIndex, 0)
    }

    function test_theLogSizeIsRefreshedOnlyWhileThePageShows() {
        const section = makeSection()
        compare(settingsFake.timesCalled("refreshLog"), 1)
        verify(section.refreshTimer.running)
        compare(section.refreshTimer.interval, 3000)
        section.refreshTimer.triggered()
        compare(settingsFake.timesCalled("refreshLog"), 2)

        section.visible = false
        verify(!section.refreshTimer.running)
        compare(settingsFake.timesCalled("refreshLog"), 2)
        section.visible = true
        verify(section.refreshTimer.running)
        compare(settingsFake.timesCalled("refreshLog"), 3)
    }

    function test_theSystemLogItemsShowOnlyWhereThereIsASystemLog_data() {
        return [{tag: "available", available: true}, {tag: "not available", available: false}]
    }
    function test_theSystemLogItemsShowOnlyWhereThereIsASystemLog(data) {
        settingsFake.systemLogAvailable = data.available
        const section = makeSection()
        const tick = named(section, "systemLog")
        compare(tick.visible, data.available)
        compare(named(section, "systemLogNote").visible, data.available)
        verify(!named(section, "systemLogCommand").visible)
        if (!data.available)
            return
        mouseClick(tick)
        compare(settingsFake.argumentsOf("setSystemLog"), [true])
        verify(named(section, "systemLogCommand").visible)
    }

    function test_theLogButtonsNeedALogAndClearingAsksFirst() {
        const section = makeSection()
        const open = named(section, "openLog")
        const clear = named(section, "clearLog")
        verify(!open.enabled)
        verify(!clear.enabled)
        settingsFake.logBytes = 4096
        verify(open.enabled)
        mouseClick(open)
        compare(settingsFake.timesCalled("openLog"), 1)
        mouseClick(clear)
        compare(page.timesCalled("clearLog.open"), 1)
        compare(settingsFake.timesCalled("clearLog"), 0)
    }

    function test_aPathIsCopiedAsShown() {
        const section = makeSection()
        const row = named(section, "logPath")
        const path = named(row, "path")
        compare(path.text, settingsFake.logPath)
        mouseClick(path)
        compare(settingsFake.argumentsOf("copyToClipboard"), [settingsFake.logPath])
    }

    Component { id: spyOf; SignalSpy {} }
}
