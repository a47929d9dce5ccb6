import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The cards' test case: the real view models (`bench` feeds them and reads what their actions were handed),
// the real settings body in a window of its own, light or dark, showing the host page of every list as its
// one section; the editors the body only closes are fakes.
KelvaneTestCase {
    id: cardsCase

    faked: ["sound", "captureSound", "desktop", "calls", "trayModel"]
    property var stand: ({})

    function prepare() {
        const made = {}
        for (const name of ["accounts", "buttons", "plugins"]) {
            made[name] = editorFake.createObject(cardsCase)
            harness.publish(name, made[name])
        }
        made.settings = settingsStandIn.createObject(cardsCase)
        harness.publish("settings", made.settings)
        const before = stand
        stand = made
        for (const name in before)
            before[name].destroy()
        bench.forget()
        bench.showProviders("asr", [])
        bench.showProviders("llm", [])
        bench.showTemplates([])
        bench.showEntries([], [])
        prepareMore()
    }
    function prepareMore() {}

    function tidy() {
        for (const list of [providers, models, templates, taxonomy, automations])
            list.cancel()
        pages.forget()
        if (Qt.uiLanguage !== "")
            pages.speak("")
        tidyMore()
    }
    function tidyMore() {}

    // The body, on the screen, with the host page chosen.
    function makeBody(dark, width, height) {
        const window = createTemporaryObject(bodyWindow, null, {dark: !!dark, width: width || 900,
                                                                 height: height || 760})
        verify(window !== null, "the window was not made")
        const body = bodyMaker.createObject(window.contentItem)
        verify(body !== null, "the body was not made")
        body.anchors.fill = window.contentItem
        pages.addSection("cards", "qrc:/card-fixtures/CardHost.qml")
        body.section = "cards"
        tryVerify(() => find(body, "providers.card.new") !== null, 20000, "the host page was not built")
        waitForRendering(window.contentItem)
        return body
    }
    // The card a loader of the host page holds, once it has a height.
    function cardIn(body, loaderName) {
        let loader = null
        tryVerify(() => {
            loader = find(body, loaderName)
            return loader !== null && loader.item !== null && loader.height > 0
        }, 20000, "no card in " + loaderName)
        return loader.item
    }
    // A card made directly, at a width, inside a holder that says which list it is about.
    function cardAlone(body, component, about, width) {
        const holder = holderMaker.createObject(body, {about: about, settingsPage: body, width: width})
        const card = component.createObject(holder, {width: width})
        verify(card !== null, "the card was not made")
        return card
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name)
            if (found)
                return found
        }
        return null
    }
    // Every item with that name, depth first, visible or not.
    function findAll(item, name, into) {
        const found = into || []
        if (!item)
            return found
        if (item.objectName === name)
            found.push(item)
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            findAll(children[i], name, found)
        return found
    }
    function activate(item) {
        const window = item.Window.window
        tryVerify(() => {
            if (!window.active)
                window.requestActivate()
            return window.active
        }, 20000)
    }
    // Clicks on a text field and types, as a person does.
    function typeInto(field, text) {
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus, 20000)
        keySequence(text)
    }
    // A button pressed as the person would, once it shows and may be pressed; the page need not be scrolled.
    function press(button) {
        verify(button.visible, button.objectName + " is not shown")
        verify(button.enabled, button.objectName + " is disabled")
        button.clicked()
    }
    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    Component { id: editorFake; FakeEditor {} }
    Component {
        id: settingsStandIn
        Fake {
            property string glyphSet: "qrc:/glyphs/regular"
            property int pendingCount: 0
            property int pendingSchedule: 0
            function refreshDevices() { note("refreshDevices", []) }
            function withdrawPending() { note("withdrawPending", []) }
            function clearLog() { note("clearLog", []) }
        }
    }
    Component {
        id: holderMaker
        Item {
            property var about: null
            property var settingsPage: null
        }
    }
    Component {
        id: bodyWindow
        Window {
            property bool dark: false
            visible: true
            color: Material.background
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            Material.background: dark ? "#1c1b1f" : "#fffbfe"
        }
    }
    // Made from its document: declared here, the body would count in the work of every object this case makes.
    readonly property Component bodyMaker: Qt.createComponent("qrc:/qt/qml/Kelvane/qml/SettingsBody.qml")
}
