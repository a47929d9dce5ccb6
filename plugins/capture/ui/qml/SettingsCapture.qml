import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// Capture of conversations held in other applications: whether it may run, what happens when one is noticed,
// how much from before the start a recording holds, what the phone window draws, a test of both directions of
// sound in place of device pickers, and the applications with an answer of their own. Nothing here starts or
// stops a recording: that is done while the conversation happens, in the phone window.
ColumnLayout {
    id: capturePage

    required property var page
    // The width every per-application picker is given: the widest answer, measured once per language.
    property int answerRoom: 96
    readonly property string measuredIn: Qt.uiLanguage
    readonly property var answers: [SettingsViewModel.Never, SettingsViewModel.Ask, SettingsViewModel.Record]
    // The middle of the window has a column to spend and can carry any of the eight.
    readonly property var pageSketches: [SettingsViewModel.Nothing, SettingsViewModel.Uprights,
                                         SettingsViewModel.Levels, SettingsViewModel.Histogram,
                                         SettingsViewModel.Wave, SettingsViewModel.Spectrum,
                                         SettingsViewModel.Aurora, SettingsViewModel.Halo]
    // Asked rather than written out: the list, the stored default and the correction on reading follow one rule.
    readonly property var stripSketches: settings.sketchesInARow()
    readonly property bool switchedOn: settings.captureEnabled

    spacing: 12

    function sideLabel(side) {
        const language = Qt.uiLanguage
        return side === "near" ? qsTr("You") : qsTr("The other side")
    }
    function sideLevel(side) {
        return side === "near" ? settings.captureNearLevel : settings.captureFarLevel
    }
    function answerLabel(answer) {
        const language = Qt.uiLanguage
        if (answer === SettingsViewModel.Never)
            return qsTr("Never")
        if (answer === SettingsViewModel.Record)
            return qsTr("Always")
        return qsTr("Ask me")
    }
    // In a handler, not a binding: a binding that writes a text to measure and reads the measure back would
    // depend on itself.
    function measureAnswers() {
        let widest = 96
        for (const answer of answers)
            widest = Math.max(widest, Math.ceil(findingPicker.widthOfText(answerLabel(answer))))
        answerRoom = widest
    }
    // The position of the stored value, else the first choice.
    function indexIn(choices, value) {
        return Math.max(0, choices.indexOf(value))
    }

    onMeasuredInChanged: measureAnswers()
    Component.onCompleted: measureAnswers()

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
    // Writes once, when let go: every request writes the whole configuration. Back on the setting afterwards,
    // which the view model may have held within its bounds.
    component ReleasedSlider: Slider {
        id: releasedSlider
        property int current: 0
        signal released(int value)
        Layout.fillWidth: true
        snapMode: Slider.SnapAlways
        value: current
        onPressedChanged: {
            if (pressed)
                return
            released(Math.round(value))
            value = Qt.binding(() => releasedSlider.current)
        }
    }
    // A picker over one stored setting: its choices are values, `words` turns one into the words of its row.
    component SettingPicker: LabelledPicker {
        id: settingPicker
        property var stored
        property var words: (value) => String(value)
        Layout.fillWidth: true
        currentIndex: capturePage.indexIn(model, stored)
        delegate: PickerRow {
            picker: settingPicker
            words: settingPicker.words
        }
        // A combo box writes its own index after a change of the model, past the binding that fed it.
        Connections {
            target: settings
            function onCaptureChanged() {
                settingPicker.currentIndex = Qt.binding(() => capturePage.indexIn(settingPicker.model,
                                                                                   settingPicker.stored))
            }
        }
    }

    Heading {
        text: qsTr("Capture")
    }
    Caption {
        objectName: "unavailable"
        visible: !settings.captureAvailable
        text: qsTr("This build cannot record other applications on this system yet.")
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        enabled: settings.captureAvailable

        ListCheckBox {
            objectName: "theWayIn"
            Layout.fillWidth: true
            text: qsTr("Allow sound capture")
            checked: settings.captureEnabled
            onToggled: {
                settings.captureEnabled = checked
                checked = Qt.binding(() => settings.captureEnabled)
            }
        }
        ListCheckBox {
            objectName: "remind"
            Layout.fillWidth: true
            enabled: settings.captureEnabled
            text: qsTr("Remind me to inform the others about recording")
            checked: settings.captureRemind
            onToggled: {
                settings.captureRemind = checked
                checked = Qt.binding(() => settings.captureRemind)
            }
        }
    }
    SettingPicker {
        id: findingPicker
        objectName: "findingPicker"
        visible: capturePage.switchedOn && settings.captureWatchAvailable
        placeholderText: qsTr("Automatic start")
        model: capturePage.answers
        stored: settings.captureOnFinding
        words: (answer) => capturePage.answerLabel(answer)
        displayText: capturePage.answerLabel(model[currentIndex])
        onActivated: (index) => settings.captureOnFinding = capturePage.answers[index]
    }
    Caption {
        objectName: "findingNote"
        visible: findingPicker.visible
        text: qsTr("What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.")
    }
    // Capture and the noticing of conversations arrive one system at a time: this says which half is missing.
    Caption {
        objectName: "cannotNotice"
        visible: settings.captureAvailable && !settings.captureWatchAvailable
        text: qsTr("This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.")
    }
    Caption {
        text: qsTr("Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else's meeting, so saying so is yours to do.")
    }

    // The value is in the sentence because a slider has nowhere else to say it.
    Label {
        objectName: "preRollSentence"
        Layout.fillWidth: true
        visible: capturePage.switchedOn
        wrapMode: Text.Wrap
        text: qsTr("Before the start: %n second(s)", "", settings.capturePreRoll)
    }
    ReleasedSlider {
        objectName: "preRollSlider"
        visible: capturePage.switchedOn
        from: 0
        to: settings.maxCapturePreRoll
        stepSize: 5
        current: settings.capturePreRoll
        onReleased: (value) => settings.capturePreRoll = value
    }
    Caption {
        visible: capturePage.switchedOn
        text: qsTr("Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.")
    }

    SettingPicker {
        objectName: "pagePicker"
        visible: capturePage.switchedOn && settings.captureAvailable
        placeholderText: qsTr("Picture in the window")
        model: capturePage.pageSketches
        stored: settings.captureSketch
        words: (sketch) => capturePage.page.sketchLabel(sketch)
        displayText: capturePage.page.sketchLabel(model[currentIndex])
        onActivated: (index) => settings.chooseCaptureSketch(capturePage.pageSketches[index])
    }
    SettingPicker {
        objectName: "stripPicker"
        visible: capturePage.switchedOn && settings.captureAvailable
        placeholderText: qsTr("Picture at the foot")
        model: capturePage.stripSketches
        stored: settings.captureStripSketch
        words: (sketch) => capturePage.page.sketchLabel(sketch)
        displayText: capturePage.page.sketchLabel(model[currentIndex])
        onActivated: (index) => settings.chooseCaptureStripSketch(capturePage.stripSketches[index])
    }

    // A person who sees both bars move has set capture up correctly.
    ColumnLayout {
        objectName: "levelTest"
        Layout.fillWidth: true
        visible: capturePage.switchedOn && settings.captureAvailable
        spacing: 8

        // A noun over the meters, not a button.
        Label {
            Layout.fillWidth: true
            font.pixelSize: 12
            text: qsTr("Test", "heading over the level meters")
        }
        Repeater {
            model: ["near", "far"]

            RowLayout {
                id: levelRow

                required property string modelData

                objectName: "level." + modelData
                Layout.fillWidth: true
                spacing: 8

                Label {
                    Layout.preferredWidth: 110
                    font.pixelSize: 12
                    opacity: 0.6
                    elide: Text.ElideRight
                    text: capturePage.sideLabel(levelRow.modelData)
                }
                Rectangle {
                    objectName: "track"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 3
                    color: Qt.rgba(capturePage.Material.foreground.r, capturePage.Material.foreground.g,
                                   capturePage.Material.foreground.b, 0.14)

                    Rectangle {
                        objectName: "fill"
                        height: parent.height
                        radius: 3
                        width: parent.width
                               * Math.max(0, Math.min(1, capturePage.sideLevel(levelRow.modelData) || 0))
                        color: capturePage.Material.accent
                    }
                }
            }
        }
        Caption {
            text: qsTr("The upper bar moves when you speak, the lower when something plays.")
        }
    }

    // The list grows elsewhere (the notice about a found conversation, the recordings window); here it is only
    // changed and trimmed.
    Label {
        objectName: "exceptionsHeading"
        Layout.fillWidth: true
        visible: settings.captureExceptions.length > 0
        font.pixelSize: 12
        wrapMode: Text.Wrap
        text: qsTr("Applications that answer differently")
    }
    Repeater {
        model: settings.captureExceptions

        RowLayout {
            id: exceptionRow

            required property string modelData

            objectName: "exception." + modelData
            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "process"
                Layout.fillWidth: true
                text: exceptionRow.modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            PickerBox {
                id: answerPicker
                objectName: "answer"
                Layout.preferredWidth: capturePage.answerRoom
                readonly property int held: { void settings.captureExceptions; return settings.capturePolicyFor(exceptionRow.modelData) }
                model: capturePage.answers
                currentIndex: capturePage.indexIn(capturePage.answers, held)
                displayText: capturePage.answerLabel(held)
                delegate: PickerRow {
                    picker: answerPicker
                    words: (answer) => capturePage.answerLabel(answer)
                }
                onActivated: (index) => settings.setCapturePolicyFor(exceptionRow.modelData, capturePage.answers[index])

                Connections {
                    target: settings
                    function onCaptureChanged() {
                        answerPicker.currentIndex = Qt.binding(() => capturePage.indexIn(capturePage.answers,
                                                                                          answerPicker.held))
                    }
                }
            }
            // A drawing that says Delete, in the ordinary colour, rather than a fourth answer.
            ToolButton {
                id: forget
                objectName: "forget"
                icon.source: settings.glyphSet + "/delete.svg"
                icon.width: 18
                icon.height: 18
                display: AbstractButton.IconOnly
                text: qsTr("Delete")
                Accessible.name: text
                hoverEnabled: true
                onClicked: {
                    forgetAnswer.application = exceptionRow.modelData
                    forgetAnswer.open()
                }

                Hint {
                    owner: forget
                    text: forget.text
                    visible: forget.hovered
                }
            }
        }
    }

    // Not destructive: the application comes back to the default rather than being lost.
    ConfirmDialog {
        id: forgetAnswer
        objectName: "forgetAnswer"

        property string application: ""

        title: capturePage.page.filled(qsTr("Delete the answer for %1?"), [application])
        actionText: qsTr("Delete")
        destructive: false
        onAccepted: settings.captureFollowsTheDefault(application)

        Label {
            objectName: "forgetBody"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: capturePage.page.filled(qsTr("%1 will follow the default again."), [forgetAnswer.application])
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
