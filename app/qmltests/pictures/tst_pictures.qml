import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "../shared"

// The main window in each layout, light and dark, photographed on a real X server into the folder named by
// KELVANE_PICTURES.
KelvaneTestCase {
    name: "Pictures"
    when: windowShown

    function test_theWindowInEachLayoutLightAndDark_data() {
        const rows = []
        for (const layout of ["windows", "compact", "workspace", "workspace-and-phone", "bar", "no-window"])
            for (const dark of [false, true])
                rows.push({tag: layout + (dark ? "-dark" : "-light"), layout: layout, dark: dark})
        return rows
    }
    function test_theWindowInEachLayoutLightAndDark(data) {
        if (data.layout === "no-window")
            ignoreWarning("this desktop has no notification area, so the phone is showing its window: "
                          + "the arrangement it was set to has no other way in")
        fake.settings.darkWanted = data.dark
        const main = makeMain(data.layout)
        // What the window's own members will draw comes with them; a text and a button stand in, so the
        // picture shows the theme reaching what the window holds.
        createTemporaryObject(sample, main.contentItem)
        tryVerify(() => main.onScreen)
        waitForRendering(main.contentItem)
        const picture = grabImage(main.contentItem)
        compare(picture.width, main.width)
        compare(picture.height, main.height)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/main-" + data.tag + ".png")

        // Painted, in the theme's ground, with what stands on it showing.
        const ground = data.dark ? "#1c1b1f" : "#fffbfe"
        const corner = picture.pixel(picture.width - 2, picture.height - 2)
        verify(Qt.colorEqual(corner, ground), String(corner))
        verify(!flat(picture), "the window grabbed as one flat colour")
    }

    Component {
        id: sample
        Column {
            x: 12
            y: 12
            spacing: 8
            Label { text: "Kelvane"; font.pixelSize: 20 }
            Button { text: "Call"; highlighted: true }
        }
    }

    // Every 11th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
