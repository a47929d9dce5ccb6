import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// A side panel beside the phone's real window on a private X server under openbox, placed by the program's
// own desktop: what the window manager does with it is read back with the X tools, as another program would.
PanelsCase {
    name: "PanelsX11"

    property Component panelMaker: Component {
        SidePanel {
            width: 500
            Rectangle {
                anchors.fill: parent
                anchors.margins: 20
                color: "teal"
            }
        }
    }

    // A panel as the phone builds one: following the phone's place, height and neighbours.
    function panelBeside(main) {
        const panel = createTemporaryObject(panelMaker, null, {transientParent: main})
        panel.height = Qt.binding(() => main.height)
        panel.phoneX = Qt.binding(() => main.phoneX())
        panel.phoneY = Qt.binding(() => main.phoneY())
        panel.takenRight = Qt.binding(() => main.roomTaken(panel, "right"))
        panel.takenLeft = Qt.binding(() => main.roomTaken(panel, "left"))
        panel.openBeside(main)
        tryVerify(() => panel.visible && !panel.placing, 20000)
        return panel
    }

    function test_aStuckPanelStaysAgainstThePhoneThroughMovesAndAMinimise() {
        const main = phoneOnTheScreen()
        const panel = panelBeside(main)
        compare(panel.stuckTo, "right")
        tryVerify(() => flushAndLevel(panel, main), 20000, "the panel does not stand against the phone")
        verify(skipsTheTaskBar(panel), "the panel is listed in the task bar")

        // Moved by another program: the panel comes along.
        const before = placeOf(main)
        const target = before.x > 600 ? 200 : 700
        x11.run("xdotool", ["windowmove", x11.idOf(main), String(target), "240"])
        tryVerify(() => Math.abs(placeOf(main).x - before.x) > 100, 20000, "the phone did not move")
        tryVerify(() => flushAndLevel(panel, main), 20000, "the panel stayed behind")
        compare(panel.stuckTo, "right")

        // Minimised and restored: back flush and level, not a title bar higher, and not in the task bar.
        x11.run("xdotool", ["windowminimize", x11.idOf(main)])
        tryCompare(main, "visibility", Window.Minimized, 20000)
        x11.run("xdotool", ["windowactivate", x11.idOf(main)])
        tryCompare(main, "visibility", Window.Windowed, 20000)
        tryVerify(() => panel.visible && panel.visibility !== Window.Minimized, 20000)
        tryVerify(() => flushAndLevel(panel, main), 20000, "the panel did not come back against the phone")
        wait(600)
        verify(flushAndLevel(panel, main), "the panel moved away again after coming back")
        compare(panel.stuckTo, "right")
        verify(skipsTheTaskBar(panel), "the panel came back into the task bar")
    }
}
