import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The rehearsal chooser in windows of the test's own sizes: where it stands, its list, its keys and the one menu
// of the program.
PrompterCase {
    id: testCase

    name: "RehearsalChooser"
    when: windowShown
    width: 300
    height: 200
    visible: true

    // A window with the act the chooser drops out of, and the chooser over it.
    function makeScene(windowWidth, windowHeight, actX, actY, rows) {
        const window = createTemporaryObject(sceneMaker, testCase, {width: windowWidth, height: windowHeight})
        window.act.x = actX
        window.act.y = actY
        const chooser = makePart("RehearsalChooser.qml", window.contentItem,
                                 {host: window.act, glyphs: "qrc:/glyphs/filled", rows: rows || [],
                                  empty: "No conversations in the library yet", fileEntry: "A file on this computer…"})
        window.chooser = chooser
        tryVerify(() => window.visible, 20000)
        window.requestActivate()
        tryVerify(() => window.active, 20000)
        waitForRendering(window.contentItem)
        return window
    }
    function conversations(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({id: "r" + i, who: "Caller " + i, when: "Monday", durationMs: 1000 * i, incoming: i % 2 === 0,
                       external: false, imported: i === 3})
        return rows
    }
    // The chooser's box in its window.
    function box(chooser) {
        const at = chooser.contentItem.parent.mapToItem(null, 0, 0)
        return Qt.rect(at.x, at.y, chooser.width, chooser.height)
    }

    function test_placedFromTheRightEndOfA520Window() {
        const scene = makeScene(520, 400, 480, 10)
        const chooser = scene.chooser
        chooser.present(scene.act)
        tryVerify(() => chooser.opened, 20000)
        compare(chooser.width, 440)
        compare(chooser.opener, scene.act)
        const at = box(chooser)
        // From the act's right edge, held 8 pixels inside the window.
        compare(at.x, 72)
        compare(at.y, 50)
        verify(at.x + at.width <= 520 - 8)
    }

    function test_aboveAnActNearTheBottom() {
        const scene = makeScene(520, 400, 20, 350)
        const chooser = scene.chooser
        chooser.present(scene.act)
        tryVerify(() => chooser.opened, 20000)
        const at = box(chooser)
        compare(at.x, 20)
        // Ending where the act begins.
        compare(at.y + at.height, 350)
    }

    function test_aWindowTooShortForEither() {
        const scene = makeScene(520, 100, 20, 40, conversations(100))
        const chooser = scene.chooser
        chooser.present(scene.act)
        tryVerify(() => chooser.opened, 20000)
        compare(chooser.height, 84)
        compare(box(chooser).y, 8)
    }

    function test_aHundredConversations() {
        const scene = makeScene(520, 600, 20, 10, conversations(100))
        const chooser = scene.chooser
        chooser.present(scene.act)
        tryVerify(() => chooser.opened, 20000)
        const view = chooser.view
        compare(view.height, 320)
        compare(chooser.height, 32 + 9 + 320 + 8)
        verify(named(chooser.contentItem, "chooserHairline").visible)
        compare(named(view, "chooserBar").policy, ScrollBar.AlwaysOn)
        // The bar's handle dragged halfway down.
        const handle = named(view, "chooserBar").contentItem
        const from = handle.mapToItem(scene.contentItem, handle.width / 2, handle.height / 2)
        mousePress(scene.contentItem, from.x, from.y)
        mouseMove(scene.contentItem, from.x, from.y + 60)
        mouseMove(scene.contentItem, from.x, from.y + 140)
        mouseRelease(scene.contentItem, from.x, from.y + 140)
        tryVerify(() => view.contentY > 1000, 20000)
        const scrolled = view.contentY
        // The pointer over a row makes it current and scrolls nothing.
        const row = allNamed(view, "chooserRow").find(item => item.y > scrolled + 40)
        mouseMove(row, 40, 10)
        tryCompare(chooser, "current", row.index, 20000)
        wait(100)
        compare(view.contentY, scrolled)
        verify(row.highlighted)
        // Its row reads the three facts and shows the drawing of its kind.
        compare(named(row, "chooserRowText").text,
                "Caller " + row.index + " · Monday · 0:" + (row.index < 10 ? "0" : "") + row.index)
    }

    function test_anEmptyLibrary() {
        const scene = makeScene(520, 400, 20, 10)
        const chooser = scene.chooser
        chooser.present(scene.act)
        tryVerify(() => chooser.opened, 20000)
        verify(named(chooser.contentItem, "fileEntry").visible)
        verify(!named(chooser.contentItem, "chooserHairline").visible)
        verify(!chooser.view.visible)
        const empty = named(chooser.contentItem, "chooserEmpty")
        verify(empty.visible)
        compare(empty.text, "No conversations in the library yet")
        const wants = createTemporaryObject(spyMaker, testCase, {target: chooser, signalName: "wantsAFile"})
        mouseClick(named(chooser.contentItem, "fileEntry"))
        compare(wants.count, 1)
        tryVerify(() => !chooser.visible, 20000)
    }

    function test_openingClosesAnotherMenu() {
        const scene = makeScene(520, 400, 20, 10)
        const other = createTemporaryObject(otherMenu, scene.contentItem)
        OneMenu.opening(other)
        other.open()
        tryVerify(() => other.opened, 20000)
        scene.chooser.present(scene.act)
        tryVerify(() => scene.chooser.opened, 20000)
        tryVerify(() => !other.visible, 20000)
        compare(OneMenu.showing, scene.chooser)
        scene.chooser.close()
        tryVerify(() => OneMenu.showing === null, 20000)
    }

    function test_keys() {
        const scene = makeScene(520, 600, 20, 10, conversations(3))
        const chooser = scene.chooser
        const chose = createTemporaryObject(spyMaker, testCase, {target: chooser, signalName: "chose"})
        chooser.present(scene.act)
        tryVerify(() => chooser.opened && chooser.view.activeFocus, 20000)
        compare(chooser.current, -1)
        // Enter with no current row does nothing.
        keyClick(Qt.Key_Return)
        compare(chose.count, 0)
        verify(chooser.visible)
        keyClick(Qt.Key_Down)
        compare(chooser.current, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(chooser.current, 2)
        keyClick(Qt.Key_Up)
        compare(chooser.current, 1)
        keyClick(Qt.Key_Enter)
        compare(chose.count, 1)
        compare(chose.signalArguments[0][0], "r1")
        tryVerify(() => !chooser.visible, 20000)
        chooser.present(scene.act)
        tryVerify(() => chooser.opened && chooser.view.activeFocus, 20000)
        compare(chooser.current, -1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !chooser.visible, 20000)
        compare(chose.count, 1)
    }

    function test_theRoomWithoutAWindow() {
        const chooser = makePart("RehearsalChooser.qml", testCase, {host: null, glyphs: ""})
        compare(chooser.room, Qt.rect(0, 0, 440, 392))
        compare(chooser.width, 424)
        chooser.place()
        compare(chooser.opener, null)
    }

    Component {
        id: sceneMaker
        Window {
            property alias act: act
            property var chooser: null
            visible: true
            Rectangle {
                id: act
                width: 40
                height: 40
                color: "grey"
            }
        }
    }
    Component {
        id: otherMenu
        Menu {
            MenuItem { text: "Another" }
            onClosed: OneMenu.closed(this)
        }
    }
    Component { id: spyMaker; SignalSpy {} }
}
