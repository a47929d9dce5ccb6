import QtQuick
import QtTest

// The integration settings section, made from the address the integration module contributed.
ModuleTestCase {
    id: testCase

    name: "SettingsIntegration"
    when: windowShown
    width: 600
    height: 1400
    visible: true

    Component { id: pageFake; FakeSettingsPage {} }
    Component { id: spyOf; SignalSpy {} }

    // Somewhere else to put the keyboard focus, and a way to read the clipboard.
    TextInput { id: elsewhere; y: 1380; width: 100; height: 20 }

    property var page

    function prepareModule() {
        page = createTemporaryObject(pageFake, testCase)
    }
    function makeSection() {
        const section = makeFrom(uiRegistry.componentOf("integration"), testCase, {page: page, width: 560})
        waitForRendering(section)
        return section
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        for (const letter of text)
            keyClick(letter)
    }
    function clipboardText() {
        elsewhere.text = ""
        elsewhere.paste()
        return elsewhere.text
    }
    function putOnClipboard(text) {
        elsewhere.text = text
        elsewhere.selectAll()
        elsewhere.copy()
    }

    function test_theTemplateItemsShowOnlyForAGet() {
        const section = makeSection()
        const items = named(section, "webhookTemplateItems")
        verify(!items.visible)
        verify(!named(section, "webhookUrl").enabled)
        settingsFake.webhooksEnabled = true
        verify(!items.visible)
        mouseClick(named(section, "methodGet"))
        compare(settingsFake.argumentsOf("setWebhookPost"), [false])
        verify(items.visible)
        mouseClick(named(section, "methodPost"))
        compare(settingsFake.argumentsOf("setWebhookPost"), [true])
        verify(!items.visible)
        // Off, the items are hidden whatever the method.
        settingsFake.webhookPost = false
        settingsFake.webhooksEnabled = false
        verify(!items.visible)
    }

    function test_aTemplateWithUnknownNamesTurnsTheLineRed() {
        settingsFake.webhooksEnabled = true
        settingsFake.webhookPost = false
        const section = makeSection()
        const line = named(section, "webhookTemplateLine")
        compare(line.text, "For example: " + page.templateExample)
        compare(line.textFormat, Text.PlainText)
        settingsFake.webhookTemplateProblems = ["who", "<b>what</b>"]
        compare(line.text, "This phone does not know: who, <b>what</b>")
        verify(line.refused)
        compare(line.opacity, 1)
        compare(named(section, "webhookPlaceholders").text,
                "You can use: event, id, direction, state, number, name, uri, dialed, account, account_id, event_ts, "
                + "duration_s, reason, answered_by, seance_id, callstart_ts, callstate_ts")
    }

    function test_theTestEventNeedsWebhooksAndAnAddress() {
        const section = makeSection()
        const button = named(section, "sendTestWebhook")
        verify(!button.enabled)
        settingsFake.webhooksEnabled = true
        verify(!button.enabled)
        settingsFake.webhookUrl = "http://crm.example.com/calls"
        verify(button.enabled)
        mouseClick(button)
        compare(settingsFake.timesCalled("sendTestWebhook"), 1)
    }

    function test_thePortIsTakenWhenEditingFinishes_data() {
        return [
            {tag: "80", typed: "80", finish: "return", handed: [], shown: "8377"},
            {tag: "8080", typed: "8080", finish: "return", handed: [8080], shown: "8080"},
            {tag: "8080 on leaving", typed: "8080", finish: "leave", handed: [8080], shown: "8080"},
            {tag: "empty", typed: "", finish: "leave", handed: [], shown: "8377"},
            {tag: "10250", typed: "10250", finish: "return", handed: [10250], shown: "10250"},
        ]
    }
    function test_thePortIsTakenWhenEditingFinishes(data) {
        settingsFake.apiEnabled = true
        const section = makeSection()
        const port = named(section, "apiPort")
        compare(port.text, "8377")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Backspace)
        typeInto(port, data.typed)
        // Nothing goes while the port is being typed ("1025" on the way to "10250" included).
        compare(settingsFake.timesCalled("setApiPort"), 0)
        compare(port.text, data.typed)
        if (data.finish === "return")
            keyClick(Qt.Key_Return)
        else
            elsewhere.forceActiveFocus()
        compare(settingsFake.timesCalled("setApiPort") > 0 ? settingsFake.argumentsOf("setApiPort") : [], data.handed)
        compare(port.text, data.shown)
        compare(settingsFake.apiPort, Number(data.shown))
    }

    function test_aTokenIsHandedOverOnceAndNeverShown_data() {
        return [{tag: "api", field: "apiToken", enable: "apiEnabled", member: "setApiToken",
                 stored: "apiTokenStored", empty: "Token"},
                {tag: "webhook", field: "webhookToken", enable: "webhooksEnabled", member: "setWebhookToken",
                 stored: "webhookTokenStored", empty: "Header value"}]
    }
    function test_aTokenIsHandedOverOnceAndNeverShown(data) {
        settingsFake[data.enable] = true
        const section = makeSection()
        const field = named(section, data.field)
        compare(field.echoMode, TextInput.Password)
        verify(field.inputMethodHints & Qt.ImhSensitiveData)
        verify(field.inputMethodHints & Qt.ImhNoPredictiveText)
        compare(field.placeholderText, data.empty)

        // Leaving an empty field keeps the stored token.
        field.forceActiveFocus()
        elsewhere.forceActiveFocus()
        compare(settingsFake.timesCalled(data.member), 0)

        // Copy and cut leave the clipboard as it was.
        putOnClipboard("before")
        typeInto(field, "s3cret")
        field.selectAll()
        const menu = named(field, "fieldMenu").present(0, 0)
        for (const entry of ["fieldCopy", "fieldCut"])
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).objectName === entry)
                    menu.itemAt(i).triggered()
        // The menu took the keyboard without the field being left.
        compare(settingsFake.timesCalled(data.member), 0)
        menu.close()
        tryVerify(() => !named(field, "fieldMenu").open)
        compare(clipboardText(), "before")
        compare(field.text, "s3cret")
        field.forceActiveFocus()

        // Leaving hands the text over once and empties the field.
        elsewhere.forceActiveFocus()
        compare(settingsFake.timesCalled(data.member), 1)
        compare(settingsFake.argumentsOf(data.member), ["s3cret"])
        compare(field.text, "")
        field.forceActiveFocus()
        elsewhere.forceActiveFocus()
        compare(settingsFake.timesCalled(data.member), 1)

        settingsFake[data.stored] = true
        compare(field.placeholderText, "Saved — type to replace it")

        // Return in the empty field removes the stored token.
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(settingsFake.timesCalled(data.member), 2)
        compare(settingsFake.argumentsOf(data.member), [""])
    }

    function test_theRealSettingsHandTheTokenToItsKeeperAndHoldNothing() {
        harness.publish("settings", realSettings)
        realSettings.setApiEnabled(true)
        const section = makeSection()
        const field = named(section, "apiToken")
        typeInto(field, "  s3cret  ")
        keyClick(Qt.Key_Return)
        compare(keeper.handed, ["api:s3cret"])
        compare(field.text, "")
        compare(field.placeholderText, "Saved — type to replace it")
        elsewhere.forceActiveFocus()
        compare(keeper.handed, ["api:s3cret"])
        for (const member in realSettings) {
            const value = realSettings[member]
            if (typeof value === "string")
                verify(value.indexOf("s3cret") < 0, member + " holds the token")
        }
        realSettings.setApiEnabled(false)
    }

    function test_theResourcesAndEventsComeFromTheRegistry() {
        settingsFake.apiEnabled = true
        const section = makeSection()
        const resources = named(section, "apiResources")
        const ticks = itemsOf(resources.children).filter(item => item.text !== undefined)
        compare(ticks.length, 1)
        compare(ticks[0].text, "Counters")
        verify(!ticks[0].checked)
        mouseClick(ticks[0])
        compare(settingsFake.argumentsOf("setApiResource"), ["metrics", true])
        verify(ticks[0].checked)
        // No module here registers an outbound event.
        compare(itemsOf(named(section, "webhookEvents").children).filter(item => item.text !== undefined).length, 0)
    }

    function test_theApiPageIsAskedForOnlyWhileLocalControlIsOn() {
        const section = makeSection()
        const spy = createTemporaryObject(spyOf, testCase, {target: page, signalName: "apiPageRequested"})
        const button = named(section, "openApiPage")
        verify(!button.enabled)
        button.clicked()
        compare(spy.count, 0)
        settingsFake.apiEnabled = true
        mouseClick(button)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "http://127.0.0.1:8377/")
    }
}
