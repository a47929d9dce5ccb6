import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import Kelvane
import "../shared"

// Where a tip stands, in a roomy window and in the 54-pixel strip, and its wait.
KelvaneTestCase {
    name: "Hint"
    when: windowShown

    Component {
        id: roomy
        Window {
            property alias owner: owner
            property alias hint: hint
            width: 500
            height: 300
            visible: true
            Rectangle {
                id: owner
                x: 100
                y: 40
                width: 300
                height: 40
                Hint {
                    id: hint
                    owner: owner
                    text: "Keeps the call on hold"
                }
            }
        }
    }

    function test_placementUnderTheOwner_data() {
        return [
            {tag: "pointer never over: centred", pointer: -1, wide: 100, x: 100},
            {tag: "pointer at 250", pointer: 250, wide: 100, x: 200},
            {tag: "pointer at 20", pointer: 20, wide: 100, x: 0},
            {tag: "wider than the owner", pointer: 250, wide: 340, x: -20},
        ]
    }
    function test_placementUnderTheOwner(data) {
        const window = createTemporaryObject(roomy, this)
        window.hint.pointerX = data.pointer
        compare(window.hint.acrossTheOwner(data.wide), data.x)
        verify(!window.hint.cramped)
        window.hint.visible = true
        tryCompare(window.hint, "opened", true, 20000)
        compare(window.hint.y, 42)
        compare(window.hint.x, window.hint.acrossTheOwner(window.hint.width))
        // Once up, it does not follow the pointer.
        const standing = window.hint.x
        window.hint.pointerX = data.pointer < 0 ? 10 : 300 - data.pointer
        compare(window.hint.x, standing)
        window.hint.visible = false
    }

    function test_wholePixelsWide() {
        const window = createTemporaryObject(roomy, this)
        window.hint.implicitWidth = 301.375
        compare(window.hint.width, 302)
    }

    function test_showsAfterItsWaitAndOnlyThen() {
        const window = createTemporaryObject(roomy, this)
        compare(window.hint.delay, 900)
        window.hint.visible = true
        verify(!window.hint.opened)
        wait(400)
        verify(!window.hint.opened)
        tryCompare(window.hint, "opened", true, 20000)
        compare(window.hint.y, 42)
        // The words stay words.
        window.hint.text = "<b>x</b>"
        compare(window.hint.contentItem.textFormat, Text.PlainText)
        verify(!window.hint.tipWindow.visible)
        window.hint.visible = false
    }

    Component {
        id: strip
        Window {
            property alias key: key
            property alias hint: hint
            flags: Qt.FramelessWindowHint
            width: 400
            height: 54
            visible: true
            Rectangle {
                id: key
                x: 10
                y: 12
                width: 30
                height: 30
                Hint {
                    id: hint
                    owner: key
                    text: "Answer"
                }
            }
        }
    }

    function open(window) {
        window.hint.visible = true
        tryCompare(window.hint.tipWindow, "visible", true, 20000)
        return window.hint.tipWindow
    }
    function overlaps(tip, window, key) {
        const kx = window.x + key.x, ky = window.y + key.y
        return tip.x < kx + key.width && kx < tip.x + tip.width && tip.y < ky + key.height && ky < tip.y + tip.height
    }

    function test_inTheStripTheTipIsAWindowUnderOrOver_data() {
        return [{tag: "strip along the top", top: true}, {tag: "strip along the bottom", top: false}]
    }
    function test_inTheStripTheTipIsAWindowUnderOrOver(data) {
        const window = createTemporaryObject(strip, this)
        const screen = window.screen
        window.x = screen.virtualX + 100
        window.y = data.top ? screen.virtualY : screen.virtualY + screen.height - 54
        verify(window.hint.cramped)
        const tip = open(window)
        if (data.top)
            compare(tip.y, window.y + 54 + 2)
        else
            compare(tip.y + tip.height, window.y - 2)
        verify(!overlaps(tip, window, window.key))
        // The popup in the strip shows nothing of its own.
        compare(window.hint.opacity, 0)
        window.hint.visible = false
        tryCompare(tip, "visible", false)
    }

    function test_inTheStripTheTipIsPushedInsideTheRightEdge() {
        const window = createTemporaryObject(strip, this)
        const screen = window.screen
        window.x = screen.virtualX + screen.width - 45
        window.y = screen.virtualY
        window.hint.text = "Answers the call that is ringing now, on the line it came in on"
        const tip = open(window)
        compare(tip.x + tip.width, screen.virtualX + screen.width - 2)
        verify(!overlaps(tip, window, window.key))
        // Longer words while it is up: placed again, still inside the screen.
        window.hint.text = "Answers the call that is ringing now, on the line it came in on, with the microphone on"
        tryCompare(tip, "width", Math.ceil(window.hint.implicitWidth))
        tryCompare(tip, "x", screen.virtualX + screen.width - 2 - tip.width)
        compare(window.hint.warmed, false)
        window.hint.visible = false
    }
}
