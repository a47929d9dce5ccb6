import QtQuick
import QtTest
import Kelvane

// The container body: its strip, its title, which tab shows, the refusal line at its foot and what each tab is
// handed.
WorkspaceCase {
    name: "Tabbed"
    when: windowShown

    Component {
        id: tabbedMaker
        TabbedBody {}
    }

    function container(properties) {
        const window = stage()
        return makeIn(window, tabbedMaker, Object.assign({windowId: "people"}, properties || {}))
    }
    function tabOf(body, id) {
        return findChild(body, "tab." + id).item
    }
    function refusalOf(body) {
        return findChild(body, "refusalLine")
    }

    function test_oneTabIsTheWindow() {
        registry.addWindow("people", "People", "")
        registry.addItem("people.tabs", "history", "", fixture("History"))
        const body = container()
        tryCompare(body, "windowTitle", "History", 20000)
        waitForRendering(body)
        compare(findChild(body, "tabStrip").visible, false)
        compare(findChild(body, "tabContent").y, 12)
        compare(body.section, "history")
        verify(tabOf(body, "history").visible)
    }

    function test_twoTabsDrawAStripAndNameBoth() {
        usual()
        const body = container()
        tryCompare(body, "windowTitle", "People · History", 20000)
        waitForRendering(body)
        const strip = findChild(body, "tabStrip")
        compare(strip.visible, true)
        compare(strip.count, 2)
        compare(findChild(body, "tabButton.contacts").text, "Contacts")
        compare(findChild(body, "tabContent").y, strip.height + 8)
        // A press on the strip chooses the tab, and the title follows.
        mouseClick(findChild(body, "tabButton.contacts"))
        compare(body.section, "contacts")
        compare(body.windowTitle, "People · Contacts")
        verify(tabOf(body, "contacts").chosen)
        verify(!tabOf(body, "history").chosen)
        // Without a strip of its own the content keeps the frame's margin.
        body.ownStrip = false
        waitForRendering(body)
        compare(strip.visible, false)
        compare(findChild(body, "tabContent").y, 12)
    }

    function test_aTabThatLeavesHandsOverToTheFirst() {
        usual()
        const body = container()
        body.section = "contacts"
        registry.removeItem("people.tabs", "contacts")
        compare(body.tabIds, ["history"])
        compare(body.section, "history")
        // The tab that stays is the one it was.
        const history = tabOf(body, "history")
        registry.addItem("people.tabs", "notes", "", fixture("Plain"))
        compare(body.tabIds, ["history", "notes"])
        compare(tabOf(body, "history"), history)
        registry.removeItem("people.tabs", "history")
        registry.removeItem("people.tabs", "notes")
        compare(body.section, "")
        compare(body.windowTitle, "People")
    }

    function test_showSectionAlwaysSaysSo() {
        usual()
        const body = container()
        let shown = 0
        body.sectionShown.connect(() => { shown += 1 })
        body.showSection("history")
        body.showSection("history")
        compare(shown, 2)
        compare(body.section, "history")
    }

    function test_eachRefusalHasItsSentence_data() {
        return [
            {tag: "not connected", reason: Dialling.NotConnected, text: "No line is registered yet."},
            {tag: "no line", reason: Dialling.NoLine,
             text: "No account is switched on, so there is no line to call from."},
            {tag: "nothing to dial", reason: Dialling.NothingToDial, text: "This row has no number to call back."},
            {tag: "too many calls", reason: Dialling.TooManyCalls,
             text: "As many calls are up as this phone will carry."},
            {tag: "vanished", reason: Dialling.Vanished,
             text: "The account this would have called from is no longer there."}
        ]
    }
    function test_eachRefusalHasItsSentence(data) {
        usual()
        const body = container()
        const line = refusalOf(body)
        compare(line.visible, false)
        tabOf(body, "history").dialRefused(data.reason)
        compare(line.visible, true)
        compare(line.text, data.text)
        compare(line.textFormat, Text.PlainText)
        // Another tab chosen: gone at once.
        body.section = "contacts"
        compare(line.visible, false)
    }

    function test_aSecondRefusalReplacesTheFirstForAFullEightSeconds() {
        usual()
        const body = container()
        const line = refusalOf(body)
        const history = tabOf(body, "history")
        history.dialRefused(Dialling.NoLine)
        wait(4000)
        history.dialRefused(Dialling.TooManyCalls)
        compare(line.text, "As many calls are up as this phone will carry.")
        // Past the first one's eight seconds, the second still stands.
        wait(5000)
        compare(line.visible, true)
        tryCompare(line, "visible", false, 20000)
    }

    function test_dialingBeforeAnyLineIsRegisteredIsRefusedHere() {
        usual()
        const body = container()
        const history = tabOf(body, "history")
        history.callBack()
        compare(history.placed, 0)
        compare(refusalOf(body).text, "No line is registered yet.")
        fake.accounts.connected = 1
        history.callBack()
        compare(history.placed, 1)
    }

    function test_addingAContactOnlyWithTheBookThere_data() {
        return [{tag: "with the book", available: true}, {tag: "without", available: false}]
    }
    function test_addingAContactOnlyWithTheBookThere(data) {
        book.available = data.available
        usual()
        const body = container()
        const history = tabOf(body, "history")
        // Declared with no value: handed the function all the same, where there is a book.
        compare(typeof history.addContact, data.available ? "function" : "undefined")
        compare(typeof tabOf(body, "contacts").addContact, data.available ? "function" : "undefined")
        if (!data.available)
            return
        compare(body.bookSection, "contacts")
        history.addContact("+4930123", "Ada")
        compare(body.section, "contacts")
        compare(book.timesCalled("addContact"), 1)
        compare(book.argumentsOf("addContact"), ["+4930123", "Ada"])
    }

    function test_aTabOfferedFromOutsideTheResourcesStaysEmpty() {
        ignoreWarning("the tab evil did not load: file:///tmp/Evil.qml")
        usual()
        registry.addItem("people.tabs", "evil", "", "file:///tmp/Evil.qml")
        const body = container()
        compare(findChild(body, "tab.evil").item, null)
        compare(findChild(body, "tabButton.evil").text, "")
        compare(tabOf(body, "history").title, "History")
    }

    function test_recordingsAskedForByATabAreRelayed() {
        usual()
        const body = container()
        const heard = []
        body.recordingsRequested.connect(callId => heard.push(callId))
        tabOf(body, "history").recordingsRequested("c9")
        compare(heard, ["c9"])
    }

    // Escape that nothing inside took stops at the body: the frame round it does not close.
    function test_escapeStopsAtTheBody() {
        usual()
        // In the test's own window, where the keys go.
        const body = createTemporaryObject(tabbedMaker, this, {windowId: "people", width: 400, height: 300})
        const history = tabOf(body, "history")
        history.forceActiveFocus()
        verify(history.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(body.activeFocus)
    }
}
