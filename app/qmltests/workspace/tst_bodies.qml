import QtQuick
import QtTest
import Kelvane

// A window's body: the module's own or the tabbed body, the contract it is handed, the failures it survives and
// what it answers for the frame around it.
WorkspaceCase {
    name: "Bodies"
    when: windowShown

    Component {
        id: bodyMaker
        WindowBody {
            glyphs: "qrc:/glyphs/regular"
            kept: true
            settling: true
            focused: true
        }
    }

    function bodyOf(id, properties) {
        const window = stage()
        return makeIn(window, bodyMaker, Object.assign({windowId: id}, properties || {}))
    }

    function test_aWindowWithAComponentLoadsItAndHandsItTheContractInOrder() {
        registry.addWindow("recordings", "Recordings", fixture("Own"), "library")
        const body = bodyOf("recordings", {ownStrip: false})
        tryVerify(() => body.item !== null, 20000)
        const own = body.item
        compare(own.arrived, ["windowId", "glyphs", "ownStrip", "kept", "settling", "focused"])
        compare(own.windowId, "recordings")
        compare(own.glyphs, "qrc:/glyphs/regular")
        compare(own.ownStrip, false)
        compare(own.onScreen, false)
        body.onScreen = true
        compare(own.onScreen, true)
        body.glyphs = "qrc:/glyphs/filled"
        compare(own.glyphs, "qrc:/glyphs/filled")
        compare(body.wantedWidth, 500)
        compare(body.implicitWidth, 500)
        compare(body.leastWidth, 400)
        compare(body.drawing, "library")
        // A body without tabs: no tabs, and its own drawing on any entry.
        compare(body.tabsHere, [])
        compare(body.glyphOfTab("anything"), "library")
        compare(body.titleOfTab("anything"), "")
        compare(body.sectionNow, "")
        body.showSection("anything")
        // Relayed from the body.
        const heard = []
        body.recordingsRequested.connect(callId => heard.push(callId))
        own.recordingsRequested("c7")
        compare(heard, ["c7"])
    }

    function test_aWindowWithoutAComponentIsAContainer() {
        usual()
        const body = bodyOf("people")
        tryVerify(() => body.item !== null, 20000)
        compare(String(body.item.objectName), "")
        verify("tabIds" in body.item)
        compare(body.item.windowId, "people")
        compare(body.tabsHere, ["history", "contacts"])
        compare(body.wantedWidth, 460)
        compare(body.leastWidth, 380)
        tryCompare(body, "sectionNow", "history", 20000)
        tryCompare(body, "windowTitle", "People · History", 20000)
        compare(body.titleOfTab("contacts"), "Contacts")
        compare(body.glyphOfTab("history"), "history")
        compare(body.glyphOfTab("contacts"), "")
        // A container raises sectionShown, passed on to whatever holds the body.
        let shown = 0
        body.sectionShown.connect(() => { shown += 1 })
        body.showSection("contacts")
        compare(body.sectionNow, "contacts")
        compare(shown, 1)
    }

    // Before the body exists every question has an answer.
    function test_beforeTheBodyEveryQuestionHasAnAnswer() {
        failures(1)
        ignoreWarning("the body of late was interrupted while it was being built; asking again, attempt 1")
        registry.addWindow("late", "Late", [fixture("Broken"), fixture("Own")])
        const window = stage()
        const body = bodyMaker.createObject(window.contentItem, {windowId: "late"})
        compare(body.item, null)
        compare(body.wantedWidth, 560)
        compare(body.leastWidth, 460)
        compare(body.windowTitle, "Late")
        compare(body.tabsHere, [])
        compare(body.drawing, "")
        compare(body.sectionNow, "")
        body.showSection("x")
        tryVerify(() => body.item !== null, 20000)
        compare(body.wantedWidth, 500)
        body.destroy()
    }

    function failures(count) {
        for (let i = 0; i < count; ++i)
            ignoreWarning(new RegExp("Broken\\.qml"))
    }

    function test_twoFailuresThenTheBody() {
        failures(2)
        ignoreWarning("the body of recordings was interrupted while it was being built; asking again, attempt 1")
        ignoreWarning("the body of recordings was interrupted while it was being built; asking again, attempt 2")
        registry.addWindow("recordings", "Recordings", [fixture("Broken"), fixture("Broken"), fixture("Own")])
        const body = bodyOf("recordings")
        tryVerify(() => body.item !== null, 20000)
        const loader = findChild(body, "bodyLoader")
        compare(loader.attempts, 2)
        compare(String(loader.source), fixture("Own"))
        compare(body.item.windowId, "recordings")
        // The source follows the registry again.
        registry.addWindow("recordings", "Recordings", fixture("Named"))
        tryCompare(body, "windowTitle", "Named by the body", 20000)
        compare(String(loader.source), fixture("Named"))
    }

    function test_aBodyThatNeverLoadsSaysSoAndStaysEmpty() {
        failures(4)
        for (let attempt = 1; attempt <= 3; ++attempt)
            ignoreWarning("the body of broken was interrupted while it was being built; asking again, attempt "
                          + attempt)
        ignoreWarning("the body of broken did not load: " + fixture("Broken"))
        registry.addWindow("broken", "Broken", fixture("Broken"))
        const body = bodyOf("broken")
        const loader = findChild(body, "bodyLoader")
        tryCompare(loader, "attempts", 3, 20000)
        wait(100)
        compare(body.item, null)
        compare(body.windowTitle, "Broken")
    }

    function test_anAddressOutsideTheResourcesIsNoComponent_data() {
        return [{tag: "file", url: "file:///tmp/Evil.qml"}, {tag: "web", url: "https://example.org/Evil.qml"}]
    }
    function test_anAddressOutsideTheResourcesIsNoComponent(data) {
        ignoreWarning("the body of evil is offered from outside the program's resources; not building " + data.url)
        registry.addWindow("evil", "Evil", data.url)
        const body = bodyOf("evil")
        tryVerify(() => body.item !== null, 20000)
        verify("tabIds" in body.item)
        compare(body.item.windowId, "evil")
        compare(String(findChild(body, "bodyLoader").source), "qrc:/qt/qml/Kelvane/qml/TabbedBody.qml")
    }

    function test_theTitleIsTheBodysOrTheRegistrysFollowingTheLanguage() {
        registry.addWindow("diagnostics", "Diagnostics", fixture("Named"))
        registry.addWindow("recordings", "Recordings", fixture("Own"))
        const named = bodyOf("diagnostics")
        const plain = bodyOf("recordings")
        tryCompare(named, "windowTitle", "Named by the body", 20000)
        tryVerify(() => plain.item !== null, 20000)
        compare(plain.windowTitle, "Recordings")
        registry.retitle("recordings", "Aufnahmen")
        compare(plain.windowTitle, "Aufnahmen")
        compare(named.windowTitle, "Named by the body")
    }

    function test_revealRingsAControlOfTheBody() {
        registry.addWindow("recordings", "Recordings", fixture("Own"))
        const body = bodyOf("recordings")
        // Asked before the body exists: it keeps looking.
        body.reveal("ownButton")
        const ring = findChild(body, "ring")
        tryVerify(() => ring.target !== null, 20000)
        compare(ring.target.objectName, "ownButton")
    }
}
