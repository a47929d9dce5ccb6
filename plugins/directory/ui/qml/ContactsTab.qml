import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The address book, a tab of the people window: a search, the contacts in the view model's order, and one card
// at a time that edits a contact, under its row or above the list for a new one. Every fact, the search and the
// draft live in `contacts`; the tab keeps only which row is chosen. Every call goes through the host's `dial`,
// which refuses while no line is registered.
Item {
    id: tab

    // ── The window's contract ────────────────────────────────────────────────────────────────────────────
    property string glyphs: ""
    property bool chosen: false
    // The window's way of dialling: it calls the act or says at its foot why not.
    property var dial: (act) => act()
    readonly property string title: qsTr("Contacts")
    readonly property string drawing: "book-contacts"
    readonly property bool isTheBook: true

    signal dialRefused(int reason)

    // ── Its own ──────────────────────────────────────────────────────────────────────────────────────────
    // A row keeps room for its buttons whether they show or not, so it never grows under the pointer.
    readonly property int controlHeight: 40
    readonly property int filterHeight: 44
    property string chosenContact: ""
    property Component contactCard: cardMaker
    readonly property alias list: contactList
    readonly property alias column: body

    Connections {
        target: contacts
        function onDialRefused(reason) { tab.dialRefused(reason) }
    }

    // ── Words ────────────────────────────────────────────────────────────────────────────────────────────
    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }
    function lineLabel(id) {
        const language = Qt.uiLanguage
        if (!id)
            return qsTr("Line")
        const lines = contacts.lines
        for (let i = 0; i < lines.length; ++i) {
            if (lines[i].id === id)
                return lines[i].label
        }
        return id
    }
    // One function and one label: two of these can never show at once.
    function emptyText() {
        const language = Qt.uiLanguage
        if (!contacts.available)
            return qsTr("The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.")
        if (contacts.shown > 0)
            return ""
        if (contacts.total === 0)
            return qsTr("No contacts yet. Add somebody, and their calls will arrive with their name.")
        return qsTr("Nothing here matches that.")
    }
    function contactDetail(row) {
        const language = Qt.uiLanguage
        if (!row.lineLabel)
            return row.number
        const line = row.lineMissing ? qsTr("%1 — this line is gone; calls go out on the current one").arg(row.lineLabel)
                                     : row.lineLabel
        return qsTr("%1 · %2").arg(row.number).arg(line)
    }
    function faultText(fault) {
        const language = Qt.uiLanguage
        switch (fault) {
        case ContactsViewModel.MissingName: return qsTr("A contact needs a name.")
        case ContactsViewModel.MissingNumber: return qsTr("A contact needs a number.")
        }
        return ""
    }

    // ── Acts ─────────────────────────────────────────────────────────────────────────────────────────────
    function dialContact(id) {
        tab.dial.call(null, () => contacts.dial(id))
    }
    function choose(id) {
        chosenContact = chosenContact === id ? "" : id
    }
    function editOrClose(id) {
        if (contacts.editing && contacts.editingId === id)
            contacts.cancelEdit()
        else
            contacts.edit(id)
    }
    function askToRemove() {
        removeDialog.open()
    }

    ColumnLayout {
        id: body
        objectName: "tabColumn"
        anchors.fill: parent
        spacing: 12
        focus: true

        // A key handler here, not a window-wide shortcut: a field or a question that wants Escape keeps it.
        Keys.onEscapePressed: event => {
            contacts.cancelEdit()
            tab.chosenContact = ""
            body.forceActiveFocus()
            event.accepted = true
        }

        RowLayout {
            objectName: "searchRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8

            TextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                implicitHeight: tab.filterHeight
                visible: contacts.available
                placeholderText: qsTr("Search")
                text: contacts.search
                rightPadding: clearSearch.visible ? clearSearch.width + 8 : 0
                onTextEdited: contacts.search = text

                TextMenu {}

                ToolButton {
                    id: clearSearch
                    objectName: "clearSearch"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: searchField.text !== ""
                    flat: true
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    display: AbstractButton.IconOnly
                    icon.source: tab.glyph("dismiss")
                    icon.width: 14
                    icon.height: 14
                    text: qsTr("Clear the search")
                    Accessible.name: text
                    onClicked: {
                        contacts.search = ""
                        searchField.forceActiveFocus()
                    }

                    Hint {
                        owner: clearSearch
                        text: clearSearch.text
                        visible: clearSearch.hovered
                    }
                }
            }
            // Without the book the field goes and Add stays where it was, disabled.
            Item {
                Layout.fillWidth: true
                visible: !contacts.available
            }
            Button {
                objectName: "addContact"
                implicitHeight: tab.filterHeight
                topInset: 0
                bottomInset: 0
                enabled: contacts.available && !contacts.editing
                text: qsTr("Add")
                onClicked: contacts.addContact()
            }
        }
        // Above the list and outside it, so its growing while somebody types never moves the rows.
        Loader {
            id: newCard
            objectName: "newContactCard"
            Layout.fillWidth: true
            // The card as whatever it is: its height is asked by name.
            readonly property var card: item
            Layout.preferredHeight: card ? card.implicitHeight : 0
            active: contacts.editing && contacts.editingId === ""
            visible: active
            sourceComponent: tab.contactCard
        }

        Item {
            objectName: "body"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: contactList
                objectName: "contactList"
                anchors.fill: parent
                clip: true
                spacing: 0
                visible: contacts.available && contacts.shown > 0
                model: contacts.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ThinScrollBar {}

                delegate: Column {
                    id: entry

                    required property var contact
                    required property int index
                    readonly property var row: contact
                    readonly property bool picked: tab.chosenContact !== "" && tab.chosenContact === row.id

                    objectName: "contactEntry." + row.id
                    width: ListView.view.width

                    ItemDelegate {
                        id: contactRow

                        readonly property bool showsControls: hovered || entry.picked

                        objectName: "contactRow." + entry.row.id
                        width: entry.width
                        height: Math.max(texts.implicitHeight, tab.controlHeight) + 16
                        padding: 0
                        hoverEnabled: true
                        highlighted: entry.picked
                        onClicked: tab.choose(entry.row.id)
                        // The style takes the second press of a double press for no click at all: the choice
                        // the first press made is undone here, so a double press leaves it where it was.
                        onDoubleClicked: {
                            tab.choose(entry.row.id)
                            tab.dialContact(entry.row.id)
                        }

                        // Drawn over the row rather than as its content item, whose parts cannot be named.
                        Column {
                            id: texts
                            x: 16
                            width: parent.width - 32
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            Label {
                                objectName: "contactName"
                                width: parent.width
                                text: entry.row.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 15
                            }
                            Label {
                                objectName: "contactDetail"
                                width: parent.width
                                text: tab.contactDetail(entry.row)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                opacity: 0.7
                            }
                        }

                        RowActs {
                            id: acts
                            objectName: "rowActs"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: contactRow.showsControls
                            over: contactRow.hovered
                            picked: entry.picked

                            RowButton {
                                objectName: "editContact"
                                glyph: "edit"
                                glyphs: tab.glyphs
                                text: qsTr("Edit")
                                onClicked: tab.editOrClose(entry.row.id)
                            }
                            RowButton {
                                objectName: "callContact"
                                glyph: "call"
                                glyphs: tab.glyphs
                                text: qsTr("Call")
                                onClicked: tab.dialContact(entry.row.id)
                            }
                        }
                        RowMenu {
                            objectName: "rowMenu"
                            acts: acts
                            number: entry.row.number
                        }
                    }

                    Loader {
                        id: rowCard
                        objectName: "contactCard." + entry.row.id
                        // Moves the list once, the first time a card just built has a height.
                        property bool placed: false
                        width: entry.width
                        // Stated: an emptied loader goes on reporting the height of what it held.
                        readonly property var card: item
                        height: card ? card.implicitHeight : 0
                        active: contacts.editing && contacts.editingId === entry.row.id
                        sourceComponent: tab.contactCard

                        onLoaded: {
                            placed = false
                            settle()
                        }
                        onHeightChanged: settle()
                        // Counted from the row and the card rather than asked of the list, which learns the entry's
                        // new height only at its next layout; the row's top stays in view before the card's foot.
                        function settle() {
                            if (placed || height <= 0 || !item)
                                return
                            placed = true
                            const bottom = entry.y + contactRow.height + height
                            const wanted = Math.max(contactList.contentY, bottom - contactList.height)
                            contactList.contentY = Math.min(wanted, entry.y)
                        }
                    }
                }
            }

            Label {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: text !== ""
                text: tab.emptyText()
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.7
            }
        }
    }

    Component {
        id: cardMaker

        Pane {
            id: card

            objectName: "contactCardPane"
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 12
            background: Rectangle {
                readonly property color ink: card.Material.foreground
                color: Qt.rgba(ink.r, ink.g, ink.b, 0.06)
            }
            // Codes in the model and words in the rows, so a change of language keeps the choice.
            readonly property var lineIds: {
                const ids = [""]
                for (const line of contacts.lines)
                    ids.push(line.id)
                return ids
            }

            function markTheLine() {
                const at = lineIds.indexOf(contacts.accountId)
                linePicker.currentIndex = at < 0 ? 0 : at
            }
            Component.onCompleted: {
                markTheLine()
                nameField.forceActiveFocus()
            }
            onLineIdsChanged: markTheLine()
            Connections {
                target: contacts
                function onEditorChanged() { card.markTheLine() }
            }

            ColumnLayout {
                width: card.availableWidth
                spacing: 12

                LabelledField {
                    id: nameField
                    objectName: "contactName"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Name", "of a person")
                    text: contacts.name
                    onTextEdited: contacts.name = text

                    TextMenu {}
                }
                LabelledField {
                    objectName: "contactNumber"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Number")
                    text: contacts.number
                    onTextEdited: contacts.number = text

                    TextMenu {}
                }
                PickerBox {
                    id: linePicker
                    objectName: "contactLine"
                    Layout.fillWidth: true
                    model: card.lineIds
                    displayText: tab.lineLabel(card.lineIds[currentIndex] || "")
                    delegate: PickerRow {
                        picker: linePicker
                        words: (id) => tab.lineLabel(id)
                    }
                    onActivated: (index) => contacts.accountId = card.lineIds[index]
                }
                Label {
                    objectName: "contactFault"
                    Layout.fillWidth: true
                    // An empty card does not scold.
                    visible: text !== "" && (contacts.name !== "" || contacts.number !== "")
                    text: tab.faultText(contacts.fault)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Ink.bad(card.Material.theme)
                }
                CardFoot {
                    objectName: "contactButtons"
                    Layout.fillWidth: true
                    canSave: contacts.canSave
                    stored: contacts.editingId !== ""
                    onSaveWanted: contacts.save()
                    onCancelWanted: contacts.cancelEdit()
                    onDeleteWanted: tab.askToRemove()
                }
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeDialog"
        // Read as it opens: once the contact is gone the view model no longer knows them.
        property string removing: ""
        property string named: ""
        title: qsTr("Delete this contact?")
        actionText: qsTr("Delete")
        onAboutToShow: {
            removing = contacts.editingId
            named = contacts.name
        }
        onAccepted: contacts.removeContact(removing)

        Label {
            objectName: "removeText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 will be deleted. Calls already in the history keep the number.").arg(removeDialog.named)
        }
    }
}
