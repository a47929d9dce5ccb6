import QtQuick
import QtTest
import Kelvane
import "../settings"

// The body on a page with a card open under a row and the line of held-back changes, light and dark,
// photographed on a real X server into the folder named by KELVANE_PICTURES.
BodyCase {
    name: "SettingsPictures"
    when: windowShown

    function prepareMore() {
        registerFixtures([["dashboard", "overview", 10, "fixture", "Overview", "Short.qml"],
                          ["accounts", "telephone", 10, "fixture", "Accounts", "Carded.qml"],
                          ["calls", "telephone", 30, "fixture", "Calls", "Tall.qml"],
                          ["appearance", "application", 10, "fixture", "Appearance", "Short.qml"],
                          ["about", "other", 20, "fixture", "About", "Short.qml"]])
    }

    function test_theBodyWithACardOpenAndAChangeWaiting_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theBodyWithACardOpenAndAChangeWaiting(data) {
        const body = makeBody({glyphs: "qrc:/glyphs/regular", onScreen: true}, data.dark)
        body.section = "accounts"
        bench.holdBack(2, SettingsViewModel.WhenCallsEnd)
        const window = body.Window.window
        activate(body)
        waitForRendering(window.contentItem)
        wait(300)
        const picture = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/settings-" + data.tag + ".png")
        verify(!flat(picture), "the settings grabbed as one flat colour")
        const ground = data.dark ? "#1c1b1f" : "#fffbfe"
        // The page's ground at its right, below the card; the list's shade at its foot.
        verify(Qt.colorEqual(picture.pixel(picture.width - 20, picture.height - 80), ground),
               String(picture.pixel(picture.width - 20, picture.height - 80)))
    }

    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
