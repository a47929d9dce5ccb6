import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.Capture

// The middle of a phone built without the telephone: what the capture is doing and why, its sound drawn live from
// the moment it is armed, and the one button that starts and stops a recording. The root is not called `page`,
// which would hide the window handed in under that name.
Item {
    id: panel

    required property var page
    // The dialler's floor keeps room for a keypad this page does not have.
    readonly property int leastHeight: 260
    readonly property color liveNear: settings.captureRunning ? page.nearColour : page.idleNearColour
    readonly property color liveFar: settings.captureRunning ? page.farColour : page.idleFarColour
    property int seconds: 0
    readonly property bool recording: settings.captureRunning
    readonly property bool usable: settings.captureAvailable && settings.captureEnabled
    // The width of the column of words: the page less its margins and the uprights beside it.
    readonly property real wordsRoom: width - 32 - (captureSound.showing && captureSound.flanking ? 34 : 0)

    // The first row that applies wins. The telephone's hold is said before the waiting: both look alike (nothing
    // moves) and mean opposite things.
    function statusText() {
        const language = Qt.uiLanguage
        if (recording)
            return page.elapsed(seconds * 1000)
        if (!settings.captureAvailable)
            return qsTr("This build cannot record other applications on this system yet.")
        if (!settings.captureEnabled)
            return qsTr("Switch it on in Settings to record a conversation happening in another application.")
        if (settings.captureHeldOff)
            return qsTr("The telephone is using the sound card. Capture waits for it.")
        if (settings.captureOnFinding !== SettingsViewModel.Never && settings.captureWatchAvailable)
            return qsTr("Waiting for a conversation in another application.")
        return qsTr("Ready. Press Record when a conversation starts.")
    }
    function nameText() {
        const language = Qt.uiLanguage
        return recording ? settings.captureWhat : qsTr("Capture")
    }
    function press() {
        if (settings.captureRunning)
            settings.stopRecordingHere()
        else
            settings.startRecordingHere(qsTr("Another application"))
    }

    // Built only while it holds the middle of the window, so it asks for its drawing without checking anything.
    Component.onCompleted: settings.useCaptureDrawing(settings.captureSketch)

    Connections {
        target: settings
        function onCaptureChanged() { settings.useCaptureDrawing(settings.captureSketch) }
        function onCaptureStateChanged() {
            if (!settings.captureRunning)
                panel.seconds = 0
        }
    }
    // Nothing announces a second passing: polled, and only while a recording runs.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: panel.recording
        onTriggered: panel.seconds = settings.captureElapsedSeconds()
    }

    component Sketch: SignalDrawing {
        feed: captureSound instanceof SoundViewModel ? captureSound : null
        localColour: panel.liveNear
        remoteColour: panel.liveFar
        faint: panel.page.faintColour
        visible: captureSound.showing
    }

    Sketch {
        objectName: "aurora"
        anchors.fill: parent
        visible: captureSound.showing && captureSound.behind
        shape: SignalDrawing.Aurora
    }

    RowLayout {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10

        // The far side on the left, this side on the right; they cost the words no height.
        Sketch {
            objectName: "uprightFar"
            Layout.preferredWidth: 7
            Layout.fillHeight: true
            visible: captureSound.showing && captureSound.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Remote
        }

        ColumnLayout {
            objectName: "words"
            Layout.fillWidth: true
            spacing: 16

            // Centred by the fillers either side; a long name is cut short at the column's width.
            RowLayout {
                id: nameRow
                Layout.fillWidth: true
                spacing: 0

                Item {
                    Layout.fillWidth: true
                }
                Rectangle {
                    objectName: "dot"
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                    Layout.rightMargin: 10
                    radius: 6
                    color: Mark.bad
                    visible: panel.recording
                }
                Label {
                    id: name
                    objectName: "name"
                    Layout.preferredWidth: Math.min(implicitWidth, panel.wordsRoom - (panel.recording ? 22 : 0))
                    text: panel.nameText()
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    font.bold: true
                    font.underline: panel.recording && renameArea.containsMouse

                    MouseArea {
                        id: renameArea
                        objectName: "renameArea"
                        anchors.fill: parent
                        enabled: panel.recording
                        hoverEnabled: true
                        cursorShape: panel.recording ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: naming.open()
                    }
                    Hint {
                        owner: name
                        text: qsTr("Press to rename")
                        visible: panel.recording && renameArea.containsMouse
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "status"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                opacity: 0.75
                text: panel.statusText()
            }
            Sketch {
                objectName: "band"
                Layout.fillWidth: true
                Layout.preferredHeight: captureSound.height
                visible: captureSound.showing && captureSound.height > 0
                shape: panel.page.shapeOf(captureSound.drawing)
                initials: panel.page.haloMark()
            }
            ColumnLayout {
                objectName: "levels"
                Layout.fillWidth: true
                visible: captureSound.showing && captureSound.drawing === SoundViewModel.Levels
                spacing: 8

                Repeater {
                    model: [{glyph: "speaker", side: SignalDrawing.Remote}, {glyph: "mic", side: SignalDrawing.Local}]

                    RowLayout {
                        id: levelRow

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 8

                        Glyph {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            opacity: 0.6
                            source: panel.page.glyph(levelRow.modelData.glyph)
                        }
                        Sketch {
                            objectName: "level"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 10
                            shape: SignalDrawing.Bar
                            side: levelRow.modelData.side
                        }
                    }
                }
            }
            // A picture rather than a word: the two states are a picture's job, and the words differ in width in
            // every language.
            Button {
                id: recordButton
                objectName: "recordButton"
                Layout.fillWidth: true
                enabled: panel.usable
                highlighted: panel.recording
                hoverEnabled: true
                Accessible.name: tip.text

                contentItem: Item {
                    implicitHeight: 24
                    Glyph {
                        objectName: "recordGlyph"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: panel.page.glyph(panel.recording ? "record-stop" : "record")
                        color: recordButton.enabled ? recordButton.Material.foreground
                                                    : recordButton.Material.hintTextColor
                    }
                }
                onClicked: panel.press()

                Hint {
                    id: tip
                    owner: recordButton
                    text: panel.recording ? qsTr("Stop recording") : qsTr("Record this conversation")
                    visible: recordButton.hovered
                }
            }
        }

        Sketch {
            objectName: "uprightNear"
            Layout.preferredWidth: 7
            Layout.fillHeight: true
            visible: captureSound.showing && captureSound.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Local
        }
    }

    NameCapture {
        id: naming
        objectName: "naming"
    }
}
