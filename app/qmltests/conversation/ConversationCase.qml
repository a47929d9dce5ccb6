import QtQuick
import QtTest
import "../shared"
import "../recordings"

// The base of the open conversation's test cases. Before each test `recordings`, `settings`, `taxonomy` and
// `jobs` are this area's fakes, made afresh, and the registry is the real one, with no readable in its slot; the
// body is made from the address the module contributed, on the screen, its clock the test's `now`, which the
// tests step by hand.
KelvaneTestCase {
    id: conversationCase

    faked: ["sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel"]
    when: windowShown
    visible: true
    width: 760
    height: 600

    property string bodyAddress: ""
    property var player: null
    property var settingsFake: null
    property var taxonomyFake: null
    property var queue: null
    // 16 December 2026, 09:30 local time.
    property real now: new Date(2026, 11, 16, 9, 30).getTime()

    // A test case's own set-up goes here rather than into prepare().
    function prepareConversation() {}

    function initTestCase() {
        bodyAddress = String(uiRegistry.componentOfWindow("recordings"))
    }

    function prepare() {
        contributions.clear()
        const before = [player, settingsFake, taxonomyFake, queue]
        player = fakePlayer.createObject(conversationCase)
        settingsFake = fakeSettings.createObject(conversationCase, {glyphSet: "qrc:/glyphs/filled"})
        taxonomyFake = fakeTaxonomy.createObject(conversationCase)
        queue = fakeQueue.createObject(conversationCase)
        harness.publish("recordings", player)
        harness.publish("settings", settingsFake)
        harness.publish("taxonomy", taxonomyFake)
        harness.publish("jobs", queue)
        for (const old of before)
            if (old)
                old.destroy()
        now = new Date(2026, 11, 16, 9, 30).getTime()
        prepareConversation()
    }
    function tidy() {
        contributions.clear()
    }

    // The window's body, made from its registry address under `parent` (the test case unless given), on the
    // screen, at 760 × 600.
    function makeBody(properties, parent) {
        verify(bodyAddress.startsWith("qrc:/qt/qml/Kelvane/MediaStorage/"), "no body at " + bodyAddress)
        const component = Qt.createComponent(bodyAddress)
        verify(component.status === Component.Ready, component.errorString())
        const given = Object.assign({width: 760, height: 600, glyphs: "qrc:/glyphs/filled", onScreen: true,
                                     clock: () => conversationCase.now}, properties || {})
        const body = createTemporaryObject(component, parent || conversationCase, given)
        verify(body !== null, "the body was not made")
        waitForRendering(body)
        return body
    }
    // A two-sided conversation of `durationMs` opened in the player, paused at 0.
    function openConversation(durationMs, fields) {
        player.openOne("r1", Object.assign({durationMs: durationMs, positionMs: 0, playing: false,
                                            openBytes: 5 * 1024 * 1024 + 300000, exportName: "Ada Lovelace.mp3"},
                                           fields || {}))
        settle()
    }
    // A turn for the layouts to place what changed.
    function settle() {
        wait(60)
    }
    // The first item under `root`, depth first, whose objectName is `name`; null when there is none.
    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        return null
    }

    Component { id: fakePlayer; FakePlayer {} }
    Component { id: fakeSettings; FakeLibrarySettings {} }
    Component { id: fakeTaxonomy; FakeTaxonomy {} }
    Component { id: fakeQueue; FakeQueue {} }
}
