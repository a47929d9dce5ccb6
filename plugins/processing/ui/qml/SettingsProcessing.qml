import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The section of what reads a transcript and writes about it: the switch that lets the rules run, the language
// models, the prompts, the rules, the month's spending with its two ceilings, and the way back to the shipped
// prompts and rules. Every list row opens the settings window's card under it; every control writes through a
// view model (`settings`, `models`, `templates`, `automations`).
ColumnLayout {
    id: section

    required property var page

    readonly property alias modelList: modelList
    readonly property alias promptList: promptList
    readonly property alias ruleList: ruleList
    readonly property alias moneyField: moneyField
    readonly property alias tokenField: tokenField

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
    }
    component SmallPrint: Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        opacity: 0.6
    }
    component Aside: Label {
        Layout.alignment: Qt.AlignVCenter
        font.pixelSize: 12
        opacity: 0.6
    }
    // A list row that opens its card on a press and closes it on the next.
    component ListRow: ItemDelegate {
        id: listRow

        required property var editor
        required property string rowId
        default property alias content: rowContent.data

        Layout.fillWidth: true
        padding: 6
        highlighted: editor.editingId === rowId
        implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding
        contentItem: Item {}
        onClicked: {
            if (editor.editing && editor.editingId === rowId)
                editor.cancel()
            else
                editor.edit(rowId)
        }

        RowLayout {
            id: rowContent
            x: listRow.leftPadding
            y: listRow.topPadding
            width: listRow.availableWidth
            spacing: 8
        }
    }
    component Arrow: Button {
        flat: true
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
        Layout.minimumWidth: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
    }
    // A ceiling's field, written when editing finishes: per keystroke, an emptied field or "0." on the way to
    // "0.5" would lift the ceiling in the middle of typing. Afterwards it shows the view model's own writing.
    component Ceiling: TextField {
        id: ceiling

        required property string held
        signal written(string text)

        Layout.fillWidth: true
        text: held
        onEditingFinished: {
            written(text)
            text = Qt.binding(() => ceiling.held)
        }

        TextMenu {}
    }

    Heading {
        text: qsTr("Processing")
    }
    ListCheckBox {
        objectName: "processAutomatically"
        Layout.fillWidth: true
        text: qsTr("Process conversations automatically", "the one switch that lets the rules below run")
        checked: settings.processAutomatically
        onToggled: {
            settings.setProcessAutomatically(checked)
            checked = Qt.binding(() => settings.processAutomatically)
        }
    }
    SmallPrint {
        text: qsTr("Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.")
    }

    // ── Language models ──────────────────────────────────────────────────────────────────────────────────
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Heading {
            text: qsTr("Language models")
        }
        Button {
            objectName: "theWayIn"
            visible: !models.editing
            text: qsTr("Add")
            onClicked: models.add()
        }
    }
    SmallPrint {
        text: qsTr("What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.")
    }
    ColumnLayout {
        id: modelList
        objectName: "modelList"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: models.rows

            delegate: ColumnLayout {
                id: modelEntry
                required property var modelData
                readonly property string rowId: String(modelData.id)

                objectName: "model." + rowId
                Layout.fillWidth: true
                spacing: 0

                ListRow {
                    objectName: "modelRow"
                    editor: models
                    rowId: modelEntry.rowId

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2

                        Label {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: String(modelEntry.modelData.name)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "where"
                            Layout.fillWidth: true
                            readonly property string model: String(modelEntry.modelData.model || "")
                            text: model !== "" ? model + " · " + String(modelEntry.modelData.endpoint || "")
                                               : String(modelEntry.modelData.endpoint || "")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                    Aside {
                        objectName: "default"
                        visible: modelEntry.modelData.isDefault === true
                        text: qsTr("default", "marks the model everything uses when nothing says otherwise")
                    }
                    Aside {
                        objectName: "off"
                        visible: modelEntry.modelData.enabled === false
                        text: qsTr("off", "a language model")
                    }
                }
                CardLoader {
                    objectName: "card"
                    settingsPage: section.page
                    shows: modelEntry
                    about: models
                    card: section.page.providerCard
                    active: models.editing && models.editingId === modelEntry.rowId
                }
            }
        }
    }
    Button {
        objectName: "addModelAtTheFoot"
        Layout.fillWidth: true
        visible: !models.editing && modelList.implicitHeight > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: models.add()
    }
    CardLoader {
        objectName: "newModelCard"
        settingsPage: section.page
        about: models
        card: section.page.providerCard
        active: models.editing && models.editingId === ""
    }

    // ── Prompts ──────────────────────────────────────────────────────────────────────────────────────────
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8

        Heading {
            text: qsTr("Prompts")
        }
        Button {
            objectName: "addPrompt"
            visible: !templates.editing
            text: qsTr("Add")
            onClicked: templates.add()
        }
    }
    SmallPrint {
        text: qsTr("What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.")
    }
    ColumnLayout {
        id: promptList
        objectName: "promptList"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: templates.rows

            delegate: ColumnLayout {
                id: promptEntry
                required property int index
                required property var modelData
                readonly property string rowId: String(modelData.id)

                objectName: "prompt." + rowId
                Layout.fillWidth: true
                spacing: 0

                ListRow {
                    objectName: "promptRow"
                    editor: templates
                    rowId: promptEntry.rowId

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2

                        Label {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: String(promptEntry.modelData.name)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            opacity: promptEntry.modelData.enabled === false ? 0.5 : 1
                        }
                        Label {
                            Layout.fillWidth: true
                            text: String(promptEntry.modelData.kindLabel || "") + " · "
                                  + String(promptEntry.modelData.shapeLabel || "")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                    Aside {
                        objectName: "changed"
                        visible: promptEntry.modelData.edited === true
                        text: qsTr("changed", "marks a shipped prompt whose words somebody has changed")
                    }
                    Aside {
                        objectName: "off"
                        visible: promptEntry.modelData.enabled === false
                        text: qsTr("off", "a prompt")
                    }
                    Arrow {
                        objectName: "moveUp"
                        text: "▲"
                        Accessible.name: qsTr("Move up")
                        enabled: promptEntry.index > 0
                        onClicked: templates.move(promptEntry.rowId, -1)
                    }
                    Arrow {
                        objectName: "moveDown"
                        text: "▼"
                        Accessible.name: qsTr("Move down")
                        enabled: promptEntry.index < (templates.rows || []).length - 1
                        onClicked: templates.move(promptEntry.rowId, 1)
                    }
                }
                CardLoader {
                    objectName: "card"
                    settingsPage: section.page
                    shows: promptEntry
                    card: section.page.templateCard
                    active: templates.editing && templates.editingId === promptEntry.rowId
                }
            }
        }
    }
    Button {
        objectName: "addPromptAtTheFoot"
        Layout.fillWidth: true
        visible: !templates.editing && promptList.implicitHeight > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: templates.add()
    }
    CardLoader {
        objectName: "newPromptCard"
        settingsPage: section.page
        card: section.page.templateCard
        active: templates.editing && templates.editingId === ""
    }

    // ── Rules ────────────────────────────────────────────────────────────────────────────────────────────
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8

        Heading {
            text: qsTr("Rules")
        }
        Button {
            objectName: "addRule"
            visible: !automations.editing
            text: qsTr("Add")
            onClicked: automations.add()
        }
    }
    SmallPrint {
        text: qsTr("What runs by itself, in this order. Each one fires at most once per conversation.")
    }
    ColumnLayout {
        id: ruleList
        objectName: "ruleList"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: automations.rows

            delegate: ColumnLayout {
                id: ruleEntry
                required property int index
                required property var modelData
                readonly property string rowId: String(modelData.id)

                objectName: "rule." + rowId
                Layout.fillWidth: true
                spacing: 0

                ListRow {
                    objectName: "ruleRow"
                    editor: automations
                    rowId: ruleEntry.rowId

                    ListCheckBox {
                        objectName: "ruleOn"
                        implicitWidth: 30
                        Layout.alignment: Qt.AlignVCenter
                        Accessible.name: String(ruleEntry.modelData.name)
                        checked: ruleEntry.modelData.enabled === true
                        onToggled: {
                            automations.toggle(ruleEntry.rowId, checked)
                            checked = Qt.binding(() => ruleEntry.modelData.enabled === true)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2

                        Label {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: String(ruleEntry.modelData.name)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            opacity: ruleEntry.modelData.enabled === false ? 0.5 : 1
                        }
                        Label {
                            objectName: "sentence"
                            Layout.fillWidth: true
                            text: String(ruleEntry.modelData.sentence || "")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                    Arrow {
                        objectName: "moveUp"
                        text: "▲"
                        Accessible.name: qsTr("Move up")
                        enabled: ruleEntry.index > 0
                        onClicked: automations.moveBy(ruleEntry.rowId, -1)
                    }
                    Arrow {
                        objectName: "moveDown"
                        text: "▼"
                        Accessible.name: qsTr("Move down")
                        enabled: ruleEntry.index < automations.count - 1
                        onClicked: automations.moveBy(ruleEntry.rowId, 1)
                    }
                }
                CardLoader {
                    objectName: "card"
                    settingsPage: section.page
                    shows: ruleEntry
                    card: section.page.automationCard
                    active: automations.editing && automations.editingId === ruleEntry.rowId
                }
            }
        }
    }
    Button {
        objectName: "addRuleAtTheFoot"
        Layout.fillWidth: true
        visible: !automations.editing && ruleList.implicitHeight > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: automations.add()
    }
    CardLoader {
        objectName: "newRuleCard"
        settingsPage: section.page
        card: section.page.automationCard
        active: automations.editing && automations.editingId === ""
    }

    // ── Spending ─────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        Layout.topMargin: 12
        text: qsTr("Spending", "the two monthly ceilings below")
    }
    Label {
        objectName: "monthSoFar"
        Layout.fillWidth: true
        visible: settings.monthSoFar !== ""
        text: settings.monthSoFar
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: settings.processingPaused ? Ink.bad(Material.theme) : Material.foreground
        opacity: settings.processingPaused ? 1 : 0.6
    }
    Ceiling {
        id: moneyField
        objectName: "moneyCeiling"
        placeholderText: qsTr("Money limit, monthly")
        held: settings.monthlyCeiling
        onWritten: typed => settings.setMonthlyCeiling(typed)
    }
    Ceiling {
        id: tokenField
        objectName: "tokenCeiling"
        placeholderText: qsTr("Token limit, monthly")
        held: settings.monthlyTokenCeiling
        onWritten: typed => settings.setMonthlyTokenCeiling(typed)
    }
    SmallPrint {
        text: qsTr("Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.")
    }

    // ── Defaults ─────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        Layout.topMargin: 12
        text: qsTr("Defaults")
    }
    SmallPrint {
        text: qsTr("Puts the prompts and the rules back as they came with the program. Your language models are left alone.")
    }
    Button {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: !templates.editing && !automations.editing
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreEverything.open()
    }
    Item {
        Layout.fillHeight: true
    }
}
