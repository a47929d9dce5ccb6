import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The thin scroll bar, the spotlight, the waiting dot, the round acts and keys, the toolbar act and the ticks.
KelvaneTestCase {
    name: "SmallControls"
    when: windowShown
    visible: true
    width: 500
    height: 500

    Component {
        id: scroller
        Flickable {
            property alias bar: bar
            width: 200
            height: 100
            contentHeight: 50
            ScrollBar.vertical: ThinScrollBar { id: bar; always: true }
        }
    }

    function test_theScrollBarStandsOutOnlyWhileThereIsSomethingToScroll() {
        const view = createTemporaryObject(scroller, this)
        compare(view.bar.size, 1)
        compare(view.bar.policy, ScrollBar.AsNeeded)
        view.contentHeight = 400
        compare(view.bar.policy, ScrollBar.AlwaysOn)
        tryCompare(view.bar.contentItem, "opacity", 1)
        compare(view.bar.contentItem.implicitWidth, 6)
        view.bar.always = false
        compare(view.bar.policy, ScrollBar.AsNeeded)
    }

    Component {
        id: lying
        ThinScrollBar { orientation: Qt.Horizontal; always: true; size: 0.3; width: 200 }
    }

    function test_aLyingBarHasRoundEnds() {
        const bar = createTemporaryObject(lying, this)
        compare(bar.contentItem.height, 6)
        compare(bar.contentItem.radius, 3)
        const colour = bar.Material.foreground
        verify(Qt.colorEqual(bar.quiet, Qt.rgba(colour.r, colour.g, colour.b, 0.28)))
    }

    Component {
        id: page
        Item {
            property alias spotlight: spotlight
            property alias content: content
            property alias hidden: hidden
            width: 400
            height: 400
            Item {
                id: content
                anchors.fill: parent
                Item {
                    id: hidden
                    visible: false
                    Rectangle { objectName: "underHidden"; width: 20; height: 20 }
                }
            }
            Spotlight {
                id: spotlight
                anchors.fill: parent
                inside: content
            }
        }
    }
    Component {
        id: target
        Rectangle { objectName: "reportingChoice"; x: 40; y: 60; width: 50; height: 20 }
    }
    SignalSpy { id: found; signalName: "found" }

    function test_theSpotlightFindsWhatComesOnTheFifthTick() {
        const ground = createTemporaryObject(page, this)
        const spotlight = ground.spotlight
        found.target = spotlight
        found.clear()
        // The control comes right after the fourth look, however late the ticks run on a loaded machine.
        let made = null
        const comeAfterTheFourth = () => {
            if (spotlight.ring.tries === 4 && made === null)
                Qt.callLater(() => made = target.createObject(ground.content))
        }
        spotlight.ring.triesChanged.connect(comeAfterTheFourth)
        spotlight.reveal("reportingChoice")
        tryCompare(found, "count", 1, 20000)
        spotlight.ring.triesChanged.disconnect(comeAfterTheFourth)
        compare(spotlight.ring.tries, 5)
        compare(found.signalArguments[0][0], made)
        compare(spotlight.ring.target, made)
        compare(spotlight.ring.x, 34)
        compare(spotlight.ring.y, 54)
        compare(spotlight.ring.width, 62)
        tryVerify(() => spotlight.ring.visible)
        // It follows its control.
        made.y = 100
        spotlight.tracks = 1
        compare(spotlight.ring.y, 94)
        // Three beats, then gone.
        tryCompare(spotlight.ring, "opacity", 0, 20000)
        verify(!spotlight.ring.visible)
        compare(found.count, 1)
    }

    function test_theSpotlightNeverLooksUnderWhatIsHidden() {
        const ground = createTemporaryObject(page, this)
        const spotlight = ground.spotlight
        found.target = spotlight
        found.clear()
        spotlight.attempts = 4
        spotlight.interval = 10
        spotlight.reveal("underHidden")
        tryCompare(spotlight.ring, "tries", 4)
        wait(50)
        compare(spotlight.ring.tries, 4)
        compare(found.count, 0)
        compare(spotlight.ring.target, null)
    }

    function test_aSecondRevealStartsOverAndNothingIsOnlyClear() {
        const ground = createTemporaryObject(page, this)
        const spotlight = ground.spotlight
        const made = target.createObject(ground.content, {width: 0})
        spotlight.interval = 10
        spotlight.reveal("reportingChoice")
        // Of no size, it is not taken.
        tryVerify(() => spotlight.ring.tries >= 3)
        compare(spotlight.ring.target, null)
        spotlight.interval = 80
        spotlight.reveal("reportingChoice")
        compare(spotlight.ring.tries, 0)
        made.width = 50
        tryCompare(spotlight.ring, "target", made)
        spotlight.reveal(null)
        compare(spotlight.ring.target, null)
        compare(spotlight.ring.wanted, "")
        compare(spotlight.ring.opacity, 0)
    }

    Component {
        id: dotted
        Rectangle {
            property alias dot: dot
            width: 40
            height: 40
            WaitingDot { id: dot }
        }
    }

    function test_theWaitingDot() {
        const host = createTemporaryObject(dotted, this)
        verify(!host.dot.visible)
        host.dot.shown = true
        verify(host.dot.visible)
        compare(host.dot.width, 7)
        compare(host.dot.x, 40 - 7 - 2)
        compare(host.dot.y, 2)
        verify(Qt.colorEqual(host.dot.color, Mark.bad))
    }

    Component {
        id: actRow
        RowLayout {
            property alias act: act
            property alias key: key
            property alias tool: tool
            PanelAct { id: act; picture: "save"; glyphs: "qrc:/glyphs/regular"; text: "Save" }
            StripKey { id: key; drawing: "record"; hint: "Record" }
            ToolbarAct { id: tool; text: "History"; icon.source: "qrc:/glyphs/filled/history.svg" }
        }
    }

    function test_panelActs() {
        const row = createTemporaryObject(actRow, this)
        const act = row.act
        compare(String(act.icon.source), "qrc:/glyphs/regular/save.svg")
        compare(act.opacity, 0.7)
        act.enabled = false
        compare(act.opacity, 0.3)
        compare(act.hint, "Save")
        compare(act.Accessible.name, "Save")
        act.glyphs = ""
        compare(String(act.icon.source), "")
        act.shown = false
        verify(!act.visible)
        compare(act.width, 40)
        const tip = named(act, "tipLoader")
        verify(!tip.active)
    }

    SignalSpy { id: pressedHere; signalName: "pressedHere" }

    function test_stripKeys() {
        const row = createTemporaryObject(actRow, this)
        const key = row.key
        compare(String(key.icon.source), "qrc:/glyphs/filled/record.svg")
        compare(key.width, 30)
        verify(Qt.colorEqual(key.background.color, "transparent"))
        key.marked = true
        key.tint = Mark.bad
        verify(Qt.colorEqual(key.background.color, Mark.bad))
        verify(Qt.colorEqual(key.icon.color, "white"))
        pressedHere.target = key
        pressedHere.clear()
        mouseClick(key)
        compare(pressedHere.count, 1)
        verify(!key.activeFocus)
        key.offered = false
        verify(!key.visible)
    }

    function test_theToolbarActsDotTakesNoWidth() {
        const row = createTemporaryObject(actRow, this)
        const tool = row.tool
        compare(tool.height, 34)
        const wide = tool.width
        const dot = named(tool, "dot")
        verify(!dot.visible)
        tool.marked = true
        verify(dot.visible)
        compare(tool.width, wide)
        compare(dot.x, 25)
        compare(dot.y, 6)
        // The pill: darker while pressed than while hovered, nothing at rest.
        compare(tool.background.color.a, 0)
        mouseMove(tool, 5, 5)
        tryCompare(tool, "hovered", true)
        fuzzyCompare(tool.background.color.a, 0.08, 0.01)
        mousePress(tool, 5, 5)
        fuzzyCompare(tool.background.color.a, 0.16, 0.01)
        mouseRelease(tool, 5, 5)
        compare(tool.background.radius, tool.height / 2)
    }

    Component {
        id: ticks
        Column {
            property alias check: check
            property alias bare: bare
            property alias radio: radio
            spacing: 0
            width: 200
            ListCheckBox { id: check; text: "Start with the desktop"; width: 200 }
            ListCheckBox { id: bare; width: 60 }
            ListRadioButton { id: radio; text: "<b>Never</b>"; width: 200 }
        }
    }

    function test_ticksOfAList() {
        const column = createTemporaryObject(ticks, this)
        compare(column.check.height, 30)
        compare(column.radio.height, 30)
        const ripple = ItemsCalled.under(column.check.indicator, "ripple")
        // A 20-pixel ripple square is the 28-pixel circle through its corners.
        compare(ripple.width, 20)
        fuzzyCompare(Math.sqrt(2) * ripple.width, 28, 0.3)
        compare(ripple.x, (column.check.indicator.width - 20) / 2)
        // Without words, the indicator stands in the middle.
        compare(column.bare.indicator.x, (60 - column.bare.indicator.width) / 2)
        compare(column.radio.leftPadding, 4)
        compare(column.radio.contentItem.textFormat, Text.PlainText)
        column.check.LayoutMirroring.enabled = true
        compare(column.check.indicator.x, 200 - column.check.indicator.width - column.check.rightPadding)
        column.check.checked = true
        verify(Qt.colorEqual(ripple.color, column.check.Material.highlightedRippleColor))
    }

    // An item by its object name, hidden or not.
    function named(where, name) {
        if (!where)
            return null
        if (where.objectName === name)
            return where
        for (let i = 0; i < where.children.length; ++i) {
            const found = named(where.children[i], name)
            if (found)
                return found
        }
        return null
    }
}
