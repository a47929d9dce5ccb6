import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The contacts tab over the real contacts view model, fed by the bench, whose saves, removals and calls are only
// written down.
BookCase {
    id: testCase

    name: "ContactsTab"
    when: windowShown
    width: 500
    height: 640
    visible: true

    readonly property var book: [{id: "a", name: "Ada Lovelace", number: "+4930100"},
                                 {id: "b", name: "Bea Wagner", number: "+4930200"},
                                 {id: "c", name: "Carl Bauer", number: "+4930300"}]

    function rowOf(tab, id) {
        let found = null
        tryVerify(() => (found = anyCalled(tab.list, "contactRow." + id)) !== null, 20000, "no row " + id)
        return found
    }

    function test_theEmptyBookTheSearchThatFindsNothingAndNoBookAtAll() {
        const tab = makeTab()
        const empty = named(tab, "emptyText")
        compare(empty.text, "No contacts yet. Add somebody, and their calls will arrive with their name.")
        verify(empty.visible)
        verify(!tab.list.visible)
        bench.setContacts(book)
        verify(!empty.visible)
        verify(tab.list.visible)
        contacts.search = "zz"
        compare(empty.text, "Nothing here matches that.")
        verify(!tab.list.visible)

        bench.setAvailable(false)
        compare(empty.text, "The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.")
        verify(empty.visible)
        verify(!named(tab, "searchField").visible)
        verify(!tab.list.visible)
        const add = named(tab, "addContact")
        verify(add.visible)
        verify(!add.enabled)
        // In the middle of the body.
        const body = named(tab, "body")
        const middle = empty.mapToItem(body, empty.width / 2, empty.height / 2)
        fuzzyCompare(middle.x, body.width / 2, 1)
        fuzzyCompare(middle.y, body.height / 2, 1)
    }

    function test_theSearchNarrowsAtEachCharacterAndClears() {
        const tab = makeTab()
        bench.setContacts(book)
        const field = named(tab, "searchField")
        const clear = named(tab, "clearSearch")
        verify(!clear.visible)
        field.forceActiveFocus()
        keyClick(Qt.Key_B)
        compare(contacts.search, "b")
        // Bea by name, Carl by his surname.
        compare(contacts.shown, 2)
        verify(clear.visible)
        keyClick(Qt.Key_E)
        compare(contacts.search, "be")
        compare(contacts.shown, 1)
        tryVerify(() => anyCalled(tab.list, "contactRow.a") === null, 20000)
        verify(rowOf(tab, "b").visible)
        field.focus = false
        mouseClick(clear)
        compare(contacts.search, "")
        compare(field.text, "")
        verify(field.activeFocus)
        compare(contacts.shown, 3)
    }
    function test_aPressChoosesASecondLetsGoADoublePressCallsOnce() {
        let asked = 0
        const tab = makeTab({dial: (act) => { ++asked; act() }})
        bench.setContacts(book)
        const row = rowOf(tab, "a")
        mouseClick(row, 100, row.height / 2)
        compare(tab.chosenContact, "a")
        verify(row.highlighted)
        verify(named(row, "rowActs").visible)
        // The buttons stay once the pointer leaves.
        mouseMove(testCase, 5, testCase.height - 5)
        verify(named(row, "rowActs").visible)
        mouseClick(row, 100, row.height / 2)
        compare(tab.chosenContact, "")
        compare(bench.dialled, [])
        wait(600)
        mouseDoubleClickSequence(row, 100, row.height / 2)
        compare(asked, 1)
        compare(bench.dialled, ["+4930100"])
        compare(tab.chosenContact, "")

        mouseClick(row, 100, row.height / 2)
        mouseClick(named(row, "callContact"))
        compare(asked, 2)
        compare(bench.dialled, ["+4930100", "+4930100"])
        compare(tab.chosenContact, "a")
    }

    function test_addOpensTheCardAboveTheListAndScoldsOnlyAfterTyping() {
        const tab = makeTab()
        bench.setContacts(book)
        bench.setLines(["Desk 1", "Desk 2"])
        mouseClick(named(tab, "addContact"))
        verify(contacts.editing)
        verify(!named(tab, "addContact").enabled)
        const loader = named(tab, "newContactCard")
        tryVerify(() => loader.item !== null && loader.height > 0, 20000)
        tryVerify(() => loader.y + loader.height <= named(tab, "body").y, 20000)
        const card = loader.item
        const nameField = named(card, "contactName")
        tryVerify(() => nameField.activeFocus, 20000)
        compare(named(card, "contactLine").displayText, "Line")
        compare(named(card, "contactLine").model, ["", "line-1", "line-2"])
        const fault = named(card, "contactFault")
        verify(!fault.visible)
        verify(!named(card, "save").enabled)
        verify(!named(card, "delete").visible)
        keyClick(Qt.Key_Z)
        compare(contacts.name, "z")
        verify(fault.visible)
        compare(fault.text, "A contact needs a number.")
        const number = named(card, "contactNumber")
        number.forceActiveFocus()
        keyClick(Qt.Key_5)
        verify(!fault.visible)
        verify(named(card, "save").enabled)
        const picker = named(card, "contactLine")
        picker.activated(2)
        compare(contacts.accountId, "line-2")
        compare(picker.displayText, "Desk 2")
        mouseClick(named(card, "save"))
        compare(bench.saved.length, 1)
        compare(bench.saved[0].name, "z")
        compare(bench.saved[0].number, "5")
        compare(bench.saved[0].account, "line-2")
        verify(!contacts.editing)
        tryVerify(() => !loader.visible, 20000)
        compare(tab.faultText(ContactsViewModel.MissingName), "A contact needs a name.")
    }

    function test_editingAContactWhoseLineHasGone() {
        const tab = makeTab({height: 360})
        const many = []
        for (let i = 0; i < 12; ++i)
            many.push({id: "p" + i, name: "Person " + String(i).padStart(2, "0"), number: "+49" + i})
        many.push({id: "gone", name: "Zoe Old", number: "+4977", account: "line-9", address: "sip:old@pbx.example.org"})
        bench.setContacts(many)
        tab.list.positionViewAtEnd()
        const row = rowOf(tab, "gone")
        const entry = row.parent
        mouseClick(row, 100, row.height / 2)
        mouseClick(named(row, "editContact"))
        compare(contacts.editingId, "gone")
        const loader = named(entry, "contactCard.gone")
        tryVerify(() => loader.item !== null && loader.height > 0 && loader.placed, 20000)
        // Under its row, and the whole entry in view.
        tryCompare(loader, "y", named(entry, "contactRow.gone").height, 20000)
        waitForRendering(tab)
        const top = entry.mapToItem(tab.list, 0, 0).y
        verify(top >= -1 && top + entry.height <= tab.list.height + 1, "the card is out of view: " + top)
        compare(named(loader.item, "contactLine").displayText, "Line")
        compare(named(loader.item, "contactLine").currentIndex, 0)
        compare(named(entry, "contactDetail").text,
                "+4977 · sip:old@pbx.example.org — this line is gone; calls go out on the current one")
        verify(named(loader.item, "delete").visible)
        // Edit on the same row closes it; on another row opens that one instead.
        tab.editOrClose("gone")
        verify(!contacts.editing)
        tab.editOrClose("p0")
        compare(contacts.editingId, "p0")
    }

    function test_escapeClosesTheCardAndLetsGoOfTheRow() {
        const tab = makeTab()
        bench.setContacts(book)
        const row = rowOf(tab, "b")
        mouseClick(row, 100, row.height / 2)
        mouseClick(named(row, "editContact"))
        compare(contacts.editingId, "b")
        compare(tab.chosenContact, "b")
        const loader = anyCalled(tab.list, "contactCard.b")
        tryVerify(() => loader.item !== null, 20000)
        tab.column.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!contacts.editing)
        compare(tab.chosenContact, "")
        verify(tab.column.activeFocus)
        verify(tab.visible)
        verify(tab.Window.window.visible)
    }

    function dialogOf(tab) {
        const children = tab.data
        for (let i = 0; i < children.length; ++i)
            if (children[i].objectName === "removeDialog")
                return children[i]
        return null
    }

    function test_deleteAsksNamingTheContactAndRemovesIt() {
        const tab = makeTab()
        bench.setContacts(book)
        contacts.edit("c")
        const loader = anyCalled(tab.list, "contactCard.c")
        tryVerify(() => loader.item !== null, 20000)
        mouseClick(named(loader.item, "delete"))
        const dialog = dialogOf(tab)
        tryVerify(() => dialog.opened, 20000)
        compare(dialog.title, "Delete this contact?")
        compare(named(dialog.contentItem, "removeText").text,
                "Carl Bauer will be deleted. Calls already in the history keep the number.")
        // The card closes under the question; the question still names whom it removes.
        contacts.cancelEdit()
        compare(named(dialog.contentItem, "removeText").text,
                "Carl Bauer will be deleted. Calls already in the history keep the number.")
        mouseClick(dialog.affirmative)
        compare(bench.removed, ["c"])
        tryVerify(() => !dialog.visible, 20000)
    }

    function test_aRefusedCallNeverReachesTheViewModelAndItsOwnRefusalsPassOn() {
        let refused = 0
        const tab = makeTab({dial: (act) => { ++refused }})
        bench.setContacts(book)
        const spy = createTemporaryObject(spyMaker, testCase, {target: tab, signalName: "dialRefused"})
        const row = rowOf(tab, "a")
        mouseClick(row, 100, row.height / 2)
        mouseClick(named(row, "callContact"))
        compare(refused, 1)
        compare(bench.dialled, [])
        compare(spy.count, 0)

        // No line to call from: the view model refuses, and the tab says so to its host.
        bench.setLines([])
        contacts.dial("b")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], Dialling.NoLine)
        compare(bench.dialled, [])
    }
    Component { id: spyMaker; SignalSpy {} }
}
