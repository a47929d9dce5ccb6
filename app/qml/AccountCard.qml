import QtQuick
import QtQml
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The form of one SIP account, opened under its row: every field writes straight to the draft `accounts`
// holds, and nothing is stored before Save. The password is written and never read back: the draft answers
// it empty, so the field keeps what was typed itself and forgets it whenever the draft is another one.
Item {
    id: card

    // The settings body, given or taken from the loader that holds the card: its words, its fold of the
    // server settings and its removal question. None once the loader has let the card go.
    readonly property var holder: parent
    property var body: holder && holder.settingsPage !== undefined ? holder.settingsPage : null
    readonly property alias firstField: nameField
    // Read by the tests and the pictures.
    readonly property alias passwordField: passwordField

    implicitHeight: column.implicitHeight + 24

    // A number field: empty for 0, each edit written as a number (0 when emptied), and then showing what the
    // draft kept, which may differ (a delay above the bound is kept at the bound).
    component NumberField: LabelledField {
        id: numberField
        property int value: 0
        signal numberEdited(int value)

        function shown(number) {
            return number === 0 ? "" : String(number)
        }

        text: shown(value)
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: {
            numberEdited(text === "" ? 0 : parseInt(text, 10))
            text = Qt.binding(() => numberField.shown(numberField.value))
        }

        TextMenu {}
    }

    // A picker of enumeration values that shows the draft's value; its list draws each value with `words`, a
    // word function of the body, and each picker words its own face. Choosing fixes its index, so each change
    // of the draft ties it to the draft again.
    component ValuePicker: LabelledPicker {
        id: valuePicker
        property var values: []
        property int value: 0
        property var words: (v) => String(v)
        signal valueChosen(int value)

        function indexFor(v) {
            return Math.max(0, values.indexOf(v))
        }
        function follow() {
            currentIndex = Qt.binding(() => valuePicker.indexFor(valuePicker.value))
        }

        model: values
        currentIndex: indexFor(value)
        delegate: PickerRow {
            picker: valuePicker
            words: valuePicker.words
        }
        onActivated: (index) => valueChosen(values[index])

        Connections {
            target: accounts
            function onEditorChanged() { valuePicker.follow() }
        }
    }

    // A small line under a control, in its cell.
    component SmallPrint: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.6
    }

    // The draft is another one (another row, a new account, Cancel, Save, the account gone): what was typed
    // belongs to the one before.
    Connections {
        target: accounts
        function onSelectionChanged() { passwordField.clear() }
    }
    // Built again under a draft that stays open, the field shows nothing: so nothing hidden is saved either.
    Component.onCompleted: accounts.password = ""

    ColumnLayout {
        id: column
        y: 12
        width: parent.width
        spacing: 12

        LabelledField {
            id: nameField
            objectName: "accountName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Name (optional)")
            text: accounts.displayName
            onTextEdited: accounts.displayName = text

            TextMenu {}
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            LabelledField {
                objectName: "accountUsername"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Username")
                text: accounts.username
                onTextEdited: accounts.username = text

                TextMenu {}
            }
            // No binding to the draft: it answers empty, and would be read again at every letter of another
            // field, wiping what was typed here.
            LabelledField {
                id: passwordField
                objectName: "accountPassword"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Password")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                onTextEdited: accounts.password = text

                TextMenu {}
            }
        }

        LabelledField {
            objectName: "accountDomain"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Server address")
            text: accounts.domain
            onTextEdited: accounts.domain = text

            TextMenu {}
        }

        // Under the login fields, so it is read before a password is typed.
        Label {
            objectName: "secretNote"
            readonly property bool plain: !card.body || card.body.secretNoteIsPlain()
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 12
            text: card.body ? card.body.secretNote() : ""
            color: plain ? card.Material.foreground : Ink.warn(card.Material.theme)
            opacity: plain ? 0.6 : 1
        }

        Button {
            objectName: "serverSettings"
            Layout.fillWidth: true
            flat: true
            text: card.body && card.body.advancedShown ? qsTranslate("SettingsBody", "Hide server settings")
                                                       : qsTranslate("SettingsBody", "Server settings")
            onClicked: card.body.advancedShown = !card.body.advancedShown
        }

        ColumnLayout {
            objectName: "serverFields"
            Layout.fillWidth: true
            spacing: 12
            visible: card.body !== null && card.body.advancedShown

            LabelledField {
                objectName: "accountAuthUser"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Authentication user")
                text: accounts.authUser
                onTextEdited: accounts.authUser = text

                TextMenu {}
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                ValuePicker {
                    objectName: "transport"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Transport")
                    values: [AccountsViewModel.Udp, AccountsViewModel.Tcp, AccountsViewModel.Tls]
                    value: accounts.transport
                    words: (v) => card.body.transportLabel(v)
                    displayText: card.body ? card.body.transportLabel(value) : ""
                    onValueChosen: (chosen) => accounts.transport = chosen
                }
                // 70000 is let through to the draft, where it shows as the port's fault.
                NumberField {
                    objectName: "accountPort"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Port")
                    validator: IntValidator { bottom: 1; top: 65535 }
                    value: accounts.port
                    onNumberEdited: (number) => accounts.port = number
                }
            }

            ColumnLayout {
                objectName: "tlsBlock"
                Layout.fillWidth: true
                spacing: 12
                visible: accounts.transport === AccountsViewModel.Tls

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    ListCheckBox {
                        objectName: "verifyCertificate"
                        Layout.fillWidth: true
                        text: qsTranslate("SettingsBody", "Verify the certificate")
                        checked: accounts.verifyCertificate
                        onToggled: accounts.verifyCertificate = checked
                    }
                    SmallPrint {
                        text: qsTranslate("SettingsBody", "Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.")
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    ValuePicker {
                        objectName: "callEncryption"
                        Layout.fillWidth: true
                        placeholderText: qsTranslate("SettingsBody", "Call encryption")
                        values: [AccountsViewModel.Off, AccountsViewModel.Offered, AccountsViewModel.Required]
                        value: accounts.mediaEncryption
                        words: (v) => card.body.encryptionLabel(v)
                        displayText: card.body ? card.body.encryptionLabel(value) : ""
                        onValueChosen: (chosen) => accounts.mediaEncryption = chosen
                    }
                    SmallPrint {
                        text: qsTranslate("SettingsBody", "Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.")
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                LabelledField {
                    objectName: "accountProxy"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Outbound proxy")
                    text: accounts.outboundProxy
                    onTextEdited: accounts.outboundProxy = text

                    TextMenu {}
                }
                LabelledField {
                    objectName: "accountRegistrar"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Registrar")
                    text: accounts.registrar
                    onTextEdited: accounts.registrar = text

                    TextMenu {}
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                // Digits only and no bounds of its own: the draft says when the interval is out of range. Nine
                // digits at most, so the number stays a number.
                NumberField {
                    objectName: "accountExpiry"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Re-register, seconds")
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                    value: accounts.expirySeconds
                    onNumberEdited: (number) => accounts.expirySeconds = number
                }
                ValuePicker {
                    objectName: "keypadTones"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Keypad tones")
                    values: [AccountsViewModel.Rfc2833, AccountsViewModel.SipInfo]
                    value: accounts.dtmfTransport
                    // Short words on the face, the long ones in the list.
                    words: (v) => card.body.dtmfLabel(v)
                    displayText: card.body ? card.body.dtmfShort(value) : ""
                    onValueChosen: (chosen) => accounts.dtmfTransport = chosen
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            text: qsTranslate("SettingsBody", "Answering")
        }

        ListCheckBox {
            objectName: "autoAnswer"
            Layout.fillWidth: true
            text: qsTranslate("SettingsBody", "Answer automatically")
            checked: accounts.autoAnswer
            onToggled: accounts.autoAnswer = checked
        }

        ColumnLayout {
            objectName: "delayBlock"
            Layout.fillWidth: true
            spacing: 4
            visible: accounts.autoAnswer

            // 25 is let through and kept at the bound.
            NumberField {
                objectName: "accountDelay"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Ring first, seconds")
                validator: IntValidator { bottom: 1; top: accounts.maxAutoAnswerAfterSeconds }
                value: accounts.autoAnswerAfterSeconds
                onNumberEdited: (number) => accounts.autoAnswerAfterSeconds = number
            }
            SmallPrint {
                text: qsTranslate("SettingsBody", "Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.").arg(accounts.maxAutoAnswerAfterSeconds)
            }
        }

        Label {
            objectName: "accountFault"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Ink.warn(card.Material.theme)
            text: card.body ? card.body.faultText(accounts.fault) : ""
            visible: text !== ""
        }

        CardFoot {
            objectName: "accountButtons"
            Layout.fillWidth: true
            canSave: accounts.canSave
            stored: !accounts.addingNew
            onSaveWanted: accounts.save()
            onCancelWanted: accounts.cancelEdit()
            onDeleteWanted: card.body.removeAccountDialog.open()
        }
    }
}
