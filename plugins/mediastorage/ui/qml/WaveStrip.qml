import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Kelvane

// The picture of the open conversation: the phone's own side above, the far side below, each as bars, with the
// playhead over them. It is also the scrubber: a press or a drag seeks, the wheel and the thin bar move the span
// on the screen, and while the sound plays the span follows the playhead (the player's `following`).
Item {
    id: strip
    objectName: "waveStrip"

    // The player row, which holds the span on the screen and the seeking.
    required property var player
    // The recordings window's body: `resizing` hides the picture while a window edge is dragged.
    required property var body

    visible: player.drawing
    clip: true

    ColumnLayout {
        objectName: "waveColumn"
        anchors.fill: parent
        spacing: 8
        // Hidden rather than the strip, so the row keeps its shape while the window's edge moves.
        visible: !strip.body.resizing

        Repeater {
            id: channels
            model: 2

            delegate: Item {
                id: channel
                objectName: "channel" + index

                required property int index
                // The channel's peaks, 0 to 1, an equal share of the recording's length each; copied once per
                // change of the envelope, never bound, because the drawing indexes it hundreds of times a paint.
                property var values: []
                readonly property bool audible: index === 0 ? recordings.nearSide : recordings.farSide
                readonly property int barStep: 3
                readonly property int barWidth: 2
                readonly property real headHere: (strip.player.head - strip.player.offsetMs) / strip.player.windowMs
                // The key of the picture now on the canvas.
                property string paintedAs: ""
                readonly property color accent: Material.accent
                readonly property color ink: Material.foreground
                readonly property alias picture: picture

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 40
                Layout.preferredHeight: 56
                opacity: audible ? 1.0 : 0.3

                function readTheWave() {
                    values = index === 0 ? recordings.nearWaveNow() : recordings.farWaveNow()
                    paintedAs = ""
                    picture.requestPaint()
                }
                function originPx(canvas) {
                    return Math.round(strip.player.offsetMs * canvas.width / strip.player.windowMs)
                }
                // Everything the picture depends on but the envelope: the size, where the span starts, the bar
                // the playhead stands on and the colour it is drawn in.
                function pictureAs(canvas) {
                    if (!canvas || !(canvas.width > 0))
                        return ""
                    const perBar = barStep * strip.player.windowMs / canvas.width
                    return [canvas.width, canvas.height, originPx(canvas), Math.floor(strip.player.head / perBar),
                            String(accent)].join("/")
                }
                // A hidden picture, or one whose window's edge moves, is drawn when it shows again.
                function repaintIfItMoved() {
                    if (!picture.visible || strip.body.resizing)
                        return
                    if (pictureAs(picture) !== paintedAs)
                        picture.requestPaint()
                }
                function drawInto(canvas) {
                    paintedAs = pictureAs(canvas)
                    const context = canvas.getContext("2d")
                    context.reset()
                    // On a whole pixel, so a quiet bar is two sharp pixels tall.
                    const middle = Math.floor(canvas.height / 2)
                    if (values.length === 0) {
                        // Waiting for its picture, not empty.
                        context.fillStyle = Qt.rgba(ink.r, ink.g, ink.b, 0.15)
                        context.fillRect(0, middle, canvas.width, 1)
                        return
                    }
                    const full = strip.player.fullMs
                    const span = strip.player.windowMs
                    const offset = strip.player.offsetMs
                    const head = strip.player.head
                    const perBar = barStep * span / canvas.width
                    const first = Math.floor(offset / perBar)
                    const last = Math.ceil((offset + span) / perBar)
                    const origin = originPx(canvas)
                    const count = values.length
                    const perBucket = full / count
                    const played = Qt.rgba(accent.r, accent.g, accent.b, 0.9)
                    const ahead = Qt.rgba(ink.r, ink.g, ink.b, 0.30)
                    let colour = null
                    for (let bar = first; bar <= last; ++bar) {
                        const at = bar * perBar
                        if (at < 0 || at > full)
                            continue
                        const from = Math.max(0, Math.min(count - 1, Math.floor(at / perBucket)))
                        const to = Math.max(from + 1, Math.min(count, Math.ceil((at + perBar) / perBucket)))
                        // The loudest stretch under the bar, so a short word stays visible at any width.
                        let loudest = 0
                        for (let i = from; i < to; ++i)
                            loudest = Math.max(loudest, values[i])
                        const half = Math.max(1, loudest * middle)
                        const wanted = at <= head ? played : ahead
                        if (wanted !== colour) {
                            colour = wanted
                            context.fillStyle = colour
                        }
                        context.fillRect(bar * barStep - origin, middle - half, barWidth, 2 * half)
                    }
                }

                Component.onCompleted: readTheWave()

                Connections {
                    target: recordings
                    function onWaveChanged() { channel.readTheWave() }
                }
                Connections {
                    target: strip.player
                    function onOffsetMsChanged() { channel.repaintIfItMoved() }
                    function onWindowMsChanged() { channel.repaintIfItMoved() }
                    function onHeadChanged() { channel.repaintIfItMoved() }
                }
                Connections {
                    target: strip.body
                    // A canvas resized while hidden comes back empty.
                    function onResizingChanged() {
                        if (!strip.body.resizing)
                            picture.requestPaint()
                    }
                }

                Canvas {
                    id: picture
                    objectName: "picture"
                    anchors.fill: parent
                    // Drawn in the frame that asked, so the picture agrees with that frame's playhead.
                    renderStrategy: Canvas.Immediate
                    onPaint: channel.drawInto(picture)
                    onWidthChanged: channel.repaintIfItMoved()
                    onHeightChanged: channel.repaintIfItMoved()
                    onVisibleChanged: channel.repaintIfItMoved()
                }
                Rectangle {
                    objectName: "playheadLine"
                    width: 2
                    height: channel.height
                    x: Math.round(Math.min(channel.width - 2, channel.width * Math.max(0, Math.min(1, channel.headHere))))
                    color: channel.accent
                    visible: channel.headHere >= 0 && channel.headHere <= 1
                }
                MouseArea {
                    objectName: "pressArea"
                    anchors.fill: parent
                    onPressed: mouse => strip.player.seekTo(mouse.x, width)
                    onPositionChanged: mouse => {
                        if (pressed)
                            strip.player.seekTo(mouse.x, width)
                    }
                }
                WheelHandler {
                    enabled: strip.player.zoomed
                    onWheel: event => {
                        const steps = event.angleDelta.y / 120
                        strip.player.nudged()
                        strip.player.scrollTo(strip.player.offsetMs - steps * strip.player.windowMs * 0.25)
                    }
                }
            }
        }

        ThinScrollBar {
            id: waveScroll
            objectName: "waveScroll"
            Layout.fillWidth: true
            orientation: Qt.Horizontal
            visible: strip.player.zoomed
            always: true
            size: strip.player.windowMs / strip.player.fullMs
            position: strip.player.offsetMs / strip.player.fullMs
            onPositionChanged: {
                const wanted = position * strip.player.fullMs
                // The guard keeps the bar and the span from chasing each other.
                if (Math.abs(wanted - strip.player.offsetMs) > 1) {
                    if (pressed)
                        strip.player.nudged()
                    strip.player.scrollTo(wanted)
                }
            }
        }
    }
}
