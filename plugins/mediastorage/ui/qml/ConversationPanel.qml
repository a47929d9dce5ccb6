import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import Kelvane.MediaStorage

// The open conversation: the player row, and under a hairline the readings other modules contribute. It keeps
// the smoothed playhead that the position, the picture and every readable draw from, and the Space key.
Item {
    id: conversationPanel
    objectName: "conversationPanel"

    // The recordings window's body: its clock, pictures, sizes and whether it is on the screen.
    required property var body

    // Where the playhead is drawn, in milliseconds: moved by steps, never bound, because it must not run
    // backwards between two reports and so needs the value it last had.
    property real playhead: 0
    // The last reported position and the wall-clock moment it was taken.
    property real anchorMs: 0
    property real anchorAt: 0
    readonly property int aJumpRatherThanJitter: 400
    readonly property bool spaceIsSomebodyElses: somebodyTypes(Window.activeFocusItem)

    readonly property bool spread: transcriptPanel.visible
    readonly property real floor: (player.visible ? (player.drawing ? player.fixedHeight : player.implicitHeight) : 0)
                                  + (spread ? transcriptPanel.floor + 2 * 8 + 1 : 0)
    readonly property alias player: player
    readonly property alias transcriptPanel: transcriptPanel

    visible: recordings.openId !== "" && (recordings.playerShown || recordings.readingShown)
    clip: true

    // One step: between two reports the line runs on the clock at the playing speed, and a report a little
    // behind it is waited for rather than stepped back to.
    function movePlayhead() {
        if (!recordings.playing) {
            playhead = recordings.positionMs
            return
        }
        const wanted = Math.min(recordings.durationMs, anchorMs + (body.clock() - anchorAt) * recordings.speed)
        if (Math.abs(wanted - playhead) > aJumpRatherThanJitter)
            playhead = wanted
        else
            playhead = Math.max(playhead, wanted)
    }
    // Somebody types in a field, or an open menu holds the keyboard: Space is theirs.
    function somebodyTypes(item) {
        if (!item)
            return false
        if (item instanceof TextInput || item instanceof TextEdit)
            return true
        const overlay = Overlay.overlay
        for (let at = item; at; at = at.parent) {
            if (at === overlay)
                return true
        }
        return false
    }

    Connections {
        target: recordings
        function onPlaybackChanged() {
            conversationPanel.anchorMs = recordings.positionMs
            conversationPanel.anchorAt = conversationPanel.body.clock()
            // Not playing: where it stopped is where it is.
            if (!recordings.playing)
                conversationPanel.movePlayhead()
        }
        function onSought() {
            conversationPanel.anchorMs = recordings.positionMs
            conversationPanel.anchorAt = conversationPanel.body.clock()
            conversationPanel.playhead = recordings.positionMs
        }
    }
    FrameAnimation {
        objectName: "playheadFrames"
        running: recordings.playing && conversationPanel.body.onScreen
        onTriggered: conversationPanel.movePlayhead()
    }
    Shortcut {
        sequence: "Space"
        enabled: conversationPanel.body.onScreen && recordings.playerShown && !conversationPanel.spaceIsSomebodyElses
        onActivated: recordings.togglePlay()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        PlayerRow {
            id: player
            body: conversationPanel.body
            head: conversationPanel.playhead
            visible: recordings.playerShown
        }
        Rectangle {
            objectName: "readingRule"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: conversationPanel.body.faintColour
            visible: transcriptPanel.visible
        }
        ReadingArea {
            id: transcriptPanel
            body: conversationPanel.body
            playhead: conversationPanel.playhead
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
