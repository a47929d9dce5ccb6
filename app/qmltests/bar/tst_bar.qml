import QtQuick
import QtTest
import Kelvane
import "../layouts"

// The strip along a screen edge on a real X server with no window manager: where it stands, the band it asks
// the desktop to keep, the room it leaves for the other windows, and its pictures.
LayoutsCase {
    name: "Bar"
    when: windowShown

    // The strip with a 54-pixel page, on the screen, placed.
    function placedBar(edge) {
        contributions.add("bar", "test.bar", 10, "test.telephone", "Bar")
        const main = makeMain("bar", {barEdge: edge})
        tryCompare(main, "barHeight", 54, 20000)
        tryVerify(() => main.visible, 20000)
        tryVerify(() => fake.desktop.timesCalled("reserveEdge") > 0
                        && fake.desktop.argumentsOf("reserveEdge")[2] === 54, 20000)
        return main
    }
    function bigScreen() {
        if (Screen.width < 1000)
            skip("this case needs the large screen")
    }

    function test_atTheFootTheStripKeepsItsBand() {
        bigScreen()
        const main = placedBar("bottom")
        tryCompare(main, "y", 1026, 20000)
        compare(main.x, 0)
        compare(main.width, 1920)
        compare(main.height, 54)
        const asked = fake.desktop.argumentsOf("reserveEdge")
        compare(asked[0], main)
        compare(asked[1], "bottom")
        compare(main.roomBesideTheBar(), Qt.rect(12, 12, 1896, 1002))

        main.visibility = Window.Hidden
        tryVerify(() => fake.desktop.argumentsOf("reserveEdge")[2] === 0, 20000)
        main.visibility = Window.Windowed
        tryVerify(() => fake.desktop.argumentsOf("reserveEdge")[2] === 54, 20000)
    }

    function test_atTheTopTheRoomStartsUnderTheStrip() {
        bigScreen()
        const main = placedBar("top")
        tryCompare(main, "y", 0, 20000)
        compare(fake.desktop.argumentsOf("reserveEdge")[1], "top")
        compare(main.roomBesideTheBar(), Qt.rect(12, 66, 1896, 1002))
    }

    function test_withoutAStripTheWholeScreenIsRoom() {
        bigScreen()
        const main = makeLayout("no-window")
        compare(main.roomBesideTheBar(), Qt.rect(12, 12, 1896, 1056))
        compare(main.ourScreenHolds(2500, 100), true)
    }

    function test_aPlaceOnAnotherMonitorIsNotHonouredInTheBar() {
        bigScreen()
        const main = placedBar("top")
        compare(main.ourScreenHolds(2500, 100), false)
        compare(main.ourScreenHolds(1900, 1000), true)
    }

    // Run on a 300 × 200 screen of its own.
    function test_aTinyScreenStillGivesRoom() {
        if (Screen.width > 400)
            skip("this case needs the tiny screen")
        for (const layout of ["bar", "no-window"]) {
            const main = makeLayout(layout)
            const room = main.roomBesideTheBar()
            compare(room.width, 320, layout)
            compare(room.height, 320, layout)
        }
    }

    // The window manager's one move is answered once; later moves are the person's.
    function test_aStripMovedAfterItsPlacingIsPutBackOnce() {
        bigScreen()
        harness.publish("startsHidden", true)
        contributions.add("bar", "test.bar", 10, "test.telephone", "Bar")
        const main = makeMain("bar", {barEdge: "bottom"})
        tryCompare(main, "y", 1026, 20000)
        main.visibility = Window.Windowed
        const shownAt = Date.now()
        tryVerify(() => main.visible, 20000)
        // Past the placement that follows the change of visibility.
        wait(50)
        main.y = 500
        if (Date.now() - shownAt > 300)
            skip("the machine was too slow to move the strip before its correction")
        tryCompare(main, "y", 1026, 20000)
        wait(600)
        main.y = 500
        wait(1200)
        compare(main.y, 500)
    }

    function test_theStripPictures_data() {
        const rows = []
        for (const edge of ["top", "bottom"])
            for (const dark of [false, true])
                rows.push({tag: edge + (dark ? "-dark" : "-light"), edge: edge, dark: dark})
        return rows
    }
    function test_theStripPictures(data) {
        bigScreen()
        fake.settings.darkWanted = data.dark
        fake.settings.glyphSet = "qrc:/glyphs/regular"
        contributions.add("bar-extras", "test.extra", 10, "test.capture", "Extra")
        const main = placedBar(data.edge)
        waitForRendering(main.contentItem)
        wait(200)
        const picture = grabImage(main.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/bar-" + data.tag + ".png")
        verify(!flat(picture), "the strip grabbed as one flat colour")
    }
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 5)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
