import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtTest
import "../recordings"

// The recordings window photographed on a real X server into the folder named by KELVANE_PICTURES, in the light
// and the dark theme: the library with rows and the calendar open, the empty library, and the library's menu.
RecordingsCase {
    id: testCase

    name: "RecordingsPictures"
    width: 800
    height: 640

    // A ground of the theme's own, as a window gives its content.
    Rectangle {
        id: ground
        width: 760
        height: 600
        color: Material.background
    }

    function save(item, file) {
        waitForRendering(item)
        const picture = grabImage(item)
        verify(!flat(picture), file + " grabbed as one flat colour")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + ".png")
    }
    // Every 7th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 7)
            for (let x = 0; x < picture.width; x += 7)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
    function makeOnGround(dark) {
        // On the window's own item too, as the program sets it: the menus hang in the window's overlay.
        testCase.Window.window.contentItem.Material.theme = dark ? Material.Dark : Material.Light
        ground.Material.theme = dark ? Material.Dark : Material.Light
        return makeBody({parent: ground})
    }
    function fill() {
        library.show(sampleRows())
        library.openId = "r1"
        library.openSeance = "s1"
        library.categories = ["sales", "support"]
        library.tags = ["renewal", "pricing", "migration"]
        library.redFlags = ["churn"]
        library.more = true
        settingsFake.captureEnabled = true
        taxonomyFake.titles = {"category:sales": "Sales", "category:support": "Support", "tag:renewal": "Renewal",
                               "tag:pricing": "Pricing", "tag:migration": "Migration",
                               "red_flag:churn": "Wants to leave"}
    }

    function test_theLibraryWithTheCalendarOpen_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theLibraryWithTheCalendarOpen(data) {
        fill()
        library.period = 4
        library.fromMs = new Date(2026, 11, 8).getTime()
        library.toMs = new Date(2026, 11, 11).getTime()
        const body = makeOnGround(data.dark)
        const rows = rowsOf(body)
        mouseMove(rows[2], rows[2].width / 2, rows[2].height / 2)
        tryVerify(() => rows[2].actsLoader.item !== null)
        save(body, "recordings-library-" + data.tag)
        body.calendar.open()
        tryVerify(() => body.calendar.opened)
        save(body, "recordings-calendar-" + data.tag)
        body.calendar.close()
    }

    function test_theEmptyLibrary_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theEmptyLibrary(data) {
        const body = makeOnGround(data.dark)
        save(body, "recordings-empty-" + data.tag)
    }

    function test_theLibraryMenu_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theLibraryMenu(data) {
        fill()
        registryFake.contribute("webui.open", "qrc:/recordings-fixtures/ContributedAct.qml")
        const body = makeOnGround(data.dark)
        body.showTheLibraryMenu()
        tryVerify(() => body.libraryMenu.opened)
        save(body, "recordings-menu-" + data.tag)
        body.libraryMenu.close()
    }
}
