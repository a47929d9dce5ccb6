import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one automation rule, built as the sentence it reads as and headed by that sentence: the name,
// the conditions one row each (what, how, which), the action with its prompt or tag, and the tick. Every
// control shows `automations`' draft and writes straight back; a dictionary code is chosen, never typed.
Pane {
    id: card

    // Whatever holds the card (its loader), asked by name.
    readonly property var holder: parent
    property var settingsBody: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    readonly property alias firstField: nameField

    padding: 0
    implicitHeight: column.implicitHeight + 24
    Material.elevation: 2

    function indexIn(list, id) {
        for (let i = 0; i < (list || []).length; ++i) {
            if (list[i].id === id)
                return i
        }
        return -1
    }
    function word(kind, id) {
        const body = settingsBody
        if (!body)
            return id
        switch (kind) {
        case "field": return body.fieldLabel(id)
        case "operator": return body.operatorLabel(id)
        case "action": return body.ruleActionLabel(id)
        case "prompt": return body.promptLabel(id)
        }
        return id
    }
    // An empty value over a dictionary means any of its entries.
    function withAnyOfThem(values) {
        const list = [{id: "", label: qsTranslate("SettingsBody", "any of them")}]
        for (const entry of (values || []))
            list.push(entry)
        return list
    }
    function labelIn(list, id) {
        const at = indexIn(list, id)
        return at >= 0 ? list[at].label : id
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 12

        Label {
            objectName: "sentence"
            Layout.fillWidth: true
            text: automations.sentence
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.italic: true
            opacity: 0.8
        }

        LabelledField {
            id: nameField
            objectName: "name"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Name")
            text: automations.name
            onTextEdited: automations.setName(text)
            TextMenu {}
        }

        CardNote {
            Layout.topMargin: -8
            text: qsTranslate("SettingsBody", "Only if all of these are true")
        }

        Repeater {
            objectName: "conditions"
            model: automations.conditions

            delegate: RowLayout {
                id: condition
                required property var modelData
                required property int index
                // Worked out once per row: the row is made again when the field or the operator changes.
                readonly property string field: modelData.field
                readonly property string op: modelData.op
                readonly property var operators: automations.operatorsFor(field)
                readonly property var values: automations.valuesFor(field)
                readonly property string valueKind: automations.valueKindFor(field, op)
                readonly property bool anyOfThem: op === "present" || op === "absent"
                readonly property var choices: anyOfThem ? card.withAnyOfThem(values) : values
                objectName: "condition." + index
                Layout.fillWidth: true
                spacing: 6

                CodePicker {
                    objectName: "what"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "What")
                    choices: automations.fields
                    chosen: condition.field
                    words: id => (Qt.uiLanguage, card.word("field", id))
                    popupWidth: condition.width
                    onPicked: id => automations.setConditionField(condition.index, id)
                }
                CodePicker {
                    objectName: "how"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "How")
                    choices: condition.operators
                    chosen: condition.op
                    words: id => (Qt.uiLanguage, card.word("operator", id))
                    popupWidth: condition.width
                    onPicked: id => automations.setConditionOperator(condition.index, id)
                }
                // The value: a picker, a field, or an empty space of the same width.
                CodePicker {
                    id: which
                    objectName: "which"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: condition.valueKind === "choice"
                    placeholderText: qsTranslate("SettingsBody", "Which")
                    choices: condition.choices
                    chosen: condition.modelData.value
                    words: id => card.labelIn(condition.choices, id)
                    popupWidth: condition.width
                    onPicked: id => automations.setConditionValue(condition.index, id)
                }
                LabelledField {
                    id: valueField
                    objectName: "value"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: condition.valueKind === "number" || condition.valueKind === "text"
                    readonly property bool counts: condition.valueKind === "number"
                    placeholderText: counts ? qsTranslate("SettingsBody", "How many")
                                            : qsTranslate("SettingsBody", "Value")
                    text: condition.modelData.value
                    inputMethodHints: counts ? Qt.ImhDigitsOnly : Qt.ImhNone
                    validator: counts ? whole : null
                    // A number the validator only tolerates on the way to another is not written.
                    onTextEdited: {
                        if (!counts || acceptableInput)
                            automations.setConditionValue(condition.index, text)
                    }
                    TextMenu {}
                    IntValidator {
                        id: whole
                        bottom: 0
                        top: 1000000
                    }
                }
                Item {
                    objectName: "noValue"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: condition.valueKind === "none"
                }
                ToolButton {
                    objectName: "removeCondition"
                    text: "✕"
                    Accessible.name: qsTranslate("SettingsBody", "Delete this condition")
                    focusPolicy: Qt.NoFocus
                    onClicked: automations.removeCondition(condition.index)
                }
            }
        }

        Button {
            objectName: "addCondition"
            Layout.fillWidth: true
            topInset: 0
            bottomInset: 0
            text: qsTranslate("SettingsBody", "Add a condition")
            onClicked: automations.addCondition()
        }

        RowLayout {
            id: actionRow
            objectName: "actionRow"
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 6

            CodePicker {
                objectName: "action"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Action")
                choices: automations.actions
                chosen: automations.action
                words: id => (Qt.uiLanguage, card.word("action", id))
                popupWidth: actionRow.width
                onPicked: id => automations.setAction(id)
            }
            CodePicker {
                objectName: "prompt"
                Layout.fillWidth: true
                visible: automations.action === "generate"
                placeholderText: qsTranslate("SettingsBody", "Prompt")
                choices: automations.prompts
                chosen: automations.templateCode
                words: id => card.word("prompt", id)
                popupWidth: actionRow.width
                onPicked: id => automations.setTemplateCode(id)
            }
            CodePicker {
                objectName: "tag"
                Layout.fillWidth: true
                visible: automations.action === "tag"
                placeholderText: qsTranslate("SettingsBody", "Tag")
                choices: (automations.conditions, automations.valuesFor("tag"))
                chosen: automations.tagCode
                words: id => card.labelIn(automations.valuesFor("tag"), id)
                popupWidth: actionRow.width
                onPicked: id => automations.setTagCode(id)
            }
        }

        ListCheckBox {
            objectName: "enabled"
            text: qsTranslate("SettingsBody", "Enabled")
            checked: automations.switchedOn
            onToggled: automations.setSwitchedOn(checked)
        }

        CardFoot {
            canSave: automations.complete
            stored: automations.editingId !== ""
            onSaveWanted: automations.save()
            onCancelWanted: automations.cancel()
            onDeleteWanted: {
                if (card.settingsBody)
                    card.settingsBody.removeAutomationDialog.ask(automations.editingId)
            }
        }
    }
}
