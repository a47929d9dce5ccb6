import QtQuick
import QtTest
import Kelvane

// The six layouts' flags, where windows are drawn, the column's end, the strip's height and its edge.
LayoutsCase {
    name: "Layouts"

    function test_eachLayoutSaysWhereItsPartsStand_data() {
        return [
            {tag: "windows", apart: false, inside: false, bar: false, none: false, zone: ""},
            {tag: "compact", apart: true, inside: false, bar: false, none: false, zone: "main"},
            {tag: "workspace", apart: false, inside: true, bar: false, none: false, zone: "main"},
            {tag: "workspace-and-phone", apart: true, inside: false, bar: false, none: false, zone: "main"},
            {tag: "bar", apart: true, inside: false, bar: true, none: false, zone: "main"},
            {tag: "no-window", apart: true, inside: false, bar: false, none: true, zone: "main"}
        ]
    }
    function test_eachLayoutSaysWhereItsPartsStand(data) {
        const main = makeLayout(data.tag)
        compare(main.workspaceApart, data.apart)
        compare(main.zonesInside, data.inside)
        compare(main.isTheBar, data.bar)
        compare(main.hasNoWindow, data.none)
        for (const id of ["recordings", "people", "diagnostics", "nobody.offers.this"])
            compare(main.zoneFor(id), data.zone, id)
        compare(findChild(main, "zonesHere").visible, data.inside)
        compare(findChild(main, "barRow").visible, data.bar)
        // Zones wherever there is a workspace, in a window of their own where it stands apart.
        compare(main.zonesNow() !== null, data.zone === "main")
        compare(main.workspaceWindow() !== null, data.apart)
        if (data.apart)
            verify(main.zonesNow() === main.workspaceWindow().zones)
    }

    function test_theColumnEndsWhereItsOwnRoomEnds_data() {
        return [{tag: "workspace", ends: 300}, {tag: "windows", ends: 420 + 148},
                {tag: "workspace-and-phone", ends: 420 + 148}]
    }
    function test_theColumnEndsWhereItsOwnRoomEnds(data) {
        contributions.add("side", "test.keys", 10, "test.keys", "Side")
        const main = makeMain(data.tag)
        tryCompare(main, "columnEnds", data.ends, 20000)
    }

    function test_anEmptyStripIsStillSomethingToFind() {
        const main = makeMain("bar")
        compare(main.barHeight, 40)
        contributions.add("bar", "test.bar", 10, "test.telephone", "Bar")
        tryCompare(main, "barHeight", 54, 20000)
        contributions.forget("test.telephone")
        tryCompare(main, "barHeight", 40, 20000)
    }

    function test_theStripsEdgeIsRemembered() {
        const main = makeMain("bar")
        compare(main.barEdge, "top")
        main.barEdge = "bottom"
        compare(harness.remembered("chosen/bar/bar.edge"), "bottom")
        compare(windows.chose("bar.edge", "top"), "bottom")
    }

    // Only the two edges are meaningful: anything else stored is the top, where strip and band agree.
    function test_aStoredEdgeIsTheFootOnlyWhenItSaysSo_data() {
        return [{tag: "bottom", edge: "bottom"}, {tag: "left", edge: "top"}, {tag: "Bottom", edge: "top"},
                {tag: "empty", stored: "", edge: "top"}]
    }
    function test_aStoredEdgeIsTheFootOnlyWhenItSaysSo(data) {
        verify(harness.useLayout("bar"))
        windows.remembers("bar.edge", data.stored !== undefined ? data.stored : data.tag)
        const main = makeMain("bar")
        compare(main.barEdge, data.edge)
    }

    function test_theStripHoldsItsPageItsExtrasAndTheMenu() {
        contributions.add("bar", "test.bar", 10, "test.telephone", "Bar")
        contributions.add("bar", "test.second", 20, "test.other", "Bar")
        contributions.add("bar-extras", "test.extra", 10, "test.capture", "Extra")
        const main = makeMain("bar")
        const button = findChild(main, "barMenuButton")
        tryVerify(() => button.x > 0, 20000)
        const row = findChild(main, "barRow")
        let pages = 0
        let extras = 0
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.what === "test.bar" || child.what === "test.second")
                pages += 1
            if (child.what === "test.extra")
                extras += 1
        }
        compare(pages, 1, "only the first bar page is built")
        compare(extras, 1)
        compare(button.width, 34)
        compare(button.x + button.width, row.width)
    }

    function test_theWorldOutsideTheStripHoldsNoRememberedPlaceInTheBarOnly_data() {
        return [{tag: "bar", holds: false}, {tag: "windows", holds: true}, {tag: "no-window", holds: true}]
    }
    function test_theWorldOutsideTheStripHoldsNoRememberedPlaceInTheBarOnly(data) {
        const main = makeLayout(data.tag)
        const wide = main.screenForOurWindows().width
        compare(main.ourScreenHolds(wide + 100, 100), data.holds)
        compare(main.ourScreenHolds(10, 10), true)
    }

    function test_aBarScreenNamingNoScreenKeepsTheWindowsOwn() {
        fake.settings.barScreen = "nowhere-connected"
        const main = makeMain("bar")
        compare(main.screenForTheBar().name, main.screen.name)
        fake.settings.barScreen = main.screen.name
        compare(main.screenForTheBar().name, main.screen.name)
    }
}
