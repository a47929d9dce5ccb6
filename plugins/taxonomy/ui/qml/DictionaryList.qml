import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// One dictionary of the four: its heading, its hint, its entries with the settings window's card under the one
// being edited, and a new entry's card at the end of its own list. Which card is open is `taxonomy`'s alone.
ColumnLayout {
    id: dictionary

    required property var settingsPage
    required property string kind
    required property string heading
    required property var rows
    required property string hint

    readonly property alias entries: entries

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: dictionary.heading
            font.pixelSize: 15
            font.bold: true
        }
        Button {
            objectName: "add"
            visible: !taxonomy.editing
            text: qsTr("Add")
            onClicked: taxonomy.add(dictionary.kind)
        }
    }
    Label {
        Layout.fillWidth: true
        text: dictionary.hint
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        opacity: 0.6
    }

    ColumnLayout {
        id: entries
        objectName: "entries"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: dictionary.rows

            delegate: ColumnLayout {
                id: entry
                required property var modelData
                readonly property string rowId: String(modelData.id)
                readonly property bool retired: modelData.retired === true
                readonly property string description: String(modelData.description || "")

                objectName: "entry." + rowId
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "entryRow"
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: taxonomy.editingId === entry.rowId
                    implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding
                    contentItem: Item {}
                    onClicked: {
                        if (taxonomy.editing && taxonomy.editingId === entry.rowId)
                            taxonomy.cancel()
                        else
                            taxonomy.edit(entry.rowId)
                    }

                    RowLayout {
                        id: rowContent
                        x: row.leftPadding
                        y: row.topPadding
                        width: row.availableWidth
                        spacing: 8

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 2

                            Label {
                                objectName: "title"
                                Layout.fillWidth: true
                                text: String(entry.modelData.title || "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                opacity: entry.retired ? 0.5 : 1
                            }
                            // Capped at three lines: an instruction holds a whole prompt, read whole in its card.
                            Label {
                                objectName: "codeLine"
                                Layout.fillWidth: true
                                text: entry.description !== ""
                                      ? String(entry.modelData.code || "") + " · " + entry.description
                                      : String(entry.modelData.code || "")
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                        Label {
                            objectName: "high"
                            Layout.alignment: Qt.AlignVCenter
                            visible: entry.modelData.severity === "high"
                            text: qsTr("high", "marks a red flag whose occurrences are serious unless the model says otherwise")
                            font.pixelSize: 12
                            color: Ink.bad(Material.theme)
                            opacity: 0.8
                        }
                        Label {
                            objectName: "deleted"
                            Layout.alignment: Qt.AlignVCenter
                            visible: entry.retired
                            text: qsTr("deleted", "marks a dictionary entry that is no longer offered")
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                }
                CardLoader {
                    objectName: "card"
                    settingsPage: dictionary.settingsPage
                    shows: entry
                    card: dictionary.settingsPage.taxonomyCard
                    active: taxonomy.editing && taxonomy.editingId === entry.rowId
                }
            }
        }
    }
    Button {
        objectName: "addAtTheFoot"
        Layout.fillWidth: true
        visible: !taxonomy.editing && entries.implicitHeight > dictionary.settingsPage.scroller.height - 140
        text: qsTr("Add")
        onClicked: taxonomy.add(dictionary.kind)
    }
    // A new entry's card stands where its row will be: at the end of its own list, and of no other.
    CardLoader {
        objectName: "newCard"
        settingsPage: dictionary.settingsPage
        card: dictionary.settingsPage.taxonomyCard
        active: taxonomy.editing && taxonomy.editingId === "" && taxonomy.editingKind === dictionary.kind
    }
}
