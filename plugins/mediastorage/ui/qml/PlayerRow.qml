import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt.labs.platform as Platform
import Kelvane
import Kelvane.MediaStorage

// The player of the open conversation: the transport on the left, the picture of both sides in the middle and
// the acts on the right, or a sentence in place of the first two when there is nothing to play. A front to
// `recordings`: every act is a call on it and everything shown is read from it.
RowLayout {
    id: player
    objectName: "player"

    // The recordings window's body: its pictures, sizes, the save dialog.
    required property var body
    // The body's smoothed playhead, in milliseconds.
    property real head: 0

    readonly property int fixedHeight: 106
    readonly property bool drawing: recordings.openHasAudio && !recordings.openUnreadable && !recordings.openUnfinished
    // 0 both sides, 1 the phone's own side only, 2 the far side only.
    readonly property int sides: recordings.nearSide && recordings.farSide ? 0 : recordings.nearSide ? 1 : 2
    // A press made before the engine answered is already a wish to hear it.
    readonly property bool sounding: recordings.playing || recordings.starting

    // The span of the conversation on the screen: a minute, or the whole of a shorter one.
    readonly property real fullMs: Math.max(1, recordings.durationMs)
    readonly property real windowMs: Math.min(60000, fullMs)
    readonly property real maxOffsetMs: Math.max(0, fullMs - windowMs)
    readonly property bool zoomed: windowMs < fullMs
    property real offsetMs: 0
    property bool following: true

    readonly property var speeds: [0.5, 0.75, 1.0, 1.25, 1.5, 2.0]
    readonly property var sideCodes: [0, 1, 2]
    readonly property real choiceWidth: Math.max(speedChoice.implicitWidth, sidesChoice.implicitWidth)
    readonly property alias speedMenu: speedMenu
    readonly property alias sidesMenu: sidesMenu
    // Whether the copy's dialog has been pointed at a folder yet: a dialog's folder is never empty.
    property bool saveFolderChosen: false

    function scrollTo(ms) {
        offsetMs = Math.max(0, Math.min(maxOffsetMs, ms))
    }
    function nudged() {
        following = false
    }
    // A press at x across a channel `width` wide seeks to that moment of the span on the screen.
    function seekTo(x, width) {
        if (!(width > 0) || !(recordings.durationMs > 0))
            return
        const across = Math.max(0, Math.min(1, x / width))
        recordings.seek(offsetMs + across * windowMs)
    }
    function speedLabel(value) {
        Qt.uiLanguage
        return qsTranslate("RecordingsBody", "%1×").arg(String(Number(value)))
    }
    function sidesLabel(value) {
        Qt.uiLanguage
        if (value === 1)
            return qsTranslate("RecordingsBody", "Me")
        if (value === 2)
            return qsTranslate("RecordingsBody", "Them")
        return qsTranslate("RecordingsBody", "Both", "both sides of a conversation")
    }
    // The copy proposed inside the dialog's folder; the name stays one name whatever it holds.
    function proposedCopy(folder) {
        return String(folder).replace(/\/+$/, "") + "/" + encodeURIComponent(recordings.exportName)
    }
    function offerToSave() {
        const dialog = body.saving
        if (!saveFolderChosen) {
            dialog.currentFolder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.MusicLocation)
            saveFolderChosen = true
        }
        body.dialogs.offerToSaveTheRecording(proposedCopy(dialog.currentFolder))
    }

    spacing: 8
    // Without a picture it is as tall as its sentence and the reading area keeps the rest.
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredHeight: drawing ? fixedHeight : -1
    Layout.minimumHeight: drawing ? fixedHeight : 0
    Layout.maximumHeight: drawing ? fixedHeight : Infinity

    // Stepping the span along with the sound.
    onHeadChanged: {
        if (!recordings.playing)
            return
        if (following)
            scrollTo(head - windowMs / 2)
        else if (offsetMs + windowMs / 2 <= head && head <= offsetMs + windowMs)
            following = true
    }
    Connections {
        target: recordings
        function onPlaybackChanged() {
            if (!recordings.playing)
                player.following = true
        }
        function onSought() {
            player.following = true
        }
        function onOpenChanged() {
            player.offsetMs = 0
        }
    }

    ColumnLayout {
        objectName: "transport"
        visible: player.drawing
        Layout.fillHeight: true
        spacing: 6

        Item { Layout.fillHeight: true }
        Label {
            objectName: "position"
            Layout.alignment: Qt.AlignHCenter
            // The smoothed playhead, so the number and the line agree.
            text: Duration.text(player.head)
            font.pixelSize: 12
            opacity: 0.7
        }
        Button {
            id: playButton
            objectName: "playButton"
            Layout.alignment: Qt.AlignHCenter
            display: AbstractButton.IconOnly
            icon.source: player.body.glyph(player.sounding ? "hold" : "resume")
            icon.width: 20
            icon.height: 20
            text: player.sounding ? qsTranslate("RecordingsBody", "Pause") : qsTranslate("RecordingsBody", "Play")
            Accessible.name: text
            onClicked: recordings.togglePlay()

            Hint {
                owner: playButton
                text: playButton.text
                visible: playButton.hovered
            }
        }
        Label {
            objectName: "length"
            Layout.alignment: Qt.AlignHCenter
            text: Duration.text(recordings.durationMs)
            font.pixelSize: 12
            opacity: 0.7
        }
        Item { Layout.fillHeight: true }
    }

    WaveStrip {
        id: waveStrip
        player: player
        body: player.body
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    ColumnLayout {
        objectName: "sentences"
        visible: !player.drawing
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 4

        Label {
            objectName: "audioGone"
            Layout.fillWidth: true
            visible: !recordings.openHasAudio
            text: qsTranslate("RecordingsBody", "The audio is no longer kept: a retention rule deleted it.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.7
        }
        Label {
            objectName: "unreadable"
            Layout.fillWidth: true
            visible: recordings.openHasAudio && recordings.openUnreadable
            text: qsTranslate("RecordingsBody", "This recording could not be opened: the file is not where the library says it is, or something else has written over it.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Ink.bad(Material.theme)
        }
        Label {
            objectName: "unfinished"
            Layout.fillWidth: true
            visible: recordings.openUnfinished
            text: qsTranslate("RecordingsBody", "This conversation is being recorded now. It can be played once the recording stops.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.7
        }
    }

    ColumnLayout {
        objectName: "acts"
        Layout.fillHeight: true
        spacing: 4

        RowLayout {
            spacing: 0
            Layout.alignment: Qt.AlignHCenter

            PlayerGlyph {
                objectName: "saveAct"
                visible: player.drawing
                glyphs: player.body.glyphs
                picture: "save"
                hint: player.body.fill(qsTranslate("RecordingsBody", "Save a copy of this recording · %1"),
                                       [player.body.size(recordings.openBytes)])
                onClicked: player.offerToSave()
            }
            PlayerGlyph {
                objectName: "closeAct"
                glyphs: player.body.glyphs
                picture: "dismiss"
                hint: qsTranslate("RecordingsBody", "Close this conversation")
                onClicked: recordings.stop()
            }
        }
        PlayerChoice {
            id: speedChoice
            objectName: "speedChoice"
            visible: player.drawing
            Layout.preferredWidth: player.choiceWidth
            text: player.speedLabel(recordings.speed)
            hint: qsTranslate("RecordingsBody", "How fast to play it")
            onClicked: speedMenu.present(speedChoice)
        }
        PlayerChoice {
            id: sidesChoice
            objectName: "sidesChoice"
            // Two channels of one room (an imported file) offer no choice of voice.
            visible: player.drawing && !recordings.openMixed
            Layout.preferredWidth: player.choiceWidth
            text: player.sidesLabel(player.sides)
            hint: qsTranslate("RecordingsBody", "Which voice to listen to")
            onClicked: sidesMenu.present(sidesChoice)
        }
        Item { Layout.fillHeight: true }
    }

    RightMenu {
        id: speedMenu
        objectName: "speedMenu"
        host: speedChoice
    }
    MenuFill {
        menu: speedMenu
        model: player.speeds
        delegate: MenuItem {
            required property real modelData
            text: player.speedLabel(modelData)
            checkable: true
            checked: recordings.speed === modelData
            // The press toggles the mark by itself; the speed decides it.
            onTriggered: {
                recordings.speed = modelData
                checked = Qt.binding(() => recordings.speed === modelData)
            }
        }
    }
    RightMenu {
        id: sidesMenu
        objectName: "sidesMenu"
        host: sidesChoice
    }
    MenuFill {
        menu: sidesMenu
        model: player.sideCodes
        delegate: MenuItem {
            required property int modelData
            text: player.sidesLabel(modelData)
            checkable: true
            checked: player.sides === modelData
            onTriggered: {
                recordings.listenTo(modelData !== 2, modelData !== 1)
                checked = Qt.binding(() => player.sides === modelData)
            }
        }
    }
}
