import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../telephone_pages"

// The three settings pages and the history tab with rows, light and dark, photographed on a real X server
// into the folder named by KELVANE_PICTURES.
PagesCase {
    id: picturesCase

    name: "TelephonePagePictures"
    when: windowShown

    Component {
        id: windowMaker
        ApplicationWindow {
            property bool dark: false
            width: 620
            height: 900
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
        }
    }
    Component { id: hostMaker; PageHost {} }

    function inAWindow(dark, height) {
        const window = createTemporaryObject(windowMaker, null, {dark: dark, height: height || 900})
        tryVerify(() => window.visible, 20000)
        return window
    }
    function pageIn(window, section) {
        const host = createTemporaryObject(hostMaker, window.contentItem, {section: section})
        host.anchors.fill = window.contentItem
        verify(host.show(uiRegistry.componentOf(section)) !== null)
        return host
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

    function test_pages_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_pages(data) {
        accountsFake.accounts = [accountsFake.line("office", "Office", AccountsViewModel.Registered, true),
                                 accountsFake.line("home", "Home", AccountsViewModel.Failed, true),
                                 accountsFake.line("old", "Old desk", AccountsViewModel.Offline, false)]
        const accountsWindow = inAWindow(data.dark, 520)
        const accountsHost = pageIn(accountsWindow, "accounts")
        accountsHost.registrationProblem = "The server refused the password."
        accountsHost.registrationSummary = "Home: the server refused the password."
        mouseClick(named(accountsHost, "accountRow.office"), 300, 10)
        picture(accountsWindow, "telephone-accounts-" + data.tag)

        settingsFake.ringtoneProblem = SettingsViewModel.NotAWave
        settingsFake.ringtoneProblemFile = "ring.mp3"
        const devicesWindow = inAWindow(data.dark, 1000)
        pageIn(devicesWindow, "audio")
        picture(devicesWindow, "telephone-devices-" + data.tag)

        bench.setCalls([{id: "1", number: "100"}])
        const callsWindow = inAWindow(data.dark, 1150)
        pageIn(callsWindow, "calls")
        picture(callsWindow, "telephone-calls-" + data.tag)
    }

    function test_historyTab_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_historyTab(data) {
        bench.setLines(2)
        bench.setKnown(["+49 30 1234"])
        const day = 24 * 60
        bench.setCalls([
            {id: "1", number: "+49 30 5555", name: "", incoming: true, endReason: 11, minutesAgo: 12},
            {id: "2", number: "+49 30 1234", incoming: true, answered: true, seconds: 61, minutesAgo: 50,
             recordings: 1, callId: "c2", seanceId: "s2"},
            {id: "3", number: "200", name: "Reception", incoming: false, answered: true, seconds: 340,
             minutesAgo: 70, seanceId: "s2", account: "line-2"},
            {id: "4", number: "+49 40 777", name: "Ada Lovelace", incoming: false, endReason: 5, attempts: 3,
             minutesAgo: day + 30},
            {id: "5", number: "+49 89 42", name: "", incoming: true, endReason: 6, minutesAgo: 3 * day},
            {id: "6", number: "+49 69 8", name: "Front desk", incoming: true, endReason: 10, minutesAgo: 12 * day,
             account: "line-9", address: "sip:desk@old.example.org"},
            {id: "7", number: "+49 221 3", name: "", incoming: false, answered: true, seconds: 3700,
             minutesAgo: 200 * day}])
        // An English interface on this German machine.
        const before = Qt.uiLanguage
        Qt.uiLanguage = "en"
        const window = inAWindow(data.dark, 640)
        const tab = makeTab({glyphs: "qrc:/glyphs/regular", addContact: (number, name) => {}}, window.contentItem)
        tab.anchors.fill = window.contentItem
        mouseClick(named(tab.list, "callRow.2"), 100, 20)
        picture(window, "telephone-history-" + data.tag)

        history.search = "nobody"
        bench.setCalls([])
        picture(window, "telephone-history-empty-" + data.tag)
        history.search = ""
        Qt.uiLanguage = before
    }
}
