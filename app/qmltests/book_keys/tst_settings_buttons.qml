import QtQuick
import QtTest
import Kelvane

// The buttons settings page over the real keys view model, in a stand-in settings body holding the program's own
// key card.
BookCase {
    id: testCase

    name: "SettingsButtons"
    when: windowShown
    width: 600
    height: 700
    visible: true

    function keys(count) {
        const made = []
        for (let i = 1; i <= count; ++i)
            made.push({id: "k" + i, title: "Key " + i, number: "10" + i})
        return made
    }
    function rowOf(host, id) {
        let found = null
        tryVerify(() => (found = anyCalled(host.shown, "keyRow." + id)) !== null, 20000, "no row " + id)
        return found
    }
    function order() { return buttons.buttons.map(key => key.id) }

    function test_theEmptySentence() {
        const host = makeSettings()
        const empty = named(host.shown, "noButtons")
        verify(empty.visible)
        compare(empty.text, "No buttons yet. Add one, and a panel appears beside the dialler.")
        mouseClick(named(host.shown, "theWayIn"))
        verify(buttons.addingNew)
        verify(!empty.visible)
        buttons.cancel()
        bench.setKeys(keys(1))
        verify(!empty.visible)
    }

    function test_theArrowsAreDarkAtTheEndsAndSwap() {
        bench.setKeys(keys(3))
        const host = makeSettings()
        verify(!named(rowOf(host, "k1"), "moveUp").enabled)
        verify(named(rowOf(host, "k1"), "moveDown").enabled)
        verify(named(rowOf(host, "k3"), "moveUp").enabled)
        verify(!named(rowOf(host, "k3"), "moveDown").enabled)
        compare(named(rowOf(host, "k2"), "moveUp").Accessible.name, "Move up")
        mouseClick(named(rowOf(host, "k2"), "moveUp"))
        compare(order(), ["k2", "k1", "k3"])
        compare(bench.edits, 1)
        tryVerify(() => !named(rowOf(host, "k2"), "moveUp").enabled, 20000)
        verify(named(rowOf(host, "k1"), "moveUp").enabled)
    }

    function test_theCardOpensUnderItsRowAndASecondPressClosesIt() {
        bench.setKeys(keys(3))
        const host = makeSettings()
        const row = rowOf(host, "k2")
        mouseClick(row)
        verify(buttons.editing)
        compare(buttons.selectedId, "k2")
        verify(row.highlighted)
        const entry = named(host.shown, "keyEntry.k2")
        const loader = named(entry, "keyCard.k2")
        tryVerify(() => loader.item !== null && loader.height > 0, 20000)
        verify(loader.y >= row.y + row.height)
        verify(loader.mapToItem(host.shown, 0, 0).y < named(host.shown, "keyRow.k3").mapToItem(host.shown, 0, 0).y)
        compare(named(loader.item, "keyNumber").text, "102")
        tryVerify(() => host.broughtIntoView > 0, 20000)
        mouseClick(row)
        verify(!buttons.editing)
        tryVerify(() => loader.item === null, 20000)
    }

    function test_bothAddsHideWhileACardIsOpenAndTheSecondStandsUnderALongList() {
        bench.setKeys(keys(2))
        const host = makeSettings(560, 700)
        const top = named(host.shown, "theWayIn")
        const foot = named(host.shown, "addAtTheFoot")
        verify(top.visible)
        verify(!foot.visible)
        bench.setKeys(keys(30))
        const list = named(host.shown, "keysColumn")
        tryVerify(() => list.height > host.scroller.height - 140, 20000)
        verify(foot.visible)
        mouseClick(rowOf(host, "k1"))
        verify(!top.visible)
        verify(!foot.visible)
        buttons.cancel()
        verify(top.visible)
        verify(foot.visible)
    }

    function test_theCardOfANewKeyStandsAtTheEnd() {
        bench.setKeys(keys(2))
        const host = makeSettings()
        mouseClick(named(host.shown, "theWayIn"))
        verify(buttons.addingNew)
        const loader = named(host.shown, "newKeyCard")
        tryVerify(() => loader.item !== null && loader.height > 0, 20000)
        const list = named(host.shown, "keysColumn")
        verify(loader.y >= list.y + list.height)
        for (const id of ["k1", "k2"])
            verify(named(host.shown, "keyCard." + id).item === null)
        buttons.draftNumber = "555"
        buttons.save()
        compare(order().length, 3)
        compare(buttons.buttons[2].number, "555")
        tryVerify(() => loader.item === null, 20000)
    }
}
