import QtQuick
import QtTest
import Kelvane

// Escape closing one open editor per press, the line of held-back changes, and the device lists read again
// when the settings come back to the front.
BodyCase {
    name: "EscapeAndPending"

    function prepareMore() {
        registerFixtures([["tall", "overview", 10, "fixture", "Tall", "Tall.qml"]])
    }

    function activeBody(properties) {
        const body = makeBody(properties)
        activate(body)
        return body
    }

    function test_eachEscapeClosesOneEditorInTheOrder() {
        const body = activeBody({onScreen: true})
        const order = [["automations", "cancel"], ["templates", "cancel"], ["models", "cancel"],
                       ["taxonomy", "cancel"], ["providers", "cancel"], ["buttons", "cancel"],
                       ["accounts", "cancelEdit"]]
        for (const [name] of order)
            editors[name].editing = true
        for (let i = 0; i < order.length; ++i) {
            keyClick(Qt.Key_Escape)
            for (let j = 0; j < order.length; ++j) {
                const [name, member] = order[j]
                compare(editors[name].timesCalled(member), j <= i ? 1 : 0, name + " after press " + (i + 1))
            }
        }
        // Nothing open: the window stays.
        keyClick(Qt.Key_Escape)
        verify(body.Window.window.visible)
        compare(editors.accounts.timesCalled("cancelEdit"), 1)
    }

    function test_theAutomationAndAccountEditorsCloseOnePressEach() {
        activeBody({onScreen: true})
        editors.automations.editing = true
        editors.accounts.editing = true
        keyClick(Qt.Key_Escape)
        compare(editors.automations.timesCalled("cancel"), 1)
        compare(editors.accounts.timesCalled("cancelEdit"), 0)
        verify(editors.accounts.editing)
        keyClick(Qt.Key_Escape)
        compare(editors.accounts.timesCalled("cancelEdit"), 1)
    }

    function test_escapeReachingTheBodyClosesTheAccountAndGoesNoFurther() {
        // Off the screen the shortcut is off; the body's own handler still closes the account card.
        const body = activeBody({onScreen: false})
        editors.accounts.editing = true
        editors.automations.editing = true
        keyClick(Qt.Key_Escape)
        compare(editors.accounts.timesCalled("cancelEdit"), 1)
        compare(editors.automations.timesCalled("cancel"), 0)
        keyClick(Qt.Key_Escape)
        compare(editors.accounts.timesCalled("cancelEdit"), 1)
        verify(body.Window.window.visible)
    }

    function test_thePendingLineShowsWithTheCountAndUndoWithdraws() {
        const body = makeBody()
        const line = find(body, "pendingLine")
        const rule = find(body, "pendingRule")
        verify(!line.visible)
        verify(!rule.visible)

        bench.holdBack(1, SettingsViewModel.NextCall)
        verify(line.visible)
        verify(rule.visible)
        compare(find(body, "pendingText").text, "1 change will apply to your next call.")
        bench.holdBack(3, SettingsViewModel.WhenCallsEnd)
        compare(find(body, "pendingText").text, "3 changes will apply when your calls end.")

        const before = bench.withdrawals
        mouseClick(find(body, "undoPending"))
        compare(bench.waiting, 1)
        compare(bench.drain(), 1)
        compare(bench.withdrawals, before + 1)
        tryVerify(() => !line.visible)
        verify(!rule.visible)
        compare(settings.pendingCount, 0)
    }

    function test_theDevicesAreAskedForAgainWheneverTheSettingsGetTheKeyboard() {
        const body = makeBody()
        compare(bench.waiting, 0)
        const before = bench.refreshes
        body.focused = true
        body.focused = false
        body.focused = true
        compare(bench.drain(), 2)
        compare(bench.refreshes, before + 2)
    }
}
