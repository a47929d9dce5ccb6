import QtQuick
import QtTest
import "../shared"

// The base of the prompter's test cases: `prompter`, `settings` and `templates` are this area's fakes (fresh for
// each test, as the shared ones), and documents are made from the addresses the module contributed.
KelvaneTestCase {
    id: prompterCase

    faked: ["sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel"]
    property var prompterFake
    property var settingsFake
    property var templatesFake

    // A test case's own set-up goes here rather than into prepare().
    function preparePrompter() {}

    function prepare() {
        const before = [prompterFake, settingsFake, templatesFake]
        prompterFake = fakePrompter.createObject(prompterCase)
        settingsFake = fakeSettings.createObject(prompterCase)
        templatesFake = fakeTemplates.createObject(prompterCase)
        harness.publish("prompter", prompterFake)
        harness.publish("settings", settingsFake)
        harness.publish("templates", templatesFake)
        for (const old of before)
            if (old)
                old.destroy()
        preparePrompter()
    }

    // The document at the address, made as a temporary object of the test under `parent`.
    function makeFrom(address, parent, properties) {
        verify(String(address).startsWith("qrc:/qt/qml/Kelvane/Realtime/"), "the module did not contribute " + address)
        const component = Qt.createComponent(address)
        verify(component.status === Component.Ready, component.errorString())
        const made = createTemporaryObject(component, parent || prompterCase, properties || {})
        verify(made !== null, "nothing was made of " + address)
        return made
    }
    // A component of the module that no contribution names, by its file.
    function makePart(file, parent, properties) {
        const window = String(uiRegistry.componentOfWindow("prompter"))
        return makeFrom(window.replace("PrompterWindow.qml", file), parent, properties)
    }
    function makeBody(properties, parent) {
        const body = makeFrom(uiRegistry.componentOfWindow("prompter"), parent || prompterCase,
                              Object.assign({width: 520, height: 700, glyphs: "qrc:/glyphs/filled", onScreen: true},
                                            properties || {}))
        waitForRendering(body)
        return body
    }

    // The first item under `root`, depth first, whose objectName is `name`; null when there is none.
    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        return null
    }
    // Every item under `root` named `name`, depth first.
    function allNamed(root, name, found) {
        found = found || []
        if (!root)
            return found
        if (root.objectName === name)
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            allNamed(children[i], name, found)
        return found
    }
    // Transcript and suggestion rows as the view model hands them.
    function saidRow(text, fields) {
        return Object.assign({text: text, at: "0:05", near: false, provisional: false, gap: 0, atMs: 5000,
                              began: 5000}, fields || {})
    }
    function answerRow(text, fields) {
        return Object.assign({text: text, at: "0:07"}, fields || {})
    }
    function lines(count, prefix) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push(saidRow((prefix || "line ") + i + " and some words that fill the row"))
        return rows
    }

    Component { id: fakePrompter; FakePrompter {} }
    Component { id: fakeSettings; FakePrompterSettings {} }
    Component { id: fakeTemplates; FakeTemplates {} }
}
