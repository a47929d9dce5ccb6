import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "later.js" as Later

// The one shape a question takes: a title, the host's body, one affirmative named by what it does and red where
// it destroys something, and Cancel under it. Where the window it is opened from cannot hold it (the 54-pixel
// strip, or a window that is not on the screen at all) the question is a modal window of its own in the middle
// of that window's screen; the popup then stays open unseen, so the host sees one dialog either way.
Dialog {
    id: dialog

    required property string actionText
    property bool destructive: true
    property bool actionEnabled: true
    // Always a window of its own, for a host whose window is not where the person looks.
    property bool apart: false
    default property alias body: bodyColumn.data
    readonly property var hostWindow: parent ? parent.Window.window : null
    readonly property bool inAStrip: hostWindow !== null
                                     && (!hostWindow.visible || hostWindow.height < implicitHeight + InAStrip.margin)
    // Decided when the dialog opens: where its face stands for this opening.
    property bool windowed: false
    // Qt's own word from Qt's own catalogue, read again when the language changes.
    readonly property string qtContext: "QPlatformTheme"
    readonly property string qtCancel: "Cancel"
    readonly property string cancelWord: Qt.uiLanguage, qsTranslate(qtContext, qtCancel)
    readonly property alias affirmative: affirmative
    // The popup's content item as whatever it is, where the face stands when the dialog is a popup.
    readonly property var frame: contentItem
    readonly property color ground: Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"
    // The question as a window of its own.
    readonly property Window questionWindow: Window {
        id: own
        objectName: "questionWindow"
        flags: Qt.Dialog
        modality: Qt.ApplicationModal
        transientParent: dialog.hostWindow && dialog.hostWindow.visible ? dialog.hostWindow : null
        title: dialog.title
        width: dialog.width
        height: ownColumn.implicitHeight
        color: dialog.ground
        Material.theme: dialog.Material.theme
        Material.accent: dialog.Material.accent
        Material.background: dialog.ground

        onHeightChanged: Later.call(dialog.putItSomewhere)
        onClosing: close => {
            close.accepted = false
            dialog.reject()
        }

        Shortcut {
            sequence: StandardKey.Cancel
            onActivated: dialog.reject()
        }

        ColumnLayout {
            id: ownColumn
            width: own.width
            spacing: 12
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: dialog.title.length > 0
                text: dialog.title
                textFormat: Text.PlainText
                elide: Label.ElideRight
                font.bold: true
                font.pixelSize: 16
            }
            Item {
                id: faceInWindow
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: dialog.title.length > 0 ? 0 : 20
                implicitHeight: face.implicitHeight
            }
            Button {
                objectName: "cancelInWindow"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                flat: true
                // As the popup's own Cancel is drawn.
                Material.foreground: dialog.Material.accent
                text: dialog.cancelWord
                onClicked: dialog.reject()
            }
        }
    }

    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 48 : 380, 380)
    anchors.centerIn: inAStrip ? undefined : Overlay.overlay
    modal: !windowed
    dim: !windowed
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.Cancel
    bottomPadding: 0

    header: Label {
        text: dialog.title
        textFormat: Text.PlainText
        visible: dialog.title.length > 0
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
        background: Rectangle {
            radius: 2
            color: dialog.Material.dialogColor
        }
    }

    contentItem: Item {
        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
    }

    // The face: body and affirmative, in the popup or in the window.
    ColumnLayout {
        id: face
        parent: dialog.windowed ? faceInWindow : dialog.frame
        width: parent ? parent.width : 0
        spacing: 12

        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            spacing: 12
        }
        Button {
            id: affirmative
            objectName: "affirmative"
            Layout.fillWidth: true
            highlighted: true
            enabled: dialog.actionEnabled
            text: dialog.actionText
            Material.background: dialog.destructive ? Mark.bad : dialog.Material.accent
            onClicked: dialog.accept()
        }
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; to: dialog.windowed ? 0.0 : 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    function putItSomewhere() {
        if (!windowed)
            return
        InAStrip.centreWindow(own, hostWindow)
    }
    function cancelButton() {
        return standardButton(Dialog.Cancel)
    }

    onAboutToShow: {
        windowed = apart || inAStrip
        if (windowed) {
            putItSomewhere()
            own.show()
            own.requestActivate()
        }
    }
    onClosed: {
        own.hide()
        windowed = false
    }
    onWidthChanged: Later.call(putItSomewhere)
    onHeightChanged: Later.call(putItSomewhere)

    Component.onCompleted: {
        const cancel = cancelButton()
        if (cancel)
            cancel.text = Qt.binding(() => dialog.cancelWord)
    }
}
