import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../book_keys"

// The contacts tab (full, with a card open, empty), the key panel as a strip and as a band, and the buttons page
// with a card, light and dark, photographed on a real X server into the folder named by KELVANE_PICTURES.
BookCase {
    id: picturesCase

    name: "BookKeysPictures"
    when: windowShown

    Component {
        id: windowMaker
        ApplicationWindow {
            property bool dark: false
            width: 480
            height: 640
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
        }
    }

    function inAWindow(dark, width, height) {
        const window = createTemporaryObject(windowMaker, null, {dark: dark, width: width, height: height})
        tryVerify(() => window.visible, 20000)
        return window
    }
    function picture(window, name) {
        waitForRendering(window.contentItem)
        wait(300)
        const grabbed = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        grabbed.save(folder + "/" + name + ".png")
        verify(colours(grabbed) > 8, name + " holds only a few colours")
    }
    function colours(grabbed) {
        const seen = {}
        let count = 0
        for (let y = 0; y < grabbed.height; y += 3) {
            for (let x = 0; x < grabbed.width; x += 3) {
                const key = String(grabbed.pixel(x, y))
                if (!(key in seen)) {
                    seen[key] = true
                    ++count
                }
            }
        }
        return count
    }
    function tabIn(window) {
        const tab = makeTab({}, window.contentItem)
        tab.anchors.fill = window.contentItem
        tab.anchors.topMargin = 12
        return tab
    }

    readonly property var book: [
        {id: "a", name: "Ada Lovelace", number: "+44 20 7946 0018"},
        {id: "b", name: "Bea Wagner", number: "+49 30 901820", account: "line-2"},
        {id: "c", name: "Carl Bauer", number: "0171 555 0133"},
        {id: "d", name: "Dora Okafor", number: "+234 1 555 0199", account: "line-7", address: "sip:old-desk@pbx.example.org"},
        {id: "e", name: "Émile Durand-Villeneuve de la Tour-Saint-Martin", number: "+33 1 44 55 66 77"},
        {id: "f", name: "Frank Miller", number: "301"}]

    function test_contacts_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_contacts(data) {
        bench.setLines(["Office", "Home"])
        bench.setContacts(book)
        const full = inAWindow(data.dark, 480, 560)
        const tab = tabIn(full)
        const row = anyCalled(tab.list, "contactRow.b")
        mouseClick(row, 100, row.height / 2)
        picture(full, "contacts-" + data.tag)

        mouseClick(named(row, "editContact"))
        tryVerify(() => anyCalled(tab.list, "contactCard.b").item !== null, 20000)
        picture(full, "contacts-card-" + data.tag)
        contacts.cancelEdit()

        contacts.addContact("", "")
        contacts.name = "Gil"
        tryVerify(() => named(tab, "newContactCard").item !== null, 20000)
        picture(full, "contacts-new-" + data.tag)
        contacts.cancelEdit()

        bench.setContacts([])
        const empty = inAWindow(data.dark, 480, 400)
        tabIn(empty)
        picture(empty, "contacts-empty-" + data.tag)
    }

    readonly property var keys: [
        {id: "k1", title: "Reception", number: "200"}, {id: "k2", title: "Boss", number: "201"},
        {id: "k3", title: "Warehouse", number: "202"}, {id: "k4", title: "Night line", number: "203"},
        {id: "k5", title: "", number: "+49 30 555 0100", watched: false},
        {id: "k6", title: "Support desk on the second floor", number: "205"},
        {id: "k7", title: "Lab", number: "206"}, {id: "k8", title: "Door", number: "207", watched: false},
        {id: "k9", title: "Kitchen", number: "208"}]
    function lit() {
        bench.setKeys(keys)
        bench.setLamp("k1", ButtonsViewModel.Idle, 0)
        bench.setLamp("k2", ButtonsViewModel.Busy, 0)
        bench.setLamp("k3", ButtonsViewModel.Ringing, 0)
        bench.setLamp("k4", ButtonsViewModel.Unknown, ButtonsViewModel.Refused)
        bench.setLamp("k6", ButtonsViewModel.Idle, 0)
        bench.setLamp("k7", ButtonsViewModel.Busy, 0)
        bench.setLamp("k9", ButtonsViewModel.Idle, 0)
    }

    function test_keyPanel_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_keyPanel(data) {
        lit()
        const strip = inAWindow(data.dark, 160, 420)
        const stripPhone = makePhone({keyColumns: 0, keyStripWidth: 160})
        stripPhone.parent = strip.contentItem
        const stripPanel = makePanel(stripPhone)
        stripPanel.parent = strip.contentItem
        stripPanel.width = stripPanel.implicitWidth
        stripPanel.height = strip.height
        picture(strip, "keys-strip-" + data.tag)

        const band = inAWindow(data.dark, 360, 124)
        const bandPhone = makePhone({keyColumns: 2})
        bandPhone.parent = band.contentItem
        const bandPanel = makePanel(bandPhone)
        bandPanel.parent = band.contentItem
        bandPanel.width = band.width
        bandPanel.height = bandPanel.implicitHeight
        picture(band, "keys-band-" + data.tag)
    }

    function test_buttonsPage_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_buttonsPage(data) {
        lit()
        bench.setKeyLines(["Office", "Home"])
        const window = inAWindow(data.dark, 600, 760)
        const host = createTemporaryObject(hostMakerHere, window.contentItem)
        host.anchors.fill = window.contentItem
        verify(host.show(uiRegistry.componentOf("buttons")) !== null)
        buttons.select("k2")
        tryVerify(() => named(host.shown, "keyCard.k2").item !== null, 20000)
        picture(window, "buttons-card-" + data.tag)
        buttons.cancel()
    }
    Component { id: hostMakerHere; SettingsHost {} }
}
