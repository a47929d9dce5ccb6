import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../shared"

// The side panel against a phone that is a plain object the test moves about, over the fake desktop whose
// answers the test sets: where it opens, when it sticks, what it ignores, what it remembers and how it closes.
KelvaneTestCase {
    name: "SidePanel"
    when: windowShown

    property Component phoneMaker: Component {
        QtObject {
            property int x: 600
            property int y: 100
            property int width: 420
            property int height: 700
            property int minimumHeight: 640
            property int visibility: Window.Windowed
            property bool quitting: false
            property var opened: []
            property var closed: []
            property var moved: []
            property var room: null
            property bool holds: true
            function panelOpened(panel) { opened = opened.concat([panel]) }
            function panelClosed(panel) { closed = closed.concat([panel]) }
            function panelsMoved(held) { moved = moved.concat([held === undefined ? null : held]) }
            function roomBesideTheBar() { return room }
            function ourScreenHolds(x, y) { return holds }
        }
    }
    property Component panelMaker: Component { SidePanel { width: 500 } }
    property Component closingWatcher: Component {
        Connections {
            property var seen: []
            function onClosing(close) { seen = seen.concat([close.accepted]) }
        }
    }

    property var phone: null

    // Lists holding objects, compared member by member and objects by identity.
    function sameObjects(list, expected) {
        verify(holds(list, expected), "[" + list + "] is not [" + expected + "]")
    }
    function holds(list, expected) {
        return list !== undefined && list.length === expected.length && expected.every((each, i) => list[i] === each)
    }
    // The window tells of its coming and going a turn later.
    function told(list, expected) {
        tryVerify(() => holds(list(), expected), 20000, "[" + list() + "] is not [" + expected + "]")
    }

    function makePanel(properties) {
        phone = createTemporaryObject(phoneMaker, this)
        const panel = createTemporaryObject(panelMaker, null,
                                            Object.assign({phone: phone, phoneX: phone.x, phoneY: phone.y},
                                                          properties || {}))
        verify(panel !== null, "the panel was not made")
        return panel
    }
    // Opened stuck to the right of the phone (the fake's answer), and still.
    function openedStuck(properties) {
        const panel = makePanel(properties)
        panel.openBeside(phone)
        tryCompare(panel, "visible", true, 20000)
        tryCompare(panel, "placing", false, 20000)
        compare(panel.stuckTo, "right")
        compare(panel.x, 1020)
        return panel
    }

    function test_itOpensOnTheSideTheDesktopAnswers_data() {
        return [
            {tag: "right, stuck", answer: {x: 1020, y: 100, right: true, stuck: true}, side: "right", x: 1020},
            {tag: "left, stuck", answer: {x: 60, y: 100, right: false, stuck: true}, side: "left", x: 60},
            {tag: "overlapping at the screen's edge", answer: {x: 1400, y: 90, right: true, stuck: false},
             side: "", x: 1400},
            {tag: "no answer", answer: ({}), side: "right", x: 1020}
        ]
    }
    function test_itOpensOnTheSideTheDesktopAnswers(data) {
        fake.desktop.placeAnswer = data.answer
        const panel = makePanel({takenLeft: 40})
        panel.openBeside(phone)
        sameObjects(fake.desktop.argumentsOf("panelPlace"), [phone, 600, 100, 500, 0, 40])
        compare(panel.stuckTo, data.side)
        compare(panel.x, data.x)
        compare(panel.placeKnown, true)
        // As tall as the phone, also where it overlaps.
        compare(panel.height, 700)
        sameObjects(fake.desktop.argumentsOf("setTaskbarEntry"), [panel, false])
        verify(panel.visible)
        told(() => phone.opened, [panel])
        if (data.side === "")
            sameObjects(fake.desktop.argumentsOf("keepPlace"), [panel, 1400, 90])
    }

    function test_theFlushPositionsAreTheDesktopsOnEachSide() {
        const panel = makePanel({takenRight: 200, takenLeft: 100})
        compare(panel.flushPositions(), [{side: "right", x: 1220, y: 100}, {side: "left", x: 0, y: 100}])
        sameObjects(fake.desktop.argumentsOf("panelStand"), [phone, 600, 100, 500, 100, false])
        fake.desktop.standAnswer = {right: 1300, left: 7}
        compare(panel.flushPositions(), [{side: "right", x: 1300, y: 100}, {side: "left", x: 7, y: 100}])
        panel.phone = null
        compare(panel.flushPositions(), [])
    }

    function test_aDropNearAFlushPositionSticks_data() {
        return [
            {tag: "16 across", dx: 16, dy: 0, stuck: true},
            {tag: "16 down", dx: 0, dy: 16, stuck: true},
            {tag: "16 back and up", dx: -16, dy: -16, stuck: true},
            {tag: "17 across", dx: 17, dy: 0, stuck: false},
            {tag: "17 down", dx: 0, dy: 17, stuck: false},
            {tag: "17 up", dx: 3, dy: -17, stuck: false}
        ]
    }
    function test_aDropNearAFlushPositionSticks(data) {
        const panel = openedStuck()
        // Pulled away first.
        panel.x = 1300
        tryCompare(panel, "stuckTo", "", 20000)
        compare(panel.wanted, Qt.point(1300, 100))
        // Dropped near the left flush position (100, 100).
        panel.x = 100 + data.dx
        panel.y = 100 + data.dy
        if (data.stuck) {
            tryCompare(panel, "stuckTo", "left", 20000)
            tryCompare(panel, "x", 100, 20000)
            compare(panel.y, 100)
        } else {
            tryCompare(panel, "wanted", Qt.point(100 + data.dx, 100 + data.dy), 20000)
            compare(panel.stuckTo, "")
        }
    }

    function test_movesAreNotAPersonsWhilePlacingOrWhileThePhoneIsNotWindowed() {
        const panel = openedStuck()
        panel.placing = true
        panel.x = 1300
        wait(500)
        compare(panel.stuckTo, "right")
        panel.placing = false
        phone.visibility = Window.Minimized
        panel.x = 1350
        wait(500)
        compare(panel.stuckTo, "right")
        compare(panel.wanted, Qt.point(1020, 100))
        // The phone back: the phone's own move takes the panel with it, unchecked.
        phone.visibility = Window.Windowed
        const checked = fake.desktop.timesCalled("keepPlace")
        panel.phoneX = 630
        phone.x = 630
        compare(panel.x, 1050)
        compare(fake.desktop.timesCalled("keepPlace"), checked)
    }

    function test_theResizedPanelGoesBackOnReleaseAndTheOthersFollowAtOnce() {
        const panel = openedStuck()
        phone.moved = []
        // A width changed with no hand on it: the panels outside follow, this one included.
        panel.width = 520
        told(() => phone.moved, [null])
        compare(panel.resizing, false)

        fake.desktop.held = true
        const plain = fake.desktop.timesCalled("placeNow")
        // The inner edge dragged: the window moves as far as it widens.
        panel.width = 560
        panel.x = 980
        tryCompare(panel, "resizing", true, 20000)
        verify(phone.moved[phone.moved.length - 1] === panel)
        wait(500)
        compare(fake.desktop.timesCalled("placeNow"), plain, "nothing is put back while the hand is on the edge")
        compare(panel.x, 980)

        phone.moved = []
        fake.desktop.held = false
        tryCompare(panel, "resizing", false, 20000)
        compare(panel.x, 1020)
        compare(panel.stuckTo, "right")
        told(() => phone.moved, [panel])
    }

    function test_aFollowingPanelRemembersItsWidthHalfASecondAfterTheLastChange() {
        const panel = openedStuck({memoryKey: "test.remembered"})
        panel.width = 640
        panel.height = 720
        compare(windows.restoreSize("test.remembered", 0, 0).width, -1, "nothing is saved at once")
        tryVerify(() => windows.restoreSize("test.remembered", 0, 0).width === 640, 20000)
        // Its place is the phone's business.
        compare(windows.restore("test.remembered", 0, 0).width, 0)
        const again = makePanel({memoryKey: "test.remembered"})
        compare(again.width, 640)
    }

    function test_aPanelOfItsOwnRemembersPlaceAndHeight() {
        const panel = makePanel({memoryKey: "test.own", follows: false, minimumHeight: 300})
        panel.openBeside(phone)
        tryCompare(panel, "visible", true, 20000)
        panel.x = 120
        panel.y = 140
        tryVerify(() => windows.restore("test.own", 0, 0).x === 120, 20000)
        panel.height = 420
        tryVerify(() => windows.restore("test.own", 0, 0).height === 420, 20000)
        const kept = windows.restore("test.own", 0, 0)
        compare(kept.y, 140)
        compare(kept.width, 500)
    }

    function test_aPanelOfItsOwnStandsWhereItBelongs_data() {
        return [
            {tag: "remembered on the strip's screen", remembered: true, holds: true, room: true,
             place: Qt.rect(100, 110, 450, 380)},
            {tag: "remembered on another screen", remembered: true, holds: false, room: true,
             place: Qt.rect(149, 66, 450, 380)},
            {tag: "nothing remembered", remembered: false, holds: true, room: true,
             place: Qt.rect(124, 66, 500, 400)},
            {tag: "no room and nowhere remembered", remembered: false, holds: true, room: false,
             place: Qt.rect(3, 4, 500, 400)}
        ]
    }
    function test_aPanelOfItsOwnStandsWhereItBelongs(data) {
        if (data.remembered)
            windows.remember("test.standing", 100, 110, 450, 380)
        phone = createTemporaryObject(phoneMaker, this, {holds: data.holds,
                                                         room: data.room ? Qt.rect(12, 66, 724, 500) : null})
        const panel = createTemporaryObject(panelMaker, null, {phone: phone, follows: false, memoryKey: "test.standing",
                                                               minimumHeight: 300, height: 400, x: 3, y: 4})
        panel.standWhereItBelongs()
        compare(Qt.rect(panel.x, panel.y, panel.width, panel.height), data.place)
        compare(panel.placeKnown, data.room || data.remembered)
        panel.openBeside(phone)
        tryCompare(panel, "visible", true, 20000)
        compare(Qt.rect(panel.x, panel.y, panel.width, panel.height), data.place)
        compare(panel.stuckTo, "")
        compare(fake.desktop.timesCalled("panelPlace"), 0)
    }

    function test_theCloseIsRefusedAndThePanelHiddenUnlessQuitting() {
        const panel = openedStuck()
        const watcher = createTemporaryObject(closingWatcher, this, {target: panel})
        panel.close()
        compare(watcher.seen, [false])
        compare(panel.visible, false)
        told(() => phone.closed, [panel])
        panel.openBeside(phone)
        tryCompare(panel, "visible", true, 20000)
        phone.quitting = true
        panel.close()
        compare(watcher.seen, [false, true])
    }

    function test_escapeDoesNotCloseAPanel() {
        const panel = openedStuck()
        panel.requestActivate()
        tryVerify(() => panel.active, 20000)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(panel.visible)
    }
}
