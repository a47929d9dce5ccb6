import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one prompt template, an ordinary one or a live prompter's: what the answer becomes and in which
// shape, the role and the prompt with the placeholders it may name, language and model, the extras, and a
// preview built from a real conversation. Every control shows `templates`' draft and writes straight back.
Pane {
    id: card

    // Whatever holds the card (its loader), asked by name.
    readonly property var holder: parent
    property var settingsBody: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    readonly property alias firstField: nameField
    readonly property bool twoColumns: column.width >= 520

    padding: 0
    implicitHeight: column.implicitHeight + 24
    Material.elevation: 2

    // The position of the draft's id in a list of {id, label}; -1 when it is not there.
    function indexIn(list, id) {
        for (let i = 0; i < (list || []).length; ++i) {
            if (list[i].id === id)
                return i
        }
        return -1
    }
    function idsOf(list) {
        return (list || []).map(entry => entry.id)
    }
    function labelAt(list, id) {
        const at = indexIn(list, id)
        return at >= 0 ? list[at].label : ""
    }
    function shapeLine() {
        const language = Qt.uiLanguage
        const title = templates.shapeInstructionTitle()
        if (title !== "")
            return qsTranslate("SettingsBody", "The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.").arg(title)
        return qsTranslate("SettingsBody", "The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.")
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
            text: templates.name
            onTextEdited: templates.setName(text)
            TextMenu {}
        }

        CodePicker {
            objectName: "kind"
            Layout.fillWidth: true
            visible: !templates.realtime
            placeholderText: qsTranslate("SettingsBody", "Produces")
            choices: templates.kinds
            chosen: templates.kind
            words: id => (Qt.uiLanguage, card.settingsBody ? card.settingsBody.templateKindLabel(id) : id)
            onPicked: id => templates.setKind(id)
        }
        CardNote {
            text: qsTranslate("SettingsBody", "What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.")
        }

        CodePicker {
            objectName: "shape"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Answer shape")
            choices: templates.shapes
            chosen: templates.shape
            words: id => (Qt.uiLanguage, card.settingsBody ? card.settingsBody.templateShapeLabel(id) : id)
            onPicked: id => templates.setShape(id)
        }
        CardNote {
            objectName: "shapeLine"
            text: (templates.shape, card.shapeLine())
        }

        ColumnLayout {
            objectName: "alsoSend"
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2
            visible: templates.instructions.length > 0
            CardNote {
                text: qsTranslate("SettingsBody", "Also send")
            }
            Column {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: templates.instructions
                    delegate: ListCheckBox {
                        required property var modelData
                        objectName: "instruction." + modelData.id
                        width: parent ? parent.width : implicitWidth
                        text: modelData.label
                        checked: modelData.chosen === true
                        onToggled: templates.toggleInstruction(modelData.id, checked)
                    }
                }
            }
        }
        CardNote {
            visible: templates.instructions.length > 0
            text: qsTranslate("SettingsBody", "Added after the shape's own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.")
        }

        GridLayout {
            objectName: "liveGrid"
            Layout.fillWidth: true
            visible: templates.realtime
            columns: card.twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                CodePicker {
                    objectName: "recogniser"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Recogniser")
                    choices: templates.recognisers
                    chosen: templates.asrProviderId
                    words: id => card.labelAt(templates.recognisers, id) || id
                    onPicked: id => templates.setAsrProviderId(id)
                }
                CardNote {
                    objectName: "noRecogniser"
                    visible: templates.recognisers.length <= 1
                    text: qsTranslate("SettingsBody", "No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                CodePicker {
                    objectName: "turns"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "When a reply has ended")
                    choices: templates.turnPolicies
                    chosen: templates.turnPolicy
                    words: id => card.labelAt(templates.turnPolicies, id) || id
                    onPicked: id => templates.setTurnPolicy(id)
                }
                CardNote {
                    text: qsTranslate("SettingsBody", "Six of the recognisers say where a reply ends and four do not. The recogniser's own answer falls back to a pause where it has none, which is why it is the one to leave this on.")
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            visible: templates.realtime
            ListCheckBox {
                objectName: "near"
                Layout.fillWidth: true
                text: qsTranslate("SettingsBody", "Recognise my side too")
                checked: templates.realtimeNear
                onToggled: templates.setRealtimeNear(checked)
            }
            CardNote {
                text: qsTranslate("SettingsBody", "A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2
            CardNote {
                text: qsTranslate("SettingsBody", "Role — what the model is")
            }
            MemoField {
                objectName: "role"
                shortest: 72
                tallest: 260
                text: templates.system
                onEdited: value => templates.setSystem(value)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2
            CardNote {
                text: qsTranslate("SettingsBody", "The prompt")
            }
            MemoField {
                objectName: "prompt"
                shortest: 160
                tallest: 420
                text: templates.body
                onEdited: value => templates.setBody(value)
            }
            CardNote {
                objectName: "emptyPrompt"
                Layout.topMargin: 2
                visible: templates.realtime && !templates.asksAModel
                text: qsTranslate("SettingsBody", "Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.")
            }
        }

        Label {
            objectName: "refusal"
            Layout.fillWidth: true
            visible: templates.refusal !== ""
            text: templates.refusal
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(card.Material.theme)
        }
        CardNote {
            objectName: "placeholders"
            text: qsTranslate("SettingsBody", "You can use: %1").arg(templates.placeholders.join("  "))
        }

        GridLayout {
            objectName: "languageGrid"
            Layout.fillWidth: true
            columns: card.twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 12
                CodePicker {
                    objectName: "policy"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Answer in")
                    choices: templates.policies
                    chosen: templates.policy
                    words: id => (Qt.uiLanguage, card.settingsBody ? card.settingsBody.templatePolicyLabel(id) : id)
                    onPicked: id => templates.setPolicy(id)
                }
                LabelledField {
                    objectName: "languageCode"
                    Layout.fillWidth: true
                    visible: templates.policy === "fixed"
                    placeholderText: qsTranslate("SettingsBody", "Language code")
                    text: templates.language
                    onTextEdited: templates.setLanguage(text)
                    TextMenu {}
                }
            }
            // Its entries are the labels themselves; the draft's id still finds the row.
            LabelledPicker {
                id: modelPicker
                objectName: "model"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: templates.models.length > 1
                placeholderText: qsTranslate("SettingsBody", "Model")
                model: templates.models.map(entry => entry.label)
                currentIndex: Math.max(0, card.indexIn(templates.models, templates.providerId))
                onActivated: index => templates.setProviderId(templates.models[index].id)
            }
        }

        ListCheckBox {
            objectName: "enabled"
            text: qsTranslate("SettingsBody", "Enabled")
            checked: templates.switchedOn
            onToggled: templates.setSwitchedOn(checked)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2
            CardNote {
                text: qsTranslate("SettingsBody", "Extras")
            }
            MemoField {
                objectName: "extras"
                shortest: 60
                tallest: 260
                wrapMode: TextEdit.NoWrap
                text: templates.params
                onEdited: value => templates.setParams(value)
            }
            CardNote {
                Layout.topMargin: 2
                text: qsTranslate("SettingsBody", "One name = value a line — temperature = 0.7, say. These win over the model's own for this prompt alone.")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Button {
                objectName: "preview"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                topInset: 0
                bottomInset: 0
                enabled: templates.refusal === ""
                text: qsTranslate("SettingsBody", "Preview")
                onClicked: templates.askForPreview()
            }
            Button {
                objectName: "restore"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                topInset: 0
                bottomInset: 0
                visible: templates.restorable
                text: qsTranslate("SettingsBody", "Restore")
                onClicked: templates.restore()
            }
            Button {
                objectName: "duplicate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                topInset: 0
                bottomInset: 0
                visible: templates.editingId !== ""
                text: qsTranslate("SettingsBody", "Duplicate")
                onClicked: templates.duplicate()
            }
        }

        CardNote {
            objectName: "previewProblem"
            visible: templates.previewProblem !== ""
            text: templates.previewProblem
        }
        CardNote {
            objectName: "previewSource"
            visible: templates.previewSource !== "" && templates.preview !== ""
            text: templates.previewSource
        }
        // What would be sent, filled from a real conversation: plain text, and read-only.
        MemoField {
            objectName: "previewText"
            visible: templates.preview !== ""
            readOnly: true
            shortest: 200
            tallest: 460
            textFont.family: "monospace"
            textFont.pixelSize: 12
            text: templates.preview
        }

        CardFoot {
            canSave: templates.complete
            stored: templates.editingId !== ""
            onSaveWanted: templates.save()
            onCancelWanted: templates.cancel()
            onDeleteWanted: {
                if (card.settingsBody)
                    card.settingsBody.removeTemplateDialog.ask(templates.editingId)
            }
        }
    }
}
