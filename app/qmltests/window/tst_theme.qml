import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtTest
import "../shared"

// Light or dark as the settings say, everywhere in the window; the drawing's clock only while it can be seen.
KelvaneTestCase {
    name: "Theme"

    Component {
        id: popup
        Popup { width: 100; height: 80 }
    }

    function test_theSettingsRecolourTheWindowAndAnOpenPopup() {
        const main = makeMain("windows")
        verify(Qt.colorEqual(main.Material.background, "#fffbfe"))
        compare(main.Material.theme, Material.Light)
        compare(main.Material.accent, Material.color(Material.Teal))
        const open = createTemporaryObject(popup, main.contentItem)
        open.open()
        tryCompare(open, "opened", true)

        fake.settings.darkWanted = true
        verify(main.darkWanted)
        verify(Qt.colorEqual(main.Material.background, "#1c1b1f"))
        compare(main.Material.theme, Material.Dark)
        verify(Qt.colorEqual(open.Material.background, "#1c1b1f"))
        compare(open.Material.theme, Material.Dark)

        fake.settings.darkWanted = false
        verify(Qt.colorEqual(open.Material.background, "#fffbfe"))
        compare(open.Material.theme, Material.Light)
    }

    function test_theDrawingsClockFollowsTheWindowOntoAndOffTheScreen() {
        const main = makeMain("windows")
        tryVerify(() => main.onScreen)
        compare(fake.sound.watching, true)
        const before = fake.sound.timesCalled("watchWindow")
        main.showMinimized()
        tryCompare(fake.sound, "watching", false)
        main.showNormal()
        tryCompare(fake.sound, "watching", true)
        compare(fake.sound.timesCalled("watchWindow"), before + 2)
    }
}
