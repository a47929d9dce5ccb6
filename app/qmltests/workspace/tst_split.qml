import QtQuick
import QtTest
import Kelvane

// Where the boundary between two areas stands, and the grip a hand drags it by.
WorkspaceCase {
    name: "Split"
    when: windowShown

    function test_theBoundaryStandsWhereTheRuleSays_data() {
        return [
            {tag: "no room", room: 0, first: 168, second: 200, chosen: 250, answer: 0},
            {tag: "less than no room", room: -5, first: 168, second: 200, chosen: -1, answer: 0},
            {tag: "a room that is no number", room: NaN, first: 168, second: 200, chosen: -1, answer: 0},
            {tag: "floors that do not fit, none chosen", room: 300, first: 168, second: 200, chosen: -1,
             answer: 300 * 168 / 368},
            {tag: "floors that do not fit, one chosen", room: 300, first: 168, second: 200, chosen: 250,
             answer: 300 * 168 / 368},
            {tag: "nobody chose", room: 600, first: 168, second: 200, chosen: -1, answer: 300},
            {tag: "the second keeps its floor", room: 600, first: 168, second: 200, chosen: 500, answer: 400},
            {tag: "the first keeps its floor", room: 600, first: 168, second: 200, chosen: 100, answer: 168},
            {tag: "nought is a choice", room: 600, first: 168, second: 200, chosen: 0, answer: 168},
            {tag: "just room for both floors", room: 368, first: 168, second: 200, chosen: 300, answer: 168}
        ]
    }
    function test_theBoundaryStandsWhereTheRuleSays(data) {
        compare(SplitPanes.forTheFirst(data.room, data.first, data.second, data.chosen), data.answer)
    }

    Component {
        id: gripMaker
        SplitGrip {
            property var reports: []
            y: 200
            width: 300
            sizeNow: 200
            hairline: "gray"
            onMoved: size => reports = reports.concat([size])
        }
    }

    function test_theGripIsNinePixelsWithALineOfOne() {
        const window = stage()
        const grip = gripMaker.createObject(window.contentItem)
        compare(grip.implicitHeight, 9)
        compare(grip.children[0].height, 1)
        compare(grip.children[0].y, 4)
        grip.destroy()
    }

    // Dragged far above the area's top it reports 1, and it measures against the size read as the hand took
    // hold, though the area changes under it.
    function test_aDragReportsAgainstTheSizeItBeganWith() {
        const window = stage()
        const grip = gripMaker.createObject(window.contentItem)
        waitForRendering(window.contentItem)
        mousePress(grip, 150, 4)
        mouseMove(grip, 150, 24)
        mouseMove(grip, 150, 44)
        tryVerify(() => grip.reports.length > 0, 20000)
        grip.sizeNow = 900
        mouseMove(grip, 150, 64)
        tryVerify(() => grip.reports[grip.reports.length - 1] === 260, 20000, "reported " + grip.reports)
        mouseMove(grip, 150, -190)
        mouseMove(grip, 150, -196)
        mouseRelease(grip, 150, -196)
        compare(grip.reports[grip.reports.length - 1], 1)
        verify(grip.reports.every(size => size >= 1))
        grip.destroy()
    }

    function test_mouseDragToTheFarEndReportsOne() {
        const window = stage()
        const grip = gripMaker.createObject(window.contentItem)
        waitForRendering(window.contentItem)
        mouseDrag(grip, 150, 4, 0, -400)
        verify(grip.reports.length > 0)
        compare(grip.reports[grip.reports.length - 1], 1)
        grip.destroy()
    }
}
