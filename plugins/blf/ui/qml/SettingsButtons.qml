import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The speed-dial keys: one row each with its lamp, words and the arrows that place it in the panel's order, and
// the settings window's key card under the row it edits, or at the end for a new key. Nothing reaches the panel
// or the switch before the card's Save; which key is open, and its draft, live in `buttons`.
ColumnLayout {
    id: buttonsPage

    // The settings window.
    required property var page

    Layout.fillWidth: true
    spacing: 12

    component Arrow: Button {
        flat: true
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        Layout.alignment: Qt.AlignVCenter
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Buttons")
            font.pixelSize: 15
            font.bold: true
        }
        // A second key begun while one is filled in would throw the card's words away.
        Button {
            objectName: "theWayIn"
            visible: !buttons.editing
            text: qsTr("Add")
            onClicked: buttons.addButton()
        }
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.")
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    Label {
        objectName: "noButtons"
        Layout.fillWidth: true
        visible: buttons.buttons.length === 0 && !buttons.addingNew
        text: qsTr("No buttons yet. Add one, and a panel appears beside the dialler.")
        wrapMode: Text.Wrap
        font.pixelSize: 13
        opacity: 0.7
    }

    ColumnLayout {
        id: keysColumn
        objectName: "keysColumn"
        Layout.fillWidth: true
        spacing: 0

        // Bound to the count: every lamp the switch reports hands out a new list, and a row made again would
        // take the open card, and its cursor, with it.
        Repeater {
            model: buttons.buttons.length

            delegate: ColumnLayout {
                id: entry

                required property int index
                readonly property var key: buttons.buttons[index] || ({})
                readonly property bool open: buttons.editing && !buttons.addingNew && buttons.selectedId === key.id

                objectName: "keyEntry." + key.id
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "keyRow." + entry.key.id
                    Layout.fillWidth: true
                    padding: 6
                    hoverEnabled: true
                    highlighted: buttons.editing && buttons.selectedId === entry.key.id
                    implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding
                    onClicked: {
                        if (entry.open)
                            buttons.cancel()
                        else
                            buttons.select(entry.key.id)
                    }

                    // Drawn over the row rather than as its content item, whose parts cannot be named.
                    RowLayout {
                        id: rowContent
                        x: row.leftPadding
                        y: row.topPadding
                        width: row.availableWidth
                        spacing: 8

                        Rectangle {
                            objectName: "lamp"
                            visible: entry.key.watched === true
                            Layout.leftMargin: 6
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            Layout.alignment: Qt.AlignVCenter
                            radius: 5
                            color: buttonsPage.page.lampColour(entry.key.state)
                        }
                        Label {
                            objectName: "keyLabel"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            // Lined up with the labels of the keys that have a lamp.
                            Layout.leftMargin: entry.key.watched === true ? 0 : 22
                            Layout.alignment: Qt.AlignVCenter
                            text: entry.key.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "keyDetail"
                            Layout.alignment: Qt.AlignVCenter
                            Layout.maximumWidth: row.availableWidth / 2
                            text: buttonsPage.page.keyDetail(entry.key)
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                        Arrow {
                            objectName: "moveUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: entry.index > 0
                            onClicked: buttons.moveButton(entry.key.id, -1)
                        }
                        Arrow {
                            objectName: "moveDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: entry.index < buttons.buttons.length - 1
                            onClicked: buttons.moveButton(entry.key.id, 1)
                        }
                    }
                }
                // Under the row it belongs to, so a long list does not scroll away from what was pressed.
                CardLoader {
                    objectName: "keyCard." + entry.key.id
                    settingsPage: buttonsPage.page
                    about: buttons
                    card: buttonsPage.page.keyCard
                    shows: entry
                    active: entry.open
                }
            }
        }
    }

    // For somebody at the foot of a long list; measured against the list, which does not hold this button.
    Button {
        objectName: "addAtTheFoot"
        Layout.fillWidth: true
        visible: !buttons.editing && keysColumn.height > buttonsPage.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: buttons.addButton()
    }

    // Where the new key's row will stand.
    CardLoader {
        objectName: "newKeyCard"
        settingsPage: buttonsPage.page
        about: buttons
        card: buttonsPage.page.keyCard
        active: buttons.addingNew
    }

    Item {
        Layout.fillHeight: true
    }
}
