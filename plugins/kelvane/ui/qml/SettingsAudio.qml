import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Kelvane

// The phone's sound: which microphone, speakers, ringtone and ringer, their volumes, what the microphone
// hears, and the tests. Devices are chosen by name and driver in the view model, never by a position here: a
// position moves when a headset is plugged in. Every change applies at once, in a call as well as out of one.
ColumnLayout {
    id: audioPage

    required property var page
    // Somebody can see this page: the level meter holds a sound device open, so it runs only then.
    readonly property bool watching: page.visible && page.section === "audio"

    spacing: 12

    // What the view model was last told, so a change seen while the page is still being made is told once.
    property bool told: false

    function tell() {
        if (watching === told)
            return
        told = watching
        settings.watchMicrophone(watching)
    }
    onWatchingChanged: tell()
    Component.onCompleted: tell()
    Component.onDestruction: settings.watchMicrophone(false)

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
    }
    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    component Warning: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Ink.warn(Material.theme)
    }

    // A picker over one of the view model's lists. It shows a choice at once, and on every announcement goes
    // back to what is in effect, which corrects it when the device could not be used.
    component SoundPicker: PickerBox {
        id: soundPicker

        property var entries: []
        property int inEffect: 0
        property var words: (entry) => audioPage.page.deviceLabel(entry)
        // The device lists are taken again before the list opens: something may just have been plugged in.
        property bool refreshes: true
        signal chosen(int index)

        Layout.fillWidth: true
        model: entries
        currentIndex: inEffect
        displayText: currentIndex >= 0 && currentIndex < entries.length ? words(entries[currentIndex]) : ""
        delegate: PickerRow {
            picker: soundPicker
            words: soundPicker.words
        }
        onPressedChanged: {
            if (pressed && refreshes)
                settings.refreshDevices()
        }
        onActivated: (index) => chosen(index)

        Connections {
            target: settings
            function onAudioChanged() { soundPicker.currentIndex = Qt.binding(() => soundPicker.inEffect) }
        }
    }

    // A button whose reason for being disabled is told on hover: a disabled button sees no pointer itself.
    component ExplainedButton: Item {
        id: explained

        property alias text: button.text
        property alias flat: button.flat
        property bool usable: true
        property string why: ""
        property bool explains: false
        readonly property alias button: button
        readonly property alias hovered: over.hovered
        readonly property alias hint: hint
        signal clicked()

        implicitWidth: button.implicitWidth
        implicitHeight: button.implicitHeight

        HoverHandler {
            id: over
        }
        Button {
            id: button
            anchors.fill: parent
            enabled: explained.usable
            onClicked: explained.clicked()
        }
        Hint {
            id: hint
            objectName: "hint"
            owner: explained
            text: explained.why
            visible: over.hovered && explained.explains
        }
    }

    Heading {
        text: qsTr("Microphone")
    }
    SoundPicker {
        objectName: "microphonePicker"
        entries: settings.microphones
        inEffect: settings.microphoneIndex
        onChosen: (index) => settings.chooseMicrophone(index)
    }
    Warning {
        objectName: "microphoneMissing"
        visible: settings.microphoneMissing
        text: qsTr("Your system's microphone is in use until this one is plugged back in.")
    }
    ProgressBar {
        objectName: "level"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: settings.microphoneLevel
        // Readings come twenty times a second: the bar moves rather than jumps.
        Behavior on value {
            NumberAnimation { duration: 60 }
        }
    }
    Caption {
        text: qsTr("Say something — this moves when the microphone hears you.")
    }
    VolumeRow {
        objectName: "microphoneVolume"
        label: qsTr("Volume")
        percent: settings.microphoneVolume
        onMoved: (percent) => settings.microphoneVolume = percent
    }

    Heading {
        text: qsTr("Speakers")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SoundPicker {
            objectName: "speakersPicker"
            entries: settings.speakers
            inEffect: settings.speakerIndex
            onChosen: (index) => settings.chooseSpeakers(index)
        }
        ExplainedButton {
            objectName: "testSpeakers"
            text: qsTr("Test")
            usable: settings.canTest
            explains: !settings.canTest
            why: qsTr("Not while a call is up")
            onClicked: settings.testSpeakers()
        }
    }
    Warning {
        objectName: "speakersMissing"
        visible: settings.speakersMissing
        text: qsTr("Your system's speakers are in use until these are plugged back in")
    }
    VolumeRow {
        objectName: "speakerVolume"
        label: qsTr("Volume")
        percent: settings.speakerVolume
        onMoved: (percent) => settings.speakerVolume = percent
    }

    Heading {
        text: qsTr("Ringtone")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SoundPicker {
            objectName: "ringtonePicker"
            entries: settings.ringtones
            inEffect: settings.ringtoneIndex
            words: (entry) => audioPage.page.ringtoneLabel(entry)
            refreshes: false
            onChosen: (index) => settings.chooseRingtone(index)
        }
        Button {
            id: ownSound
            objectName: "ownRingtone"
            flat: true
            Layout.preferredWidth: implicitHeight
            display: AbstractButton.IconOnly
            icon.source: audioPage.page.glyphs === "" ? "" : audioPage.page.glyphs + "/folder-open.svg"
            icon.width: 20
            icon.height: 20
            text: qsTr("Ring with a sound of your own")
            Accessible.name: text
            hoverEnabled: true
            onClicked: ringtoneDialog.open()

            Hint {
                owner: ownSound
                text: ownSound.text
                visible: ownSound.hovered
            }
        }
        ExplainedButton {
            objectName: "testRinger"
            text: settings.ringPlaying ? qsTr("Stop") : qsTr("Test")
            usable: settings.canTest || settings.ringPlaying
            explains: !settings.canTest && !settings.ringPlaying
            why: qsTr("Not while a call is up")
            // The button that started the ring is the one that stops it.
            onClicked: {
                if (settings.ringPlaying)
                    settings.stopTest()
                else
                    settings.testRinger()
            }
        }
    }
    FileDialog {
        id: ringtoneDialog
        objectName: "ringtoneDialog"
        title: qsTr("Choose a ringtone")
        nameFilters: [qsTr("Sound files (*.wav)"), qsTr("All files (*)")]
        onAccepted: settings.chooseRingtoneFile(selectedFile)
    }
    Warning {
        objectName: "ringtoneTrouble"
        visible: settings.ringtoneProblem !== SettingsViewModel.Playable
        text: audioPage.page.ringtoneTrouble(settings.ringtoneProblem, settings.ringtoneProblemFile)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SoundPicker {
            id: ringerPicker
            objectName: "ringerPicker"
            // Left alone, the ring follows the conversation.
            readonly property string followsTheSpeakers: qsTr("Same as the speakers")
            entries: settings.ringers
            inEffect: settings.ringerIndex
            words: (entry) => audioPage.page.deviceLabel(entry, ringerPicker.followsTheSpeakers)
            onChosen: (index) => settings.chooseRinger(index)
        }
    }
    Warning {
        objectName: "ringerMissing"
        visible: settings.ringerMissing
        text: qsTr("The ring goes to your speakers until this device is plugged back in.")
    }
    VolumeRow {
        objectName: "ringVolume"
        label: qsTr("Volume")
        percent: settings.ringVolume
        onMoved: (percent) => settings.ringVolume = percent
    }

    Heading {
        text: qsTr("Other sounds")
    }
    VolumeRow {
        objectName: "noticeVolume"
        label: qsTr("Volume")
        percent: settings.noticeVolume
        onMoved: (percent) => settings.noticeVolume = percent
    }
    Caption {
        text: qsTr("The tones for a busy number, a call that has ended, and a call answered for you.")
    }
    Caption {
        text: qsTr("Changing any of these takes effect straight away, in a call as well as out of one.")
    }

    Item {
        Layout.fillHeight: true
    }

    ExplainedButton {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Restore defaults")
        usable: !settings.audioIsDefault
        explains: true
        why: qsTr("Back to the system's own devices, the ringtone the phone came with, and the volumes it started at")
        onClicked: settings.resetAudio()
    }
}
