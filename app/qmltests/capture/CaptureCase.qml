import QtQuick
import QtTest
import Kelvane
import "../shared"

// The base of the capture and recording modules' cases: fresh fakes of `settings`, `captureSound` and the two
// windows for each test; documents made from the addresses the modules contributed to the real registry, or to
// a fake one (`registryFake`) where a test needs the middle of the window to change under a strip.
KelvaneTestCase {
    id: captureCase

    faked: ["sound", "desktop", "calls", "buttons", "trayModel", "accounts"]
    when: windowShown
    width: 460
    height: 900
    visible: true

    property var settingsFake
    property var soundFake
    property var phone
    property var settingsWindow
    property var registryFake
    // The registry the loader filled, kept while a test puts a fake in its place.
    property var realRegistry: null

    function prepareCapture() {}

    function prepare() {
        if (!realRegistry)
            realRegistry = uiRegistry
        harness.publish("uiRegistry", realRegistry)
        const before = [settingsFake, soundFake, phone, settingsWindow, registryFake]
        settingsFake = settingsMaker.createObject(captureCase)
        soundFake = soundMaker.createObject(captureCase)
        phone = phoneMaker.createObject(captureCase)
        settingsWindow = settingsWindowMaker.createObject(captureCase)
        registryFake = registryMaker.createObject(captureCase)
        harness.publish("settings", settingsFake)
        harness.publish("captureSound", soundFake)
        for (const old of before)
            if (old)
                old.destroy()
        prepareCapture()
    }
    function tidy() {
        harness.publish("uiRegistry", realRegistry)
    }

    // The item the module contributed under `id`, made under `parent` for the main window.
    function makeItem(id, properties, parent) {
        return makeFrom(realRegistry.componentOfItem(id), parent,
                        Object.assign({page: phone, width: 420}, properties || {}))
    }
    // The section's page, made for the settings window.
    function makeSection(id, properties, parent) {
        return makeFrom(realRegistry.componentOf(id), parent, Object.assign({page: settingsWindow, width: 520},
                                                                        properties || {}))
    }
    function makeFrom(address, parent, properties) {
        verify(String(address).startsWith("qrc:/qt/qml/Kelvane/"), "no module contributed " + address)
        const component = Qt.createComponent(address)
        verify(component.status === Component.Ready, component.errorString())
        const made = createTemporaryObject(component, parent || captureCase, properties || {})
        verify(made !== null, "nothing was made of " + address)
        waitForRendering(made)
        return made
    }
    // The fake registry in place of the real one, for documents made after this.
    function useTheFakeRegistry() {
        const address = realRegistry.componentOfItem("capture.strip")
        harness.publish("uiRegistry", registryFake)
        return address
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
    function part(root, name) {
        const found = named(root, name)
        verify(found !== null, "nothing called " + name)
        return found
    }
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
    // Shown on the screen: the item and every parent visible.
    function shown(item) {
        return item !== null && item.visible
    }
    // A dialog, which is no item, among the resources of `root` or its descendants.
    function dialog(root, name) {
        const found = resourceNamed(root, name)
        verify(found !== null, "no dialog called " + name)
        return found
    }
    function resourceNamed(root, name) {
        if (!root)
            return null
        const resources = root.resources || []
        for (let i = 0; i < resources.length; ++i)
            if (resources[i] && resources[i].objectName === name)
                return resources[i]
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = resourceNamed(children[i], name)
            if (found)
                return found
        }
        return null
    }
    function sameColour(one, other) {
        return String(one) === String(other)
    }

    Component { id: settingsMaker; FakeCaptureSettings {} }
    Component { id: soundMaker; FakeCaptureSound {} }
    Component { id: phoneMaker; FakeWindow {} }
    Component { id: settingsWindowMaker; FakeSettingsWindow {} }
    Component { id: registryMaker; FakeRegistry {} }
}
