import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "placeholders.js" as Placeholders

// Where a call is asked to go: the transfer column the main window's dialog and the transfer window host.
// What its host reads: `arranged` (a transfer was asked for, so closing must not take the call back),
// `finished` (done, the host may close), `begin()` before it is shown and `takeTheKeyboard()` once it is.
ColumnLayout {
    id: body

    required property var page
    property bool arranged: false
    property bool keysShown: false
    readonly property string typed: transferTarget.text.trim()
    readonly property var targets: calls.transferTargets || []
    // Qt's own word from Qt's own catalogue, read again when the language changes.
    // Held in properties so the program's catalogue does not take the word over.
    readonly property string qtContext: "QPlatformTheme"
    readonly property string qtCancel: "Cancel"
    readonly property string cancelWord: Qt.uiLanguage, qsTranslate(qtContext, qtCancel)

    signal finished()

    // Whatever was left from the last time: an empty field, the keypad folded, nothing asked for. Called before
    // the body is drawn, or the old state shows for a frame.
    function begin() {
        transferTarget.clear()
        keysShown = false
        arranged = false
    }
    function takeTheKeyboard() {
        transferTarget.forceActiveFocus()
    }
    function transferNow() {
        if (typed.length === 0)
            return
        arranged = true
        calls.transferNow(transferTarget.text)
        finished()
    }
    function askFirst() {
        if (typed.length === 0)
            return
        arranged = true
        calls.askFirst(transferTarget.text)
        finished()
    }
    function handTo(callId) {
        arranged = true
        calls.transferToCall(callId)
        finished()
    }
    // Nothing to bring back: the call is the one being ended.
    function hangUp() {
        arranged = true
        calls.hangUp()
        finished()
    }
    function rowText(row) {
        void Qt.uiLanguage
        const who = String(row.who || "")
        const number = String(row.number || "")
        //: A call the one being transferred can be handed to: %1 is who it is with, %2 their number.
        return number.length > 0 ? Placeholders.filled(qsTr("%1 (%2)"), [who, number]) : who
    }

    spacing: 12
    focus: true

    // Only what was typed into this column: a window-wide shortcut would take Escape from whatever else is open.
    Keys.onEscapePressed: event => {
        event.accepted = true
        body.finished()
    }

    // The four acts of the surface, each a picture with its words as its name and its tip.
    component DialogButton: Button {
        id: act
        required property string glyph
        Layout.fillWidth: true
        Layout.preferredHeight: body.page.cardButtonHeight
        topInset: 0
        bottomInset: 0
        // The style's own ten pixels would shrink the picture in the compact layout's button.
        topPadding: body.page.cardButtonPad
        bottomPadding: body.page.cardButtonPad
        focusPolicy: Qt.NoFocus
        display: AbstractButton.IconOnly
        icon.source: body.page.glyph(glyph)
        icon.width: body.page.cardGlyphSize
        icon.height: body.page.cardGlyphSize
        Accessible.name: text
        Hint {
            owner: act
            text: act.text
            visible: act.hovered
        }
    }

    DialField {
        id: transferTarget
        objectName: "transferTarget"
        Layout.fillWidth: true
        implicitHeight: body.page.fieldHeight
        cleaner: calls
        rightPadding: fieldButton.width + 4
        placeholderText: qsTr("Number or address")
        onAccepted: body.transferNow()

        ToolButton {
            id: fieldButton
            objectName: "fieldButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            focusPolicy: Qt.NoFocus
            text: transferTarget.text.length > 0 ? body.page.clearGlyph
                                                 : body.keysShown ? body.page.collapseGlyph : body.page.expandGlyph
            onClicked: {
                if (transferTarget.text.length > 0)
                    transferTarget.clear()
                else
                    body.keysShown = !body.keysShown
            }
        }
    }

    // The dialler's keys, which write a number: not the call card's tones.
    GridLayout {
        objectName: "transferKeys"
        Layout.fillWidth: true
        visible: body.keysShown
        columns: 3
        columnSpacing: 6
        rowSpacing: 6

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
            delegate: Button {
                required property string modelData
                objectName: "transferKey" + modelData
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                flat: true
                // The caret stays in the field, so a number begun with the mouse can be finished by typing.
                focusPolicy: Qt.NoFocus
                font.pixelSize: 18
                text: modelData
                onClicked: transferTarget.insert(transferTarget.length, modelData)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        DialogButton {
            objectName: "transferNow"
            glyph: "transfer"
            highlighted: true
            enabled: body.typed.length > 0
            text: qsTr("Transfer now")
            onClicked: body.transferNow()
        }
        DialogButton {
            objectName: "askFirst"
            // A handset: the act is telephoning the target first.
            glyph: "call"
            enabled: body.typed.length > 0
            text: qsTr("Ask first")
            onClicked: body.askFirst()
        }
    }

    Label {
        objectName: "transferChoicesLabel"
        Layout.fillWidth: true
        visible: transferChoices.count > 0
        text: qsTr("Or hand it to a call you already have")
        opacity: 0.7
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    // Exactly the calls the telephone would accept: its own rule, never a filter written here.
    ListView {
        id: transferChoices
        objectName: "transferChoices"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 3) * 44
        visible: count > 0
        clip: true
        interactive: contentHeight > height
        model: body.targets
        ScrollBar.vertical: ThinScrollBar {}
        delegate: ItemDelegate {
            id: choice
            required property var modelData
            width: ListView.view.width
            height: 44
            text: body.rowText(modelData)
            contentItem: Label {
                text: choice.text
                textFormat: Text.PlainText
                font: choice.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: body.handTo(String(modelData.callId))
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        DialogButton {
            objectName: "transferHangUp"
            Layout.fillWidth: false
            glyph: "call-end"
            flat: true
            Material.foreground: Material.Red
            text: qsTr("Hang up")
            onClicked: body.hangUp()
        }
        Item {
            Layout.fillWidth: true
        }
        DialogButton {
            objectName: "transferCancel"
            Layout.fillWidth: false
            glyph: "dismiss"
            flat: true
            text: body.cancelWord
            onClicked: body.finished()
        }
    }
}
