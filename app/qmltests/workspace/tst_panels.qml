import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The frames that stand beside the phone round what the registry offers: a contributed window's panel and the
// workspace's own window, against a phone that is an object the test sets.
WorkspaceCase {
    name: "Panels"
    when: windowShown

    property Component phoneMaker: Component {
        FakePage {
            property int x: 600
            property int y: 100
            property int width: 420
            property int height: 700
            property int minimumHeight: 300
            property string title: "Kelvane"
            property bool quitting: false
        }
    }
    property Component bodyPanelMaker: Component { BodyPanel {} }
    property Component workspaceMaker: Component { WorkspaceWindow {} }
    property var phone: null

    function makePhone(properties) {
        // Kept to the end of the file: the windows made beside it ask it until they go.
        phone = phoneMaker.createObject(this, properties || {})
        return phone
    }
    function bodyPanel(id) {
        const panel = createTemporaryObject(bodyPanelMaker, null, {windowId: id, phone: makePhone(), phoneX: 600,
                                                                    phoneY: 100})
        verify(panel !== null, "the panel was not made")
        return panel
    }
    function innerBody(panel) {
        const body = findIn(panel.contentItem, "windowBody")
        verify(body !== null, "the panel holds no window body")
        return body
    }
    function findIn(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findIn(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_aBodyPanelIsNamedAndSizedByItsBodyAndRememberedByItsId() {
        usual()
        const panel = bodyPanel("recordings")
        const body = innerBody(panel)
        tryVerify(() => body.item !== null, 20000)
        compare(panel.memoryKey, "recordings")
        compare(panel.title, "Recordings")
        compare(panel.width, 500)
        compare(panel.minimumWidth, 400)
        compare(body.item.glyphs, "qrc:/glyphs/regular")
        panel.glyphs = "qrc:/glyphs/filled"
        compare(body.item.glyphs, "qrc:/glyphs/filled")
    }

    function test_aBodyPanelAwayWithThePhoneKeepsItsBody() {
        usual()
        const panel = bodyPanel("recordings")
        const body = innerBody(panel)
        tryVerify(() => body.item !== null, 20000)
        compare(body.item.kept, false)
        panel.openBeside(phone)
        tryCompare(body.item, "onScreen", true, 20000)
        compare(body.item.kept, true)
        tryCompare(panel, "placing", false, 20000)
        compare(body.item.settling, false)
        panel.placing = true
        compare(body.item.settling, true)

        panel.awayWithThePhone = true
        panel.hide()
        tryCompare(body.item, "onScreen", false, 20000)
        compare(body.item.kept, true)
        panel.awayWithThePhone = false
        compare(body.item.kept, false)
    }

    function test_aTabChosenFromOutsideOpensThePanelBesideThePhone() {
        usual()
        const panel = bodyPanel("people")
        const body = innerBody(panel)
        tryVerify(() => body.item !== null && body.tabsHere.length === 2, 20000)
        compare(panel.visible, false)
        panel.showSection("contacts")
        tryCompare(panel, "visible", true, 20000)
        compare(panel.sectionNow, "contacts")
        compare(panel.stuckTo, "right")
        compare(panel.x, 1020)
    }

    function test_aBodyPanelRelaysACallsRecordings() {
        usual()
        const panel = bodyPanel("recordings")
        const body = innerBody(panel)
        tryVerify(() => body.item !== null, 20000)
        const spy = createTemporaryObject(spyMaker, this, {target: panel, signalName: "recordingsRequested"})
        body.item.recordingsRequested("call-7")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "call-7")
    }
    property Component spyMaker: Component { SignalSpy {} }

    function test_theWorkspaceWindowOpensAtItsOwnSizeAndAsTallAsThePhone_data() {
        return [{tag: "a tall phone", phoneHeight: 700, height: 700},
                {tag: "a short phone", phoneHeight: 300, height: 420}]
    }
    function test_theWorkspaceWindowOpensAtItsOwnSizeAndAsTallAsThePhone(data) {
        usual()
        const window = createTemporaryObject(workspaceMaker, null,
                                             {phone: makePhone({height: data.phoneHeight}), phoneX: 600, phoneY: 100})
        compare(window.memoryKey, "workspace")
        compare(window.title, "Kelvane")
        compare(window.follows, true)
        compare(Qt.size(window.width, window.height), Qt.size(900, 640))
        compare(window.minimumWidth, 640)
        compare(window.minimumHeight, 420)
        window.showAgain()
        tryCompare(window, "visible", true, 20000)
        compare(window.height, data.height)
        compare(window.width, 900)
        compare(window.stuckTo, "right")
    }

    function test_theWorkspaceWindowStandsOnItsOwnBesideAStripOrNoPhoneWindow_data() {
        return [{tag: "bar", layout: "bar"}, {tag: "no-window", layout: "no-window"}]
    }
    function test_theWorkspaceWindowStandsOnItsOwnBesideAStripOrNoPhoneWindow(data) {
        const window = createTemporaryObject(workspaceMaker, null, {phone: makePhone({layout: data.layout})})
        compare(window.follows, false)
        verify((window.flags & Qt.Dialog) !== Qt.Dialog, "a window of its own is no dialog")
        window.showAgain()
        tryCompare(window, "visible", true, 20000)
        compare(Qt.size(window.width, window.height), Qt.size(900, 640))
        compare(fake.desktop.timesCalled("panelPlace"), 0)
    }

    function test_showAgainAfterACloseShowsTheNamedTab() {
        usual()
        const window = createTemporaryObject(workspaceMaker, null, {phone: makePhone(), phoneX: 600, phoneY: 100})
        window.zones.show("recordings")
        window.showAgain()
        tryCompare(window, "visible", true, 20000)
        window.close()
        compare(window.visible, false)
        // The phone's way in: the tab is named, then the window brought back.
        window.zones.reveal("contacts", "")
        window.showAgain()
        tryCompare(window, "visible", true, 20000)
        compare(window.zones.showing, "contacts")
        compare(window.zones.middle.here.map(entry => entry.key), ["recordings", "contacts"])
    }
}
