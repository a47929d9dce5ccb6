import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The capture on the strip along an edge of the screen, where there is no footer: a red dot and the time while it
// records, and the key that starts and stops it. No name, no drawing and no levels: the rest is a window away.
RowLayout {
    id: mini

    required property var page
    property int seconds: 0
    readonly property bool recording: settings.captureRunning

    visible: settings.captureAvailable && settings.captureEnabled
    spacing: 4

    function press() {
        if (settings.captureRunning)
            settings.stopRecordingHere()
        else
            settings.startRecordingHere(qsTr("Another application"))
    }

    Connections {
        target: settings
        function onCaptureStateChanged() {
            if (!settings.captureRunning)
                mini.seconds = 0
        }
    }
    // Nothing announces a second passing: polled, and only while a recording runs where it can be seen.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: mini.recording && mini.visible
        onTriggered: mini.seconds = settings.captureElapsedSeconds()
    }

    ToolSeparator {
        Layout.fillHeight: true
        padding: 2
    }
    Rectangle {
        id: dot
        objectName: "dot"
        Layout.preferredWidth: 8
        Layout.preferredHeight: 8
        Layout.alignment: Qt.AlignVCenter
        radius: 4
        color: Mark.bad
        visible: mini.recording

        SequentialAnimation on opacity {
            running: dot.visible
            loops: Animation.Infinite
            NumberAnimation { to: 0.35; duration: 900 }
            NumberAnimation { to: 1.0; duration: 900 }
        }
    }
    Label {
        objectName: "elapsed"
        Layout.alignment: Qt.AlignVCenter
        visible: mini.recording
        text: mini.page.elapsed(mini.seconds * 1000)
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.75
    }
    StripKey {
        objectName: "recordKey"
        enabled: settings.captureAvailable && settings.captureEnabled
        marked: mini.recording
        tint: mini.recording ? Mark.bad : mini.Material.foreground
        drawing: mini.recording ? "record-stop" : "record"
        hint: mini.recording ? mini.page.filled(qsTr("Recording %1 — press to stop"), [settings.captureWhat])
                             : qsTr("Record a conversation happening in another application")
        onPressedHere: mini.press()
    }
}
