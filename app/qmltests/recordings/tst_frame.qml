import QtQuick
import QtTest

// The recordings window's frame: its split, its helpers, its answer to the frame's properties, and the toolbar
// act that opens it.
RecordingsCase {
    id: testCase

    name: "RecordingsFrame"

    function test_theSplitGivesTheLibraryItsShare_data() {
        // room, whether a conversation shows, its floor, whether it has readings, the dragged height, the answer.
        return [
            {tag: "equal halves", room: 500, shown: true, floor: 130, spread: true, dragged: 0, library: 250},
            {tag: "the library's floor holds", room: 320, shown: true, floor: 100, spread: true, dragged: 0,
             library: 168},
            {tag: "squeezed", room: 500, shown: true, floor: 130, spread: true, dragged: 100000, library: 370},
            {tag: "stretched", room: 500, shown: true, floor: 130, spread: true, dragged: 1, library: 168},
            {tag: "shared again", room: 500, shown: true, floor: 130, spread: true, dragged: 0, library: 250},
            {tag: "no room for both floors", room: 150, shown: true, floor: 130, spread: true, dragged: 0,
             library: 150 * 168 / 298},
            {tag: "no room", room: 0, shown: true, floor: 130, spread: true, dragged: 0, library: 0},
            {tag: "no conversation", room: 500, shown: false, floor: 130, spread: true, dragged: 300, library: 500},
            {tag: "a player alone keeps its floor", room: 500, shown: true, floor: 106, spread: false, dragged: 0,
             library: 394},
            {tag: "dragged beyond the room", room: 400, shown: true, floor: 130, spread: true, dragged: 1000,
             library: 270},
            {tag: "and a taller window gives it back", room: 1200, shown: true, floor: 130, spread: true,
             dragged: 1000, library: 1000}
        ]
    }
    function test_theSplitGivesTheLibraryItsShare(data) {
        const body = makeBody()
        body.tableHeight = data.dragged
        fuzzyCompare(body.libraryHeight(data.room, data.shown, data.floor, data.spread), data.library, 0.01)
    }

    function test_theScenesMoveTheDivider() {
        const body = makeBody()
        body.squeezeTheConversation()
        compare(body.tableHeight, 100000)
        body.stretchTheConversation()
        compare(body.tableHeight, 1)
        verify(body.split)
        body.shareTheWindow()
        compare(body.tableHeight, 0)
        verify(!body.split)
    }

    function test_withNoConversationTheLibraryTakesTheWholeColumn() {
        library.show([recording()])
        const body = makeBody()
        verify(!body.conversationPanel.visible)
        verify(!body.grip.visible)
        // The column less its margins, the filter row and one gap.
        compare(body.roomForThePair, 600 - 24 - body.filterRow.height - 12)
        compare(body.forTheLibrary, body.roomForThePair)
        tryCompare(body.libraryArea, "height", body.forTheLibrary)
        // The import line takes its height and a gap from the pair.
        library.imported(2, 0)
        tryVerify(() => body.importNote.visible)
        compare(body.roomForThePair, 600 - 24 - body.filterRow.height - body.importNote.height - 24)
    }

    function test_noPictureBeforeTheFrameGivesASet() {
        const body = makeBody({glyphs: ""})
        compare(body.glyph("pin"), "")
        body.glyphs = "qrc:/glyphs/filled"
        compare(body.glyph("pin"), "qrc:/glyphs/filled/pin.svg")
    }

    function test_aColourLaidOverAnother() {
        const body = makeBody()
        const over = body.laidOver(Qt.rgba(0, 0, 0, 0.5), Qt.rgba(1, 1, 1, 1))
        fuzzyCompare(over.r, 0.5, 0.01)
        fuzzyCompare(over.g, 0.5, 0.01)
        fuzzyCompare(over.b, 0.5, 0.01)
        compare(over.a, 1)
    }

    function test_resizingOnlyWhileTheEdgesOfAShownWindowMove() {
        const body = makeBody()
        body.height = 580
        verify(!body.resizing, "not on the screen")
        body.onScreen = true
        body.settling = true
        body.height = 560
        verify(!body.resizing, "settling")
        body.settling = false
        body.width = 700
        verify(body.resizing)
        tryCompare(body, "resizing", false, 20000)
    }

    function test_shownAgainItAsksForAFreshFirstPage() {
        const body = makeBody()
        compare(library.timesCalled("refresh"), 0)
        body.onScreen = true
        compare(library.timesCalled("refresh"), 1)
        body.onScreen = false
        body.onScreen = true
        compare(library.timesCalled("refresh"), 2)
    }

    function test_datesInTheMachinesConventionsUnderAnEnglishInterface() {
        const body = makeBody()
        // The machine speaks Russian: day first, a 24-hour clock.
        compare(body.stamp(new Date(2026, 2, 4, 17, 5).getTime()), "04.03.2026 17:05")
        compare(body.size(5452595), "5.2 MB")
        compare(body.size(0), "0.0 MB")
    }

    function test_theActShowsEveryCallAndOpensTheWindow() {
        const page = fakePage.createObject(testCase)
        const component = Qt.createComponent(actAddress)
        verify(component.status === Component.Ready, component.errorString())
        const act = createTemporaryObject(component, testCase, {page: page})
        compare(act.text, "Recordings")
        compare(String(act.icon.source), "qrc:/glyphs/filled/library.svg")
        act.clicked()
        compare(library.argumentsOf("showCallsOf")[0], "")
        compare(page.shown, ["recordings"])
        page.destroy()
    }

    Component {
        id: fakePage
        QtObject {
            property var shown: []
            function showPanelNamed(name) { shown = shown.concat([name]) }
        }
    }
}
