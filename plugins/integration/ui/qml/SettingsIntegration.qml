import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The integration settings section: webhooks (a request per call event to an address the person chooses) and local
// control (the HTTP interface on this computer). Everything is `settings`' and the registry's; no secret passes
// through this page's state: a token is handed over when it is typed, the field is emptied, and all that comes back
// is whether one is stored.
ColumnLayout {
    id: section

    required property var page

    readonly property bool dark: Material.theme === Material.Dark
    readonly property color foreground: Material.foreground
    readonly property color badInk: Material.color(Material.Red, dark ? Material.Shade300 : Material.Shade800)
    readonly property color warnInk: dark ? Material.color(Material.Amber)
                                          : Qt.darker(Material.color(Material.Amber, Material.Shade900), 1.4)

    // The settings' own one-pass filling, so a value that itself holds "%2" stays as it is.
    function fill(text, values) {
        return section.page.filled(text, values)
    }
    function portText() {
        return settings.apiPort > 0 ? String(settings.apiPort) : ""
    }

    spacing: 12

    // The right-button menu of a text field, made at the press. A field that echoes dots copies and cuts nothing.
    component FieldMenu: MouseArea {
        id: fieldMenu

        property var field: parent
        // While the menu is open the field has lost the keyboard to it, not been left.
        property bool open: false

        // The menu made at the last press, while it is open.
        property var shown: null

        // The menu, opened at the point given.
        function present(x, y) {
            shown = menuMaker.createObject(fieldMenu)
            open = true
            shown.popup(x, y)
            return shown
        }

        objectName: "fieldMenu"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => present(mouse.x, mouse.y)

        Component {
            id: menuMaker

            Menu {
                onClosed: {
                    fieldMenu.open = false
                    fieldMenu.shown = null
                    destroy()
                }

                MenuItem {
                    objectName: "fieldCut"
                    text: qsTr("Cut")
                    enabled: fieldMenu.field.selectedText !== ""
                    onTriggered: {
                        if (fieldMenu.field.echoMode === TextInput.Normal)
                            fieldMenu.field.cut()
                    }
                }
                MenuItem {
                    objectName: "fieldCopy"
                    text: qsTr("Copy")
                    enabled: fieldMenu.field.selectedText !== ""
                    onTriggered: {
                        if (fieldMenu.field.echoMode === TextInput.Normal)
                            fieldMenu.field.copy()
                    }
                }
                MenuItem {
                    text: qsTr("Paste")
                    enabled: fieldMenu.field.canPaste
                    onTriggered: fieldMenu.field.paste()
                }
                MenuItem {
                    text: qsTr("Select all")
                    enabled: fieldMenu.field.length > 0
                    onTriggered: fieldMenu.field.selectAll()
                }
            }
        }
    }

    // A field that hands a secret over and keeps nothing: it echoes dots and binds no text. Leaving it hands over
    // only a text that is not empty; Return or Enter hands over any text, so an empty one removes the stored
    // secret. The field is emptied after each hand-over, so a text is never handed over twice.
    component SecretField: TextField {
        id: secret

        property bool stored: false
        property string emptyPlaceholder
        signal handedOver(string token)

        function handOver(always) {
            if (!always && secret.text === "")
                return
            const token = secret.text
            secret.clear()
            secret.handedOver(token)
        }

        Layout.fillWidth: true
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        placeholderText: stored ? qsTr("Saved — type to replace it") : emptyPlaceholder
        Keys.onReturnPressed: handOver(true)
        Keys.onEnterPressed: handOver(true)
        onActiveFocusChanged: {
            if (!activeFocus && !secretMenu.open)
                handOver(false)
        }

        FieldMenu {
            id: secretMenu
        }
    }

    component Heading: Label {
        font.pixelSize: 15
        font.bold: true
    }
    component SubHeading: Label {
        Layout.topMargin: 4
        font.pixelSize: 13
        font.bold: true
    }
    component Note: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
    }
    component SecretNote: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: section.page.secretNote()
        color: section.page.secretNoteIsPlain() ? section.foreground : section.warnInk
        opacity: section.page.secretNoteIsPlain() ? 0.6 : 1
    }

    // ---- Webhooks.
    Heading {
        text: qsTr("Webhooks")
    }
    CheckBox {
        objectName: "theWayIn"
        text: qsTr("Tell another system about calls")
        checked: settings.webhooksEnabled
        onToggled: settings.setWebhooksEnabled(checked)
    }
    Note {
        text: qsTr("A request is sent for each event you tick below.")
    }
    TextField {
        id: address

        objectName: "webhookUrl"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        text: settings.webhookUrl
        placeholderText: qsTr("Address, for example ") + "http://crm.example.com/calls"
        onEditingFinished: settings.setWebhookUrl(text)

        FieldMenu {}
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        spacing: 8

        Label {
            text: qsTr("Method")
            font.pixelSize: 13
        }
        RadioButton {
            objectName: "methodPost"
            implicitHeight: 30
            text: settings.postName
            checked: settings.webhookPost
            onClicked: settings.setWebhookPost(true)
        }
        RadioButton {
            objectName: "methodGet"
            implicitHeight: 30
            text: settings.getName
            checked: !settings.webhookPost
            onClicked: settings.setWebhookPost(false)
        }
        Item {
            Layout.fillWidth: true
        }
    }
    SubHeading {
        enabled: settings.webhooksEnabled
        text: qsTr("Events")
    }
    // A tight group: three ticks at the page's spacing would take a third of the page.
    ColumnLayout {
        objectName: "webhookEvents"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        spacing: 0

        Repeater {
            model: uiRegistry.outboundEvents

            CheckBox {
                required property string modelData

                implicitHeight: 30
                text: (uiRegistry.revision, uiRegistry.outboundEventTitle(modelData))
                checked: (settings.webhookRevision, settings.webhookWants(modelData))
                onToggled: settings.setWebhookEvent(modelData, checked)
            }
        }
    }
    // The address template of a GET: hidden for a POST, which carries its fields in a body instead.
    ColumnLayout {
        objectName: "webhookTemplateItems"
        Layout.fillWidth: true
        visible: settings.webhooksEnabled && !settings.webhookPost
        spacing: 12

        SubHeading {
            text: qsTr("Address")
        }
        TextField {
            objectName: "webhookTemplate"
            Layout.fillWidth: true
            placeholderText: qsTr("Query template")
            text: settings.webhookTemplate
            onEditingFinished: settings.setWebhookTemplate(text)

            FieldMenu {}
        }
        Label {
            objectName: "webhookTemplateLine"
            readonly property bool refused: settings.webhookTemplateProblems.length > 0

            Layout.fillWidth: true
            text: refused ? section.fill(qsTr("This phone does not know: %1"), [settings.webhookTemplateProblems.join(", ")])
                          : section.fill(qsTr("For example: %1"), [section.page.templateExample])
            textFormat: Text.PlainText
            color: refused ? section.badInk : section.foreground
            opacity: refused ? 1 : 0.6
            font.pixelSize: 12
            wrapMode: Text.WrapAnywhere
        }
        Note {
            objectName: "webhookPlaceholders"
            text: section.fill(qsTr("You can use: %1"), [settings.webhookPlaceholders.join(", ")])
        }
    }
    SubHeading {
        enabled: settings.webhooksEnabled
        text: qsTr("Authorization")
    }
    TextField {
        objectName: "webhookHeaderName"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        placeholderText: qsTr("Header name")
        text: settings.webhookHeaderName
        onEditingFinished: settings.setWebhookHeaderName(text)

        FieldMenu {}
    }
    SecretField {
        objectName: "webhookToken"
        enabled: settings.webhooksEnabled
        stored: settings.webhookTokenStored
        emptyPlaceholder: qsTr("Header value")
        onHandedOver: (token) => settings.setWebhookToken(token)
    }
    SecretNote {}
    Button {
        objectName: "sendTestWebhook"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTr("Send a test event")
        enabled: settings.webhooksEnabled && settings.webhookUrl !== ""
        onClicked: settings.sendTestWebhook()
    }
    Note {
        text: qsTr("Sends one event for a call that never happened.")
    }

    // ---- Local control.
    Heading {
        Layout.topMargin: 16
        text: qsTr("Local control")
    }
    CheckBox {
        id: apiSwitch

        objectName: "apiEnabled"
        Layout.fillWidth: true
        text: qsTr("Let other programs on this computer drive the phone")
        checked: settings.apiEnabled
        onToggled: settings.setApiEnabled(checked)
        // A sentence, longer in some languages: it wraps rather than losing the part that says what it does.
        contentItem: Label {
            leftPadding: apiSwitch.indicator.width + apiSwitch.spacing
            text: apiSwitch.text
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    Note {
        text: qsTr("A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.")
    }
    // Taken when editing finishes, never at every keystroke: a refused prefix would put the stored port back under
    // the hand, and an acceptable one ("1025" on the way to "10250") would move the server.
    TextField {
        id: port

        objectName: "apiPort"
        Layout.fillWidth: true
        enabled: settings.apiEnabled
        placeholderText: qsTr("Port")
        text: section.portText()
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator { bottom: 1024; top: 65535 }

        // A whole number from 1024 to 65535 goes to the settings; anything else puts the stored port back.
        function take() {
            const wanted = /^[0-9]+$/.test(text) ? Number(text) : 0
            if (wanted >= 1024 && wanted <= 65535)
                settings.setApiPort(wanted)
            else
                text = Qt.binding(() => section.portText())
        }

        Keys.onReturnPressed: take()
        Keys.onEnterPressed: take()
        onActiveFocusChanged: {
            if (!activeFocus && !portMenu.open)
                take()
        }

        FieldMenu {
            id: portMenu
        }
    }
    SecretField {
        objectName: "apiToken"
        enabled: settings.apiEnabled
        stored: settings.apiTokenStored
        emptyPlaceholder: qsTr("Token")
        onHandedOver: (token) => settings.setApiToken(token)
    }
    SecretNote {}
    SubHeading {
        enabled: settings.apiEnabled
        text: qsTr("Access")
    }
    ColumnLayout {
        objectName: "apiResources"
        Layout.fillWidth: true
        enabled: settings.apiEnabled
        spacing: 0

        Repeater {
            model: uiRegistry.apiResources

            CheckBox {
                required property string modelData

                implicitHeight: 30
                text: (uiRegistry.revision, uiRegistry.apiResourceTitle(modelData))
                checked: (settings.apiRevision, settings.apiServes(modelData))
                onToggled: settings.setApiResource(modelData, checked)
            }
        }
    }
    Button {
        objectName: "openApiPage"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTr("Open the API's own page")
        enabled: settings.apiEnabled
        onClicked: {
            if (settings.apiEnabled)
                section.page.apiPageRequested(settings.apiAddress)
        }
    }
    Note {
        text: qsTr("The address answers with a list of everything it serves, in English, with links you can follow from a browser.")
    }
    Item {
        Layout.fillHeight: true
    }
}
