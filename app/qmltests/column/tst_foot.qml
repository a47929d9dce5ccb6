import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The footer, the ways-in row and its arithmetic, and the one menu of the ways in.
ColumnCase {
    name: "Foot"

    // Acts "test.act0" … under one owner, each given its width once built.
    function withActs(main, widths) {
        const row = part(main, "waysInRow")
        const made = []
        for (let i = 0; i < widths.length; ++i) {
            const act = loaderOf(row, "test.act" + i).item
            act.text = "Act " + i
            act.implicitWidth = widths[i]
            made.push(act)
        }
        return made
    }
    function contributeActs(count) {
        for (let i = 0; i < count; ++i)
            contributions.add("toolbar", "test.act" + i, 10 + i, "test.acts", "Act")
    }
    function placeOf(item) {
        return Qt.point(item.parent === null ? -1 : item.x, item.y)
    }

    function test_fiveActsThatFillFourAndOneAreLaidThreeAndTwo() {
        contributeActs(4)
        const main = makeMain("windows")
        const row = part(main, "waysInRow")
        const settingsAct = part(main, "settingsAct")
        // Four fill the 404 pixels of the row exactly; Settings goes on a line of its own until evened.
        const acts = withActs(main, [98, 98, 98, 98])
        const loaders = loadersIn(row)
        tryCompare(row, "rows", 2, 20000)
        const widths = [98, 98, 98, 98, settingsAct.implicitWidth]
        const laid = shape.placeInRows(widths, 404, 4, 34, 4)
        for (let i = 0; i < 4; ++i) {
            compare(loaders[i].x, laid.places[i].x, "act " + i)
            compare(loaders[i].y, laid.places[i].y, "act " + i)
        }
        compare(settingsAct.x, laid.places[4].x)
        compare(settingsAct.y, laid.places[4].y)
        compare([loaders[0].y, loaders[1].y, loaders[2].y, loaders[3].y, settingsAct.y], [0, 0, 0, 38, 38])
        compare(loaders[0].x, (404 - (3 * 98 + 8)) / 2)
        compare(row.height, 2 * 34 + 4)
        compare(main.waysInExtra, 38)
        compare(main.minimumHeight, 640 + 38)
        compare(row.y + row.height, main.height - 6)
    }

    function test_anActNotOfferedLeavesNoGapAndNoEntry() {
        contributeActs(2)
        const main = makeMain("windows")
        const row = part(main, "waysInRow")
        const settingsAct = part(main, "settingsAct")
        const acts = withActs(main, [100, 100])
        tryCompare(row, "rows", 1, 20000)
        acts[0].offered = false
        const loaders = loadersIn(row)
        tryVerify(() => loaders[1].x === (404 - (100 + 4 + settingsAct.implicitWidth)) / 2, 20000)
        verify(!loaders[0].visible)
        compare(settingsAct.x, loaders[1].x + 104)

        main.showTheWaysIn(settingsAct)
        const menu = part(main, "waysInMenu")
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Act 1")
        compare(menu.itemAt(1).text, "Settings")
        menu.close()
    }

    function test_longerWordsWrapTheRowAndRaiseTheFloor() {
        contributeActs(2)
        const main = makeMain("windows")
        const row = part(main, "waysInRow")
        const acts = withActs(main, [100, 100])
        tryCompare(row, "rows", 1, 20000)
        compare(main.waysInExtra, 0)
        compare(main.minimumHeight, 640)
        acts[0].implicitWidth = 300
        acts[1].implicitWidth = 300
        tryCompare(row, "rows", 3, 20000)
        compare(main.waysInExtra, 2 * 38)
        compare(main.minimumHeight, 640 + 76)
        acts[0].implicitWidth = 120
        acts[1].implicitWidth = 120
        tryCompare(row, "rows", 1, 20000)
        compare(main.minimumHeight, 640)
    }

    function test_noActsLeaveSettingsAloneCentred() {
        const main = makeMain("windows")
        const row = part(main, "waysInRow")
        const settingsAct = part(main, "settingsAct")
        tryCompare(row, "rows", 1, 20000)
        compare(settingsAct.x, (404 - settingsAct.implicitWidth) / 2)
        compare(settingsAct.text, "Settings")
    }

    function test_inACompactPhoneTheActsAreOneMenu() {
        contributeActs(3)
        const main = shownMain("compact")
        const acts = withActs(main, [90, 90, 90])
        acts[1].enabled = false
        acts[2].offered = false
        verify(!part(main, "waysInRow").visible)
        compare(main.waysInExtra, 0)
        const button = part(main, "waysInButton")
        verify(button.visible)
        compare(button.Accessible.name, "More")

        main.showTheWaysIn(button)
        const menu = part(main, "waysInMenu")
        tryVerify(() => menu.opened, 20000)
        // Its own window: never clipped to the phone.
        verify(menu.asWindow)
        verify(menu.menuWindow.visible)
        compare(menu.count, 3)
        compare([menu.itemAt(0).text, menu.itemAt(1).text, menu.itemAt(2).text], ["Act 0", "Act 1", "Settings"])
        verify(menu.itemAt(0).enabled)
        verify(!menu.itemAt(1).enabled)
        verify(menu.itemAt(2).enabled)
        compare(menu.itemAt(0).picture, "qrc:/glyphs/regular/history.svg")
        menu.close()
        tryVerify(() => !menu.menuWindow.visible, 20000)
    }

    function test_aMarkShowsOnTheButtonAndOnItsEntry() {
        contributeActs(1)
        const main = makeMain("compact")
        const acts = withActs(main, [90])
        const dot = findChild(part(main, "waysInButton"), "dot")
        verify(!main.waysInMarked)
        verify(!dot.visible)
        contributions.mark("test.act0", true)
        acts[0].marked = true
        verify(main.waysInMarked)
        verify(dot.shown)

        main.showTheWaysIn(part(main, "waysInButton"))
        const menu = part(main, "waysInMenu")
        verify(menu.itemAt(0).marked)
        verify(!menu.itemAt(1).marked)
        menu.close()
        contributions.mark("test.act0", false)
        verify(!main.waysInMarked)
    }

    function test_aPageHoldingTheMenuTakesTheFootersButton() {
        contributions.add("primary", "test.dialler", 10, "test.telephone", "Dialler")
        const main = makeMain("compact")
        const button = part(main, "waysInButton")
        verify(main.pageHoldsTheMenu)
        verify(!button.visible)
        contributions.forget("test.telephone")
        tryVerify(() => button.visible, 20000)
    }

    function test_theRowIsHiddenInTheBarAndTheOneWindow_data() {
        return [{tag: "workspace"}, {tag: "bar"}]
    }
    function test_theRowIsHiddenInTheBarAndTheOneWindow(data) {
        const main = makeMain(data.tag)
        verify(!part(main, "waysInRow").visible)
        verify(!part(main, "waysInButton").visible)
        compare(main.waysInExtra, 0)
    }

    function test_beforeTheStackIsUpActsAndFooterItemsAreDisabled() {
        harness.setStartup(false, "")
        contributeActs(1)
        contributions.add("footer", "test.footer", 10, "test.footer", "Footer")
        const main = makeMain("windows")
        const acts = withActs(main, [90])
        const footer = loaderOf(part(main, "footerItems"), "test.footer").item
        verify(!acts[0].enabled)
        verify(!part(main, "settingsAct").enabled)
        verify(!footer.enabled)
        harness.setStartup(true, "")
        verify(acts[0].enabled)
        verify(part(main, "settingsAct").enabled)
        verify(footer.enabled)
    }

    function test_aMenuEntryClicksItsAct() {
        contributeActs(2)
        const main = makeMain("compact")
        const acts = withActs(main, [90, 90])
        const clicked = signalSpy.createObject(this, {target: acts[1], signalName: "clicked"})
        main.showTheWaysIn(part(main, "waysInButton"))
        const menu = part(main, "waysInMenu")
        menu.itemAt(1).triggered()
        compare(clicked.count, 1)
        menu.close()
    }

    function test_aFooterItemTakesRoomOnlyWhileItIsOffered_data() {
        return [{tag: "windows", least: 640}, {tag: "compact", least: 530}]
    }
    function test_aFooterItemTakesRoomOnlyWhileItIsOffered(data) {
        contributions.add("footer", "test.footer", 10, "test.footer", "Footer")
        contributions.add("side", "test.keys", 10, "test.keys", "Side")
        const main = makeMain(data.tag)
        const loader = loaderOf(part(main, "footerItems"), "test.footer")
        tryCompare(main, "footerExtra", 30, 20000)
        compare(main.minimumHeight, data.least + 30)
        verify(!main.keysNeedARule)
        const row = part(main, "footerRow")
        const side = part(main, "sideSlot")
        if (data.tag === "compact")
            compare(row.y + row.height, side.y)
        else
            compare(row.y + row.height, part(main, "waysInRow").y - 6)
        compare(part(main, "primarySlot").y + part(main, "primarySlot").height, row.y - 6)

        loader.item.offered = false
        verify(!loader.visible)
        tryCompare(main, "footerExtra", 0, 20000)
        compare(main.minimumHeight, data.least)
        verify(main.keysNeedARule)
    }

    Component { id: signalSpy; SignalSpy {} }
}
