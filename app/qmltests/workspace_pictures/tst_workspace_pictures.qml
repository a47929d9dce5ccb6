import QtQuick
import QtTest
import Kelvane
import "../workspace"

// The workspace with two tabs, and a container with its strip and a refusal at its foot, light and dark,
// photographed on a real X server into the folder named by KELVANE_PICTURES.
WorkspaceCase {
    name: "WorkspacePictures"
    when: windowShown

    Component { id: pageMaker; FakePage {} }
    Component { id: zonesMaker; WorkspaceZones {} }
    Component { id: tabbedMaker; TabbedBody {} }

    function themes(layouts) {
        const rows = []
        for (const layout of layouts)
            for (const dark of [false, true])
                rows.push({tag: layout + (dark ? "-dark" : "-light"), layout: layout, dark: dark})
        return rows
    }
    function photograph(window, name) {
        waitForRendering(window.contentItem)
        const picture = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + name + ".png")
        verify(!flat(picture), "the window grabbed as one flat colour")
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

    function test_theWorkspaceWithTwoTabs_data() {
        return themes(["compact", "bar"])
    }
    function test_theWorkspaceWithTwoTabs(data) {
        fake.settings.darkWanted = data.dark
        usual()
        const page = createTemporaryObject(pageMaker, this, {layout: data.layout})
        const window = stage({dark: data.dark, width: 900, height: 640})
        const zones = makeIn(window, zonesMaker, {page: page, holder: window})
        zones.show("recordings")
        zones.show("contacts")
        tryCompare(zones, "showing", "contacts", 20000)
        photograph(window, "workspace-" + data.tag)
    }

    // The one-window layout: the phone's column, the list of sections under it and the zones beside it.
    function test_theWorkspaceInsideThePhone_data() {
        return themes(["workspace"])
    }
    function test_theWorkspaceInsideThePhone(data) {
        fake.settings.darkWanted = data.dark
        harness.setStartup(true, "")
        usual()
        const main = makeMain("workspace")
        tryVerify(() => main.onScreen, 20000)
        tryVerify(() => main.zonesNow() !== null, 20000)
        const zones = main.zonesNow()
        zones.show("people")
        zones.show("recordings")
        tryCompare(zones, "showing", "recordings", 20000)
        // What the column says stays in the column, clear of the tabs.
        const sentence = findChild(main, "emptySlot")
        verify(sentence.visible)
        verify(sentence.x + sentence.width <= main.columnEnds, sentence.x + sentence.width)
        waitForRendering(main.contentItem)
        const picture = grabImage(main.contentItem)
        picture.save(harness.environment("KELVANE_PICTURES") + "/workspace-inside-" + data.tag + ".png")
        verify(!flat(picture), "the window grabbed as one flat colour")
    }

    function test_aContainerWithItsStripAndARefusal_data() {
        return themes(["people"])
    }
    function test_aContainerWithItsStripAndARefusal(data) {
        usual()
        const window = stage({dark: data.dark, width: 460, height: 520})
        const body = makeIn(window, tabbedMaker, {windowId: "people"})
        findChild(body, "tab.history").item.dialRefused(Dialling.NoLine)
        photograph(window, "container-" + data.tag)
    }
}
