import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.Capture

// One line at the foot of the phone while capture is available and switched on, recording or not: it says it is
// ready or waiting in the place where it later says what is recorded and for how long, so whole-system capture
// is never running unseen. The line's key starts and stops a recording; the name, while recording, renames it.
Item {
    id: strip

    required property var page
    // The footer host reads this rather than `visible`, which would bind its loader to itself.
    readonly property bool offered: usable && !saidLargerAbove
    // The page in the middle already says the same with more room. The revision is read beside the call, which
    // records no dependency of its own.
    readonly property bool saidLargerAbove: {
        void uiRegistry.slotRevision
        const first = uiRegistry.itemsIn("primary")
        return first.length > 0 && first[0] === "capture.page"
    }
    // Two greys while only listening, the phone's side colours while a file is written.
    readonly property color liveNear: settings.captureRunning ? page.nearColour : page.idleNearColour
    readonly property color liveFar: settings.captureRunning ? page.farColour : page.idleFarColour
    property int seconds: 0
    readonly property bool recording: settings.captureRunning
    readonly property bool usable: settings.captureAvailable && settings.captureEnabled

    implicitHeight: body.implicitHeight

    // One feed serves the whole window: only an offered strip asks for a drawing, never one the page stands over.
    // The settings are read afresh: a change handled before the binding of `offered` saw it must not ask.
    function useTheDrawing() {
        if (settings.captureAvailable && settings.captureEnabled && !saidLargerAbove)
            settings.useCaptureDrawing(settings.captureStripSketch)
    }
    function lineText() {
        const language = Qt.uiLanguage
        if (recording)
            return settings.captureWhat
        if (settings.captureOnFinding !== SettingsViewModel.Never && settings.captureWatchAvailable)
            return qsTr("Capture · waiting for a conversation")
        return qsTr("Capture · ready")
    }
    function press() {
        if (settings.captureRunning)
            settings.stopRecordingHere()
        else
            settings.startRecordingHere(qsTr("Another application"))
    }

    onOfferedChanged: useTheDrawing()
    Component.onCompleted: useTheDrawing()

    Connections {
        target: settings
        function onCaptureChanged() { strip.useTheDrawing() }
        function onCaptureStateChanged() {
            if (!settings.captureRunning)
                strip.seconds = 0
        }
    }
    // Nothing announces a second passing: polled, and only while a recording runs.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: strip.recording
        onTriggered: strip.seconds = settings.captureElapsedSeconds()
    }

    component Sketch: SignalDrawing {
        feed: captureSound instanceof SoundViewModel ? captureSound : null
        localColour: strip.liveNear
        remoteColour: strip.liveFar
        faint: strip.page.faintColour
        visible: captureSound.showing
    }
    component Hairline: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: strip.page.faintColour
    }

    // Behind the words and the key, so they are lit rather than pushed aside.
    Sketch {
        objectName: "aurora"
        anchors.fill: parent
        visible: captureSound.showing && captureSound.behind
        shape: SignalDrawing.Aurora
    }

    ColumnLayout {
        id: body

        width: strip.width
        spacing: 0

        // The strip belongs to neither the page above nor the row below.
        Hairline {}

        RowLayout {
            objectName: "line"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            Layout.leftMargin: strip.page.pageEdge
            Layout.rightMargin: strip.page.pageEdge
            spacing: 8

            Rectangle {
                id: dot
                objectName: "dot"
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: Mark.bad
                visible: strip.recording

                SequentialAnimation on opacity {
                    running: dot.visible
                    loops: Animation.Infinite
                    alwaysRunToEnd: false
                    NumberAnimation { to: 0.35; duration: 900 }
                    NumberAnimation { to: 1.0; duration: 900 }
                }
            }
            Label {
                id: name
                objectName: "name"
                Layout.fillWidth: true
                text: strip.lineText()
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.underline: strip.recording && renameArea.containsMouse

                MouseArea {
                    id: renameArea
                    objectName: "renameArea"
                    anchors.fill: parent
                    enabled: strip.recording
                    hoverEnabled: true
                    cursorShape: strip.recording ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: naming.open()
                }
                Hint {
                    owner: name
                    text: qsTr("Press to rename")
                    visible: strip.recording && renameArea.containsMouse
                }
            }
            Label {
                objectName: "elapsed"
                visible: strip.recording
                text: strip.page.elapsed(strip.seconds * 1000)
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.75
            }
            // The geometry of the do-not-disturb key above it, so the two share a centre line.
            StripKey {
                objectName: "recordKey"
                implicitWidth: 24
                implicitHeight: 24
                icon.width: 14
                icon.height: 14
                enabled: strip.usable
                marked: strip.recording
                tint: strip.recording ? Mark.bad : strip.Material.foreground
                drawing: strip.recording ? "record-stop" : "record"
                hint: strip.recording ? qsTr("Stop recording") : qsTr("Record this conversation")
                onPressedHere: strip.press()
            }
        }

        ColumnLayout {
            objectName: "levels"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 4
            visible: captureSound.showing && captureSound.drawing === SoundViewModel.Levels
            spacing: 4

            // The far side first, as in the file.
            Sketch {
                objectName: "farLevel"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                shape: SignalDrawing.Bar
                side: SignalDrawing.Remote
            }
            Sketch {
                objectName: "nearLevel"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                shape: SignalDrawing.Bar
                side: SignalDrawing.Local
            }
        }

        Sketch {
            objectName: "band"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 4
            Layout.preferredHeight: 28
            visible: captureSound.showing && captureSound.height > 0
                     && [SoundViewModel.Histogram, SoundViewModel.Wave,
                         SoundViewModel.Spectrum].indexOf(captureSound.drawing) >= 0
            shape: strip.page.shapeOf(captureSound.drawing)
        }

        Hairline {}
    }

    NameCapture {
        id: naming
        objectName: "naming"
    }
}
