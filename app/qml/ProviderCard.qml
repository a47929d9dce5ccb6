import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one speech recogniser or language model, whichever list its loader is about: what it is, where
// it is, how to reach it (with a connection test), which model, the ticks, the advanced fold and the foot.
// Every control shows the list's draft and hands each change straight back; nothing is kept here.
Pane {
    id: card

    // The body that lends the card: its fold flag, the sentence under the key and the question.
    // Whatever holds the card (its loader), asked by name.
    readonly property var holder: parent
    property var settingsBody: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    // The list being edited, as whatever view model it is: its members are asked by name.
    readonly property var page: holder && holder.about !== undefined && holder.about !== null ? holder.about
                                                                                               : providers
    readonly property alias firstField: nameField
    readonly property bool twoColumns: page.canStream && width >= 520
    readonly property bool extrasShown: settingsBody !== null && settingsBody.providerExtrasShown

    padding: 0
    implicitHeight: column.implicitHeight + 24
    Material.elevation: 2

    function noteUnderKey() {
        return settingsBody ? settingsBody.secretNote() : ""
    }
    function keyNoteIsPlain() {
        return !settingsBody || settingsBody.secretNoteIsPlain()
    }
    function typeIndex() {
        const types = page.types || []
        for (let i = 0; i < types.length; ++i) {
            if (types[i].id === page.type)
                return i
        }
        return -1
    }
    function testColour() {
        switch (page.testState) {
        case "refused": return Ink.bad(Material.theme)
        case "reached": return Ink.good(Material.theme)
        }
        return Material.foreground
    }
    function liveAddressNote() {
        const language = Qt.uiLanguage
        if (page.runsHere)
            return qsTranslate("SettingsBody", "Empty is worked out from the address beside it.")
        const example = page.liveAddressExample()
        if (example !== "")
            return qsTranslate("SettingsBody", "For example: %1").arg(example)
        return qsTranslate("SettingsBody", "A prompter needs this filled in.")
    }
    function liveModelNote() {
        const language = Qt.uiLanguage
        const example = page.liveModelExample()
        if (example !== "")
            return qsTranslate("SettingsBody", "Empty sends no model name. This vendor publishes %1.").arg(example)
        return qsTranslate("SettingsBody", "Empty sends no model name.")
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 12

        CardGrid {
            id: grid
            objectName: "grid"
            twoColumns: card.twoColumns

            // Name
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                LabelledField {
                    id: nameField
                    objectName: "name"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Name")
                    text: card.page.name
                    onTextEdited: card.page.setName(text)
                    TextMenu {}
                }
            }
            // Kind
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                LabelledPicker {
                    id: kindPicker
                    objectName: "kind"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Kind")
                    model: card.page.types
                    textRole: "label"
                    currentIndex: Math.max(0, card.typeIndex())
                    displayText: card.typeIndex() >= 0 ? card.page.types[card.typeIndex()].label : ""
                    onActivated: index => card.page.setType(card.page.types[index].id)

                    delegate: MenuItem {
                        id: kindRow
                        required property var modelData
                        required property int index
                        width: ListView.view ? ListView.view.width : implicitWidth
                        highlighted: kindPicker.highlightedIndex === index
                        text: modelData.label
                        contentItem: RowLayout {
                            spacing: 6
                            Text {
                                Layout.fillWidth: true
                                text: kindRow.modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: kindRow.font
                                color: kindPicker.currentIndex === kindRow.index ? kindPicker.Material.accent
                                                                                 : kindPicker.Material.foreground
                                verticalAlignment: Text.AlignVCenter
                            }
                            Glyph {
                                objectName: "transcribes"
                                visible: kindRow.modelData.transcribes === true
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                opacity: 0.7
                                source: settings.glyphSet + "/clock.svg"
                            }
                            Glyph {
                                objectName: "listens"
                                visible: kindRow.modelData.listens === true
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                opacity: 0.7
                                source: settings.glyphSet + "/flash.svg"
                            }
                        }
                    }
                }
            }
            // Address
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                LabelledField {
                    id: addressField
                    objectName: "address"
                    Layout.fillWidth: true
                    placeholderText: card.page.canStream ? qsTranslate("SettingsBody", "Address for transcripts")
                                                         : qsTranslate("SettingsBody", "Address")
                    text: card.page.endpoint
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    onTextEdited: card.page.setEndpoint(text)
                    TextMenu {}
                }
                CardNote {
                    Layout.fillWidth: true
                    objectName: "addressExample"
                    text: (Qt.uiLanguage, card.page.type, qsTranslate("SettingsBody", "For example: %1").arg(card.page.addressExample()))
                }
            }
            // Address for the prompter
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                visible: card.page.canStream
                LabelledField {
                    objectName: "liveAddress"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Address for the prompter")
                    text: card.page.realtimeEndpoint
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    onTextEdited: card.page.setRealtimeEndpoint(text)
                    TextMenu {}
                }
                CardNote {
                    Layout.fillWidth: true
                    objectName: "liveAddressNote"
                    text: (card.page.type, card.page.runsHere, card.liveAddressNote())
                }
            }
            // Key
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                LabelledField {
                    id: keyField
                    objectName: "key"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Key")
                    // Masked at all times, focused or not: nothing here ever shows it.
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    text: card.page.token
                    onTextEdited: card.page.setToken(text)
                    TextMenu {}
                }
                CardNote {
                    Layout.fillWidth: true
                    objectName: "keyNote"
                    text: (accounts.keyring, card.noteUnderKey())
                    opacity: card.keyNoteIsPlain() ? 0.6 : 1
                    color: card.keyNoteIsPlain() ? card.Material.foreground : Ink.warn(card.Material.theme)
                }
            }
            // Test
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                Button {
                    id: testButton
                    objectName: "test"
                    Layout.fillWidth: true
                    Layout.preferredHeight: keyField.implicitHeight
                    topInset: 0
                    bottomInset: 0
                    text: qsTranslate("SettingsBody", "Test")
                    enabled: card.page.endpoint !== "" && card.page.testState !== "trying"
                    onClicked: card.page.test()
                }
                Label {
                    objectName: "testLine"
                    Layout.fillWidth: true
                    visible: card.page.testDetail !== ""
                    text: card.page.testDetail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: card.testColour()
                    opacity: card.page.testState === "trying" ? 0.6 : 1
                }
            }
            // Model: its cell stays in two columns, empty, so the live model keeps to the right.
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                visible: card.page.needsModel || card.twoColumns
                ModelBox {
                    objectName: "model"
                    Layout.fillWidth: true
                    visible: card.page.needsModel
                    placeholderText: card.page.canStream ? qsTranslate("SettingsBody", "Model for transcripts")
                                                         : qsTranslate("SettingsBody", "Model")
                    model: card.page.offeredModels
                    value: card.page.model
                    draft: card.page
                    onWritten: name => card.page.setModel(name)
                }
                CardNote {
                    Layout.fillWidth: true
                    objectName: "withoutTimes"
                    visible: card.page.needsModel && card.page.modelAnswersWithoutTimes
                    text: qsTranslate("SettingsBody", "This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.")
                }
            }
            // Model for the prompter
            ColumnLayout {
                width: grid.cellWidth
                spacing: 4
                visible: card.page.canStream
                ModelBox {
                    objectName: "liveModel"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("SettingsBody", "Model for the prompter")
                    model: card.page.offeredRealtimeModels
                    value: card.page.realtimeModel
                    draft: card.page
                    onWritten: name => card.page.setRealtimeModel(name)
                }
                CardNote {
                    Layout.fillWidth: true
                    objectName: "liveModelNote"
                    text: (card.page.type, card.liveModelNote())
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 0
            ListCheckBox {
                objectName: "useAsDefault"
                visible: !card.page.listens
                text: qsTranslate("SettingsBody", "Use as default")
                checked: card.page.isDefault
                onToggled: card.page.setIsDefault(checked)
            }
            ListCheckBox {
                objectName: "defaultForTranscripts"
                visible: card.page.listens && card.page.canTranscribe
                text: qsTranslate("SettingsBody", "Default for transcripts")
                checked: card.page.isDefault
                onToggled: card.page.setIsDefault(checked)
            }
            ListCheckBox {
                objectName: "defaultForPrompter"
                visible: card.page.listens && card.page.canStream
                text: qsTranslate("SettingsBody", "Default for the prompter")
                checked: card.page.isRealtimeDefault
                onToggled: card.page.setIsRealtimeDefault(checked)
            }
            ListCheckBox {
                objectName: "enabled"
                text: qsTranslate("SettingsBody", "Enabled")
                checked: card.page.switchedOn
                onToggled: card.page.setSwitchedOn(checked)
            }
        }

        Button {
            objectName: "fold"
            Layout.fillWidth: true
            flat: true
            topInset: 0
            bottomInset: 0
            text: card.extrasShown ? qsTranslate("SettingsBody", "Hide advanced settings")
                                   : qsTranslate("SettingsBody", "Advanced settings")
            onClicked: {
                if (card.settingsBody)
                    card.settingsBody.providerExtrasShown = !card.settingsBody.providerExtrasShown
            }
        }

        ProviderExtras {
            objectName: "extras"
            Layout.fillWidth: true
            visible: card.extrasShown
            page: card.page
        }

        CardFoot {
            canSave: card.page.complete
            stored: card.page.editingId !== ""
            onSaveWanted: card.page.save()
            onCancelWanted: card.page.cancel()
            onDeleteWanted: {
                if (card.settingsBody)
                    card.settingsBody.removeProviderDialog.ask(card.page)
            }
        }
    }
}
