import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The prompter's settings section: whether a prompter may be used at all, how large its window draws its text,
// which assistants exist and in which order, and what a month of prompting may spend. Every control shows the
// view models' current value and changes it at once: the sliders on release and the fields when editing ends,
// since each settings request writes the whole configuration file.
ColumnLayout {
    id: section

    required property var page

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
    }
    component SmallPrint: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    // A size in whole pixels, written once when the handle is released (or at a step of the keys): a value per
    // pixel dragged would write the configuration file a hundred times.
    component SizeSlider: Slider {
        id: sizeSlider
        signal chosen(int pixels)
        Layout.fillWidth: true
        stepSize: 1
        snapMode: Slider.SnapAlways
        onPressedChanged: if (!pressed) chosen(Math.round(value))
        onMoved: if (!pressed) chosen(Math.round(value))
    }
    // A monthly ceiling, written when editing finishes (Return or leaving the field), never per keystroke; the
    // field then shows the view model's own writing of it.
    component CeilingField: LabelledField {
        id: ceiling
        required property var shown
        signal written(string text)
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: shown.call(null)
        onEditingFinished: {
            written(text)
            text = Qt.binding(() => ceiling.shown.call(null))
        }
        TextMenu {}
    }

    Heading {
        text: qsTr("Prompter")
    }
    SmallPrint {
        text: qsTr("Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.")
    }
    ListCheckBox {
        objectName: "theWayIn"
        Layout.fillWidth: true
        text: qsTr("Allow the prompter to be used")
        checked: settings.prompterOffered
        onToggled: settings.setPrompterOffered(checked)
    }
    SmallPrint {
        text: qsTr("The other party's voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.")
    }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Text size")
    }
    SmallPrint {
        text: qsTr("The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.")
    }
    Label {
        objectName: "columnTextLabel"
        Layout.fillWidth: true
        text: qsTr("Transcript and suggestions: %n pixel(s)", "", settings.prompterColumnText)
        textFormat: Text.PlainText
    }
    SizeSlider {
        objectName: "columnTextSlider"
        from: settings.leastPrompterColumnText
        to: settings.mostPrompterColumnText
        value: settings.prompterColumnText
        onChosen: (pixels) => settings.prompterColumnText = pixels
    }
    ListCheckBox {
        objectName: "repeatTick"
        Layout.fillWidth: true
        text: qsTr("Repeat the newest line above the columns")
        checked: settings.prompterRepeatsTheLast
        onToggled: settings.prompterRepeatsTheLast = checked
    }
    SmallPrint {
        text: qsTr("The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.")
    }
    Label {
        objectName: "repeatTextLabel"
        Layout.fillWidth: true
        visible: settings.prompterRepeatsTheLast
        text: qsTr("The repeated line: %n pixel(s)", "", settings.prompterRepeatText)
        textFormat: Text.PlainText
    }
    SizeSlider {
        objectName: "repeatTextSlider"
        visible: settings.prompterRepeatsTheLast
        from: settings.leastPrompterRepeatText
        to: settings.mostPrompterRepeatText
        value: settings.prompterRepeatText
        onChosen: (pixels) => settings.prompterRepeatText = pixels
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8

        Heading {
            text: qsTr("Assistants")
        }
        Button {
            objectName: "addAssistant"
            visible: !templates.editing
            text: qsTr("Add")
            onClicked: templates.addRealtime()
        }
    }
    SmallPrint {
        text: qsTr("Each one listens to a conversation as it happens and writes something into the prompter's window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.")
    }
    // The order is an arrangement, the same as the prompter window's picker, not a priority.
    ColumnLayout {
        id: assistants
        objectName: "assistants"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: templates.realtimeRows

            ColumnLayout {
                id: assistant

                required property var modelData
                required property int index
                readonly property string rowId: String(modelData.id)
                readonly property bool open: templates.editing && templates.editingId === rowId

                objectName: "assistant"
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    objectName: "assistantRow"
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: templates.editingId === assistant.rowId
                    onClicked: {
                        if (assistant.open)
                            templates.cancel()
                        else
                            templates.edit(assistant.rowId)
                    }

                    contentItem: RowLayout {
                        spacing: 8

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                objectName: "assistantName"
                                Layout.fillWidth: true
                                text: String(assistant.modelData.name)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                opacity: assistant.modelData.enabled ? 1 : 0.5
                            }
                            Label {
                                Layout.fillWidth: true
                                text: String(assistant.modelData.kindLabel) + " · " + String(assistant.modelData.shapeLabel)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                        Label {
                            visible: assistant.modelData.edited === true
                            text: qsTr("changed")
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                        Label {
                            visible: assistant.modelData.enabled !== true
                            text: qsTr("off", "a prompt")
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                        ToolButton {
                            objectName: "moveUp"
                            implicitWidth: 24
                            implicitHeight: 24
                            padding: 0
                            topInset: 0
                            bottomInset: 0
                            leftInset: 0
                            rightInset: 0
                            flat: true
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: assistant.index > 0
                            onClicked: templates.move(assistant.rowId, -1)
                        }
                        ToolButton {
                            objectName: "moveDown"
                            implicitWidth: 24
                            implicitHeight: 24
                            padding: 0
                            topInset: 0
                            bottomInset: 0
                            leftInset: 0
                            rightInset: 0
                            flat: true
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: assistant.index < templates.realtimeRows.length - 1
                            onClicked: templates.move(assistant.rowId, 1)
                        }
                    }
                }
                CardLoader {
                    objectName: "assistantCard"
                    settingsPage: section.page
                    card: section.page.templateCard
                    about: templates
                    active: assistant.open
                }
            }
        }
    }
    Button {
        objectName: "addAssistantUnder"
        Layout.fillWidth: true
        visible: !templates.editing && assistants.height > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: templates.addRealtime()
    }
    CardLoader {
        objectName: "newAssistantCard"
        settingsPage: section.page
        card: section.page.templateCard
        about: templates
        active: templates.editing && templates.editingId === "" && templates.realtime !== false
    }
    Button {
        objectName: "restoreTemplates"
        Layout.fillWidth: true
        Layout.topMargin: 12
        topInset: 0
        bottomInset: 0
        visible: !templates.editing
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreEverything.open()
    }
    SmallPrint {
        text: qsTr("Puts the prompts and the rules back as they came with the program. Your language models are left alone.")
    }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Spending")
    }
    SmallPrint {
        text: qsTr("Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.")
    }
    CeilingField {
        objectName: "recogniserCeiling"
        placeholderText: qsTr("Recognisers, a month")
        shown: () => settings.realtimeRecogniserCeiling
        onWritten: (text) => settings.setRealtimeRecogniserCeiling(text)
    }
    SmallPrint {
        text: qsTr("Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.")
    }
    CeilingField {
        objectName: "modelCeiling"
        placeholderText: qsTr("Models, a month")
        shown: () => settings.realtimeModelCeiling
        onWritten: (text) => settings.setRealtimeModelCeiling(text)
    }
    SmallPrint {
        text: qsTr("Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.")
    }
    SmallPrint {
        Layout.topMargin: 4
        text: qsTr("Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.")
    }
}
