import QtQuick
import QtQml
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one speed-dial key, opened under its row: what it dials, on which line, the words on it, and
// whether it watches that line. Every control writes straight to the draft `buttons` holds; nothing is stored
// before Save. Watching needs to know the line: with several lines and none chosen the switch says why not.
Item {
    id: card

    // The settings body, given or taken from the loader that holds the card: its removal question.
    readonly property var holder: parent
    property var body: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    readonly property alias firstField: numberField

    implicitHeight: column.implicitHeight + 24

    // The empty entry is the line the dialler is on, and is called by the picker's own name.
    function lineWords(entry) {
        const language = Qt.uiLanguage
        return entry && entry.id !== "" ? entry.label : qsTranslate("SettingsBody", "Line")
    }
    function lineIndex(lines, id) {
        for (let i = 0; i < lines.length; ++i) {
            if (lines[i].id === id)
                return i
        }
        return 0
    }

    ColumnLayout {
        id: column
        y: 12
        width: parent.width
        spacing: 12

        // In the order a person fills them in; equal widths, so the row halves without the picker.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            LabelledField {
                id: numberField
                objectName: "keyNumber"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Number")
                text: buttons.draftNumber
                onTextEdited: buttons.draftNumber = text

                TextMenu {}
            }
            // Labels are the user's or the server's words: drawn as plain text.
            LabelledPicker {
                id: linePicker
                objectName: "keyLine"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: buttons.lines.length > 2
                placeholderText: qsTranslate("SettingsBody", "Line")
                model: buttons.lines
                currentIndex: card.lineIndex(buttons.lines, buttons.draftLine)
                displayText: card.lineWords(buttons.lines[currentIndex])
                delegate: PickerRow {
                    picker: linePicker
                    words: (entry) => card.lineWords(entry)
                }
                onActivated: (index) => buttons.draftLine = buttons.lines[index].id

                // Choosing fixes the index: tied to the draft again at each change of it.
                function follow() {
                    currentIndex = Qt.binding(() => card.lineIndex(buttons.lines, buttons.draftLine))
                }
                Connections {
                    target: buttons
                    function onEditorChanged() { linePicker.follow() }
                    function onLinesChanged() { linePicker.follow() }
                }
            }
            LabelledField {
                objectName: "keyTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Label")
                text: buttons.draftTitle
                onTextEdited: buttons.draftTitle = text

                TextMenu {}
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Switch {
                id: watchSwitch
                objectName: "keyWatched"
                Layout.fillWidth: true
                leftPadding: 0
                text: qsTranslate("SettingsBody", "Show whether this line is busy")
                checked: buttons.draftWatched
                enabled: buttons.canWatch
                onToggled: {
                    buttons.draftWatched = checked
                    // What the draft kept, whatever the press asked.
                    checked = Qt.binding(() => buttons.draftWatched)
                }
            }
            Label {
                objectName: "keyNeedsALine"
                Layout.fillWidth: true
                visible: !buttons.canWatch
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
                text: qsTranslate("SettingsBody", "Choose a line first: the phone asks that line's switch about this number, so it has to know which one.")
            }
        }

        CardFoot {
            objectName: "keyButtons"
            Layout.fillWidth: true
            canSave: buttons.canSave
            stored: !buttons.addingNew
            onSaveWanted: buttons.save()
            onCancelWanted: buttons.cancel()
            onDeleteWanted: card.body.removeKeyDialog.open()
        }
    }
}
