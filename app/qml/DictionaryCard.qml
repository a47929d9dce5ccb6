import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one dictionary entry (a category, a tag, a red flag or an instruction): the name, the code
// that everything else stores (fixed once a conversation carries it), the description, a red flag's
// severity and the retirement tick. Every control shows `taxonomy`'s draft and writes straight back.
Pane {
    id: card

    // Whatever holds the card (its loader), asked by name.
    readonly property var holder: parent
    property var settingsBody: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    readonly property alias firstField: nameField
    readonly property string kind: taxonomy.editingKind
    readonly property bool instruction: kind === "instruction"
    readonly property var severities: ["low", "medium", "high"]

    padding: 0
    implicitHeight: column.implicitHeight + 24
    Material.elevation: 2

    function severityWord(code) {
        return settingsBody ? settingsBody.severityLabel(code) : code
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 12

        LabelledField {
            id: nameField
            objectName: "name"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Name")
            text: taxonomy.title
            onTextEdited: taxonomy.setTitle(text)
            TextMenu {}
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            visible: !taxonomy.codeLocked
            LabelledField {
                objectName: "code"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Code")
                text: taxonomy.code
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText
                onTextEdited: taxonomy.setCode(text)
                TextMenu {}
            }
            CardNote {
                text: qsTranslate("SettingsBody", "Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.")
            }
        }
        CardNote {
            objectName: "fixedCode"
            visible: taxonomy.codeLocked
            text: qsTranslate("SettingsBody", "Code: %1 — fixed, because conversations already refer to it. The name above is free to change.").arg(taxonomy.code)
        }

        Label {
            objectName: "refusal"
            Layout.fillWidth: true
            visible: taxonomy.refusal !== ""
            text: taxonomy.refusal
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(card.Material.theme)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            MemoField {
                objectName: "description"
                shortest: 88
                tallest: 260
                placeholderText: card.instruction ? qsTranslate("SettingsBody", "What the model is told")
                                                  : qsTranslate("SettingsBody", "What this means")
                text: taxonomy.description
                onEdited: value => taxonomy.setDescription(value)
            }
            CardNote {
                objectName: "descriptionNote"
                text: card.instruction
                      ? qsTranslate("SettingsBody", "Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.")
                      : qsTranslate("SettingsBody", "This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            visible: card.kind === "red_flag"
            LabelledPicker {
                id: severityPicker
                objectName: "severity"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Severity")
                model: card.severities
                currentIndex: Math.max(0, card.severities.indexOf(taxonomy.severity))
                displayText: (Qt.uiLanguage, card.severityWord(card.severities[currentIndex]))
                onActivated: index => taxonomy.setSeverity(card.severities[index])
                delegate: MenuItem {
                    id: row
                    required property string modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    highlighted: severityPicker.highlightedIndex === index
                    text: card.severityWord(modelData)
                }
            }
            CardNote {
                text: qsTranslate("SettingsBody", "What an occurrence gets when the model does not say otherwise.")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            visible: taxonomy.editingId !== "" && !card.instruction
            ListCheckBox {
                objectName: "retired"
                text: qsTranslate("SettingsBody", "Deleted")
                checked: taxonomy.retired
                onToggled: taxonomy.setRetired(checked)
            }
            CardNote {
                text: qsTranslate("SettingsBody", "A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.")
            }
        }

        CardNote {
            objectName: "shipped"
            visible: taxonomy.builtIn
            text: qsTranslate("SettingsBody", "This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.")
        }

        CardFoot {
            canSave: taxonomy.complete && taxonomy.code.trim() !== "" && taxonomy.title.trim() !== ""
            stored: taxonomy.editingId !== ""
            onSaveWanted: taxonomy.save()
            onCancelWanted: taxonomy.cancel()
            onDeleteWanted: {
                if (card.settingsBody)
                    card.settingsBody.askAboutRemoving(taxonomy.editingId)
            }
        }
    }
}
