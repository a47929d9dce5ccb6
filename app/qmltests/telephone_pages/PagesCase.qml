import QtQuick
import QtTest
import Kelvane
import "../shared"

// The base of the telephone pages' cases: `settings` and `accounts` are this area's fakes, `history` the real
// view model the bench feeds; a page is made from the address its section was contributed under, in a host
// standing for the settings body.
KelvaneTestCase {
    id: pagesCase

    faked: ["sound", "captureSound", "desktop", "calls", "buttons", "trayModel"]
    property var settingsFake
    property var accountsFake

    function prepareArea() {}

    function prepare() {
        const before = [settingsFake, accountsFake]
        settingsFake = settingsMaker.createObject(pagesCase)
        accountsFake = accountsMaker.createObject(pagesCase)
        harness.publish("settings", settingsFake)
        harness.publish("accounts", accountsFake)
        for (const old of before)
            if (old)
                old.destroy()
        bench.reset()
        prepareArea()
    }

    // The host with the section's page in it, `width` by `height`.
    function makePage(section, width, height) {
        const host = createTemporaryObject(hostMaker, pagesCase, {section: section, width: width || 560,
                                                                  height: height || 700})
        verify(host !== null)
        const shown = host.show(uiRegistry.componentOf(section))
        verify(shown !== null, "the page of " + section + " was not made")
        waitForRendering(host)
        return host
    }
    // The tab made from the address the module contributed to "people.tabs".
    function makeTab(properties, parent) {
        verify(uiRegistry.itemsIn("people.tabs").indexOf("kelvane.history") >= 0)
        const component = Qt.createComponent(uiRegistry.componentOfItem("kelvane.history"))
        verify(component.status === Component.Ready, component.errorString())
        const tab = createTemporaryObject(component, parent || pagesCase,
                                          Object.assign({width: 480, height: 600, chosen: true}, properties || {}))
        verify(tab !== null)
        waitForRendering(tab)
        return tab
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

    Component { id: hostMaker; PageHost {} }
    Component { id: settingsMaker; FakeTelephoneSettings {} }
    Component { id: accountsMaker; FakeTelephoneAccounts {} }
}
