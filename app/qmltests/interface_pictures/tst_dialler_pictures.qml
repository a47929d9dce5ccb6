import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../interfaces"

// The telephone's dialler photographed on a real X server into the folder named by KELVANE_PICTURES, in the light
// and the dark theme: idle with its keys and one line, with three lines, and with a failing line and
// do-not-disturb on.
PhoneCase {
    id: testCase

    name: "DiallerPictures"
    when: windowShown
    width: 460
    height: 720
    visible: true

    Component {
        id: groundOf

        // A ground of the theme's own, as the window gives its page.
        Rectangle {
            property bool dark: false

            width: 420
            height: 680
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            color: dark ? "#1c1b1f" : "#fffbfe"
        }
    }

    function prepareModule() {
        publishFakes()
    }
    function photograph(dark, file) {
        const ground = createTemporaryObject(groundOf, testCase, {dark: dark})
        const dialler = makeFrom(uiRegistry.componentOfItem("kelvane.dialler"), ground,
                                 {page: page, width: 420, height: 680})
        wait(300)
        waitForRendering(dialler)
        const picture = grabImage(ground)
        verify(coloursIn(picture) > 4, file + " holds hardly any colours")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + (dark ? "-dark" : "-light") + ".png")
    }
    // How many different colours every 5th pixel in both directions holds.
    function coloursIn(picture) {
        const seen = {}
        for (let y = 0; y < picture.height; y += 5)
            for (let x = 0; x < picture.width; x += 5)
                seen[String(picture.pixel(x, y))] = true
        return Object.keys(seen).length
    }

    function test_idleWithTheKeys_data() { return [{tag: "light", dark: false}, {tag: "dark", dark: true}] }
    function test_idleWithTheKeys(data) {
        lines.accounts = [line("a", "Work", AccountsViewModel.Registered, true, true)]
        phoneCalls.dialText = "+4930123456"
        photograph(data.dark, "dialler-idle")
    }

    function test_threeLines_data() { return [{tag: "light", dark: false}, {tag: "dark", dark: true}] }
    function test_threeLines(data) {
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registering, true, false),
                          line("c", "Support desk", AccountsViewModel.Registered, true, false)]
        page.mainView = page.viewNothing
        page.nextView = page.viewKeys
        photograph(data.dark, "dialler-three-lines")
    }

    function test_aFailingLineWithDoNotDisturb_data() { return [{tag: "light", dark: false}, {tag: "dark", dark: true}] }
    function test_aFailingLineWithDoNotDisturb(data) {
        lines.accounts = [line("a", "Office", AccountsViewModel.Failed, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        lines.spotlightState = AccountsViewModel.Failed
        lines.spotlightRetrying = true
        page.sentence = "Office: The server rejected this username or password. (and 1 other account)"
        page.dialRefusal = "Not connected yet, so that call could not be placed."
        phoneCalls.doNotDisturb = true
        photograph(data.dark, "dialler-failing")
    }
}
