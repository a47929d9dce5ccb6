import QtQuick
import QtQuick.Controls.Material
import Kelvane

// The ring that says "this one": waits for a control named by its object name to exist under `inside`, rings it
// three times and follows it while the page under it moves. Give it the same ground `inside` is laid out in.
Item {
    id: spotlight

    property Item inside: null
    property int attempts: 10
    property int interval: 80
    property real tracks: 0
    readonly property alias ring: ring

    signal found(var what)

    // Found, and waiting for the window's next frame: a control that has just taken its size may not have its
    // place yet (its page is laid out when the window polishes), and the page is scrolled to where it stands.
    property Item settling: null

    function clear() {
        looking.stop()
        settling = null
        pulse.stop()
        ring.target = null
        ring.opacity = 0
    }

    function ringAround(item) {
        ring.target = item
        found(item)
        pulse.restart()
    }

    function reveal(name) {
        clear()
        ring.wanted = name === undefined || name === null ? "" : String(name)
        ring.tries = 0
        if (ring.wanted.length > 0)
            looking.restart()
    }

    Timer {
        id: looking
        interval: spotlight.interval
        repeat: true
        onTriggered: {
            ring.tries += 1
            const item = ItemsCalled.under(spotlight.inside, ring.wanted)
            if (item && item.width > 0 && item.height > 0) {
                stop()
                const window = spotlight.Window.window
                if (window) {
                    spotlight.settling = item
                    window.update()
                } else {
                    spotlight.ringAround(item)
                }
            } else if (ring.tries >= spotlight.attempts) {
                stop()
            }
        }
    }

    // Emitted on the GUI thread once the frame's items are polished, before it is drawn.
    Connections {
        target: spotlight.settling ? spotlight.Window.window : null
        function onAfterAnimating() {
            const item = spotlight.settling
            spotlight.settling = null
            if (item)
                spotlight.ringAround(item)
        }
    }

    Rectangle {
        id: ring
        objectName: "ring"

        property Item target: null
        property string wanted: ""
        property int tries: 0
        readonly property point at: {
            void spotlight.tracks, spotlight.width, spotlight.height
            return target ? target.mapToItem(spotlight, 0, 0) : Qt.point(0, 0)
        }

        x: at.x - 6
        y: at.y - 6
        width: target ? target.width + 12 : 0
        height: target ? target.height + 12 : 0
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: spotlight.Material.accent
        opacity: 0
        visible: target !== null && opacity > 0
        enabled: false
    }

    SequentialAnimation {
        id: pulse
        loops: 3
        NumberAnimation { target: ring; property: "opacity"; to: 1; duration: 180 }
        NumberAnimation { target: ring; property: "opacity"; to: 0.15; duration: 320 }
        onFinished: ring.opacity = 0
    }
}
