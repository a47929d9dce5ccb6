import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../shared"

// Where the window starts, how its place is remembered, and how it is shown at a start.
KelvaneTestCase {
    name: "Place"

    readonly property string stranded: "this desktop has no notification area, so the phone is showing its window: "
                                       + "the arrangement it was set to has no other way in"

    // The main window, telling what it went through: each change of height and corner, and where it stood
    // when it was first mapped.
    Component {
        id: watchedMain
        Main {
            property var steps: []
            property var mappedAt: null
            onHeightChanged: steps.push("height")
            onXChanged: steps.push("x")
            onYChanged: steps.push("y")
            onVisibleChanged: {
                if (visible && mappedAt === null)
                    mappedAt = {x: x, y: y, height: height}
            }
        }
    }

    function makeWatched(layout) {
        verify(harness.useLayout(layout))
        const main = createTemporaryObject(watchedMain, this)
        verify(main !== null)
        return main
    }
    function rememberBeforeTheStart(layout, x, y, width, height) {
        verify(harness.useLayout(layout))
        windows.remember("main", x, y, width, height)
    }
    function compareRect(rect, x, y, width, height) {
        verify(rect !== undefined, "nothing remembered")
        compare([rect.x, rect.y, rect.width, rect.height], [x, y, width, height])
    }

    function test_aFirstStartShowsTheWindowAtItsLeastHeight() {
        const main = makeWatched("compact")
        compare(main.visibility, Window.Windowed)
        compare(main.height, 530)
        verify(!main.placeKnown)
        compare(main.wanted, Qt.point(0, 0))
        compare(harness.remembered("windows/compact/main"), undefined)
    }

    function test_aRememberedPlaceIsTakenBackHeightFirstAndBeforeTheWindowIsMapped() {
        rememberBeforeTheStart("compact", 50, 70, 300, 600)
        const main = makeWatched("compact")
        compare(main.height, 600)
        compare([main.x, main.y], [50, 70])
        const lastHeight = main.steps.lastIndexOf("height")
        verify(lastHeight < main.steps.indexOf("x") && lastHeight < main.steps.indexOf("y"), main.steps)
        verify(main.placeKnown)
        compare(main.wanted, Qt.point(50, 70))
        tryVerify(() => main.mappedAt !== null)
        compare(main.mappedAt, {x: 50, y: 70, height: 600})
        compare(main.visibility, Window.Windowed)
    }

    function test_eachLayoutKeepsItsOwnPlace() {
        rememberBeforeTheStart("compact", 50, 70, 300, 600)
        const main = makeWatched("windows")
        verify(!main.placeKnown)
        compare(main.height, 640)
    }

    function test_theNewPlaceIsWrittenHalfASecondAfterTheLastMove_data() {
        return [{tag: "left after 300 ms", after: 300, kept: [50, 70]},
                {tag: "left after 700 ms", after: 700, kept: [120, 130]}]
    }
    function test_theNewPlaceIsWrittenHalfASecondAfterTheLastMove(data) {
        rememberBeforeTheStart("compact", 50, 70, 300, 600)
        const main = makeWatched("compact")
        main.x = 120
        main.y = 130
        tryCompare(main, "wanted", Qt.point(120, 130))
        wait(data.after)
        main.destroy()
        wait(0)
        compareRect(harness.remembered("windows/compact/main"), data.kept[0], data.kept[1], 300, 600)
    }

    function test_movesWhileHiddenOrMinimisedAreNotTheWantedPlace() {
        rememberBeforeTheStart("windows", 60, 80, 420, 640)
        const main = makeWatched("windows")
        main.visibility = Window.Hidden
        main.x = 10
        wait(50)
        compare(main.wanted, Qt.point(60, 80))
        main.visibility = Window.Minimized
        main.y = 20
        wait(50)
        compare(main.wanted, Qt.point(60, 80))
        wait(700)
        compareRect(harness.remembered("windows/main"), 60, 80, 420, 640)
    }

    function test_aPlaceThatCannotBeWrittenLeavesTheLastOneAndTheWindowAsTheyAre() {
        rememberBeforeTheStart("compact", 50, 70, 300, 600)
        const main = makeWatched("compact")
        harness.profileWritable(false)
        main.x = 140
        wait(700)
        harness.profileWritable(true)
        compare(main.x, 140)
        compare(main.visibility, Window.Windowed)
        compareRect(harness.remembered("windows/compact/main"), 50, 70, 300, 600)
    }

    function test_thePlaceIsTakenBackThroughTheDesktop() {
        rememberBeforeTheStart("compact", 50, 70, 300, 600)
        const main = makeWatched("compact")
        main.takeThePlaceBack()
        compare(fake.desktop.timesCalled("keepPlace"), 1)
        compare(fake.desktop.argumentsOf("keepPlace").slice(1), [50, 70])
    }

    function test_aHiddenStartWithoutANotificationAreaEndsMinimised() {
        harness.publish("startsHidden", true)
        const main = makeWatched("compact")
        tryCompare(main, "visibility", Window.Minimized)
        verify(!main.onScreen)
        compare(fake.sound.watching, false)
    }

    function test_noWindowWithoutANotificationAreaSaysSoAndShowsTheWindow() {
        harness.publish("startsHidden", true)
        ignoreWarning(stranded)
        const main = makeWatched("no-window")
        verify(main.strandedWithoutATray)
        tryCompare(main, "visibility", Window.Windowed)
        // The window tells QML it is visible on a later turn.
        tryVerify(() => main.onScreen)
        // Nothing minimises it afterwards, as a hidden start without an icon would be.
        wait(400)
        compare(main.visibility, Window.Windowed)
    }

    function test_aHiddenWindowWithoutAnIconComesBackMinimised() {
        const main = makeWatched("windows")
        main.visibility = Window.Hidden
        verify(!main.trayShown)
        main.keepAWayIn()
        tryCompare(main, "visibility", Window.Minimized)
    }
}
