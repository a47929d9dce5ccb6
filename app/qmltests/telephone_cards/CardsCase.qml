import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The cards' test case: the real `accounts` and `buttons` (the bench feeds them and writes down what they
// hand on), fakes of the other editors, and a body in a window of its own showing the test page, which lists
// the accounts and the keys with a card loader under each row.
KelvaneTestCase {
    id: cardsCase

    faked: ["settings", "sound", "captureSound", "desktop", "calls", "trayModel"]
    property var editors: ({})
    readonly property var editorNames: ["providers", "models", "taxonomy", "templates", "automations", "plugins"]

    function prepare() {
        const before = editors
        const made = {}
        for (const name of editorNames) {
            made[name] = editorFake.createObject(cardsCase)
            harness.publish(name, made[name])
        }
        editors = made
        for (const name in before)
            before[name].destroy()
        bench.reset()
        bench.declareBands()
        bench.addSection("accounts", "Accounts", "qrc:/telephone-cards/CardPage.qml")
    }
    function tidy() {
        bench.reset()
        bench.forget()
    }

    // The body on the test page, light or dark, in a window as tall as `height` (700 unless given).
    function makeBody(dark, height) {
        const window = createTemporaryObject(bodyWindow, null, {dark: !!dark, height: height || 700})
        verify(window !== null, "the window was not made")
        const body = bodyMaker.createObject(window.contentItem, {onScreen: true, glyphs: "qrc:/glyphs/regular"})
        verify(body !== null, "the body was not made")
        body.anchors.fill = window.contentItem
        body.section = "accounts"
        tryVerify(() => {
            if (!window.active)
                window.requestActivate()
            return window.active
        }, 20000, "the window did not take the keyboard")
        tryVerify(() => ItemsCalled.under(body, "newAccountCard") !== null, 20000, "the test page was not built")
        waitForRendering(window.contentItem)
        return body
    }

    // The card a loader of the page holds, once it has its height.
    function cardIn(body, loaderName) {
        let loader = null
        tryVerify(() => {
            loader = ItemsCalled.under(body, loaderName)
            return loader !== null && loader.item !== null && loader.height > 0
        }, 20000, "no card under " + loaderName)
        return loader.item
    }
    function noCardIn(body, loaderName) {
        tryVerify(() => {
            const loader = ItemsCalled.under(body, loaderName)
            return loader === null || loader.item === null
        }, 20000, "a card is still open under " + loaderName)
    }
    // The item called `name` under `item`, shown or not.
    function named(item, name) {
        const found = anyCalled(item, name)
        verify(found !== null, "nothing called " + name)
        return found
    }
    function anyCalled(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = anyCalled(children[i], name)
            if (found)
                return found
        }
        return null
    }

    // As a person types into a field that has the cursor: the field's own edit signal follows.
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        else
            keySequence(text)
    }
    function keySequence(text) {
        for (const letter of text)
            keyClick(letter)
    }
    // Chooses the picker's entry at `index` as a person does, through its list.
    function choose(picker, index) {
        picker.forceActiveFocus()
        picker.popup.open()
        tryVerify(() => picker.popup.opened, 20000, "the list did not open")
        const rows = picker.popup.contentItem
        tryVerify(() => rows.itemAtIndex(index) !== null, 20000, "no row " + index)
        mouseClick(rows.itemAtIndex(index))
        tryVerify(() => !picker.popup.visible, 20000, "the list did not close")
    }

    Component { id: editorFake; FakeEditor {} }
    Component {
        id: bodyWindow
        Window {
            property bool dark: false
            width: 800
            height: 700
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
