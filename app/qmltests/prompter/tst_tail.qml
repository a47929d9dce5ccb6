import QtQuick
import QtTest

// A live column: following the newest row, held where the reader left it, its stamps, gaps and menus.
PrompterCase {
    id: testCase

    name: "Tail"
    when: windowShown
    width: 500
    height: 500
    visible: true

    function makeTail(properties) {
        const tail = makePart("Tail.qml", testCase, Object.assign({width: 300, height: 200}, properties || {}))
        waitForRendering(tail)
        return tail
    }
    // The row item standing at `index`, when it is made.
    function rowItem(tail, index) {
        return allNamed(tail, "tailRow").find(row => row.index === index) || null
    }
    // Whether the row stands whole inside the view.
    function wholeInView(tail, index) {
        const row = rowItem(tail, index)
        if (!row)
            return false
        const top = row.mapToItem(tail.view, 0, 0).y
        return top >= -0.5 && top + row.height <= tail.view.height + 0.5
    }

    function test_aGrowingProvisionalLineStaysWholeInView() {
        const rows = lines(12)
        rows.push(saidRow("Hello", {provisional: true}))
        const tail = makeTail({model: rows})
        tryVerify(() => wholeInView(tail, 12), 20000)
        let text = "Hello"
        for (let step = 0; step < 6; ++step) {
            text += " and a few more words that keep arriving while the line is still being heard"
            const grown = tail.model.slice(0, 12)
            grown.push(saidRow(text, {provisional: true}))
            tail.model = grown
            tryVerify(() => wholeInView(tail, 12) && tail.view.atYEnd, 20000, "step " + step)
            verify(tail.following)
        }
        compare(named(rowItem(tail, 12), "rowText").opacity, 0.55)
        compare(named(rowItem(tail, 0), "rowText").opacity, 1)
    }

    function test_aWheelHoldsTheTopRowAndTheHandleFollowsAgain() {
        const tail = makeTail({model: lines(40)})
        tryVerify(() => tail.view.atYEnd, 20000)
        mouseWheel(tail.view, 100, 100, 0, 240)
        tryVerify(() => !tail.following, 20000)
        tryVerify(() => tail.heldIndex >= 0 && !tail.view.moving, 20000)
        const held = tail.heldIndex
        compare(tail.view.indexAt(1, tail.view.contentY + 1), held)
        for (let more = 0; more < 3; ++more) {
            tail.model = tail.model.concat(lines(2, "later " + more + " "))
            waitForRendering(tail)
            tryCompare(tail, "heldIndex", held, 20000)
            tryVerify(() => tail.view.indexAt(1, tail.view.contentY + 1) === held, 20000)
            verify(!tail.following)
        }
        // The handle dragged down to the very end follows again.
        const handle = tail.bar.contentItem
        const at = handle.mapToItem(tail, handle.width / 2, handle.height / 2)
        mousePress(tail, at.x, at.y)
        verify(!tail.following)
        mouseMove(tail, at.x, at.y + 80)
        mouseMove(tail, at.x, tail.height + 50)
        mouseRelease(tail, at.x, tail.height + 50)
        tryVerify(() => tail.following, 20000)
        compare(tail.heldIndex, -1)
        tail.model = tail.model.concat(lines(3, "newest "))
        tryVerify(() => wholeInView(tail, tail.model.length - 1), 20000)
    }

    function test_theHandleReleasedAwayFromTheEndHolds() {
        const tail = makeTail({model: lines(40)})
        tryVerify(() => tail.view.atYEnd, 20000)
        const handle = tail.bar.contentItem
        const at = handle.mapToItem(tail, handle.width / 2, handle.height / 2)
        mousePress(tail, at.x, at.y)
        mouseMove(tail, at.x, at.y - 40)
        mouseMove(tail, at.x, at.y - 80)
        mouseRelease(tail, at.x, at.y - 80)
        tryVerify(() => !tail.following && tail.heldIndex > 0, 20000)
    }

    function test_aResizeKeepsEitherState_data() {
        return [{tag: "following", scroll: false}, {tag: "held", scroll: true}]
    }
    function test_aResizeKeepsEitherState(data) {
        const tail = makeTail({model: lines(40)})
        tryVerify(() => tail.view.atYEnd, 20000)
        if (data.scroll) {
            mouseWheel(tail.view, 100, 100, 0, 240)
            tryVerify(() => tail.heldIndex >= 0 && !tail.view.moving, 20000)
        }
        const held = tail.heldIndex
        tail.height = 120
        tail.width = 240
        waitForRendering(tail)
        tail.height = 260
        waitForRendering(tail)
        compare(tail.following, !data.scroll)
        compare(tail.heldIndex, held)
        if (!data.scroll)
            tryVerify(() => tail.view.atYEnd, 20000)
    }

    function test_stampPixels_data() {
        return [{tag: "13", pixels: 13, stamp: 11}, {tag: "10", pixels: 10, stamp: 9},
                {tag: "9", pixels: 9, stamp: 9}, {tag: "40", pixels: 40, stamp: 38}]
    }
    function test_stampPixels(data) {
        const tail = makeTail({textPixels: data.pixels, model: [saidRow("a")]})
        compare(tail.stampPixels, data.stamp)
        tryVerify(() => rowItem(tail, 0) !== null, 20000)
        compare(named(rowItem(tail, 0), "stamp").font.pixelSize, data.stamp)
        compare(named(rowItem(tail, 0), "rowText").font.pixelSize, data.pixels)
    }

    function test_stampsAndGaps_data() {
        return [
            {tag: "a gap of 1500", answers: false, row: {text: "b", at: "1:02", near: true, gap: 1500},
             gap: "— 1.5 s missing —", stamp: "1:02 · us"},
            {tag: "no gap", answers: false, row: {text: "b", at: "1:02", near: false, gap: 0}, gap: "",
             stamp: "1:02 · them"},
            {tag: "no time", answers: false, row: {text: "b", at: "", near: false}, gap: "", stamp: "them"},
            {tag: "covers 3", answers: true, row: {text: "s", at: "0:40", covers: 3}, gap: "",
             stamp: "0:40 · about 3 replies"},
            {tag: "covers 1", answers: true, row: {text: "s", at: "0:40", covers: 1}, gap: "", stamp: "0:40"},
            {tag: "covers missing", answers: true, row: {text: "s", at: "0:40"}, gap: "", stamp: "0:40"},
            {tag: "a suggestion with a gap", answers: true, row: {text: "s", at: "0:40", gap: 900}, gap: "",
             stamp: "0:40"},
        ]
    }
    function test_stampsAndGaps(data) {
        const tail = makeTail({answersColumn: data.answers, model: [data.row]})
        tryVerify(() => rowItem(tail, 0) !== null, 20000)
        const row = rowItem(tail, 0)
        compare(named(row, "gapLine").visible, data.gap.length > 0)
        if (data.gap.length > 0)
            compare(named(row, "gapLine").text, data.gap)
        compare(named(row, "stamp").text, data.stamp)
    }

    function test_sideWordsFollowTheLanguage() {
        const tail = makeTail({model: [saidRow("hello", {near: true}), saidRow("hi", {at: ""})]})
        tryVerify(() => rowItem(tail, 1) !== null, 20000)
        compare(named(rowItem(tail, 0), "stamp").text, "0:05 · us")
        compare(named(rowItem(tail, 1), "stamp").text, "them")
        prompterFake.language = "de"
        compare(named(rowItem(tail, 0), "stamp").text, "0:05 · wir")
        compare(named(rowItem(tail, 1), "stamp").text, "sie")
    }

    function test_rightPresses_data() {
        return [
            {tag: "a transcript row", answers: false, onRow: true,
             entries: ["Copy this line", "Copy the whole transcript"]},
            {tag: "below the last transcript row", answers: false, onRow: false,
             entries: ["Copy the whole transcript"]},
            {tag: "a suggestion", answers: true, onRow: true,
             entries: ["Copy this suggestion", "Copy every suggestion"]},
            {tag: "below the last suggestion", answers: true, onRow: false, entries: ["Copy every suggestion"]},
        ]
    }
    function test_rightPresses(data) {
        const tail = makeTail({answersColumn: data.answers,
                               model: data.answers ? [answerRow("say this")] : [saidRow("heard this")]})
        tryVerify(() => rowItem(tail, 0) !== null, 20000)
        const row = rowItem(tail, 0)
        const rowMenu = named(row, "rowMenu")
        const groundMenu = named(tail, "groundMenu")
        const y = data.onRow ? row.height / 2 : row.height + 60
        mousePress(tail, 40, y, Qt.RightButton)
        mouseRelease(tail, 40, y, Qt.RightButton)
        const opened = data.onRow ? rowMenu : groundMenu
        const closed = data.onRow ? groundMenu : rowMenu
        tryVerify(() => opened.menu.opened, 20000)
        verify(closed.menu === null || !closed.menu.visible)
        compare(opened.entries.map(entry => entry.label), data.entries)
        // Every entry copies.
        opened.trigger(opened.entries[opened.entries.length - 1])
        compare(settingsFake.argumentsOf("copyToClipboard"), [data.answers ? "every suggestion" : "all that was said"])
        if (data.onRow) {
            opened.trigger(opened.entries[0])
            compare(settingsFake.argumentsOf("copyToClipboard"), [data.answers ? "say this" : "heard this"])
        }
        opened.menu.close()
        tryVerify(() => !opened.menu.visible, 20000)
    }

    function test_theEmptyColumn() {
        const tail = makeTail({empty: "Nothing yet"})
        const empty = named(tail, "tailEmpty")
        verify(empty.visible)
        compare(empty.text, "Nothing yet")
        compare(empty.width, tail.width - 24)
        mousePress(tail, 40, 60, Qt.RightButton)
        mouseRelease(tail, 40, 60, Qt.RightButton)
        const ground = named(tail, "groundMenu")
        tryVerify(() => ground.menu.opened, 20000)
        compare(ground.entries.length, 1)
        verify(!ground.entries[0].offered)
        ground.menu.close()
        tryVerify(() => !ground.menu.visible, 20000)
        tail.model = [saidRow("now")]
        verify(!empty.visible)
    }

    function test_leftPresses_data() {
        return [{tag: "pickable", pickable: true}, {tag: "not pickable", pickable: false}]
    }
    function test_leftPresses(data) {
        const tail = makeTail({pickable: data.pickable, model: [saidRow("first"), saidRow("second")]})
        const spy = createTemporaryObject(spyMaker, testCase, {target: tail, signalName: "picked"})
        tryVerify(() => rowItem(tail, 1) !== null, 20000)
        // Anywhere on the row, the stamp as well.
        const stamp = named(rowItem(tail, 1), "stamp")
        mouseClick(stamp, 10, stamp.height / 2)
        const first = rowItem(tail, 0)
        mouseClick(first, 10, first.height - 2)
        if (!data.pickable) {
            compare(spy.count, 0)
            return
        }
        compare(spy.count, 2)
        compare([spy.signalArguments[0][0], spy.signalArguments[0][1]], ["second", true])
        compare([spy.signalArguments[1][0], spy.signalArguments[1][1]], ["first", false])
    }

    // Rows read their own entry: a list that shrank leaves no row reading a missing one.
    function test_aShrinkingList() {
        const tail = makeTail({model: lines(5)})
        tryVerify(() => rowItem(tail, 4) !== null, 20000)
        tail.model = lines(2)
        tryVerify(() => allNamed(tail, "tailRow").length === 2, 20000)
        tail.model = []
        tryVerify(() => allNamed(tail, "tailRow").length === 0, 20000)
        compare(tail.rowAt(3), ({}))
    }

    Component { id: spyMaker; SignalSpy {} }
}
