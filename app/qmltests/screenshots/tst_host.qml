import QtQuick
import QtTest
import Kelvane
import "../shared"

// The main window builds the driver only when scenes are wanted.
KelvaneTestCase {
    name: "ScreenshotHost"

    function test_anOrdinaryStartBuildsNoDriver() {
        const main = makeMain("windows")
        const host = findChild(main, "screenshotHost")
        verify(host !== null)
        compare(host.active, false)
        compare(host.item, null)
    }

    function test_aRunAskingForScenesBuildsTheDriverOverThisWindow() {
        fake.shots.wanted = ["dialer"]
        harness.setStartup(false, "")
        const main = makeMain("windows")
        const host = findChild(main, "screenshotHost")
        tryVerify(() => host.item !== null, 20000)
        compare(host.item.phone, main)
        // Nothing moves while the telephone is still starting.
        compare(host.item.walking, false)
    }
}
