import QtQuick
import QtTest
import "../shared"

// The base of the interface modules' test cases: `settings` and `diagnostics` are this area's fakes (fresh for
// each test, as the shared ones), and documents are made from the addresses their modules contributed.
KelvaneTestCase {
    id: moduleCase

    faked: ["sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel"]
    property var settingsFake
    property var diagnosticsFake

    // A test case's own set-up goes here rather than into prepare().
    function prepareModule() {}

    function prepare() {
        const before = [settingsFake, diagnosticsFake]
        settingsFake = moduleSettings.createObject(moduleCase)
        diagnosticsFake = moduleDiagnostics.createObject(moduleCase)
        harness.publish("settings", settingsFake)
        harness.publish("diagnostics", diagnosticsFake)
        for (const old of before)
            if (old)
                old.destroy()
        browser.forget()
        keeper.forget()
        prepareModule()
    }

    // The document at the address, made as a temporary object of the test under `parent`.
    function makeFrom(address, parent, properties) {
        verify(address.toString().startsWith("qrc:/qt/qml/Kelvane/"), "no module contributed " + address)
        const component = Qt.createComponent(address)
        verify(component.status === Component.Ready, component.errorString())
        const made = createTemporaryObject(component, parent || moduleCase, properties || {})
        verify(made !== null, "nothing was made of " + address)
        return made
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
    // A list property (such as `children`) as an array.
    function itemsOf(list) {
        const items = []
        for (let i = 0; i < list.length; ++i)
            items.push(list[i])
        return items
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

    Component { id: moduleSettings; FakeModuleSettings {} }
    Component { id: moduleDiagnostics; FakeDiagnostics {} }
}
