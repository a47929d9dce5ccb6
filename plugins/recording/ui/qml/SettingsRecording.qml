import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Kelvane

// When telephone calls are recorded and on which lines, how the people on a call are told, whether a conference
// also keeps a file per person, and how long the library keeps its recordings and how much it may hold. There is
// no Save button: each choice is written when it is made.
ColumnLayout {
    id: recordingPage

    required property var page
    readonly property var policies: [0, 1, 2, 3]
    // 2 played nothing, asked nothing and recorded at once, which is what 3 does: two choices doing one thing
    // would make a page that has to be reasoned about.
    readonly property var consents: [0, 1, 3]
    readonly property var keepFors: [0, 7, 30, 90, 180, 365, 730]
    readonly property var librarySizes: [0, 512, 1024, 5120, 10240, 51200, 102400]
    readonly property var stemAges: [0, 7, 30, 90, 180, 365]
    readonly property var floors: [200, 500, 1024, 5120, 10240]
    readonly property bool announcing: settings.recordingConsent === 0
    readonly property bool chosenFile: settings.recordingAnnouncement.length > 0

    spacing: 12

    // The position of the stored value, else the first choice.
    function indexIn(choices, value) {
        return Math.max(0, choices.indexOf(value))
    }
    // Only a chosen local file becomes the announcement: the view model would keep any other address as text.
    function takeTheAnnouncement(url) {
        const address = String(url)
        if (address.startsWith("file:"))
            settings.chooseAnnouncementFile(url)
    }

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
    // The policy and the consent: the current choice's words; the index bound again after the combo box wrote
    // its own.
    component ChoicePicker: PickerBox {
        id: choicePicker
        property var stored
        property var words: (value) => String(value)
        Layout.fillWidth: true
        currentIndex: recordingPage.indexIn(model, stored)
        delegate: PickerRow {
            picker: choicePicker
            words: choicePicker.words
        }
        Connections {
            target: settings
            function onRecordingChanged() {
                choicePicker.currentIndex = Qt.binding(() => recordingPage.indexIn(choicePicker.model,
                                                                                   choicePicker.stored))
            }
        }
    }
    // A retention picker shows the stored setting itself, so a value written into the configuration by hand is
    // shown as what it is; no choice is marked when it is not among them.
    component KeepPicker: LabelledPicker {
        id: keepPicker
        property var stored
        property var words: (value) => String(value)
        Layout.fillWidth: true
        currentIndex: model.indexOf(stored)
        delegate: PickerRow {
            picker: keepPicker
            words: keepPicker.words
        }
    }

    // ── When the phone records ──
    Heading {
        text: qsTr("Recording")
    }
    ChoicePicker {
        id: recordingPolicyPicker
        objectName: "theWayIn"
        model: recordingPage.policies
        stored: settings.recordingPolicy
        words: (value) => recordingPage.page.recordingPolicyLabel(value)
        displayText: recordingPage.page.recordingPolicyLabel(model[currentIndex])
        onActivated: (index) => settings.recordingPolicy = recordingPage.policies[index]
    }
    // A list of lines under any other policy would be a control with nothing to do.
    ColumnLayout {
        objectName: "lines"
        Layout.fillWidth: true
        visible: settings.recordingPolicy === 3
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            wrapMode: Text.Wrap
            text: qsTr("Lines")
        }
        Repeater {
            model: accounts.accounts

            ListCheckBox {
                required property var modelData

                objectName: "line." + modelData.id
                Layout.fillWidth: true
                text: modelData.label
                checked: { void settings.recordingPolicy; return settings.recordsAccount(modelData.id) }
                onToggled: settings.setRecordsAccount(modelData.id, checked)
            }
        }
        Label {
            objectName: "noLines"
            Layout.fillWidth: true
            visible: accounts.accounts.length === 0
            font.pixelSize: 12
            opacity: 0.6
            wrapMode: Text.Wrap
            text: qsTr("There are no lines yet.")
        }
    }
    Caption {
        text: qsTr("Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.")
    }

    // ── How the people on the call are told ──
    Heading {
        Layout.topMargin: 8
        text: qsTr("Consent")
    }
    ChoicePicker {
        id: recordingConsentPicker
        objectName: "recordingConsentPicker"
        model: recordingPage.consents
        stored: settings.recordingConsent
        words: (value) => recordingPage.page.recordingConsentLabel(value)
        displayText: recordingPage.page.recordingConsentLabel(model[currentIndex])
        onActivated: (index) => settings.recordingConsent = recordingPage.consents[index]
    }
    // Said once; the page does not argue further.
    Label {
        objectName: "silentWarning"
        Layout.fillWidth: true
        visible: settings.recordingSilently
        font.pixelSize: 12
        wrapMode: Text.Wrap
        color: Ink.warn(recordingPage.Material.theme)
        text: qsTr("In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.")
    }
    ColumnLayout {
        objectName: "announcement"
        Layout.fillWidth: true
        visible: recordingPage.announcing
        spacing: 12

        Label {
            objectName: "announcementFile"
            Layout.fillWidth: true
            text: recordingPage.chosenFile ? settings.recordingAnnouncement : qsTr("The shipped chime")
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideMiddle
            opacity: recordingPage.chosenFile ? 1 : 0.6
        }
        // One control: hidden together, so they leave no gap.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Button {
                objectName: "chooseAnnouncement"
                Layout.fillWidth: true
                text: qsTr("Choose…")
                onClicked: announcementDialog.open()
            }
            Button {
                objectName: "restoreChime"
                Layout.fillWidth: true
                flat: true
                visible: recordingPage.chosenFile
                text: qsTr("Restore")
                onClicked: settings.useTheShippedChime()
            }
        }
        Caption {
            text: qsTr("With nothing chosen the phone plays a short chime.")
        }
    }
    // Chosen, never typed: a path with a typing error would give a chime where a spoken sentence was wanted.
    FileDialog {
        id: announcementDialog
        objectName: "announcementDialog"
        title: qsTr("Choose the announcement")
        nameFilters: [qsTr("Sound files (*.wav)"), qsTr("All files (*)")]
        onAccepted: recordingPage.takeTheAnnouncement(selectedFile)
    }
    Label {
        objectName: "toneSentence"
        Layout.fillWidth: true
        visible: settings.recordingConsent === 1
        wrapMode: Text.Wrap
        text: qsTr("Tone interval: %n second(s)", "", settings.recordingToneInterval)
    }
    // Writes once, when let go: every request writes the whole configuration. Back on the setting afterwards,
    // which the view model may have held within its bounds.
    Slider {
        id: toneSlider
        objectName: "toneSlider"
        Layout.fillWidth: true
        visible: settings.recordingConsent === 1
        from: settings.recordingToneMinimum
        to: settings.recordingToneMaximum
        stepSize: 5
        snapMode: Slider.SnapAlways
        value: settings.recordingToneInterval
        onPressedChanged: {
            if (pressed)
                return
            settings.recordingToneInterval = Math.round(value)
            value = Qt.binding(() => settings.recordingToneInterval)
        }
    }
    CheckBox {
        objectName: "keepNotices"
        Layout.fillWidth: true
        visible: !settings.recordingSilently
        text: qsTr("Keep the notice in the recording")
        checked: settings.recordingKeepNotices
        onToggled: {
            settings.setRecordingKeepNotices(checked)
            checked = Qt.binding(() => settings.recordingKeepNotices)
        }
    }
    Caption {
        visible: !settings.recordingSilently
        text: qsTr("The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.")
    }

    // ── Conferences ──
    Heading {
        Layout.topMargin: 8
        text: qsTr("Conferences")
    }
    CheckBox {
        objectName: "keepStems"
        Layout.fillWidth: true
        text: qsTr("A file for each person")
        checked: settings.recordingKeepStems
        onToggled: {
            settings.setRecordingKeepStems(checked)
            checked = Qt.binding(() => settings.recordingKeepStems)
        }
    }
    Caption {
        text: qsTr("A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.")
    }

    // ── Retention: a short list of sensible answers rather than numeric fields ──
    Heading {
        Layout.topMargin: 8
        text: qsTr("Retention")
    }
    KeepPicker {
        id: keepForPicker
        objectName: "keepForPicker"
        placeholderText: qsTr("Storage period")
        model: recordingPage.keepFors
        stored: settings.recordingMaxAgeDays
        displayText: recordingPage.page.keepForLabel(settings.recordingMaxAgeDays)
        words: (days) => recordingPage.page.keepForLabel(days)
        onActivated: (index) => settings.recordingMaxAgeDays = recordingPage.keepFors[index]
    }
    KeepPicker {
        id: librarySizePicker
        objectName: "librarySizePicker"
        placeholderText: qsTr("Storage limit")
        model: recordingPage.librarySizes
        stored: settings.recordingMaxSize
        displayText: recordingPage.page.sizeLabel(settings.recordingMaxSize)
        words: (megabytes) => recordingPage.page.sizeLabel(megabytes)
        onActivated: (index) => settings.recordingMaxSize = recordingPage.librarySizes[index]
    }
    KeepPicker {
        id: stemAgePicker
        objectName: "stemAgePicker"
        visible: settings.recordingKeepStems
        placeholderText: qsTr("Per-person files")
        model: recordingPage.stemAges
        stored: settings.recordingStemDays
        displayText: recordingPage.page.keepForLabel(settings.recordingStemDays)
        words: (days) => recordingPage.page.keepForLabel(days)
        onActivated: (index) => settings.recordingStemDays = recordingPage.stemAges[index]
    }
    KeepPicker {
        id: floorPicker
        objectName: "floorPicker"
        placeholderText: qsTr("Disk space threshold")
        model: recordingPage.floors
        stored: settings.recordingFreeSpaceFloor
        displayText: recordingPage.page.sizeLabel(settings.recordingFreeSpaceFloor)
        words: (megabytes) => recordingPage.page.sizeLabel(megabytes)
        onActivated: (index) => settings.recordingFreeSpaceFloor = recordingPage.floors[index]
    }
    Caption {
        text: qsTr("A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.")
    }

    Item {
        Layout.fillHeight: true
    }
}
