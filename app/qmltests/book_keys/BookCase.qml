import QtQuick
import QtTest
import Kelvane
import "../shared"

// The base of the address book's and the keys' cases: `contacts` and `buttons` are the real view models the
// bench feeds; documents are made from the addresses the loaded modules contributed.
KelvaneTestCase {
    id: bookCase

    faked: ["settings", "sound", "captureSound", "desktop", "calls", "accounts", "trayModel"]

    function prepareArea() {}
    function prepare() {
        bench.reset()
        prepareArea()
    }

    // The contacts tab as the people window makes it, `properties` set on it.
    function makeTab(properties, parent) {
        verify(uiRegistry.itemsIn("people.tabs").indexOf("directory.contacts") >= 0)
        const component = Qt.createComponent(uiRegistry.componentOfItem("directory.contacts"))
        verify(component.status === Component.Ready, component.errorString())
        const tab = createTemporaryObject(component, parent || bookCase,
                                          Object.assign({width: 480, height: 600, chosen: true,
                                                         glyphs: "qrc:/glyphs/regular"}, properties || {}))
        verify(tab !== null)
        waitForRendering(tab)
        return tab
    }
    // The key panel in its slot of a stand-in phone.
    function makePanel(phone) {
        const component = Qt.createComponent(uiRegistry.componentOfItem("keys"))
        verify(component.status === Component.Ready, component.errorString())
        const panel = createTemporaryObject(component, phone, {page: phone})
        verify(panel !== null)
        return panel
    }
    function makePhone(properties) {
        const phone = createTemporaryObject(phoneMaker, bookCase, properties || {})
        verify(phone !== null)
        return phone
    }
    // The buttons page in a stand-in settings body, `width` by `height`.
    function makeSettings(width, height) {
        const host = createTemporaryObject(hostMaker, bookCase, {width: width || 560, height: height || 700})
        verify(host !== null)
        const shown = host.show(uiRegistry.componentOf("buttons"))
        verify(shown !== null, "the buttons page was not made")
        waitForRendering(host)
        return host
    }

    function named(item, name) {
        const found = anyCalled(item, name)
        verify(found !== null, "nothing called " + name)
        return found
    }
    // Depth first, shown or not; the first found.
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
    function allCalled(item, name, found) {
        found = found || []
        if (!item)
            return found
        if (item.objectName === name)
            found.push(item)
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            allCalled(children[i], name, found)
        return found
    }

    Component { id: phoneMaker; FakePhone {} }
    Component { id: hostMaker; SettingsHost {} }
}
