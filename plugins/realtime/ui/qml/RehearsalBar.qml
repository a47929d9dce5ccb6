import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import Kelvane.Realtime
import "common.js" as Common

// The player of a rehearsal: a stored conversation played into the prompter exactly as a call would feed it.
// One framed row: play or pause, the drawing of the sound with a playhead a hand can move, the two times, and
// the way out. No playback speed: a prompter fed faster would have its silence threshold, its turn boundaries
// and its per-minute bill computed on a conversation nobody had. The reported position arrives about twenty
// times a second, a little either side of the truth; drawn directly it would make a centred picture jitter, so it
// is only an anchor that the wall clock runs on from.
Frame {
    id: player

    required property string glyphs
    required property bool onScreen
    readonly property int windowMs: 60000
    property real offsetMs: 0
    readonly property real lengthMs: prompter.rehearsalLengthMs
    readonly property bool zoomed: lengthMs > windowMs
    readonly property real shownMs: zoomed ? windowMs : Math.max(1, lengthMs)
    property real playhead: 0
    property real anchorMs: 0
    property real anchorAt: 0
    readonly property int aJumpRatherThanJitter: 400
    property bool following: true
    readonly property color ink: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.45)
    // The wall clock in milliseconds; every "now" of the player reads it, and tests replace it.
    property var clock: () => Date.now()
    // What the window's layout leaves above the frame: the name stands on its top border.
    readonly property int nameRoom: Math.ceil(name.implicitHeight / 2)
    readonly property bool playing: prompter.rehearsalPlaying
    // The waves, fetched whole again at each revision: the lanes index them once per bar.
    readonly property var nearBars: (void prompter.rehearsalWaveRevision, prompter.rehearsalWaveNow("near"))
    readonly property var farBars: (void prompter.rehearsalWaveRevision, prompter.rehearsalWaveNow("far"))
    // A one-room file drawn as two identical lanes would claim a separation it has not got.
    readonly property bool stereo: prompter.rehearsalStereo && farBars.length > 0
    readonly property alias drawing: drawing
    readonly property alias scroller: scroller

    padding: 8

    function now() {
        return Number(clock.call(null))
    }
    function movePlayhead() {
        if (!playing) {
            playhead = prompter.rehearsalAtMs
        } else {
            const wanted = Math.min(lengthMs, anchorMs + (now() - anchorAt))
            // A jump is a seek, or the window coming back after being hidden; jitter never moves it backwards.
            if (Math.abs(wanted - playhead) > aJumpRatherThanJitter)
                playhead = wanted
            else
                playhead = Math.max(playhead, wanted)
        }
        keepUp()
    }
    function keepUp() {
        if (!zoomed) {
            offsetMs = 0
            placeHandle()
            return
        }
        // Only somebody scrolling can have moved the minute away from a still playhead.
        if (!playing)
            return
        if (following)
            scrollTo(playhead - shownMs / 2)
        else if (playhead >= offsetMs + shownMs / 2 && playhead <= offsetMs + shownMs)
            following = true
    }
    function scrollTo(ms) {
        offsetMs = Math.round(Math.min(Math.max(ms, 0), Math.max(0, lengthMs - windowMs)))
        placeHandle()
    }
    // The guard keeps the bar and the drawing from chasing each other.
    function placeHandle() {
        if (lengthMs <= 0)
            return
        const wanted = offsetMs / lengthMs
        if (Math.abs(scroller.position - wanted) > 0.0005)
            scroller.position = wanted
    }
    // The one move that may go backwards. A tap in the middle of a zoomed drawing lands in the middle of the
    // minute on screen, not in the middle of the conversation.
    function seekTo(fraction) {
        if (lengthMs <= 0)
            return
        const within = Math.min(Math.max(fraction, 0), 1)
        const ms = Math.round(Math.min(Math.max(offsetMs + within * shownMs, 0), lengthMs))
        playhead = ms
        anchorMs = ms
        anchorAt = now()
        following = true
        keepUp()
        prompter.seekRehearsal(ms)
    }
    function startAgain() {
        offsetMs = 0
        playhead = 0
        anchorMs = 0
        anchorAt = now()
        following = true
        placeHandle()
    }
    function timesText() {
        Qt.uiLanguage
        return Common.filled(qsTr("%1 / %2"), [Duration.text(playhead), Duration.text(lengthMs)])
    }

    Component.onCompleted: {
        anchorMs = prompter.rehearsalAtMs
        anchorAt = now()
        playhead = prompter.rehearsalAtMs
    }

    Connections {
        target: prompter
        function onRehearsalAtMsChanged() {
            player.anchorMs = prompter.rehearsalAtMs
            player.anchorAt = player.now()
            if (!player.playing)
                player.movePlayhead()
        }
        function onRehearsalChanged() { player.startAgain() }
    }

    FrameAnimation {
        running: player.playing && player.onScreen && player.visible
        onTriggered: player.movePlayhead()
    }

    // The frame measures the row alone: the name stands outside the content box and asks for no room.
    Item {
        anchors.fill: parent
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 8

            PanelAct {
                objectName: "rehearsalPlay"
                glyphs: player.glyphs
                enabled: !prompter.rehearsalLoading
                picture: player.playing ? "hold" : "resume"
                text: player.playing ? qsTr("Pause") : qsTr("Play")
                hint: player.playing ? qsTr("Stop the recording where it is")
                                     : qsTr("Play the recording into the prompter")
                onClicked: prompter.playRehearsal(!prompter.rehearsalPlaying)
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2

                // The drawing grows for a second lane, not the frame, so the acts beside it stay where they are.
                Item {
                    id: drawing
                    objectName: "rehearsalDrawing"
                    Layout.fillWidth: true
                    Layout.preferredHeight: player.stereo ? 44 : 34
                    enabled: !prompter.rehearsalLoading

                    Column {
                        anchors.fill: parent
                        spacing: 2

                        Lane {
                            objectName: "nearLane"
                            width: parent.width
                            height: player.stereo ? (parent.height - 2) / 2 : parent.height
                            bars: player.nearBars
                            fullMs: player.lengthMs
                            offsetMs: player.offsetMs
                            windowMs: player.shownMs
                            headMs: player.playhead
                            ink: player.ink
                            tint: player.Material.accent
                        }
                        Lane {
                            objectName: "farLane"
                            visible: player.stereo
                            width: parent.width
                            height: (parent.height - 2) / 2
                            bars: player.stereo ? player.farBars : []
                            fullMs: player.lengthMs
                            offsetMs: player.offsetMs
                            windowMs: player.shownMs
                            headMs: player.playhead
                            ink: player.ink
                            tint: player.Material.accent
                        }
                    }

                    // Rounded as the bars are: a line at a fractional x is smoothed into a soft three-pixel line.
                    Rectangle {
                        objectName: "playhead"
                        readonly property int at: Math.round((player.playhead - player.offsetMs) / player.shownMs
                                                             * drawing.width - 1)
                        x: at
                        width: 2
                        height: drawing.height
                        color: player.Material.accent
                        visible: at > -2 && at < drawing.width
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        objectName: "drawingTap"
                        onTapped: (point) => player.seekTo(point.position.x / drawing.width)
                    }
                    DragHandler {
                        objectName: "drawingDrag"
                        target: null
                        yAxis.enabled: false
                        onCentroidChanged: if (active) player.seekTo(centroid.position.x / drawing.width)
                    }
                    WheelHandler {
                        objectName: "drawingWheel"
                        enabled: player.zoomed
                        orientation: Qt.Vertical
                        onWheel: (event) => {
                            player.following = false
                            player.scrollTo(player.offsetMs - event.angleDelta.y / 120 * player.windowMs * 0.25)
                        }
                    }
                }

                // Its position is set by hand in both directions and never bound: a dragged bar writes its own
                // position, and a binding would not survive the first drag.
                ThinScrollBar {
                    id: scroller
                    objectName: "rehearsalScroller"
                    Layout.fillWidth: true
                    visible: player.zoomed
                    orientation: Qt.Horizontal
                    always: true
                    size: player.lengthMs > 0 ? player.shownMs / player.lengthMs : 1
                    onPositionChanged: {
                        const ms = position * player.lengthMs
                        if (Math.abs(ms - player.offsetMs) <= 1)
                            return
                        if (pressed)
                            player.following = false
                        player.scrollTo(ms)
                    }
                }
            }

            Label {
                objectName: "rehearsalTimes"
                text: player.timesText()
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
            }

            PanelAct {
                objectName: "rehearsalLeave"
                glyphs: player.glyphs
                enabled: !prompter.rehearsalLoading
                picture: "dismiss"
                text: qsTr("Stop rehearsing")
                hint: qsTr("Back to listening to calls")
                onClicked: prompter.stopRehearsing()
            }
        }

        // On the top border, cutting its line with the window's own colour.
        Label {
            id: name
            objectName: "rehearsalName"
            x: 4 - player.leftPadding
            y: -player.topPadding - height / 2
            width: Math.min(implicitWidth, player.width - 48)
            leftPadding: 4
            rightPadding: 4
            text: prompter.rehearsalName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: player.Material.hintTextColor
            background: Rectangle {
                color: player.Material.background
            }

            HoverHandler {
                id: overName
            }
            // The whole name, over a truncated one only; built while the pointer is there.
            Loader {
                objectName: "nameTip"
                active: overName.hovered && name.truncated
                sourceComponent: Hint {
                    owner: name
                    text: prompter.rehearsalName
                    visible: true
                }
            }
        }
    }
}
