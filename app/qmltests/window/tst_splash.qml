import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../shared"

// What stands on the screen while the phone's window is built: a picture and a turning wheel, in the phone's
// own theme, and no words.
KelvaneTestCase {
    name: "Splash"

    Component {
        id: splashMaker
        Splash {}
    }

    // Every text anywhere under the item, whatever draws it.
    function textsUnder(item) {
        let found = []
        if (item.text !== undefined && String(item.text).length > 0)
            found.push(String(item.text))
        for (let at = 0; at < item.children.length; ++at)
            found = found.concat(textsUnder(item.children[at]))
        return found
    }

    function test_aSmallFramelessWindowInTheMiddle() {
        const splash = createTemporaryObject(splashMaker, null)
        tryCompare(splash, "visible", true)
        compare([splash.width, splash.height], [260, 180])
        compare(splash.flags & Qt.SplashScreen, Qt.SplashScreen)
        const screen = splash.screen
        compare(splash.x, Math.round(screen.virtualX + (screen.width - 260) / 2))
        compare(splash.y, Math.round(screen.virtualY + (screen.height - 180) / 2))
        compare(textsUnder(splash.contentItem), [])
    }

    function test_theGroundIsThePhonesTheme_data() {
        return [{tag: "dark", dark: true, ground: "#303030"}, {tag: "light", dark: false, ground: "#fafafa"}]
    }
    function test_theGroundIsThePhonesTheme(data) {
        fake.settings.darkWanted = data.dark
        const splash = createTemporaryObject(splashMaker, null)
        compare(String(findChild(splash.contentItem, "splashGround").color), data.ground)
    }
}
