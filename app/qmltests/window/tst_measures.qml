import QtQuick
import QtTest
import "../shared"

// The window's shape in each layout, and its width following what stands beside the column.
KelvaneTestCase {
    name: "Measures"

    readonly property int noCeiling: 16777215
    readonly property int framed: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
                                  | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
    readonly property string stranded: "this desktop has no notification area, so the phone is showing its window: "
                                       + "the arrangement it was set to has no other way in"

    function test_eachLayoutGivesItsFlagsWidthsAndHeight_data() {
        return [
            {tag: "windows", flags: framed, width: 420, least: 420, most: 420, height: 640},
            {tag: "compact", flags: framed, width: 300, least: 300, most: 300, height: 530},
            {tag: "workspace", flags: framed | Qt.WindowMaximizeButtonHint, width: 1200, least: 860,
             most: noCeiling, height: 780},
            {tag: "workspace-and-phone", flags: framed, width: 420, least: 420, most: 420, height: 640},
            {tag: "bar", flags: Qt.FramelessWindowHint, width: 320, least: 320, most: noCeiling, height: 40},
            {tag: "no-window", flags: framed, width: 300, least: 300, most: 300, height: 530},
        ]
    }
    function test_eachLayoutGivesItsFlagsWidthsAndHeight(data) {
        if (data.tag === "no-window")
            ignoreWarning(stranded)
        const main = makeMain(data.tag)
        compare(main.flags, data.flags)
        compare(main.width, data.width)
        compare(main.minimumWidth, data.least)
        compare(main.maximumWidth, data.most)
        compare(main.height, data.height)
        compare(main.title, "Kelvane")
    }

    function test_theStripStaysOnTopOnlyWhereItsEdgeCanBeReserved() {
        fake.desktop.edgesReservable = true
        const main = makeMain("bar")
        compare(main.flags, Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint)
    }

    // Every width the window passed through.
    function widthsOf(main) {
        const seen = []
        main.widthChanged.connect(() => seen.push(main.width))
        return seen
    }

    function test_theWidthMovesOnceWhenTheSideGrowsOrShrinks_data() {
        return [{tag: "windows", column: 420}, {tag: "workspace-and-phone", column: 420}]
    }
    function test_theWidthMovesOnceWhenTheSideGrowsOrShrinks(data) {
        const main = makeMain(data.tag)
        const seen = widthsOf(main)
        main.sideWidth = 148
        tryCompare(main, "width", data.column + 148)
        compare(seen, [data.column + 148])
        compare(main.minimumWidth, data.column + 148)
        compare(main.maximumWidth, data.column + 148)
        main.sideWidth = 0
        tryCompare(main, "width", data.column)
        compare(seen, [data.column + 148, data.column])
        compare(main.minimumWidth, data.column)
        compare(main.maximumWidth, data.column)
    }

    function test_threeChangesInOneTurnMoveTheWidthOnce() {
        const main = makeMain("windows")
        const seen = widthsOf(main)
        main.sideWidth = 96
        main.sideWidth = 200
        main.sideWidth = 148
        tryCompare(main, "width", 568)
        wait(50)
        compare(seen, [568])
    }

    function test_aBandUnderTheColumnTakesNoWidth() {
        const main = makeMain("compact")
        const seen = widthsOf(main)
        main.sideWidth = 148
        wait(50)
        compare(main.width, 300)
        compare(seen, [])
    }

    function test_theWorkspaceAndTheStripKeepTheirOwnWidths_data() {
        return [{tag: "workspace", width: 1200, least: 860}, {tag: "bar", width: 0, least: 320}]
    }
    // The strip is as wide as its screen once it is placed (0 here).
    function test_theWorkspaceAndTheStripKeepTheirOwnWidths(data) {
        const main = makeMain(data.tag)
        const wide = data.width > 0 ? data.width : main.screen.width
        tryCompare(main, "width", wide, 20000)
        const seen = widthsOf(main)
        main.sideWidth = 148
        wait(50)
        main.fitTheWidth()
        compare(seen, [])
        compare(main.width, wide)
        compare(main.minimumWidth, data.least)
        compare(main.maximumWidth, noCeiling)
    }
}
