import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// A settings page standing in for the pages that borrow the cards: each list's rows with a card loader under
// every row and one after the list, as the capture, processing, prompter and dictionary pages hold them.
ColumnLayout {
    id: host
    required property var page
    spacing: 0

    component Heading: Label {
        Layout.topMargin: 16
        Layout.bottomMargin: 4
        font.pixelSize: 18
        textFormat: Text.PlainText
    }
    // One list: its rows, a card under the open one, and a card after the last row for a new entry.
    component List: ColumnLayout {
        id: list
        property var rows: []
        property var about: null
        property Component card: null
        property string name: ""
        property bool editing: false
        property string editingId: ""
        property bool newHere: editing && editingId === ""
        property var open: id => {}
        property var close: () => {}
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: list.rows
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                readonly property bool isOpen: list.editing && list.editingId === modelData.id
                Layout.fillWidth: true
                spacing: 0
                ItemDelegate {
                    objectName: list.name + ".row." + entry.modelData.id
                    Layout.fillWidth: true
                    text: entry.modelData.name || entry.modelData.title || entry.modelData.id
                    highlighted: entry.isOpen
                    onClicked: entry.isOpen ? list.close() : list.open(entry.modelData.id)
                }
                CardLoader {
                    objectName: list.name + ".card." + entry.modelData.id
                    settingsPage: host.page
                    about: list.about
                    card: list.card
                    active: entry.isOpen
                }
            }
        }
        CardLoader {
            objectName: list.name + ".card.new"
            settingsPage: host.page
            about: list.about
            card: list.card
            active: list.newHere
        }
    }

    Heading { text: "Recognisers" }
    List {
        name: "providers"
        rows: providers.rows
        about: providers
        card: host.page.providerCard
        editing: providers.editing
        editingId: providers.editingId
        open: id => providers.edit(id)
        close: () => providers.cancel()
    }
    Heading { text: "Language models" }
    List {
        name: "models"
        rows: models.rows
        about: models
        card: host.page.providerCard
        editing: models.editing
        editingId: models.editingId
        open: id => models.edit(id)
        close: () => models.cancel()
    }
    Heading { text: "Prompts" }
    List {
        name: "prompts"
        rows: templates.rows
        about: templates
        card: host.page.templateCard
        editing: templates.editing
        editingId: templates.editingId
        newHere: templates.editing && templates.editingId === "" && !templates.realtime
        open: id => templates.edit(id)
        close: () => templates.cancel()
    }
    Heading { text: "Assistants" }
    List {
        name: "assistants"
        rows: templates.realtimeRows
        about: templates
        card: host.page.templateCard
        editing: templates.editing
        editingId: templates.editingId
        newHere: templates.editing && templates.editingId === "" && templates.realtime
        open: id => templates.edit(id)
        close: () => templates.cancel()
    }
    Heading { text: "Rules" }
    List {
        name: "rules"
        rows: automations.rows
        about: automations
        card: host.page.automationCard
        editing: automations.editing
        editingId: automations.editingId
        open: id => automations.edit(id)
        close: () => automations.cancel()
    }
    Repeater {
        model: [["category", "Categories", "categories"], ["tag", "Tags", "tags"],
                ["red_flag", "Red flags", "redFlags"], ["instruction", "Instructions", "instructions"]]
        delegate: ColumnLayout {
            id: dictionary
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            Heading { text: dictionary.modelData[1] }
            List {
                name: dictionary.modelData[0]
                rows: taxonomy[dictionary.modelData[2]]
                about: taxonomy
                card: host.page.taxonomyCard
                editing: taxonomy.editing
                editingId: taxonomy.editingId
                newHere: taxonomy.editing && taxonomy.editingId === "" && taxonomy.editingKind === dictionary.modelData[0]
                open: id => taxonomy.edit(id)
                close: () => taxonomy.cancel()
            }
        }
    }
}
