import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../prompter"

// The rehearsal chooser in the strip layout, on a real X server: a 54-pixel window cannot hold it, so it stands
// in a top-level window of its own, held to the screen, closed when the host window moves and placed again when
// it is resized.
PrompterCase {
    id: testCase

    name: "ChooserStrip"
    when: windowShown
    width: 200
    height: 100
    visible: true

    function preparePrompter() {
        settingsFake.runningLayout = SettingsViewModel.Bar
    }

    function makeStrip() {
        const strip = createTemporaryObject(stripMaker, testCase, {x: 300, y: 400})
        tryVerify(() => strip.visible && strip.x === 300 && strip.y === 400, 20000)
        strip.chooser = makePart("RehearsalChooser.qml", strip.contentItem,
                                 {host: strip.act, glyphs: "qrc:/glyphs/filled", rows: conversations(30),
                                  empty: "No conversations in the library yet", fileEntry: "A file on this computer…"})
        waitForRendering(strip.contentItem)
        return strip
    }
    function conversations(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({id: "r" + i, who: "Caller " + i, when: "Monday", durationMs: 61000 * i, incoming: true})
        return rows
    }

    function test_aWindowOfItsOwnHeldToTheScreen() {
        const strip = makeStrip()
        const chooser = strip.chooser
        verify(chooser.ownWindow)
        chooser.present(strip.act)
        const aside = chooser.aside
        tryVerify(() => aside.visible && chooser.visible, 20000)
        compare(aside.transientParent, strip)
        // Under the act, on the screen, far taller than the 54-pixel window.
        compare(aside.height, Math.ceil(chooser.height))
        verify(aside.height > 300)
        // The screen has room to the right of the act, so the list drops from its left edge.
        compare(aside.x, strip.x + strip.act.x)
        compare(aside.y, strip.y + 7 + 40)
        verify(aside.y + aside.height <= strip.screen.virtualY + strip.screen.height - 8)
        // Resized: still open, placed again from the act's new place.
        strip.width = 700
        tryVerify(() => aside.x === strip.x + 660, 20000)
        verify(chooser.visible)
        // Moved: closed, with its window.
        strip.x = 360
        tryVerify(() => !chooser.visible && !aside.visible, 20000)
    }

    function test_escapeCloses() {
        const strip = makeStrip()
        const chooser = strip.chooser
        chooser.present(strip.act)
        tryVerify(() => chooser.aside.visible && chooser.opened && chooser.aside.active, 20000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !chooser.visible && !chooser.aside.visible, 20000)
    }

    function test_aPressInTheHostWindowCloses() {
        const strip = makeStrip()
        const chooser = strip.chooser
        chooser.present(strip.act)
        tryVerify(() => chooser.aside.visible && chooser.opened, 20000)
        mouseClick(strip.contentItem, 10, 10)
        tryVerify(() => !chooser.visible && !chooser.aside.visible, 20000)
    }

    Component {
        id: stripMaker
        Window {
            property alias act: act
            property var chooser: null
            width: 520
            height: 54
            flags: Qt.FramelessWindowHint
            visible: true
            Rectangle {
                id: act
                x: parent.width - 40
                y: 7
                width: 40
                height: 40
                color: "grey"
            }
        }
    }
}
