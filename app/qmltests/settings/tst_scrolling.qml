import QtQuick
import QtTest

// Scrolling the page to a card, to the middle, and pointing at a named control.
BodyCase {
    name: "Scrolling"

    function prepareMore() {
        registerFixtures([["tall", "overview", 10, "fixture", "Tall", "Tall.qml"],
                          ["late", "overview", 20, "fixture", "Late", "Late.qml"],
                          ["short", "overview", 30, "fixture", "Short", "Short.qml"]])
    }

    function topOf(body, item) {
        return item.mapToItem(flick(body).contentItem, 0, 0).y
    }
    function rowAt(body, index) {
        return find(pageOf(body, "tall").item, "row." + index)
    }
    // The page left a turn of the event loop to move, as a deferred bringIntoView does.
    function settle() {
        wait(0)
        wait(0)
    }

    function test_bringIntoViewLooksAtTheTopOnly_data() {
        // Where the item's top stands against the view before, and where the view goes.
        return [
            {tag: "39 pixels above the fold", above: 39, moves: true},
            {tag: "40 pixels above the fold", above: 40, moves: false},
            {tag: "fully in sight", above: 300, moves: false},
        ]
    }
    function test_bringIntoViewLooksAtTheTopOnly(data) {
        const body = makeBody()
        const view = flick(body)
        const row = rowAt(body, 30)
        const top = topOf(body, row)
        view.contentY = top - (view.height - data.above)
        const before = view.contentY
        body.bringIntoView(row)
        compare(view.contentY, before, "it waits a turn")
        settle()
        compare(view.contentY, data.moves ? top - 12 : before)
    }

    function test_bringIntoViewOfATopAboveTheView() {
        const body = makeBody()
        const view = flick(body)
        const row = rowAt(body, 20)
        view.contentY = topOf(body, row) + 100
        body.bringIntoView(row)
        settle()
        compare(view.contentY, topOf(body, row) - 12)

        // The page's first field, 16 pixels down, and never above the page's own top.
        view.contentY = 500
        body.bringIntoView(find(pageOf(body, "tall").item, "typed"))
        settle()
        compare(view.contentY, 4)
        view.contentY = 500
        body.bringIntoView(pageOf(body, "tall").parent)
        settle()
        compare(view.contentY, 0)
    }

    function test_bringIntoViewNearTheFootStopsAtThePagesEnd() {
        const body = makeBody()
        const view = flick(body)
        body.bringIntoView(rowAt(body, 59))
        settle()
        compare(view.contentY, view.contentHeight - view.height)
    }

    function test_bringIntoViewIgnoresWhatIsGoneByThen() {
        const body = makeBody()
        const view = flick(body)
        body.bringIntoView(null)
        const row = rowAt(body, 50)
        body.bringIntoView(row)
        row.parent = null
        settle()
        compare(view.contentY, 0)

        // The body itself goes before the turn comes.
        const doomed = makeBody()
        doomed.bringIntoView(rowAt(doomed, 50))
        doomed.destroy()
        settle()
    }

    function test_scrollToCentresWithinThePagesEnds_data() {
        return [{tag: "the middle", index: 30}, {tag: "near the top", index: 1}, {tag: "near the end", index: 58}]
    }
    function test_scrollToCentresWithinThePagesEnds(data) {
        const body = makeBody()
        const view = flick(body)
        const row = rowAt(body, data.index)
        const room = view.contentHeight - view.height
        const centred = topOf(body, row) - (view.height - row.height) / 2
        body.scrollTo(row)
        compare(view.contentY, Math.max(0, Math.min(room, centred)))
        body.scrollTo(null)
        compare(view.contentY, Math.max(0, Math.min(room, centred)))
    }

    function test_aNewSectionStartsAtItsTopButTheSameOneStays() {
        const body = makeBody()
        const view = flick(body)
        body.scrollTo(rowAt(body, 40))
        const there = view.contentY
        verify(there > 0)
        body.reveal("tall", "row.45")
        tryVerify(() => view.contentY !== there)
        compare(view.contentY, topOf(body, rowAt(body, 45)) - (view.height - 40) / 2)
        body.section = "short"
        compare(view.contentY, 0)
    }

    function test_revealOpensTheSectionAndRingsTheControl() {
        const body = makeBody()
        const spotlight = find(body, "spotlight")
        const found = []
        spotlight.found.connect(item => found.push(item.objectName))

        // No control: only the section opens.
        body.reveal("short", "")
        compare(body.section, "short")
        wait(1000)
        compare(found, [])

        // A control that is not there: ten looks, then nothing is said.
        body.reveal("tall", "no-such-control")
        compare(body.section, "tall")
        wait(1000)
        compare(found, [])
        compare(flick(body).contentY, 0)

        // A control that has its size only after a while is found on a later look and centred.
        body.reveal("late", "late")
        tryVerify(() => found.length === 1)
        compare(found[0], "late")
        const late = find(pageOf(body, "late").item, "late")
        const view = flick(body)
        tryCompare(view, "contentY", topOf(body, late) - (view.height - late.height) / 2, 20000)
    }
}
