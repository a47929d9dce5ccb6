import QtQuick
import QtTest
import Kelvane

// The contacts tab and its act inside the program's own container of the people window, beside the telephone's
// history tab: the act's way in, and the container's refusal standing in front of every call.
BookCase {
    id: testCase

    name: "PeopleWindow"
    when: windowShown
    width: 520
    height: 640
    visible: true

    function makeBody() {
        const body = createTemporaryObject(bodyMaker, testCase, {windowId: "people", width: 480, height: 600,
                                                                 glyphs: "qrc:/glyphs/regular"})
        verify(body !== null)
        tryVerify(() => body.tabPanels["directory.contacts"] !== undefined
                        && body.tabPanels["kelvane.history"] !== undefined, 20000)
        return body
    }
    function makeAct(phone) {
        verify(uiRegistry.itemsIn("toolbar").indexOf("directory.contacts.act") >= 0)
        const component = Qt.createComponent(uiRegistry.componentOfItem("directory.contacts.act"))
        verify(component.status === Component.Ready, component.errorString())
        const act = createTemporaryObject(component, testCase, {page: phone})
        verify(act !== null)
        return act
    }

    function test_theActOpensPeopleOnTheContactsTabWhileTheHistoryShows() {
        const body = makeBody()
        // Contacts first by order, the history beside it.
        compare(body.tabIds, ["directory.contacts", "kelvane.history"])
        compare(body.bookSection, "directory.contacts")
        body.showSection("kelvane.history")
        const phone = makePhone({container: body})
        const act = makeAct(phone)
        verify(act.offered)
        compare(act.text, "Contacts")
        compare(String(act.icon.source), fake.settings.glyphSet + "/book-contacts.svg")
        act.clicked()
        compare(phone.windowsShown, ["people/directory.contacts"])
        compare(body.section, "directory.contacts")
        verify(body.tabPanels["directory.contacts"].visible)
        compare(body.titleOfTab("directory.contacts"), "Contacts")
        compare(body.glyphOfTab("directory.contacts"), "book-contacts")
        // Without the window, no way in.
        phone.peopleHere = false
        verify(!act.offered)
    }

    function test_theContainersRefusalStandsBeforeTheViewModel() {
        bench.setContacts([{id: "a", name: "Ada", number: "100"}])
        fake.accounts.connected = 0
        const body = makeBody()
        body.showSection("directory.contacts")
        const tab = body.tabPanels["directory.contacts"]
        tab.dialContact("a")
        compare(bench.dialled, [])
        const line = named(body, "refusalLine")
        verify(line.visible)
        compare(line.text, "No line is registered yet.")

        // Registered, but no account switched on to call from: the view model's refusal, said by the same line.
        fake.accounts.connected = 1
        bench.setLines([])
        tab.dialContact("a")
        compare(bench.dialled, [])
        compare(line.text, "No account is switched on, so there is no line to call from.")
        bench.setLines(["Desk 1"])
        tab.dialContact("a")
        compare(bench.dialled, ["100"])
    }

    Component { id: bodyMaker; TabbedBody {} }
}
