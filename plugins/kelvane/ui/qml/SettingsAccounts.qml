import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The phone's lines: one row each with its tick (whether this phone uses it, stored), its dot and note (how it
// is registered now, momentary), the connect button and the arrows that place it in the list. The account card
// of the settings body opens under the row it edits, or at the end for a new account. Which account is open,
// and its draft, live in the view model; the page keeps nothing.
ColumnLayout {
    id: accountsPage

    required property var page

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
        Layout.minimumWidth: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Accounts")
            font.pixelSize: 15
            font.bold: true
        }
        Button {
            objectName: "theWayIn"
            visible: !accounts.editing
            text: qsTr("Add")
            onClicked: accounts.addAccount()
        }
    }

    Label {
        objectName: "noAccounts"
        Layout.fillWidth: true
        visible: accounts.count === 0
        text: qsTr("No accounts yet. Add the one your provider or administrator gave you.")
        wrapMode: Text.Wrap
        opacity: 0.6
    }

    ColumnLayout {
        id: accountList
        objectName: "accountList"
        Layout.fillWidth: true
        spacing: 0

        // Bound to the count: the view model rebuilds its list on every change, and each row fetches its own.
        Repeater {
            model: accounts.count

            delegate: ColumnLayout {
                id: entry

                required property int index
                property var modelData: accounts.accountAt(index)
                readonly property string accountId: modelData.id
                readonly property bool open: accounts.editing && accounts.selectedId === accountId

                objectName: "accountEntry." + accountId
                Layout.fillWidth: true
                spacing: 0

                Connections {
                    target: accounts
                    function onAccountsChanged() { entry.modelData = accounts.accountAt(entry.index) }
                }

                ItemDelegate {
                    id: row
                    objectName: "accountRow." + entry.accountId
                    Layout.fillWidth: true
                    padding: 6
                    hoverEnabled: true
                    highlighted: accounts.selectedId === entry.accountId
                    onClicked: {
                        if (entry.open)
                            accounts.cancelEdit()
                        else
                            accounts.select(entry.accountId)
                    }

                    // Drawn over the row rather than as its content item, whose parts cannot be named.
                    implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding

                    RowLayout {
                        id: rowContent
                        x: row.leftPadding
                        y: row.topPadding
                        width: row.availableWidth
                        spacing: 8

                        CheckBox {
                            objectName: "useAccount"
                            padding: 0
                            // 6 pixels in, by the row's padding: its hover circle stays inside the row's highlight.
                            Layout.preferredWidth: implicitIndicatorWidth
                            Layout.alignment: Qt.AlignVCenter
                            checked: entry.modelData.enabled
                            Accessible.name: qsTr("Use this account")
                            onToggled: {
                                accounts.setAccountEnabled(entry.accountId, checked)
                                checked = Qt.binding(() => entry.modelData.enabled)
                            }
                        }
                        Rectangle {
                            objectName: "stateDot"
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            Layout.alignment: Qt.AlignVCenter
                            radius: 5
                            color: accountsPage.page.stateColor(entry.modelData)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 0

                            Label {
                                objectName: "accountLabel"
                                Layout.fillWidth: true
                                text: entry.modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                            }
                            Label {
                                id: note
                                objectName: "accountNote"
                                Layout.fillWidth: true
                                readonly property bool cut: truncated
                                readonly property alias hint: noteHint
                                visible: text !== ""
                                text: accountsPage.page.rowNote(entry.modelData)
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: 11
                                opacity: 0.6

                                HoverHandler {
                                    id: overNote
                                }
                                Hint {
                                    id: noteHint
                                    objectName: "noteHint"
                                    owner: note
                                    text: note.text
                                    visible: overNote.hovered && note.cut
                                }
                            }
                        }
                        Button {
                            objectName: "connectButton"
                            readonly property bool registered: accountsPage.page.stateIs(entry.modelData, AccountsViewModel.Registered)
                            readonly property bool usable: entry.modelData.enabled === true
                            flat: true
                            focusPolicy: Qt.NoFocus
                            // Kept in the row when unused, so every row has the same height.
                            enabled: usable
                            opacity: usable ? 1 : 0
                            Accessible.ignored: !usable
                            Layout.alignment: Qt.AlignVCenter
                            text: registered ? qsTr("Disconnect") : qsTr("Connect")
                            onClicked: {
                                if (registered)
                                    accounts.disconnectAccount(entry.accountId)
                                else
                                    accounts.connectAccount(entry.accountId)
                            }
                        }
                        Arrow {
                            objectName: "moveUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: entry.index > 0
                            onClicked: accounts.moveAccount(entry.accountId, -1)
                        }
                        Arrow {
                            objectName: "moveDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: entry.index < accounts.count - 1
                            onClicked: accounts.moveAccount(entry.accountId, 1)
                        }
                    }
                }
                CardLoader {
                    objectName: "accountCard." + entry.accountId
                    settingsPage: accountsPage.page
                    about: accounts
                    card: accountsPage.page.accountCard
                    shows: entry
                    active: accounts.editing && !accounts.addingNew && accounts.selectedId === entry.accountId
                }
            }
        }
    }

    Button {
        objectName: "addAtTheFoot"
        Layout.fillWidth: true
        // Only where the list is long enough for the first one to be out of sight.
        visible: !accounts.editing && accountList.height > accountsPage.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: accounts.addAccount()
    }

    CardLoader {
        objectName: "newAccountCard"
        settingsPage: accountsPage.page
        about: accounts
        card: accountsPage.page.accountCard
        active: accounts.addingNew
    }

    Label {
        objectName: "registrationSummary"
        Layout.fillWidth: true
        visible: text !== ""
        text: accountsPage.page.registrationSummary
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Ink.bad(Material.theme)
    }

    Item {
        Layout.fillHeight: true
    }
}
